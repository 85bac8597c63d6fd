// How text is read into a DateTime: white space, the kind of the result and the
// default date.
#pragma once

#include <cstdint>

namespace orbel::system::globalization {

enum class DateTimeStyles : int32_t {
  None = 0,
  // White space before the text, after it, and between its parts (where the format
  // has white space, or any amount of it between fields).
  AllowLeadingWhite = 0x01,
  AllowTrailingWhite = 0x02,
  AllowInnerWhite = 0x04,
  AllowWhiteSpaces = 0x07,
  // Text with a time and no date gives 0001-01-01, not today.
  NoCurrentDateDefault = 0x08,
  // The result in UTC, kind Utc, when the text gives its zone or a style assumes one;
  // otherwise unchanged and Unspecified.
  AdjustToUniversal = 0x10,
  // Text without a zone is a local time (kind Local) or a UTC one (converted to
  // local time, kind Local, unless AdjustToUniversal).
  AssumeLocal = 0x20,
  AssumeUniversal = 0x40,
  // The result keeps the kind the text gives: "Z" is Utc, an offset Local, none
  // Unspecified (the "o" format's text thus reads back exactly).
  RoundtripKind = 0x80,
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) noexcept {
  return static_cast<DateTimeStyles>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr DateTimeStyles operator&(DateTimeStyles a, DateTimeStyles b) noexcept {
  return static_cast<DateTimeStyles>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr DateTimeStyles operator~(DateTimeStyles a) noexcept {
  return static_cast<DateTimeStyles>(~static_cast<int32_t>(a));
}
// Whether every flag of `flags` is set in `styles`.
constexpr bool HasFlags(DateTimeStyles styles, DateTimeStyles flags) noexcept {
  return (styles & flags) == flags;
}

}  // namespace orbel::system::globalization
