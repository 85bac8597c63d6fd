// The typed format operations of the floating types and of decimal.
#include <fast_float/fast_float.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "internals/number/CustomFormat.h"
#include "internals/number/FormatSpecifier.h"
#include "internals/number/NumberConversion.h"
#include "internals/number/NumberFormatting.h"
#include "internals/number/NumberParsing.h"
#include "internals/number/PlainFixed.h"
#include "internals/number/PlainInteger.h"
#include "internals/number/RoundTripDigits.h"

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

// Whether the front end reads every text of the general format under these
// settings as the decimal value it shows (see NumberFormatData::PlainSettings).
bool GeneralTextReadsPlainly(const NumberFormatData& info, bool useContextDigits) {
  const NumberFormatData::PlainSettings& plain = info.Plain();
  return plain.AsciiDigits(useContextDigits) && plain.generalTextReadsPlainly;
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

// ---- "R" without the general algorithm ----
//
// The round-trip format writes the general format with 15 significant digits (9 for
// float: 6) when that text reads back as the value, and with 17 (9) otherwise. Where
// the front end reads the text as the decimal it shows (GeneralTextReadsPlainly),
// a double's two roundings and the reading back are settled by FindRoundTripDigits
// directly. For a float, the shortest digits that read back as the value decide both
// cases exactly, for every normal value x (q = 6, p = 24; the argument holds for a
// double with q = 15, p = 53 as well):
//
// * Shortest digits S with at most q digits: S, padded with zeros, is a q-digit
//   decimal D with x the nearest binary value to it, so |x - D| is at most half the
//   spacing u of binary values at x, and u <= x 2^(1-p). With 10^e <= D < 10^(e+1)
//   the q-digit decimals next to D lie 10^(e+1-q) above it and at least 10^(e-q)
//   below it; 10^q < 2^(p-1) makes u smaller than both of them, so D is strictly
//   the nearest q-digit decimal to x: the q-digit rounding of x, half away from zero
//   or not, is S. Its text reads back as x, and it is what the general format
//   writes.
// * More than q shortest digits: no decimal of at most q digits reads back as x, the
//   q-digit rounding included, so the answer is the wide text (17 or 9 digits), whose
//   digits are the wide rounding of x. With exactly that many shortest digits, S is
//   that rounding (the shortest text chooses the nearest decimal of its length),
//   except for an exact tie, where it rounds to even and the formats away from zero.
//   With fewer, the correctly rounded wide digits come from the C++ library, which
//   likewise only differs at a tie.
// A tie needs x = m 2^-k (m odd) whose exact decimal m 5^k / 10^k has exactly one
// digit more than the wide precision; such values go the general way, as do zero,
// subnormal values and texts that equal a NaN or infinity symbol.

// Whether the exact decimal digits of `value` number exactly `digits`, ending in 5.
bool EndsInFiveAfter(double value, int digits) {
  const uint64_t bits = std::bit_cast<uint64_t>(std::fabs(value));
  const int biased = static_cast<int>(bits >> 52);
  uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (biased == 0 ? 0 : uint64_t{1} << 52);
  int e = (biased == 0 ? 1 : biased) - 1075;
  if (m == 0) return false;
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  e += zeros;
  if (e >= 0) return false;  // an integer, never ending in a 5 at that length
  uint64_t low = 1;  // 10^(digits - 1)
  for (int i = 1; i < digits; ++i) low *= 10;
  const uint64_t high = low * 10 - 1;  // the largest number of `digits` digits
  uint64_t five = 1;
  for (int k = 0; k < -e; ++k) {
    if (five > high / 5) return false;  // m 5^k has more digits
    five *= 5;
  }
  return m >= (low + five - 1) / five && m <= high / five;
}

// Significant digits ("0" to "9", no trailing zeros) and the scale of
// 0.ddd x 10^scale.
struct PlainDigits {
  char16_t digits[24];
  int32_t count = 0;
  int32_t scale = 0;

  // From the scientific text "d[.ddd]e[+-]xx".
  void Read(const char* text, const char* end) {
    count = 0;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p)
      if (*p != '.') digits[count++] = static_cast<char16_t>(*p);
    int exponent = 0;
    const bool negativeExponent = p + 1 != end && p[1] == '-';
    std::from_chars(p + 2, end, exponent);
    while (count > 1 && digits[count - 1] == u'0') --count;
    scale = (negativeExponent ? -exponent : exponent) + 1;
  }
  void Read(const RoundTripDigits& found) {
    count = found.count;
    scale = found.scale;
    WriteDecimalUnits(found.digits, digits + count);
  }
};

