// The 128-bit product of two 64-bit integers, on targets with and without a 128-bit
// integer type.
#pragma once

#include <cstdint>

namespace orbel::internals::number {

struct Product128 {
  uint64_t high;
  uint64_t low;
};

[[gnu::always_inline]] inline Product128 Multiply128(uint64_t a, uint64_t b) noexcept {
#if defined(__SIZEOF_INT128__)
  __extension__ using Wide = unsigned __int128;
  const Wide p = static_cast<Wide>(a) * b;
  return {static_cast<uint64_t>(p >> 64), static_cast<uint64_t>(p)};
#else
  // Four 32 x 32-bit products (the 32-bit targets have no 128-bit integer).
  const uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
  const uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFFu)};
#endif
}

}  // namespace orbel::internals::number
