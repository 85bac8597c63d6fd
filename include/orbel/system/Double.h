// Text, parsing and hash of 64-bit floating-point values.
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
// 15 (17 for "R") significant digits.
class ORBEL_API Double
    : public detail::NumberEntryPoints<double, NumberStyles::Float | NumberStyles::AllowThousands> {
 public:
  Double() = delete;

  // The low 32 bits OR the high 32 bits of the bit pattern.
  static int32_t GetHashCode(double value) noexcept;
};

}  // namespace orbel::system
