// The pieces the text of TimeSpan shares between writing and reading.
#pragma once

#include "orbel/system/IFormatProvider.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system::detail {

// The decimal separator of provider's culture for the "g" and "G" forms: the
// culture's number decimal separator, "." for the invariant culture.
String TimeSpanDecimalSeparator(const Ref<IFormatProvider>& provider);

}  // namespace orbel::system::detail
