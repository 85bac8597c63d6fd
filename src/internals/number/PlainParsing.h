// Plain numeric text read directly: ASCII digits, at most the culture's own sign in
// front, and for the floating types a "." separator and an ASCII exponent, under the
// common styles. The front end and the entry points try these first; anything else
// (and every failure but a value out of range) goes the whole way through the front
// end, which these paths agree with.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "internals/number/NumberFormatData.h"
#include "internals/number/NumberParsing.h"
#include "orbel/system/NumberStyles.h"

namespace orbel::internals::number {

[[gnu::always_inline]] inline bool IsWhite(char16_t c) {
  return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' ';
}

inline bool Has(system::NumberStyles styles, system::NumberStyles flag) {
  return (styles & flag) != system::NumberStyles::None;
}

// The text between the white space that `styles` allows around it.
[[gnu::always_inline]] inline std::u16string_view Trimmed(std::u16string_view text, system::NumberStyles styles) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  if (Has(styles, system::NumberStyles::AllowLeadingWhite))
    while (begin < end && IsWhite(text[begin])) ++begin;
  if (Has(styles, system::NumberStyles::AllowTrailingWhite))
    while (end > begin && IsWhite(text[end - 1])) --end;
  // Bounds known to hold: no range check (substr's is not inlined).
  return std::u16string_view(text.data() + begin, end - begin);
}

// Whether the settings read digits as "0" to "9" only, no sign can be taken for a
// digit (the front end also reads the culture's signs in an exponent), and a group
// separator (when allowed) cannot be taken for a digit, point, exponent or sign.
[[gnu::always_inline]] inline bool PlainSettings(system::NumberStyles styles, const NumberFormatData::PlainSettings& plain,
                          bool useContextDigits) {
  // Under the Context substitution the front end also reads the native digits.
  if (!plain.AsciiDigits(useContextDigits) || (plain.contextSubstitution && !plain.asciiNativeDigits) ||
      !plain.signsWithoutDigits)
    return false;
  if (Has(styles, system::NumberStyles::AllowThousands)) {
    const std::u16string_view group = plain.groupSeparator;
    if (!group.empty() && std::u16string_view(u"0123456789.eE+-").find(group[0]) != std::u16string_view::npos)
      return false;
  }
  return true;
}

// Whether `text` starts with the non-empty `prefix`.
[[gnu::always_inline]] inline bool StartsWithSymbol(std::u16string_view text, std::u16string_view prefix) {
  if (prefix.empty() || text.size() < prefix.size() || text[0] != prefix[0]) return false;
  for (std::size_t i = 1; i < prefix.size(); ++i)
    if (text[i] != prefix[i]) return false;
  return true;
}

// Steps past the culture's leading sign, when allowed; true for a negative one.
[[gnu::always_inline]] inline bool TakeLeadingSign(std::u16string_view& text, system::NumberStyles styles,
                            const NumberFormatData::PlainSettings& plain) {
  if (!Has(styles, system::NumberStyles::AllowLeadingSign)) return false;
  if (StartsWithSymbol(text, plain.negativeSign)) {
    text.remove_prefix(plain.negativeSign.size());
    return true;
  }
  if (StartsWithSymbol(text, plain.positiveSign)) text.remove_prefix(plain.positiveSign.size());
  return false;
}

inline constexpr system::NumberStyles kPlainStyles =
    system::NumberStyles::AllowLeadingWhite | system::NumberStyles::AllowTrailingWhite |
    system::NumberStyles::AllowLeadingSign | system::NumberStyles::AllowTrailingSign |
    system::NumberStyles::AllowDecimalPoint | system::NumberStyles::AllowThousands |
    system::NumberStyles::AllowExponent;

