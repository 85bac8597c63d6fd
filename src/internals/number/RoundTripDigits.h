// The digits of the round-trip format of a double, found with one multiplication by a
// 128-bit power of ten instead of a decimal conversion.
#pragma once

#include <cstdint>

namespace orbel::internals::number {

// The round-trip digits of a double x: its 15-digit rounding when that reads back as
// x, else its 17-digit rounding, both of the exact value half away from zero. The
// value is 0.d1d2...dn x 10^scale for the n = count digits of `digits` (no trailing
// zeros); `precision` is 15 or 17.
struct RoundTripDigits {
  uint64_t digits = 0;
  int32_t count = 0;
  int32_t scale = 0;
  int32_t precision = 0;
};

// Finds the round-trip digits of a positive normal double. False (nothing found) for
// zero, subnormal and non-finite values, and in the rare cases where the 128-bit
// approximation of x x 10^k lies too close to a rounding boundary to settle it; the
// caller then takes the exact route.
bool FindRoundTripDigits(double magnitude, RoundTripDigits& out) noexcept;

}  // namespace orbel::internals::number
