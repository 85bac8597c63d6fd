// The 16-byte globally unique identifier value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "orbel/Export.h"

namespace orbel::system {

// A 32-bit field, two 16-bit fields and eight bytes, in that order and without
// padding (the layout of the platform's GUID).
struct ORBEL_API Guid {
  uint32_t a = 0;
  uint16_t b = 0;
  uint16_t c = 0;
  std::array<uint8_t, 8> d{};

  // The all-zero identifier.
  constexpr Guid() noexcept = default;
  constexpr Guid(uint32_t a, uint16_t b, uint16_t c, const std::array<uint8_t, 8>& d) noexcept
      : a(a), b(b), c(c), d(d) {}

  // All four fields equal.
  constexpr bool Equals(const Guid& other) const noexcept { return *this == other; }
  friend constexpr bool operator==(const Guid&, const Guid&) noexcept = default;

  // (b * 0x10001) ^ (c * 0x10001) ^ a ^ d[0..3] big-endian ^ d[4..7] big-endian,
  // in unsigned 32-bit arithmetic.
  constexpr int32_t GetHashCode() const noexcept {
    auto bigEndian = [this](std::size_t at) {
      return uint32_t{d[at]} << 24 | uint32_t{d[at + 1]} << 16 | uint32_t{d[at + 2]} << 8 |
             d[at + 3];
    };
    const uint32_t h =
        (uint32_t{b} * 0x10001u) ^ (uint32_t{c} * 0x10001u) ^ a ^ bigEndian(0) ^ bigEndian(4);
    return static_cast<int32_t>(h);
  }
};

static_assert(sizeof(Guid) == 16);
static_assert(std::is_trivially_copyable_v<Guid>);

}  // namespace orbel::system
