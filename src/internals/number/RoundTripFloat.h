// The shortest text of a floating-point value that reads back as the same value.
#pragma once

#include "internals/number/NumberSymbols.h"
#include "orbel/system/String.h"

namespace orbel::internals::number {

// NaN and the infinities give their symbols. Otherwise the fewest significant
// digits that identify the value, laid out as the general format does: plain
// digits ("0.0001", "123.5") unless the decimal exponent calls for scientific
// notation ("1E+20", "1.5E-05": used when the value's integer digits would pass
// 15, or 17 when more digits are needed (float: 6, 8 or 9), or when the value is
// below 0.0001). Negative zero is written "0".
system::String FormatRoundTrip(double value, const NumberSymbols& symbols);
system::String FormatRoundTrip(float value, const NumberSymbols& symbols);

}  // namespace orbel::internals::number
