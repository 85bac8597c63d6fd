// Text, parsing and hash of 32-bit floating-point values.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/detail/NumberEntryPoints.h"

namespace orbel::system {

// ToString, TryFormat, Parse and TryParse as described in NumberEntryPoints.h; Parse
// takes NumberStyles::Float | NumberStyles::AllowThousands by default, and the
// culture's NaN and infinity symbols as the whole text. Text is made from the exact
// digits of the binary value, rounded half away from zero. NaN and the infinities
// give the provider's symbols whatever the format. "R" gives the general format's
// text that reads back as the same value; "G" and the empty format give
// 6 (9 for "R") significant digits.
class ORBEL_API Single
    : public detail::NumberEntryPoints<float, NumberStyles::Float | NumberStyles::AllowThousands> {
 public:
  Single() = delete;

  // The value's 32-bit pattern.
  static int32_t GetHashCode(float value) noexcept;
};

}  // namespace orbel::system
