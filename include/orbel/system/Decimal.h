// The 128-bit decimal value: a 96-bit unsigned integer, a sign and a power-of-ten
// scale from 0 to 28, laid out as the OLE Automation DECIMAL.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string_view>

#include "orbel/Export.h"
#include "orbel/system/NumberStyles.h"
#include "orbel/system/Ref.h"
#include "orbel/system/detail/OutOfLineValueRules.h"

namespace orbel::system {

class String;

// Arithmetic and comparison are the platform's decimal routines; text and parsing
// are the library's number formatter and parser.
//
//   decimal price = decimal::Parse(u"1234.50");      // scale 2
//   price.ToString(u"N2", nullptr);                  // "1,234.50" (current culture)
class ORBEL_API decimal {
 public:
  // Zero, scale 0.
  constexpr decimal() noexcept = default;
  // The integer at scale 0; the magnitude of a negative value is its two's-complement
  // negation taken as unsigned (so INT32_MIN gives 2,147,483,648).
  constexpr decimal(int32_t value) noexcept  // NOLINT(google-explicit-constructor)
      : sign_(value < 0 ? kNegative : 0),
        lo32_(value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value)) {}
  // (-1)^isNegative * (hi:mid:lo) / 10^scale; ArgumentOutOfRangeException("scale")
  // when scale > 28.
  decimal(int32_t lo, int32_t mid, int32_t hi, bool isNegative, uint8_t scale);

  // Throw OverflowException when the result does not fit, and the COM exception of
  // the failing HRESULT otherwise (division by zero among them).
  static decimal Add(const decimal& a, const decimal& b);
  static decimal Multiply(const decimal& a, const decimal& b);
  static decimal Divide(const decimal& a, const decimal& b);

  // Numeric equality: 1.0 equals 1.
  bool Equals(const decimal& other) const;
  // -1, 0 or 1.
  int32_t Compare(const decimal& other) const;
  // Lo32 XOR Mid32 XOR Hi32 XOR (scale + 256 * sign byte) of the value in lowest
  // terms (trailing zeros of the scale removed, zero unsigned), so that equal values
  // hash equally: 1.0 and 1 have the hash of 1.
  int32_t GetHashCode() const noexcept;

  // The value in `format` ("G" when empty or absent; "C", "E", "F", "G", "N", "P"
  // with an optional precision, or a custom picture) under the number settings of
  // `provider` (null: the current culture's). "G" writes every significant digit
  // and never switches to scientific notation. FormatException for "D", "X" and
  // other letters.
  String ToString() const;
  String ToString(const String& format) const;
  String ToString(const Ref<IFormatProvider>& provider) const;
  String ToString(const String& format, const Ref<IFormatProvider>& provider) const;
  // ToString into `destination`: false, with charsWritten 0, when it does not fit.
  bool TryFormat(std::span<char16_t> destination, int32_t& charsWritten,
                 std::u16string_view format = {}, const Ref<IFormatProvider>& provider = nullptr) const;

  // Text under `style` (default NumberStyles::Number) with the settings of
  // `provider` (null: the current culture's); the scale is the number of fraction
  // digits ("1.50" has scale 2), an exponent shifts it. FormatException for text
  // that does not fit, OverflowException beyond the decimal range or 28 fraction
  // digits, ArgumentNullException ("value") for an absent string,
  // ArgumentException ("style") for an invalid style.
  static decimal Parse(std::u16string_view s);
  static decimal Parse(std::u16string_view s, NumberStyles style);
  static decimal Parse(std::u16string_view s, const Ref<IFormatProvider>& provider);
  static decimal Parse(std::u16string_view s, NumberStyles style, const Ref<IFormatProvider>& provider);
  // Parse that returns false (result zero) instead of throwing, except for an
  // invalid style.
  static bool TryParse(std::u16string_view s, decimal& result);
  static bool TryParse(std::u16string_view s, NumberStyles style, const Ref<IFormatProvider>& provider,
                       decimal& result);
  // Lo32, Mid32, Hi32 and the flags word (scale << 16 | sign byte << 24).
  std::array<int32_t, 4> GetBits() const noexcept;

  // The value (-1)^isNegative * (hi:mid:lo) / 10^scale without checks: scale must
  // not exceed 28.
  static constexpr decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool isNegative,
                                     uint8_t scale) noexcept {
    decimal d;
    d.lo32_ = lo;
    d.mid32_ = mid;
    d.hi32_ = hi;
    d.sign_ = isNegative ? kNegative : 0;
    d.scale_ = scale;
    return d;
  }

  uint8_t Scale() const noexcept { return scale_; }
  bool IsNegative() const noexcept { return sign_ != 0; }
  // The three 32-bit words of the 96-bit magnitude.
  uint32_t Lo32() const noexcept { return lo32_; }
  uint32_t Mid32() const noexcept { return mid32_; }
  uint32_t Hi32() const noexcept { return hi32_; }

  friend decimal operator+(const decimal& a, const decimal& b) { return Add(a, b); }
  friend decimal operator*(const decimal& a, const decimal& b) { return Multiply(a, b); }
  friend decimal operator/(const decimal& a, const decimal& b) { return Divide(a, b); }
  friend bool operator==(const decimal& a, const decimal& b) { return a.Equals(b); }
  friend std::strong_ordering operator<=>(const decimal& a, const decimal& b) {
    return a.Compare(b) <=> 0;
  }

 private:
  static constexpr uint8_t kNegative = 0x80;

  // The OLE Automation DECIMAL layout, byte for byte.
  [[maybe_unused]] uint16_t reserved_ = 0;
  uint8_t scale_ = 0;
  uint8_t sign_ = 0;
  uint32_t hi32_ = 0;
  uint32_t lo32_ = 0;
  uint32_t mid32_ = 0;
};

static_assert(sizeof(decimal) == 16);

// Writes the value's text in the current culture, as UTF-8.
ORBEL_API std::ostream& operator<<(std::ostream& out, const decimal& value);

namespace detail {
// Boxes compare decimals numerically and hash them as GetHashCode does; their text
// is the value's text.
template <>
struct ValueRules<decimal> : OutOfLineValueRules<decimal> {};
}  // namespace detail

}  // namespace orbel::system

template <>
struct std::hash<orbel::system::decimal> {
  std::size_t operator()(const orbel::system::decimal& value) const noexcept {
    return static_cast<uint32_t>(value.GetHashCode());
  }
};

// Last, because String's own header needs decimal complete.
#include "orbel/system/String.h"
