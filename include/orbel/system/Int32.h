// Text, parsing and hash of signed 32-bit integers.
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
class ORBEL_API Int32 : public detail::NumberEntryPoints<int32_t, NumberStyles::Integer> {
 public:
  Int32() = delete;

  static constexpr int32_t MinValue = INT32_MIN;
  static constexpr int32_t MaxValue = INT32_MAX;

  // The value itself.
  static int32_t GetHashCode(int32_t value) noexcept;
};

}  // namespace orbel::system
