// Text and hash of unsigned 64-bit integers.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system {

class ORBEL_API UInt64 {
 public:
  UInt64() = delete;

  // ToString(value, absent format, absent provider).
  static String ToString(uint64_t value);
  // The value in `format` under the number settings of `provider` (absent: the
  // current culture's): "D"/"d" gives the decimal digits, "X"/"x" the hexadecimal
  // digits, each with an optional minimum digit count ("D5", "x4"); the empty or
  // absent format is "D". Throws FormatException for any other format.
  static String ToString(uint64_t value, const String& format,
                         const Ref<IFormatProvider>& provider);
  // The low 32 bits OR the high 32 bits.
  static int32_t GetHashCode(uint64_t value) noexcept;
};

}  // namespace orbel::system
