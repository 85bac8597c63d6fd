// The pieces the text of TimeSpan shares between writing and reading.
#pragma once

#include "orbel/system/IFormatProvider.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system::detail {

// The decimal separator of the "g" and "G" forms: the number decimal separator of
// provider's NumberFormatInfo (the current culture's when provider has none).
String TimeSpanDecimalSeparator(const Ref<IFormatProvider>& provider);

}  // namespace orbel::system::detail
