// The text of an integer in "D", "X" or the general format, when the settings write
// "0" to "9": planned in one step and written straight into the caller's storage.
// FormatInteger remains the general route; these give the same text, faster.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "internals/number/NumberFormatData.h"

namespace orbel::internals::number {

// The digits 00 to 99 as pairs of UTF-16 units.
inline constexpr char16_t kDigitPairUnits[] =
    u"00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    u"40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    u"8081828384858687888990919293949596979899";

// The number of decimal digits of `value` (1 for 0).
[[gnu::always_inline]] inline uint32_t DecimalDigitCount(uint64_t value) noexcept {
  static constexpr uint64_t kPowers[] = {0,
                                         10ull,
                                         100ull,
                                         1000ull,
                                         10000ull,
                                         100000ull,
                                         1000000ull,
                                         10000000ull,
                                         100000000ull,
                                         1000000000ull,
                                         10000000000ull,
                                         100000000000ull,
                                         1000000000000ull,
                                         10000000000000ull,
                                         100000000000000ull,
                                         1000000000000000ull,
                                         10000000000000000ull,
                                         100000000000000000ull,
                                         1000000000000000000ull,
                                         10000000000000000000ull};
  // bit_width * 1233 / 4096 is floor(log10(2^bits)): the count or one less.
  const uint32_t guess = static_cast<uint32_t>(std::bit_width(value | 1)) * 1233u >> 12;
  return guess + (value >= kPowers[guess] ? 1u : 0u);
}

// Writes the decimal digits of `value` ending just before `end`, two at a time. Eight
// digits at a time come off a large value, so that the pairs of each group of eight
// are independent 32-bit work; values that fit 32 bits take 32-bit division only,
// which 32-bit targets do without a call.
[[gnu::always_inline]] inline void WriteDecimalUnits(uint64_t value, char16_t* end) noexcept {
  // One 32-bit copy per pair.
  auto pair = [](char16_t* at, uint32_t two) { std::memcpy(at, kDigitPairUnits + 2 * two, 2 * sizeof(char16_t)); };
  auto eight = [&](char16_t* at, uint32_t digits) {  // digits < 10^8, written before `at`
    const uint32_t upper = digits / 10000u;
    const uint32_t lower = digits % 10000u;
    pair(at - 8, upper / 100u);
    pair(at - 6, upper % 100u);
    pair(at - 4, lower / 100u);
    pair(at - 2, lower % 100u);
  };
  while (value > UINT32_MAX) {
    const uint64_t high = value / 100000000u;
    eight(end, static_cast<uint32_t>(value - high * 100000000u));
    value = high;
    end -= 8;
  }
  auto small = static_cast<uint32_t>(value);
  if (small >= 100000000u) {
    const uint32_t high = small / 100000000u;
    eight(end, small - high * 100000000u);
    small = high;
    end -= 8;
  }
  while (small >= 100) {
    const uint32_t two = small % 100;
    small /= 100;
    end -= 2;
    pair(end, two);
  }
  if (small >= 10) {
    pair(end - 2, small);
  } else {
    end[-1] = static_cast<char16_t>(u'0' + small);
  }
}

// What an integer's text is made of: prefix, padding zeros, digits.
struct IntegerPlan {
  uint64_t value = 0;  // the magnitude, or the bits for hexadecimal
  std::u16string_view prefix;
  uint32_t zeros = 0;
  uint32_t digits = 0;
  bool hexadecimal = false;
  bool upper = false;

  std::size_t Length() const noexcept { return prefix.size() + zeros + digits; }
  // Writes Length() units at `out`.
  [[gnu::always_inline]] void Write(char16_t* out) const noexcept {
    for (const char16_t c : prefix) *out++ = c;
    for (uint32_t i = 0; i < zeros; ++i) *out++ = u'0';
    char16_t* const end = out + digits;
    if (hexadecimal) {
      const char16_t* table = upper ? u"0123456789ABCDEF" : u"0123456789abcdef";
      uint64_t bits = value;
      for (char16_t* p = end; p != out; bits >>= 4) *--p = table[bits & 0xF];
    } else {
      WriteDecimalUnits(value, end);
    }
  }
};

// Plans the text of `value` in `format` when it is "", "D" or "X" (either case) with
// at most two precision digits, and the digits it uses are "0" to "9". False for
// everything else, which the general route formats.
template <std::integral T>
[[gnu::always_inline]] inline bool PlanPlainInteger(T value, std::u16string_view format, const NumberFormatData& info,
                      bool useContextDigits, IntegerPlan& plan) {
  using U = std::make_unsigned_t<T>;
  char16_t letter = u'G';
  uint32_t minimum = 0;
  switch (format.size()) {
    case 0:
      break;
    case 3:
      if (format[2] < u'0' || format[2] > u'9' || format[1] < u'0' || format[1] > u'9') return false;
      minimum = static_cast<uint32_t>(format[1] - u'0') * 10 + static_cast<uint32_t>(format[2] - u'0');
      letter = format[0];
      break;
    case 2:
      if (format[1] < u'0' || format[1] > u'9') return false;
      minimum = static_cast<uint32_t>(format[1] - u'0');
      [[fallthrough]];
    case 1:
      letter = format[0];
      break;
    default:
      return false;
  }
  const NumberFormatData::PlainSettings& plain = info.Plain();
  switch (letter) {
    case u'G':
      // Only the empty format: "G" itself goes through the digit record.
      if (!format.empty() || !plain.AsciiDigits(useContextDigits)) return false;
      [[fallthrough]];
    case u'D':
    case u'd': {
      // "D" always takes the context's digits.
      if (letter != u'G' && !plain.asciiContextDigits) return false;
      const bool negative = value < 0;
      const U magnitude = negative ? static_cast<U>(U{0} - static_cast<U>(value)) : static_cast<U>(value);
      plan.value = magnitude;
      plan.prefix = negative ? plain.negativeSign : std::u16string_view();
      plan.digits = DecimalDigitCount(magnitude);
      plan.zeros = minimum > plan.digits ? minimum - plan.digits : 0;
      plan.hexadecimal = false;
      return true;
    }
    case u'X':
    case u'x': {
      // The bits in T's own width, always in ASCII digits.
      const auto bits = static_cast<uint64_t>(static_cast<U>(value));
      plan.value = bits;
      plan.prefix = {};
      plan.digits = bits == 0 ? 1u : static_cast<uint32_t>(std::bit_width(bits) + 3) / 4;
      plan.zeros = minimum > plan.digits ? minimum - plan.digits : 0;
      plan.hexadecimal = true;
      plan.upper = letter == u'X';
      return true;
    }
    default:
      return false;
  }
}

}  // namespace orbel::internals::number