// An integer of plain text: true with the outcome in `error` (and the value in
// `result` when it is None), or false when the text is not plain. Plain digits leave
// the canonical parser nothing to refuse but the range, checked here against T's.
template <std::integral T>
[[gnu::always_inline]] inline bool ParsePlainInteger(std::u16string_view text, system::NumberStyles styles,
                                                     const NumberFormatData& info, bool useContextDigits,
                                                     T& result, ParseError& error) {
  if ((styles & ~kPlainStyles) != system::NumberStyles::None || text.data() == nullptr) return false;
  const NumberFormatData::PlainSettings& plain = info.Plain();
  if (!PlainSettings(styles, plain, useContextDigits)) return false;
  text = Trimmed(text, styles);
  const bool negative = TakeLeadingSign(text, styles, plain);
  if (text.empty() || text.size() > 20) return false;
  // Nineteen digits always fit in 64 bits; only a twentieth can overflow.
  uint64_t magnitude = 0;
  const std::size_t safe = text.size() < 19 ? text.size() : 19;
  for (std::size_t i = 0; i < safe; ++i) {
    const auto digit = static_cast<uint32_t>(text[i]) - u'0';
    if (digit > 9) return false;
    magnitude = magnitude * 10 + digit;
  }
  bool overflow = false;
  for (std::size_t i = safe; i < text.size(); ++i) {
    const auto digit = static_cast<uint32_t>(text[i]) - u'0';
    if (digit > 9) return false;
    overflow |= __builtin_mul_overflow(magnitude, uint64_t{10}, &magnitude);
    overflow |= __builtin_add_overflow(magnitude, uint64_t{digit}, &magnitude);
  }
  using U = std::make_unsigned_t<T>;
  if constexpr (std::is_unsigned_v<T>) {
    // A minus sign refuses even "-0".
    if (negative || overflow || magnitude > std::numeric_limits<T>::max()) {
      error = ParseError::Overflow;
      return true;
    }
    result = static_cast<T>(magnitude);
  } else {
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
    if (overflow || magnitude > limit) {
      error = ParseError::Overflow;
      return true;
    }
    result = negative ? static_cast<T>(U{0} - static_cast<U>(magnitude)) : static_cast<T>(magnitude);
  }
  error = ParseError::None;
  return true;
}

// A floating value of plain text, as ParsePlainInteger. The rules of the canonical
// parser apply: more integer digits than the type's largest finite value has, an
// exponent above its largest finite power of ten, and a result that rounds to
// infinity are overflows. Integer parts of that length and exponents that a 64-bit
// integer cannot hold are left to the general route.
template <class F>
[[gnu::always_inline]] inline bool ParsePlainFloating(std::u16string_view text, system::NumberStyles styles,
                                                      const NumberFormatData& info, bool useContextDigits,
                                                      F& result, ParseError& error) {
  constexpr std::size_t kMaxIntegerDigits = std::is_same_v<F, double> ? 309 : 39;
  constexpr int64_t kMaxPower = std::is_same_v<F, double> ? 308 : 38;
  if ((styles & ~kPlainStyles) != system::NumberStyles::None || text.data() == nullptr) return false;
  const NumberFormatData::PlainSettings& plain = info.Plain();
  if (!PlainSettings(styles, plain, useContextDigits) || !plain.pointSeparator) return false;
  text = Trimmed(text, styles);
  // Text read here holds a digit: it can equal a symbol only when the symbol has one.
  if (plain.symbolsWithDigits &&
      (text == plain.nanSymbol || text == plain.negativeInfinitySymbol || text == plain.positiveInfinitySymbol))
    return false;
  const bool negative = TakeLeadingSign(text, styles, plain);
  const std::size_t n = text.size();
  if (n == 0 || n > 80) return false;
  // The text narrowed in one tight pass; a unit outside ASCII is not plain.
  char canonical[80];
  char16_t units = 0;
  for (std::size_t k = 0; k < n; ++k) {
    units |= text[k];
    canonical[k] = static_cast<char>(text[k]);
  }
  if (units >= 0x80) return false;
  // The rounding parser checks the form of the whole text and reads it as its exact
  // decimal value; the front end's own rules follow.
  F value = 0;
  if (NearestOfPrefix<F>(std::string_view(canonical, n), value) != n) return false;
  if (!Has(styles, system::NumberStyles::AllowDecimalPoint) && std::string_view(canonical, n).find('.') != std::string_view::npos)
    return false;
  if (n >= kMaxIntegerDigits) {
    std::size_t k = 0;
    while (canonical[k] == '0') ++k;
    const std::size_t first = k;
    while (k < n && canonical[k] >= '0' && canonical[k] <= '9') ++k;
    if (k - first >= kMaxIntegerDigits) return false;
  }
  // An exponent ends the text: digits, a sign perhaps, "e" or "E".
  std::size_t start = n;
  while (start > 0 && canonical[start - 1] >= '0' && canonical[start - 1] <= '9') --start;
  std::size_t marker = start;
  if (marker > 0 && (canonical[marker - 1] == '+' || canonical[marker - 1] == '-')) --marker;
  if (start < n && marker > 0 && (canonical[marker - 1] == 'e' || canonical[marker - 1] == 'E')) {
    if (!Has(styles, system::NumberStyles::AllowExponent)) return false;
    while (start < n && canonical[start] == '0') ++start;
    if (n - start > 18) return false;
    int64_t exponent = 0;
    for (std::size_t k = start; k < n; ++k) exponent = exponent * 10 + (canonical[k] - '0');
    if (canonical[marker] != '-' && exponent > kMaxPower) {
      error = ParseError::Overflow;
      return true;
    }
  }
  if (std::isinf(value)) {
    error = ParseError::Overflow;
    return true;
  }
  result = negative ? -value : value;
  error = ParseError::None;
  return true;
}

}  // namespace orbel::internals::number
