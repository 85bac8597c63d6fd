// Text and hash of 32-bit floating-point values.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system {

class ORBEL_API Single {
 public:
  Single() = delete;

  // ToString(value, absent format, absent provider).
  static String ToString(float value);
  // NaN and the infinities give the provider's symbols whatever the format.
  // Otherwise the empty or absent format and "R"/"r" give the shortest text that
  // reads back as the same value ("0.1", "1E+20", "-1.5E-05"), under the number
  // settings of `provider` (absent: the current culture's). Throws FormatException
  // for any other format.
  static String ToString(float value, const String& format, const Ref<IFormatProvider>& provider);
  // The value's 32-bit pattern.
  static int32_t GetHashCode(float value) noexcept;
};

}  // namespace orbel::system
