// The options of culture-aware string comparison, search and sort keys.
#pragma once

#include <cstdint>

namespace orbel::system::globalization {

// Flags that adjust a comparison. Ordinal and OrdinalIgnoreCase stand alone: they
// compare code units (after simple upper-casing for OrdinalIgnoreCase) without asking
// the culture, and CompareInfo::Compare rejects them combined with other flags.
enum class CompareOptions : uint32_t {
  None = 0,
  IgnoreCase = 0x00000001,
  IgnoreNonSpace = 0x00000002,  // diacritics and other non-spacing marks
  IgnoreSymbols = 0x00000004,   // spaces, punctuation and symbols
  IgnoreKanaType = 0x00000008,  // hiragana and katakana compare equal
  IgnoreWidth = 0x00000010,     // half-width and full-width forms compare equal
  OrdinalIgnoreCase = 0x10000000,
  StringSort = 0x20000000,  // hyphen and apostrophe sort as other symbols do
  Ordinal = 0x40000000,
};

// Every defined flag; an option with a bit outside these is rejected.
inline constexpr uint32_t kValidCompareOptions = 0x7000001F;

constexpr CompareOptions operator|(CompareOptions a, CompareOptions b) {
  return static_cast<CompareOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr CompareOptions operator&(CompareOptions a, CompareOptions b) {
  return static_cast<CompareOptions>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr CompareOptions operator~(CompareOptions a) {
  return static_cast<CompareOptions>(~static_cast<uint32_t>(a));
}
constexpr CompareOptions& operator|=(CompareOptions& a, CompareOptions b) { return a = a | b; }
constexpr CompareOptions& operator&=(CompareOptions& a, CompareOptions b) { return a = a & b; }

// True when `options` holds every bit of `flag`.
constexpr bool HasFlag(CompareOptions options, CompareOptions flag) {
  return (options & flag) == flag;
}

}  // namespace orbel::system::globalization
