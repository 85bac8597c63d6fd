// Text and hash of signed 8-bit integers.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system {

class ORBEL_API SByte {
 public:
  SByte() = delete;

  // ToString(value, absent format, absent provider).
  static String ToString(int8_t value);
  // The value in `format` under the number settings of `provider` (absent: the
  // current culture's): "D"/"d" gives the decimal digits, "X"/"x" the hexadecimal
  // digits of the value's 8-bit two's complement, each with an optional minimum
  // digit count ("D5", "x4"); the empty or absent format is "D". Throws
  // FormatException for any other format.
  static String ToString(int8_t value, const String& format, const Ref<IFormatProvider>& provider);
  // The value sign-extended to 32 bits.
  static int32_t GetHashCode(int8_t value) noexcept;
};

}  // namespace orbel::system
