// Text, parsing and hash of unsigned 32-bit integers.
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
class ORBEL_API UInt32 : public detail::NumberEntryPoints<uint32_t, NumberStyles::Integer> {
 public:
  UInt32() = delete;

  static constexpr uint32_t MinValue = 0;
  static constexpr uint32_t MaxValue = UINT32_MAX;

  // The value's bits.
  static int32_t GetHashCode(uint32_t value) noexcept;
};

}  // namespace orbel::system
