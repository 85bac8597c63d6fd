// Ordinal comparison of UTF-16 text: code unit by code unit as unsigned 16-bit
// values, the shorter text first when one is a prefix of the other; ignoring case,
// each unit is first mapped by the invariant simple upper-casing. Neither asks the
// system or allocates.
#pragma once

#include <cstdint>
#include <string_view>

namespace orbel::system::globalization {

// -1, 0 or 1.
inline int32_t CompareOrdinal(std::u16string_view a, std::u16string_view b) noexcept {
  const int order = a.compare(b);
  return (order > 0) - (order < 0);
}

// -1, 0 or 1.
int32_t CompareOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b) noexcept;

inline bool EqualsOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b) noexcept {
  return a.size() == b.size() && CompareOrdinalIgnoreCase(a, b) == 0;
}

}  // namespace orbel::system::globalization
