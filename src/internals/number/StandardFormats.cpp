// The standard formats over the digit record: C, E, F, G, N, P.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "internals/number/DigitOutput.h"
#include "internals/number/GroupPositions.h"
#include "internals/number/NumberFormatting.h"
#include "orbel/system/Exceptions.h"

namespace orbel::internals::number {

using system::String;

namespace {

// The position in each of these tables is the pattern number that the format data holds, so
// reordering entries changes the output.
constexpr std::u16string_view kCurrencyPositive[] = {u"$#", u"#$", u"$ #", u"# $"};
// Negative patterns carry the sign or the parentheses themselves, since WriteFixed writes digits
// and separators but no sign.
constexpr std::u16string_view kCurrencyNegative[] = {
    u"($#)", u"-$#", u"$-#", u"$#-", u"(#$)", u"-#$", u"#-$", u"#$-",
    u"-# $", u"-$ #", u"# $-", u"$ #-", u"$ -#", u"#- $", u"($ #)", u"(# $)"};
constexpr std::u16string_view kNumberNegative[] = {u"(#)", u"-#", u"- #", u"#-", u"# -"};
constexpr std::u16string_view kPercentPositive[] = {u"# %", u"#%", u"%#", u"% #"};
constexpr std::u16string_view kPercentNegative[] = {
    u"-# %", u"-#%", u"-%#", u"%-#", u"%#-", u"#-%", u"#%-", u"-% #", u"# %-", u"% #-", u"% -#",
    u"#- %"};

// Entry `index` of a pattern table; an index outside the table selects entry 0.
template <std::size_t N>
std::u16string_view PatternOf(const std::u16string_view (&table)[N], int32_t index) {
  // The sign test comes first: a negative index cast to size_t would turn into a huge value.
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : table[0];
}

// The separators and group sizes of one fixed-digit layout.
struct FixedLayout {
  // Digits after the separator; with 0 the separator is left out too.
  int32_t decimals;
  const std::vector<int32_t>* groupSizes;  // null: no grouping
  const String* decimalSeparator;
  // May be null when groupSizes is null, because it is read only where a group position was found.
  const String* groupSeparator;
};

// The integer digits and the fraction of an already rounded number.
void WriteFixed(TextBuffer& out, const Number& number, const FixedLayout& layout,
                const DigitOutput& digits) {
  // Integer and fraction parts share this cursor, so the fraction continues where the integer
  // digits stopped. Once the digits run out, nextDigit gives 0: digits 12 with scale 4 write 1200.
  int32_t next = 0;  // the next digit of the number
  auto nextDigit = [&]() { return next < number.count ? number.Digit(next++) : 0; };
  if (number.scale <= 0) {
    digits.Put(out, 0);
  } else {
    GroupPositions positions;
    if (layout.groupSizes != nullptr && !FindGroupPositions(*layout.groupSizes, number.scale, positions))
      throw system::ArgumentOutOfRangeException();
    // positions are ascending; separators are written from the left, so the last first.
    std::size_t separator = positions.size();
    // `left` counts the integer digits still to be written, so a group position is the number of
    // digits to the right of its separator. With scale 7 and positions 3 and 6, separators go out
    // at left = 6 and left = 3: 1,234,567.
    for (int32_t left = number.scale; left > 0; --left) {
      if (separator > 0 && left == positions[separator - 1]) {
        out.Append(layout.groupSeparator->View());
        --separator;
      }
      digits.Put(out, nextDigit());
    }
  }
  if (layout.decimals > 0) {
    out.Append(layout.decimalSeparator->View());
    int32_t written = 0;
    if (number.scale < 0) {
      // Zeros between the separator and the first digit, capped at the requested decimals. Digits
      // 12 with scale -2 and 4 decimals give two zeros, then 12: 0.0012. With scale -5 and 2
      // decimals, only two zeros fit.
      const int32_t zeros = std::min(-number.scale, layout.decimals);
      digits.Put(out, 0, static_cast<std::size_t>(zeros));
      written = zeros;
    }
    // The digits the number has, then zeros (written in one run).
    for (; written < layout.decimals && next < number.count; ++written) digits.Put(out, nextDigit());
    digits.Put(out, 0, static_cast<std::size_t>(layout.decimals - written));
  }
}

// Writes `pattern` with "#" as the fixed digits and "$", "%", "-" as the symbols.
void ApplyPattern(TextBuffer& out, std::u16string_view pattern, const Number& number,
                  const FixedLayout& layout, const DigitOutput& digits,
                  const NumberFormatData& info) {
  for (const char16_t c : pattern) {
    switch (c) {
      case u'#':
        WriteFixed(out, number, layout, digits);
        break;
      case u'$':
        out.Append(info.CurrencySymbol().View());
        break;
      case u'%':
        out.Append(info.PercentSymbol().View());
        break;
      case u'-':
        out.Append(info.NegativeSign().View());
        break;
      default:
        // Parentheses and spaces are copied as they stand.
        out.Append(c);
    }
  }
}

// "E": one digit, the separator, significant - 1 more digits, the exponent.
void WriteScientific(TextBuffer& out, Number& number, int32_t precision, char16_t letter,
                     const NumberFormatData& info, const DigitOutput& digits) {
  if (precision < 0) precision = 6;
  // 64 bits wide, because precision + 1 overflows int32_t when precision is INT32_MAX.
  const int64_t significant = int64_t{precision} + 1;
  RoundNumber(number, static_cast<int32_t>(std::min<int64_t>(significant, INT32_MAX)));
  if (number.negative) out.Append(info.NegativeSign().View());
  digits.Put(out, number.count > 0 ? number.Digit(0) : 0);
  if (significant != 1) out.Append(info.NumberDecimalSeparator().View());
  int32_t i = 1;
  for (; i < significant && i < number.count; ++i) digits.Put(out, number.Digit(i));
  // Pads to the full precision: the single digit 5 with precision 2 gives 5.00.
  if (i < significant) digits.Put(out, 0, static_cast<std::size_t>(significant - i));
  // A record without digits stands for zero and gets exponent 0 whatever its scale. Otherwise the
  // exponent is scale - 1, as one digit stands before the separator; the scale is read after
  // rounding, which can carry into a new leading digit.
  FormatExponent(out, number.count == 0 ? 0 : number.scale - 1, letter, 3, info);
}

// "G": the significant digits, in scientific notation when the exponent is large or
// small, never with trailing zeros.
void WriteGeneral(TextBuffer& out, Number& number, int32_t precision, char16_t letter,
                  const NumberFormatData& info, const DigitOutput& digits) {
  // Precision 0 counts as unspecified here, just like a negative one.
  if (precision < 1) precision = number.precision;
  RoundNumber(number, precision);
  // Decimals stay in plain notation at any scale. For other types, 1234567 at precision 5 rounds
  // to digits 12346 with scale 7, above 5, and is written 1.2346E+06.
  const bool scientific = !number.isDecimal && (number.scale > precision || number.scale < -3);
  const int32_t integerDigits = scientific ? 1 : number.scale;
  if (number.negative) out.Append(info.NegativeSign().View());
  int32_t next = 0;
  if (integerDigits <= 0) {
    digits.Put(out, 0);
  } else {
    for (; next < integerDigits && next < number.count; ++next) digits.Put(out, number.Digit(next));
    // Integer places beyond the stored digits are zeros: digits 12 with scale 4 give 1200.
    if (next < integerDigits) digits.Put(out, 0, static_cast<std::size_t>(integerDigits - next));
  }
  if (next < number.count) {
    out.Append(info.NumberDecimalSeparator().View());
    // In plain notation a negative scale is the number of zeros before the first digit: 0.00012
    // has scale -3 and gets three.
    if (integerDigits < 0) digits.Put(out, 0, static_cast<std::size_t>(-integerDigits));
    for (; next < number.count; ++next) digits.Put(out, number.Digit(next));
  }
  if (scientific) FormatExponent(out, number.scale - 1, letter == u'G' ? u'E' : u'e', 2, info);
}

[[noreturn]] void ThrowUndefinedFormat() { throw system::FormatException(); }

}  // namespace

// Returns null when no substitute digit strings are needed. Substitution 2 selects the native
// digits, 0 does so only if the caller asks for context digits, and other values do not; native
// digits that are ASCII also give null.
const NumberFormatData::Digits* GetDigitStrings(const NumberFormatData& info, bool useContextDigits) {
  const int32_t substitution = info.DigitSubstitution();
  const bool native = substitution == 2 || (substitution == 0 && useContextDigits);
  if (!native || info.NativeDigitsAreAscii()) return nullptr;
  return &info.NativeDigits();
}

// True means the text is complete and the caller must stop, since the digits of the record are not
// to be formatted. NaN is tested first, so its sign is ignored.
bool WriteNonFinite(TextBuffer& out, const Number& number, const NumberFormatData& info) {
  if (number.isNaN) {
    out.Append(info.NanSymbol().View());
  } else if (number.isInfinity) {
    out.Append(number.negative ? info.NegativeInfinitySymbol().View()
                               : info.PositiveInfinitySymbol().View());
  } else {
    return false;
  }
  return true;
}

void FormatExponent(TextBuffer& out, int32_t exponent, char16_t letter, int32_t minimumDigits,
                    const NumberFormatData& info) {
  const DigitOutput digits(GetDigitStrings(info, true));
  out.Append(letter);
  out.Append(exponent < 0 ? u'-' : u'+');
  // Negating as unsigned keeps INT32_MIN defined: it becomes 2147483648.
  uint32_t magnitude = exponent < 0 ? 0u - static_cast<uint32_t>(exponent) : static_cast<uint32_t>(exponent);
  // Ten entries hold the longest 32-bit magnitude. Digits are collected from the right and written
  // back in reverse.
  int values[10];
  int n = 0;
  for (; magnitude != 0; magnitude /= 10) values[n++] = static_cast<int>(magnitude % 10);
  // An exponent of 0 collects no digits, so this padding writes all of them: "00" for a minimum of
  // 2. Exponent 5 with a minimum of 3 gives 005.
  if (n < minimumDigits) digits.Put(out, 0, static_cast<std::size_t>(minimumDigits - n));
  while (n > 0) digits.Put(out, values[--n]);
}

// Rounds and rescales `number` in place, so the caller's record is changed afterwards. A negative
// precision selects the default of the format.
void NumberToString(TextBuffer& out, Number& number, char16_t letter, int32_t precision,
                    const NumberFormatData& info, bool useContextDigits) {
  // The rounding positions below may pass 32 bits for absurd precisions; they are
  // clamped, since no record holds that many digits.
  auto at = [&](int32_t decimals) {
    // The count of digits to keep: scale 3 with 2 decimals keeps 5, so 123.456 rounds to 123.46.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{number.scale} + decimals, INT32_MIN, INT32_MAX));
  };
  // The letter is checked before non-finite values are written, so an unknown letter throws for
  // NaN and infinity too.
  switch (letter) {
    case u'C': case u'c': case u'E': case u'e': case u'F': case u'f':
    case u'G': case u'g': case u'N': case u'n': case u'P': case u'p':
      break;
    default:
      ThrowUndefinedFormat();
  }
  if (WriteNonFinite(out, number, info)) return;
  const DigitOutput digits(GetDigitStrings(info, useContextDigits));
  switch (letter) {
    case u'C':
    case u'c': {
      const int32_t decimals = precision < 0 ? info.CurrencyDecimalDigits() : precision;
      RoundNumber(number, at(decimals));
      const FixedLayout layout{decimals, &info.CurrencyGroupSizes(), &info.CurrencyDecimalSeparator(),
                               &info.CurrencyGroupSeparator()};
      // The sign is read only after RoundNumber, which works on the record itself.
      ApplyPattern(out,
                   number.negative ? PatternOf(kCurrencyNegative, info.CurrencyNegativePattern())
                                   : PatternOf(kCurrencyPositive, info.CurrencyPositivePattern()),
                   number, layout, digits, info);
      return;
    }
    case u'F':
    case u'f': {
      const int32_t decimals = precision < 0 ? info.NumberDecimalDigits() : precision;
      RoundNumber(number, at(decimals));
      if (number.negative) out.Append(info.NegativeSign().View());
      WriteFixed(out, number, {decimals, nullptr, &info.NumberDecimalSeparator(), nullptr}, digits);
      return;
    }
    case u'N':
    case u'n': {
      const int32_t decimals = precision < 0 ? info.NumberDecimalDigits() : precision;
      RoundNumber(number, at(decimals));
      const FixedLayout layout{decimals, &info.NumberGroupSizes(), &info.NumberDecimalSeparator(),
                               &info.NumberGroupSeparator()};
      if (number.negative) {
        ApplyPattern(out, PatternOf(kNumberNegative, info.NumberNegativePattern()), number, layout,
                     digits, info);
      } else {
        WriteFixed(out, number, layout, digits);
      }
      return;
    }
    case u'P':
    case u'p': {
      const int32_t decimals = precision < 0 ? info.PercentDecimalDigits() : precision;
      // Multiplies by 100 by moving the decimal point. It must precede at(), which reads the
      // scale: 0.1234 goes from scale 0 to 2, and one decimal then keeps 3 digits, giving 12.3.
      number.scale += 2;
      RoundNumber(number, at(decimals));
      const FixedLayout layout{decimals, &info.PercentGroupSizes(), &info.PercentDecimalSeparator(),
                               &info.PercentGroupSeparator()};
      ApplyPattern(out,
                   number.negative ? PatternOf(kPercentNegative, info.PercentNegativePattern())
                                   : PatternOf(kPercentPositive, info.PercentPositivePattern()),
                   number, layout, digits, info);
      return;
    }
    case u'E':
    case u'e':
      WriteScientific(out, number, precision, letter, info, digits);
      return;
    // The first switch has rejected other letters, so only these two arrive here.
    default:  // G, g
      WriteGeneral(out, number, precision, letter, info, digits);
      return;
  }
}

}  // namespace orbel::internals::number