// The general format of those digits with `precision`, as WriteGeneral writes them
// when every digit string is "0" to "9": measured first, then written in one piece.
void WriteGeneralPlainly(TextBuffer& out, const PlainDigits& d, int32_t precision, bool negative,
                         const NumberFormatData::PlainSettings& plain) {
  const bool scientific = d.scale > precision || d.scale < -3;
  const int32_t integerDigits = scientific ? 1 : d.scale;
  const std::u16string_view sign = negative ? plain.negativeSign : std::u16string_view();
  const std::u16string_view separator = plain.decimalSeparator;
  // Integer part: "0", or integerDigits digits (zeros past the digits held).
  const int32_t integerUnits = integerDigits <= 0 ? 1 : integerDigits;
  const int32_t fromDigits = integerDigits <= 0 ? 0 : std::min(integerDigits, d.count);
  const int32_t rest = d.count - fromDigits;
  const int32_t leadingZeros = rest > 0 && integerDigits < 0 ? -integerDigits : 0;
  const int32_t exponent = d.scale - 1;
  const auto magnitude = static_cast<uint32_t>(exponent < 0 ? -exponent : exponent);
  const int32_t exponentUnits = scientific ? (magnitude >= 100 ? 5 : 4) : 0;
  const std::size_t total = sign.size() + static_cast<std::size_t>(integerUnits) +
                            (rest > 0 ? separator.size() + static_cast<std::size_t>(leadingZeros + rest) : 0) +
                            static_cast<std::size_t>(exponentUnits);
  char16_t* to = out.Reserve(total);
  for (const char16_t c : sign) *to++ = c;
  if (integerDigits <= 0) {
    *to++ = u'0';
  } else {
    for (int32_t i = 0; i < fromDigits; ++i) *to++ = d.digits[i];
    for (int32_t i = fromDigits; i < integerDigits; ++i) *to++ = u'0';
  }
  if (rest > 0) {
    for (const char16_t c : separator) *to++ = c;
    for (int32_t i = 0; i < leadingZeros; ++i) *to++ = u'0';
    for (int32_t i = fromDigits; i < d.count; ++i) *to++ = d.digits[i];
  }
  if (scientific) {
    *to++ = u'E';
    *to++ = exponent < 0 ? u'-' : u'+';
    if (magnitude >= 100) *to++ = static_cast<char16_t>(u'0' + magnitude / 100);
    *to++ = static_cast<char16_t>(u'0' + magnitude / 10 % 10);
    *to++ = static_cast<char16_t>(u'0' + magnitude % 10);
  }
  out.Commit(total);
}

// Writes the "R" text of a normal value under plain settings; false (nothing
// written) where the general algorithm must decide.
template <class F, class Traits>
bool WriteRoundTripPlainly(TextBuffer& out, F value, const NumberFormatData& info) {
  // The digits, the separator and the exponent's digits are all ASCII.
  const NumberFormatData::PlainSettings& plain = info.Plain();
  if (!(std::fabs(value) >= std::numeric_limits<F>::min()) || !plain.asciiContextDigits ||
      !plain.asciiDigits || !plain.generalTextReadsPlainly)
    return false;
  const F magnitude = std::fabs(value);
  PlainDigits digits;
  int32_t precision = Traits::kGeneralMax;
  if constexpr (std::is_same_v<F, double>) {
    // Both roundings and the reading back from one multiplication (RoundTripDigits.cpp).
    RoundTripDigits found;
    if (!FindRoundTripDigits(magnitude, found)) return false;
    digits.Read(found);
    precision = found.precision;
  } else {
    char text[64];
    auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    digits.Read(text, written.ptr);
    if (digits.count > Traits::kGeneralMax) {
      if (EndsInFiveAfter(value, Traits::kRoundTrip + 1)) return false;
      if (digits.count < Traits::kRoundTrip) {
        written = std::to_chars(text, text + sizeof text, static_cast<double>(magnitude),
                                std::chars_format::scientific, Traits::kRoundTrip - 1);
        digits.Read(text, written.ptr);
      }
      precision = Traits::kRoundTrip;
    }
  }
  const std::size_t start = out.size();
  WriteGeneralPlainly(out, digits, precision, value < 0, plain);
  if (!plain.symbolsWithDigits) return true;
  // A symbol with a digit may equal the text, which the general algorithm treats
  // apart.
  const std::u16string_view result = out.View().substr(start);
  if (result == plain.nanSymbol || result == plain.positiveInfinitySymbol || result == plain.negativeInfinitySymbol) {
    out.Truncate(start);
    return false;
  }
  return true;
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
                    const NumberFormatData& info, bool useContextDigits, bool fastPaths) {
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
      if (fastPaths && WriteRoundTripPlainly<F, Traits>(out, value, info)) return;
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
  if (specifier.letter == 0) {
    if (fastPaths && WritePicturePlainly(out, static_cast<double>(value), format, info, useContextDigits)) return;
    // The picture is split and scanned once for the digit limit and the text.
    PictureLayout layout;
    const DigitLimit limit = CustomDigitLimit(format, value < 0, &layout);
    Number number = Traits::ToNumber(value, limit);
    FormatCustom(out, number, format, info, useContextDigits, &layout);
    return;
  }
  if (fastPaths && (specifier.letter == u'F' || specifier.letter == u'f' || specifier.letter == u'N' ||
                    specifier.letter == u'n')) {
    const int32_t decimals = specifier.precision < 0 ? info.NumberDecimalDigits() : specifier.precision;
    if (WriteFixedPlainly(out, static_cast<double>(value), specifier.letter, decimals, info, useContextDigits))
      return;
  }
  Number number = Traits::ToNumber(value, LimitOf<Traits>(specifier, format, value < 0, info));
  {
    NumberToString(out, number, specifier.letter, specifier.precision, info, useContextDigits);
  }
}

}  // namespace

void FormatDouble(TextBuffer& out, double value, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits) {
  FormatFloating(out, value, format, info, useContextDigits, true);
}

void FormatSingle(TextBuffer& out, float value, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits) {
  FormatFloating(out, value, format, info, useContextDigits, true);
}

namespace general {

void FormatDouble(TextBuffer& out, double value, std::u16string_view format, const NumberFormatData& info,
                  bool useContextDigits) {
  FormatFloating(out, value, format, info, useContextDigits, false);
}

void FormatSingle(TextBuffer& out, float value, std::u16string_view format, const NumberFormatData& info,
                  bool useContextDigits) {
  FormatFloating(out, value, format, info, useContextDigits, false);
}

}  // namespace general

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
