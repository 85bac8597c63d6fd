// Which parts of numeric text Parse and TryParse accept.
#pragma once

#include <cstdint>

namespace orbel::system {

// Flags for the parsers of every numeric type. Combine with | (NumberStyles::Float
// | NumberStyles::AllowThousands).
enum class NumberStyles : int32_t {
  None = 0,
  AllowLeadingWhite = 0x001,    // tab, line feed, form feed, carriage return, space
  AllowTrailingWhite = 0x002,
  AllowLeadingSign = 0x004,     // the culture's signs before the number, and its
                                // negative sign after it
  AllowTrailingSign = 0x008,    // the culture's negative sign after the number
  AllowParentheses = 0x010,     // "(5)" and "(5" are -5
  AllowDecimalPoint = 0x020,
  AllowThousands = 0x040,       // group separators after the first digit
  AllowExponent = 0x080,
  AllowCurrencySymbol = 0x100,  // the currency symbol before or after the number,
                                // and then the currency separators
  AllowHexSpecifier = 0x200,    // integers only: hexadecimal digits, no sign

  Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
  HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
  Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
  Float = Integer | AllowDecimalPoint | AllowExponent,
  Currency = Number | AllowParentheses | AllowCurrencySymbol,
  Any = Currency | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) noexcept {
  return static_cast<NumberStyles>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) noexcept {
  return static_cast<NumberStyles>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr NumberStyles operator~(NumberStyles a) noexcept {
  return static_cast<NumberStyles>(~static_cast<int32_t>(a));
}
constexpr NumberStyles& operator|=(NumberStyles& a, NumberStyles b) noexcept { return a = a | b; }
constexpr NumberStyles& operator&=(NumberStyles& a, NumberStyles b) noexcept { return a = a & b; }
// True when every flag of `flags` is set in `styles`.
constexpr bool HasFlags(NumberStyles styles, NumberStyles flags) noexcept {
  return (styles & flags) == flags;
}

}  // namespace orbel::system
