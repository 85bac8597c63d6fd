// The typed format operations of the floating types and of decimal.
#include <cmath>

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
  static Number ToNumber(double v) { return DoubleToNumber(v); }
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
  static Number ToNumber(float v) { return SingleToNumber(v); }
  static ParseError Parse(std::u16string_view text, const NumberFormatData& info,
                          bool useContextDigits, float& result) {
    return TryParseSingle(text, system::NumberStyles::Float, info, useContextDigits, result);
  }
};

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
      Number number = Traits::ToNumber(value);
      const std::size_t start = out.size();
      NumberToString(out, number, u'G', Traits::kGeneralMax, info, useContextDigits);
      F parsed = 0;
      const std::u16string_view text = out.View().substr(start);
      if (Traits::Parse(text, info, useContextDigits, parsed) == ParseError::None && parsed == value)
        return;
      // Rewind and write the wider text.
      out.Truncate(start);
      number = Traits::ToNumber(value);
      NumberToString(out, number, u'G', Traits::kRoundTrip, info, useContextDigits);
      return;
    }
    default:
      break;
  }
  Number number = Traits::ToNumber(value);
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
