// Text and hash of 64-bit floating-point values.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system {

class ORBEL_API Double {
 public:
  Double() = delete;

  // ToString(value, absent format, absent provider).
  static String ToString(double value);
  // NaN and the infinities give the provider's symbols whatever the format.
  // Otherwise the empty or absent format and "R"/"r" give the shortest text that
  // reads back as the same value ("0.1", "1E+20", "-1.5E-05"), under the number
  // settings of `provider` (absent: the current culture's). Throws FormatException
  // for any other format.
  static String ToString(double value, const String& format, const Ref<IFormatProvider>& provider);
  // The low 32 bits OR the high 32 bits of the value's bit pattern.
  static int32_t GetHashCode(double value) noexcept;
};

}  // namespace orbel::system
