// Text, parsing and hash of signed 16-bit integers.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/detail/NumberEntryPoints.h"

namespace orbel::system {

// ToString, TryFormat, Parse and TryParse as described in NumberEntryPoints.h; Parse
// takes NumberStyles::Integer by default and also AllowHexSpecifier ("FF" is 255; a
// negative value is written as its two's complement, "FF" as SByte is -1). "D"/"d"
// writes the decimal digits and "X"/"x" the hexadecimal digits of the value's
// two's complement, each with an optional minimum digit count ("D5", "x4").
class ORBEL_API Int16 : public detail::NumberEntryPoints<int16_t, NumberStyles::Integer> {
 public:
  Int16() = delete;

  static constexpr int16_t MinValue = INT16_MIN;
  static constexpr int16_t MaxValue = INT16_MAX;

  // The value sign-extended.
  static int32_t GetHashCode(int16_t value) noexcept;
};

}  // namespace orbel::system
