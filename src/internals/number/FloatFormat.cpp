// The typed format operations of the floating types and of decimal.
#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>

#include "internals/number/CustomFormat.h"
#include "internals/number/FormatSpecifier.h"
#include "internals/number/NumberConversion.h"
#include "internals/number/NumberFormatting.h"
#include "internals/number/NumberParsing.h"

namespace orbel::internals::number {

namespace {

template <class F>
struct FloatTraits;
template <>
struct FloatTraits<double> {
  static constexpr int32_t kScientificMax = 14;  // "E" precisions above become 17
  static constexpr int32_t kGeneralMax = 15;     // "G" precisions above become 17
  static constexpr int32_t kWide = 17;
  static constexpr int32_t kRoundTrip = 17;  // enough digits for every double
  static Number ToNumber(double v, DigitLimit limit) { return DoubleToNumber(v, limit); }
  static ParseError Parse(std::u16string_view text, const NumberFormatData& info,
                          bool useContextDigits, double& result) {
    return TryParseDouble(text, system::NumberStyles::Float, info, useContextDigits, result);
  }
};
template <>
struct FloatTraits<float> {
  static constexpr int32_t kScientificMax = 5;
  static constexpr int32_t kGeneralMax = 6;
  static constexpr int32_t kWide = 8;
  // Every float needs at most 9 digits to read back; 8 leave some ambiguous
  // (1.3270002E-05 lies between two floats).
  static constexpr int32_t kRoundTrip = 9;
  static Number ToNumber(float v, DigitLimit limit) { return SingleToNumber(v, limit); }
  static ParseError Parse(std::u16string_view text, const NumberFormatData& info,
                          bool useContextDigits, float& result) {
    return TryParseSingle(text, system::NumberStyles::Float, info, useContextDigits, result);
  }
};

bool IsWhiteUnit(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' '; }

// Whether the front end reads every text of the general format under these
// settings as the decimal value it shows: the signs and the separator are present,
// distinct, start with no white space and hold no digit, exponent letter or "+".
bool GeneralTextReadsPlainly(const NumberFormatData& info, bool useContextDigits) {
  if (GetDigitStrings(info, useContextDigits) != nullptr) return false;
  const std::u16string_view negative = info.NegativeSign().View();
  const std::u16string_view separator = info.NumberDecimalSeparator().View();
  const std::u16string_view positive = info.PositiveSign().View();
  auto plain = [](std::u16string_view text) {
    if (text.empty() || IsWhiteUnit(text[0])) return false;
    for (const char16_t c : text)
      if ((c >= u'0' && c <= u'9') || c == u'e' || c == u'E' || c == u'+') return false;
    return true;
  };
  return plain(negative) && plain(separator) && !separator.starts_with(negative) &&
         !negative.starts_with(separator) && !positive.starts_with(negative);
}

// Whether the record's digits, as a decimal, are nearest to `value` in F.
template <class F>
bool DigitsReadBackAs(const Number& number, F value) {
  char text[64];
  std::size_t k = 0;
  if (number.negative) text[k++] = '-';
  text[k++] = '0';
  for (int32_t i = 0; i < number.count; ++i) text[k++] = static_cast<char>('0' + number.Digit(i));
  text[k++] = 'e';
  const auto end = std::to_chars(text + k, text + sizeof text, number.scale - number.count).ptr;
  F parsed = 0;
  fast_float::from_chars(text, end, parsed);
  return parsed == value;
}

// The digits each format reads of a floating value.
template <class Traits>
DigitLimit LimitOf(const FormatSpecifier& s, std::u16string_view format, bool negative,
                   const NumberFormatData& info) {
  DigitLimit limit;
  auto decimals = [&](int32_t fallback) { return s.precision < 0 ? fallback : s.precision; };
  switch (s.letter) {
    case 0:
      return CustomDigitLimit(format, negative);
    case u'E':
    case u'e':
      limit.significant = decimals(6) + 2;
      break;
    case u'G':
    case u'g':
      limit.significant = (s.precision < 1 ? Traits::kGeneralMax : s.precision) + 1;
      break;
    case u'F':
    case u'f':
    case u'N':
    case u'n':
      limit.fraction = decimals(info.NumberDecimalDigits());
      break;
    case u'C':
    case u'c':
      limit.fraction = decimals(info.CurrencyDecimalDigits());
      break;
    case u'P':
    case u'p':
      limit.fraction = decimals(info.PercentDecimalDigits()) + 2;
      break;
    default:
      break;
  }
  if (limit.significant < 0 || limit.significant > Number::kMaxDigits) limit.significant = Number::kMaxDigits;
  return limit;
}

template <class F>
void FormatFloating(TextBuffer& out, F value, std::u16string_view format,
                    const NumberFormatData& info, bool useContextDigits) {
  using Traits = FloatTraits<F>;
  // NaN and infinities are answered before the format is looked at.
  if (std::isnan(value)) {
    out.Append(info.NanSymbol().View());
    return;
  }
  if (std::isinf(value)) {
    out.Append(value < 0 ? info.NegativeInfinitySymbol().View() : info.PositiveInfinitySymbol().View());
    return;
  }
  FormatSpecifier specifier = ParseFormatSpecifier(format);
  switch (specifier.letter) {
    case u'E':
    case u'e':
      if (specifier.precision > Traits::kScientificMax) specifier.precision = Traits::kWide;
      break;
    case u'G':
    case u'g':
      if (specifier.precision > Traits::kGeneralMax) specifier.precision = Traits::kWide;
      break;
    case u'R':
    case u'r': {
      // The general format with the type's digits when it reads back as the same
      // value, else with as many digits as every value of the type needs.
      const Number converted = Traits::ToNumber(value, {Traits::kRoundTrip + 1, INT32_MAX});
      Number number = converted;
      const std::size_t start = out.size();
      NumberToString(out, number, u'G', Traits::kGeneralMax, info, useContextDigits);
      const std::u16string_view text = out.View().substr(start);
      bool readsBack;
      if (GeneralTextReadsPlainly(info, useContextDigits) && text != info.NanSymbol().View() &&
          text != info.PositiveInfinitySymbol().View() && text != info.NegativeInfinitySymbol().View()) {
        // What the front end would read from the text: the rounded digits.
        readsBack = DigitsReadBackAs(number, value);
      } else {
        F parsed = 0;
        readsBack = Traits::Parse(text, info, useContextDigits, parsed) == ParseError::None && parsed == value;
      }
      if (readsBack) return;
      out.Truncate(start);
      number = converted;
      NumberToString(out, number, u'G', Traits::kRoundTrip, info, useContextDigits);
      return;
    }
    default:
      break;
  }
  Number number = Traits::ToNumber(value, LimitOf<Traits>(specifier, format, value < 0, info));
  if (specifier.letter == 0) {
    FormatCustom(out, number, format, info, useContextDigits);
  } else {
    NumberToString(out, number, specifier.letter, specifier.precision, info, useContextDigits);
  }
}

}  // namespace

void FormatDouble(TextBuffer& out, double value, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits) {
  FormatFloating(out, value, format, info, useContextDigits);
}

void FormatSingle(TextBuffer& out, float value, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits) {
  FormatFloating(out, value, format, info, useContextDigits);
}

void FormatDecimal(TextBuffer& out, const system::decimal& value, std::u16string_view format,
                   const NumberFormatData& info, bool useContextDigits) {
  const FormatSpecifier specifier = ParseFormatSpecifier(format);
  Number number = DecimalToNumber(value);
  if (specifier.letter == 0) {
    FormatCustom(out, number, format, info, useContextDigits);
  } else {
    // "D" and "X" are integer formats: NumberToString refuses them.
    NumberToString(out, number, specifier.letter, specifier.precision, info, useContextDigits);
  }
}

}  // namespace orbel::internals::number
