// Which cultures CultureInfo::GetCultures lists.
#pragma once

#include <cstdint>

namespace orbel::system::globalization {

// Kinds of culture, combinable with |. A neutral culture is a language (with its
// script where it has several: "de", "sr-Latn"); a specific one adds a country
// ("de-DE"). The invariant culture counts as specific, as the system lists it.
enum class CultureTypes : int32_t {
  NeutralCultures = 1,
  SpecificCultures = 2,
  InstalledWin32Cultures = 4,  // every culture the system has: neutral and specific
  AllCultures = 7,
};

constexpr CultureTypes operator|(CultureTypes a, CultureTypes b) {
  return static_cast<CultureTypes>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CultureTypes operator&(CultureTypes a, CultureTypes b) {
  return static_cast<CultureTypes>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr CultureTypes operator~(CultureTypes a) {
  return static_cast<CultureTypes>(~static_cast<int32_t>(a));
}
constexpr CultureTypes& operator|=(CultureTypes& a, CultureTypes b) { return a = a | b; }
constexpr CultureTypes& operator&=(CultureTypes& a, CultureTypes b) { return a = a & b; }

// True when `types` holds every bit of `flag`.
constexpr bool HasFlag(CultureTypes types, CultureTypes flag) { return (types & flag) == flag; }

}  // namespace orbel::system::globalization
