// How the number formatters choose between ASCII and native digits.
#pragma once

#include <cstdint>

namespace orbel::system::globalization {

// Context: native digits only where the caller asks for the context's digits (the
// "D" format and exponents do); None: always "0" to "9"; NativeNational: always the
// culture's native digits.
enum class DigitShapes : int32_t { Context = 0, None = 1, NativeNational = 2 };

}  // namespace orbel::system::globalization
