// The culture-aware parsing front end: text under NumberStyles and a culture's
// symbols rewritten into canonical ASCII text for the canonical parsers.
//
// Symbols, signs, separators and digits are matched as prefixes by ordinal
// comparison of code units.
#include <cmath>
#include <limits>
#include <string>

#include "internals/number/CanonicalText.h"
#include "internals/number/NumberFormatting.h"
#include "internals/number/NumberParsing.h"
#include "internals/number/PlainParsing.h"

namespace orbel::internals::number {

using system::NumberStyles;
using system::String;

namespace {

// Turns culture-dependent number text into a plain ASCII form and passes that to the canonical
// parsers. A Reader moves one position through the text while Rewrite takes prefix, integer part,
// fraction, exponent and suffix in that order, appending to a CanonicalText and noting sign, error
// or symbol in a Rewritten. Callers check the error first and then let CanonicalOf keep or drop
// the leading minus. Floating and integer parsing may be settled earlier by a plain fast path,
// which the `general` variants switch off. Integers take two detours: hexadecimal text goes to
// ParseHex, and an exponent is folded away by ApplyExponent.
enum class Special : uint8_t { None, NaN, PositiveInfinity, NegativeInfinity };

// Reads text from left to right.
class Reader {
 public:
  explicit Reader(std::u16string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  std::u16string_view Rest() const { return text_.substr(pos_); }
  // Steps past `symbol` when the text continues with it; an empty symbol never matches.
  bool Take(std::u16string_view symbol) {
    // The position never passes the end of the text, so the subtraction cannot wrap. A failed
    // match leaves the position alone, which lets callers try one symbol after another at the same
    // place.
    if (symbol.empty() || text_.size() - pos_ < symbol.size() ||
        text_.compare(pos_, symbol.size(), symbol) != 0)
      return false;
    pos_ += symbol.size();
    return true;
  }
  bool Take(char16_t c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // Steps past one digit and returns its value, or returns -1. The digits are
  // "0" to "9" when `digits` is null, else those ten strings; `alsoNative` adds a
  // second set of ten.
  int TakeDigit(const NumberFormatData::Digits* digits,
                const NumberFormatData::Digits* alsoNative = nullptr) {
    if (AtEnd()) return -1;
    if (digits == nullptr) {
      const char16_t c = text_[pos_];
      if (c >= u'0' && c <= u'9') {
        ++pos_;
        return c - u'0';
      }
    } else {
      // The strings are tried from 0 to 9 and the first match wins. An empty digit string is never
      // matched, because Take refuses it.
      for (int d = 0; d < 10; ++d)
        if (Take((*digits)[static_cast<std::size_t>(d)].View())) return d;
    }
    // The recursive call passes no second set, so it goes one level deep at most.
    if (alsoNative != nullptr) return TakeDigit(alsoNative);
    return -1;
  }

 private:
  std::u16string_view text_;
  std::size_t pos_ = 0;
};

// Rewrites `text` into canonical text: `out` receives "-" and then the digits, so
// that the canonical text is out.View() for a negative value and out.View()
// without its first unit otherwise. NaN and infinity symbols (when `symbols`) come
// back in `special` instead.
struct Rewritten {
  // When this is not None the other fields and the text written so far mean nothing.
  ParseError error = ParseError::None;
  Special special = Special::None;
  bool negative = false;
};

Rewritten Rewrite(std::u16string_view text, NumberStyles styles, const NumberFormatData& info,
                  bool useContextDigits, bool symbols, CanonicalText& out) {
  Rewritten r;
  // Returns a copy of the record with the error set; text already appended to `out` stays there.
  auto fail = [&r](ParseError e) {
    r.error = e;
    return r;
  };
  // Only a null pointer counts as a missing argument; an empty text with a valid pointer goes on.
  if (text.data() == nullptr) return fail(ParseError::ArgumentNull);
  // The minus is written before the sign is known, because a trailing sign or a parenthesis can
  // still make the value negative after the digits are out. CanonicalOf drops it again for other
  // values.
  out.Append('-');
  // 1. White space.
  text = Trimmed(text, styles);

  // 2. The whole text as a symbol.
  if (symbols) {
    // The whole trimmed text must equal the symbol, so a symbol with anything around it is read as
    // a number instead. If a culture used one string for two symbols, the earlier test would win.
    if (text == info.NanSymbol().View()) r.special = Special::NaN;
    else if (text == info.NegativeInfinitySymbol().View()) r.special = Special::NegativeInfinity;
    else if (text == info.PositiveInfinitySymbol().View()) r.special = Special::PositiveInfinity;
    if (r.special != Special::None) return r;
  }

  // 3. Separators: the currency ones when a currency symbol is allowed and present.
  const bool allowCurrency = Has(styles, NumberStyles::AllowCurrencySymbol);
  const std::u16string_view currencySymbol =
      allowCurrency ? info.CurrencySymbol().View() : std::u16string_view();
  // The symbol is searched for in the whole text, since it may follow the number, yet the
  // separators must be chosen before the first digit is read.
  const bool currencyText =
      !currencySymbol.empty() && text.find(currencySymbol) != std::u16string_view::npos;
  // A separator whose style is not allowed stays empty, and Take never matches an empty symbol, so
  // the loops below need no style checks of their own.
  std::u16string_view decimalSeparator;
  std::u16string_view groupSeparator;
  if (Has(styles, NumberStyles::AllowDecimalPoint))
    decimalSeparator = currencyText ? info.CurrencyDecimalSeparator().View()
                                    : info.NumberDecimalSeparator().View();
  if (Has(styles, NumberStyles::AllowThousands))
    groupSeparator = currencyText ? info.CurrencyGroupSeparator().View()
                                  : info.NumberGroupSeparator().View();
  const bool allowSign = Has(styles, NumberStyles::AllowLeadingSign);
  // The negative sign serves both the prefix and the suffix, the positive sign the prefix alone.
  const std::u16string_view negativeSign =
      allowSign || Has(styles, NumberStyles::AllowTrailingSign) ? info.NegativeSign().View()
                                                                : std::u16string_view();
  const std::u16string_view positiveSign =
      allowSign ? info.PositiveSign().View() : std::u16string_view();

  Reader in(text);
  bool negative = false;
  bool openParenthesis = false;
  bool sawCurrency = false;

  // 4. Prefix.
  {
    // Each flag says what may still come. A symbol clears its own flag, and a sign and an opening
    // parenthesis also clear each other's, so "-(5)" stops at the parenthesis and ends as a format
    // error.
    bool currency = allowCurrency;
    bool parentheses = Has(styles, NumberStyles::AllowParentheses);
    bool sign = allowSign;
    bool space = false;
    while (!in.AtEnd() && (currency || parentheses || sign || space)) {
      if (currency && in.Take(currencySymbol)) {
        currency = false;
        // A single space is accepted directly after the currency symbol, as in "$ -5"; a second
        // one ends the prefix.
        space = true;
        // Remembered so that the suffix does not accept a second currency symbol.
        sawCurrency = true;
      } else if (sign && in.Take(negativeSign)) {
        negative = true;
        sign = parentheses = space = false;
      } else if (sign && in.Take(positiveSign)) {
        sign = parentheses = space = false;
      } else if (parentheses && in.Take(u'(')) {
        openParenthesis = true;
        sign = parentheses = space = false;
      } else if (space && in.Take(u' ')) {
        space = false;
      } else {
        // Not an error yet: whatever stands here is offered to the digit loop next.
        break;
      }
    }
  }

  // A null result selects "0" to "9" in TakeDigit.
  const NumberFormatData::Digits* digits = GetDigitStrings(info, useContextDigits);
  // Under the Context substitution the formats write the context's digits in some
  // places ("D", exponents) and "0" to "9" elsewhere, so text that the library wrote
  // holds both: both are read.
  const NumberFormatData::Digits* alsoNative =
      digits == nullptr && info.DigitSubstitution() == 0 ? GetDigitStrings(info, true) : nullptr;
  bool anyDigit = false;
  // 5. Integer part.
  {
    // Set while the last thing read is a group separator, which must be followed by a digit: "1,"
    // and "1,.5" are format errors. Group sizes are not checked and repeated separators pass, so
    // "1,,2" gives 12.
    bool pendingGroup = false;
    while (true) {
      // Tried before the group separator, so the decimal reading wins if a culture uses the same
      // string for both.
      if (in.Take(decimalSeparator)) {
        out.Append('.');
        break;
      }
      // Needs a digit before it, so ",5" is not read as 5 when the comma is only the group
      // separator.
      if (anyDigit && in.Take(groupSeparator)) {
        pendingGroup = true;
        continue;
      }
      const int d = in.TakeDigit(digits, alsoNative);
      if (d < 0) break;
      out.Append(static_cast<char>('0' + d));
      anyDigit = true;
      pendingGroup = false;
    }
    if (pendingGroup) return fail(ParseError::Format);
  }
  // 6. Fraction digits and the exponent marker.
  bool exponent = false;
  // Also runs when the integer part ended without a decimal separator. The next unit is then no
  // digit, so only an exponent marker can be taken.
  while (true) {
    // A marker counts only after a digit: "5.e3" has an exponent, while in ".e3" the "e" is left
    // for the suffix, which rejects it.
    if (anyDigit && Has(styles, NumberStyles::AllowExponent) && (in.Take(u'e') || in.Take(u'E'))) {
      out.Append('e');
      exponent = true;
      break;
    }
    const int d = in.TakeDigit(digits, alsoNative);
    if (d < 0) break;
    out.Append(static_cast<char>('0' + d));
    anyDigit = true;
  }
  // 7. The exponent's sign (the culture's, or the ASCII one that the formatters
  // always write) and digits.
  if (exponent) {
    // Whatever string the culture uses, the canonical text receives the ASCII sign. The allowed
    // sign styles play no part here.
    if (in.Take(info.NegativeSign().View()) || in.Take(u'-')) {
      out.Append('-');
    } else if (in.Take(info.PositiveSign().View()) || in.Take(u'+')) {
      out.Append('+');
    }
    bool exponentDigit = false;
    for (int d; (d = in.TakeDigit(digits, alsoNative)) >= 0;) {
      out.Append(static_cast<char>('0' + d));
      exponentDigit = true;
    }
    // Rejects "1e" and "1e+", which also guarantees ApplyExponent a digit after the marker.
    if (!exponentDigit) return fail(ParseError::Format);
  }
  // 8. Suffix.
  {
    // The flags work as in the prefix: a trailing sign and a closing parenthesis exclude each
    // other, and each symbol taken allows one more space.
    bool currency = allowCurrency && !sawCurrency;
    bool closing = openParenthesis && Has(styles, NumberStyles::AllowParentheses);
    bool trailingSign = !negativeSign.empty() && !negative;
    bool space = true;
    // A space is accepted only between symbols. "5 $" passes where the currency symbol is allowed,
    // but a space left at the very end is a format error; trailing white space that the styles
    // permit has to be gone after Trimmed.
    bool lastWasSpace = false;
    while (!in.AtEnd() && (currency || closing || trailingSign || space)) {
      if (currency && in.Take(currencySymbol)) {
        currency = false;
        space = true;
        lastWasSpace = false;
      } else if (trailingSign && in.Take(negativeSign)) {
        negative = true;
        trailingSign = closing = false;
        space = true;
        lastWasSpace = false;
      } else if (closing && in.Take(u')')) {
        trailingSign = closing = false;
        space = true;
        lastWasSpace = false;
      } else if (space && in.Take(u' ')) {
        space = false;
        lastWasSpace = true;
      } else {
        return fail(ParseError::Format);
      }
    }
    // The loop can also stop because no flag is left while text remains, so the end is tested
    // again.
    if (!in.AtEnd() || lastWasSpace) return fail(ParseError::Format);
  }
  // No digit is required: "-" is negative zero and "." is zero.
  r.negative = negative || openParenthesis;
  return r;
}

// Call this only after checking `r.error`: a null text fails before the minus is appended, and
// substr(1) on an empty view throws. The result is a view into `out`, which must outlive it. With
// "-5" in `out`, a value that is not negative gives "5".
std::string_view CanonicalOf(const CanonicalText& out, const Rewritten& r) {
  return r.negative ? out.View() : out.View().substr(1);
}

// `value` is written only when the character is a digit.
bool IsHexDigit(char16_t c, uint32_t& value) {
  if (c >= u'0' && c <= u'9') value = c - u'0';
  else if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
  else return false;
  return true;
}

// Hexadecimal digits of T's two's complement, between optional white space.
template <std::integral T>
ParseError ParseHex(std::u16string_view text, NumberStyles styles, T& result) {
  using U = std::make_unsigned_t<T>;
  // The culture is not consulted for hexadecimal text, and a sign is a format error like any other
  // character that is no digit.
  if (text.data() == nullptr) return ParseError::ArgumentNull;
  text = Trimmed(text, styles);
  if (text.empty()) return ParseError::Format;
  U value = 0;
  // Counts digits from the first non-zero one, so leading zeros cannot overflow. For int8_t "00FF"
  // has two significant digits and gives -1, while "100" has three and overflows.
  std::size_t significant = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    uint32_t digit = 0;
    if (!IsHexDigit(text[i], digit)) return ParseError::Format;
    if (significant == 0 && digit == 0) continue;
    // Checked before the shift, so no set bit is ever pushed out of `value`.
    if (++significant > 2 * sizeof(T)) return ParseError::Overflow;
    value = static_cast<U>((value << 4) | digit);
  }
  result = static_cast<T>(value);
  return ParseError::None;
}

// Canonical text with an exponent, brought to canonical integer text exactly:
// "-1.5e1" gives "-15"; a value with a fraction left is a format error.
ParseError ApplyExponent(std::string_view canonical, CanonicalText& integer) {
  // The text must contain an "e", because the loop below looks for it without a bounds check;
  // ParseIntegerText makes sure of that.
  std::size_t i = 0;
  if (canonical[0] == '-') {
    integer.Append('-');
    ++i;
  }
  std::string digits;
  // Becomes the number of digits before the decimal point: 1 for "1.5e1", whose digits are "15".
  std::size_t point = std::string_view::npos;
  for (; canonical[i] != 'e'; ++i) {
    if (canonical[i] == '.') point = digits.size();
    else digits += canonical[i];
  }
  if (point == std::string_view::npos) point = digits.size();
  ++i;  // "e"
  bool negativeExponent = false;
  if (canonical[i] == '+' || canonical[i] == '-') negativeExponent = canonical[i++] == '-';
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  // Exponents beyond any integer width: zero stays zero, anything else has too many
  // digits or a fraction.
  int64_t exponent = 0;
  for (; i < canonical.size(); ++i) {
    exponent = exponent * 10 + (canonical[i] - '0');
    // Stopping here also keeps the accumulation far from the 64-bit limit, however many exponent
    // digits follow.
    if (exponent > 100000) {
      if (zero) {
        integer.Append('0');
        return ParseError::None;
      }
      return negativeExponent ? ParseError::Format : ParseError::Overflow;
    }
  }
  // Where the point falls once the exponent is applied, counted in digits from the left. "1.5e1"
  // gives 1 + 1 = 2, "5e-3" gives 1 - 3 = -2.
  const int64_t shifted = static_cast<int64_t>(point) + (negativeExponent ? -exponent : exponent);
  const int64_t size = static_cast<int64_t>(digits.size());
  // Digits right of the new point must all be zero. "150e-1" has its point at 2 and drops a zero;
  // "15e-1" would drop the 5 and is refused. A negative position makes the check start at the
  // first digit.
  for (int64_t k = std::max<int64_t>(shifted, 0); k < size; ++k)
    if (digits[static_cast<std::size_t>(k)] != '0') return ParseError::Format;
  // Guarantees a digit when the loop below adds none, as for "0e-2". Otherwise it is a harmless
  // leading zero: "2e3" becomes "02000", its last three zeros supplied past the end of the digits.
  integer.Append('0');
  for (int64_t k = 0; k < shifted; ++k) integer.Append(k < size ? digits[static_cast<std::size_t>(k)] : '0');
  return ParseError::None;
}

template <class F>
ParseError ParseFloatingText(std::u16string_view text, NumberStyles styles,
                             const NumberFormatData& info, bool useContextDigits, F& result,
                             bool fastPaths) {
  // Set first so that a failed rewrite leaves NaN behind, and so that the NaN symbol needs no
  // assignment later.
  result = std::numeric_limits<F>::quiet_NaN();
  ParseError plain = ParseError::None;
  // A true return means the fast path has settled the text, possibly with an error in `plain`;
  // false sends the same text through Rewrite.
  if (fastPaths && ParsePlainFloating(text, styles, info, useContextDigits, result, plain)) {
    if (plain != ParseError::None) result = std::numeric_limits<F>::quiet_NaN();
    return plain;
  }
  CanonicalText out;
  const Rewritten r = Rewrite(text, styles, info, useContextDigits, true, out);
  if (r.error != ParseError::None) return r.error;
  switch (r.special) {
    case Special::NaN:
      return ParseError::None;
    case Special::PositiveInfinity:
      result = std::numeric_limits<F>::infinity();
      return ParseError::None;
    case Special::NegativeInfinity:
      result = -std::numeric_limits<F>::infinity();
      return ParseError::None;
    case Special::None:
      break;
  }
  if constexpr (std::is_same_v<F, double>) {
    return ParseCanonicalDouble(CanonicalOf(out, r), result);
  } else {
    return ParseCanonicalSingle(CanonicalOf(out, r), result);
  }
}

}  // namespace

ParseError TryParseDouble(std::u16string_view text, NumberStyles styles, const NumberFormatData& info,
                          bool useContextDigits, double& result) {
  return ParseFloatingText(text, styles, info, useContextDigits, result, true);
}

ParseError TryParseSingle(std::u16string_view text, NumberStyles styles, const NumberFormatData& info,
                          bool useContextDigits, float& result) {
  return ParseFloatingText(text, styles, info, useContextDigits, result, true);
}

ParseError TryParseDecimal(std::u16string_view text, NumberStyles styles,
                           const NumberFormatData& info, bool useContextDigits,
                           system::decimal& result) {
  result = system::decimal();
  CanonicalText out;
  // Symbols are switched off because a decimal has no NaN or infinity, so `special` stays None and
  // needs no test. An exponent stays in the canonical text for the decimal parser.
  const Rewritten r = Rewrite(text, styles, info, useContextDigits, false, out);
  if (r.error != ParseError::None) return r.error;
  return ParseCanonicalDecimal(CanonicalOf(out, r), result);
}

namespace {

template <std::integral T>
ParseError ParseIntegerText(std::u16string_view text, NumberStyles styles, const NumberFormatData& info,
                            bool useContextDigits, T& result, bool fastPaths) {
  result = 0;
  // Comes before the fast path and Rewrite, so hexadecimal text follows ParseHex's rules alone in
  // the `general` variant too.
  if (Has(styles, NumberStyles::AllowHexSpecifier)) return ParseHex(text, styles, result);
  ParseError plain = ParseError::None;
  if (fastPaths && ParsePlainInteger(text, styles, info, useContextDigits, result, plain)) {
    // Discards whatever the fast path stored before it failed, so a caller sees zero together with
    // the error.
    if (plain != ParseError::None) result = 0;
    return plain;
  }
  CanonicalText out;
  const Rewritten r = Rewrite(text, styles, info, useContextDigits, false, out);
  if (r.error != ParseError::None) return r.error;
  const std::string_view canonical = CanonicalOf(out, r);
  if (canonical.find('e') == std::string_view::npos) return ParseCanonicalInteger(canonical, result);
  // A second buffer is required: `canonical` is a view into `out`, which ApplyExponent still reads
  // while it writes.
  CanonicalText integer;
  const ParseError error = ApplyExponent(canonical, integer);
  if (error != ParseError::None) return error;
  return ParseCanonicalInteger(integer.View(), result);
}

}  // namespace

template <std::integral T>
ParseError TryParseInteger(std::u16string_view text, NumberStyles styles,
                           const NumberFormatData& info, bool useContextDigits, T& result) {
  return ParseIntegerText(text, styles, info, useContextDigits, result, true);
}

namespace general {

// Same results on failure as the function above, but with the fast path off every text takes the
// Rewrite route.
ParseError TryParseDouble(std::u16string_view text, NumberStyles styles, const NumberFormatData& info,
                          bool useContextDigits, double& result) {
  return ParseFloatingText(text, styles, info, useContextDigits, result, false);
}

ParseError TryParseSingle(std::u16string_view text, NumberStyles styles, const NumberFormatData& info,
                          bool useContextDigits, float& result) {
  return ParseFloatingText(text, styles, info, useContextDigits, result, false);
}

template <std::integral T>
ParseError TryParseInteger(std::u16string_view text, NumberStyles styles,
                           const NumberFormatData& info, bool useContextDigits, T& result) {
  return ParseIntegerText(text, styles, info, useContextDigits, result, false);
}

}  // namespace general

// The templates are defined in this source file, so other sources can link only against the types
// instantiated here. A further integer type needs its own line below, which covers both the normal
// and the `general` function.
#define ORBEL_NUMBER_PARSE(T)                                                           \
  template ParseError TryParseInteger(std::u16string_view, NumberStyles, const NumberFormatData&, \
                                      bool, T&);                                                  \
  template ParseError general::TryParseInteger(std::u16string_view, NumberStyles,                 \
                                               const NumberFormatData&, bool, T&);
ORBEL_NUMBER_PARSE(int8_t)
ORBEL_NUMBER_PARSE(uint8_t)
ORBEL_NUMBER_PARSE(int16_t)
ORBEL_NUMBER_PARSE(uint16_t)
ORBEL_NUMBER_PARSE(int32_t)
ORBEL_NUMBER_PARSE(uint32_t)
ORBEL_NUMBER_PARSE(int64_t)
ORBEL_NUMBER_PARSE(uint64_t)
#undef ORBEL_NUMBER_PARSE

}  // namespace orbel::internals::number
