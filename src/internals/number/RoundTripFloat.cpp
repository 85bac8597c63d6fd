/*
 * Turns a double or float into text in two stages: std::to_chars supplies the fewest digits that
 * identify the magnitude, then the layout stage puts sign, separator, zeros and exponent around
 * them. NaN, infinities and zero return before the digit stage. Both overloads share one template,
 * so a float is never widened to double, which would yield more digits than it needs.
 */
#include "internals/number/RoundTripFloat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace orbel::internals::number {

namespace {

using system::String;

// The shortest round-trip digits of a finite, non-zero magnitude and its decimal
// scale: the value is 0.d1 d2 ... dn x 10^scale.
struct ShortestDigits {
  std::string digits;
  int scale = 0;
};

template <class F>
ShortestDigits ShortestOf(F magnitude) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  // "d[.ddd]e(+|-)xx"
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  ShortestDigits out;
  for (char c : text.substr(0, e))
    if (c != '.') out.digits += c;
  // The text has one digit before the point and the record has none, hence + 1: 123.5 arrives as
  // "1.235e+02" and becomes digits 1235 with scale 3.
  out.scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  return out;
}

// The layout precision: the general format's default digit count for the type, or
// the wider one when the shortest digits need it.
int LayoutPrecision(std::size_t digits, bool isDouble) {
  if (isDouble) return digits <= 15 ? 15 : 17;
  return digits <= 6 ? 6 : (digits <= 8 ? 8 : 9);
}

template <class F>
String Format(F value, const NumberSymbols& symbols) {
  if (std::isnan(value)) return symbols.nanSymbol;
  if (std::isinf(value))
    return value < 0 ? symbols.negativeInfinitySymbol : symbols.positiveInfinitySymbol;
  // Negative zero compares equal to 0 as well, so it leaves here without a sign.
  if (value == 0) return String(u"0");

  const ShortestDigits d = ShortestOf(std::fabs(value));
  const int precision = LayoutPrecision(d.digits.size(), sizeof(F) == sizeof(double));
  const int count = static_cast<int>(d.digits.size());
  std::u16string text;
  if (value < 0) text += symbols.negativeSign.View();
  auto digit = [&](int i) {
    return i < count ? static_cast<char16_t>(d.digits[static_cast<std::size_t>(i)]) : u'0';
  };

  // For a double, 1e15 has one digit and scale 16, above 15, so it gives "1E+15"; 0.0001 has scale
  // -3 and stays plain, 0.00001 has -4 and gives "1E-05".
  if (d.scale > precision || d.scale < -3) {
    text += digit(0);
    if (count > 1) {
      text += symbols.numberDecimalSeparator.View();
      for (int i = 1; i < count; ++i) text += digit(i);
    }
    const int exponent = d.scale - 1;
    text += u'E';
    text += exponent < 0 ? u'-' : u'+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text += u'0';
    for (char c : std::to_string(magnitude)) text += static_cast<char16_t>(c);
    return String(text);
  }

  int next = 0;
  if (d.scale <= 0) {
    text += u'0';
  } else {
    // digit() yields zeros past the last digit: digits 12 with scale 4 give "1200".
    for (; next < d.scale; ++next) text += digit(next);
  }
  if (next < count) {
    text += symbols.numberDecimalSeparator.View();
    // A negative scale counts the zeros after the separator: 0.00123 has scale -2, so two zeros
    // precede 123.
    for (int i = d.scale; i < 0; ++i) text += u'0';
    for (; next < count; ++next) text += digit(next);
  }
  return String(text);
}

}  // namespace

String FormatRoundTrip(double value, const NumberSymbols& symbols) {
  return Format(value, symbols);
}

String FormatRoundTrip(float value, const NumberSymbols& symbols) { return Format(value, symbols); }

}  // namespace orbel::internals::number
