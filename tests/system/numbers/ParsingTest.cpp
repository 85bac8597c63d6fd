// Parsing under NumberStyles with a culture's symbols, the canonical parsers, and
// the limits of every integer width.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "NumberSettings.h"
#include "internals/number/NumberParsing.h"
#include "orbel/system/Byte.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/Double.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Int16.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/SByte.h"
#include "orbel/system/Single.h"
#include "orbel/system/UInt16.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"

namespace orbel::system {
namespace {

using internals::number::ParseError;
using tests::PlainSettings;
using S = NumberStyles;

// The marker is compared with ==, so no row may expect -999 as a real result. NaN could not do the
// job, since it is unequal to itself and some rows expect it.
constexpr double kFail = -999;  // stands for "parsing fails"

// The flags decide what is accepted, not the text alone: " 5" gives 5 under Float and fails under
// None. AllowLeadingSign also takes a sign at the end, so "5-" is -5, but "-5-" fails because a
// number carries one sign. An unclosed "(5" still reads as -5, while a lone ")" is refused.
TEST(ParsingTest, EveryStyleFlag) {
  const auto info = PlainSettings();
  const struct {
    const char16_t* text;
    NumberStyles style;
    double expected;
  } cases[] = {
      {u" 1.5e3 ", S::Float, 1500},
      {u" 5", S::Float, 5},
      {u"5 ", S::Float, 5},
      {u" 5", S::None, kFail},
      {u"5 ", S::AllowLeadingWhite, kFail},
      {u"\t\n\f\r 5", S::AllowLeadingWhite, 5},
      {u"\v5", S::AllowLeadingWhite, kFail},  // vertical tab is no white space
      {u"1e-2", S::Float, 0.01},
      {u"1.5E+20", S::Float, 1.5e20},
      {u"1e5", S::AllowLeadingSign | S::AllowDecimalPoint, kFail},
      {u"e5", S::Float, kFail},
      {u"1e", S::Float, kFail},
      {u"1e+", S::Float, kFail},
      {u"-5", S::None, kFail},
      {u"-5", S::AllowLeadingSign, -5},
      {u"+5", S::AllowLeadingSign, 5},
      {u"5-", S::AllowLeadingSign, -5},
      {u"5-", S::AllowTrailingSign, -5},
      {u"-5-", S::AllowLeadingSign, kFail},
      {u"5+", S::AllowLeadingSign, kFail},
      {u"(5)", S::AllowParentheses, -5},
      {u"(5", S::AllowParentheses, -5},
      {u"5)", S::AllowParentheses, kFail},
      {u"(5)", S::AllowLeadingSign, kFail},
      {u"1.5", S::None, kFail},
      {u"1.5", S::AllowDecimalPoint, 1.5},
      {u".5", S::AllowDecimalPoint, 0.5},
      {u"5.", S::AllowDecimalPoint, 5},
      {u"1.2.3", S::AllowDecimalPoint, kFail},
      {u"1,000", S::Float, kFail},
      {u"1,000", S::Float | S::AllowThousands, 1000},
      {u"1,,000", S::Float | S::AllowThousands, 1000},
      {u"1,", S::Float | S::AllowThousands, kFail},
      {u",1", S::Float | S::AllowThousands, kFail},
      {u"1,000.5", S::Number, 1000.5},
      {u"$5", S::AllowCurrencySymbol, 5},
      {u"5$", S::AllowCurrencySymbol, 5},
      {u"$ 5", S::AllowCurrencySymbol | S::AllowLeadingSign, 5},
      {u"$5", S::Float, kFail},
      {u"($1,234.50)", S::Currency, -1234.5},
      {u"-$ 5", S::Currency, -5},
      {u"5 $", S::Currency, 5},
      {u"5 ", S::Currency & ~S::AllowTrailingWhite, kFail},  // a space may not end the text
      {u"NaN", S::Float, std::nan("")},
      {u"nan", S::Float, kFail},
      {u"-Infinity", S::None, -std::numeric_limits<double>::infinity()},
      {u"+Infinity", S::Float, std::numeric_limits<double>::infinity()},
      {u" NaN ", S::Float, std::nan("")},
      {u"-", S::AllowLeadingSign, -0.0},
      {u".", S::AllowDecimalPoint, 0},
      {u"", S::Any, kFail},
      {u"   ", S::Any, kFail},
      {u"1e400", S::Float, kFail},
      {u"1e-400", S::Float, 0},
      {u"0.1", S::Float, 0.1},
      {u"9007199254740993", S::Float, 9007199254740992.0},  // a tie, to even
      {u"9007199254740993.0000000000000000001", S::Float, 9007199254740994.0},
      {u"2.2250738585072011e-308", S::Float, 2.2250738585072009e-308},
      {u"17976931348623159e292", S::Float, kFail},  // rounds to infinity
      {u"17976931348623158e292", S::Float, 1.7976931348623157e308},
      {u"1E+0005", S::Float, 1e5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.text));
    // Starts at 0 so that the NaN expected after a failure must have been written by TryParse.
    double result = 0;
    const bool ok = Double::TryParse(c.text, c.style, info, result);
    if (c.expected == kFail) {
      EXPECT_FALSE(ok) << result;
      // A failed parse leaves NaN in the result, for malformed text such as "1e" and for text out
      // of range such as "1e400" alike.
      EXPECT_TRUE(std::isnan(result));
    } else {
      // A wrongly refused row ends the whole test here, while the EXPECT checks let the later rows
      // run.
      ASSERT_TRUE(ok);
      if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(result));
      } else {
        // Comparing bits tells the two zeros apart, which == would not: a lone "-" must give -0.0
        // and "1e-400" must give +0.0.
        EXPECT_EQ(std::bit_cast<uint64_t>(result), std::bit_cast<uint64_t>(c.expected)) << result;
      }
    }
  }
}

// The exception type tells the causes apart: malformed text, a value out of range, a null string,
// or a style the parser does not take.
TEST(ParsingTest, ErrorKinds) {
  const auto info = PlainSettings();
  EXPECT_THROW(Double::Parse(u"x", info), FormatException);
  EXPECT_THROW(Double::Parse(u"1e309", info), OverflowException);
  EXPECT_THROW(Double::Parse(u"0e309", info), OverflowException);  // 10^309 is not finite
  // 3.5e38 would fit a double, so the range that counts is the float's own.
  EXPECT_THROW(Single::Parse(u"3.5e38", info), OverflowException);
  // The text lies slightly below the largest float, which is about 3.40282347e38, and must round
  // to it instead of overflowing.
  EXPECT_EQ(Single::Parse(u"3.4028234e38", info), std::numeric_limits<float>::max());
  EXPECT_THROW(Double::Parse(String(), info), ArgumentNullException);
  // A try block is used because the parameter name is checked too. FAIL is reached only when Parse
  // returns normally.
  try {
    Int32::Parse(String());
    FAIL();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), String(u"value"));
  }
  // Styles that no parser defines.
  EXPECT_THROW(Int32::Parse(u"1", static_cast<NumberStyles>(0x400)), ArgumentException);
  // "1" is well-formed, so the exception can come only from the style: the hexadecimal flag does
  // not combine with a sign flag.
  EXPECT_THROW(Int32::Parse(u"1", S::AllowHexSpecifier | S::AllowLeadingSign), ArgumentException);
  EXPECT_THROW(Double::Parse(u"1", S::HexNumber), ArgumentException);
  double d = 0;
  // TryParse returns false for bad text, but a style that doubles do not take still throws.
  EXPECT_THROW(Double::TryParse(u"1", S::HexNumber, info, d), ArgumentException);
}

TEST(ParsingTest, RoundTripTextOfCulturesWithOtherSigns) {
  // The exponent that the formatters write always uses ASCII signs.
  auto info = PlainSettings();
  // U+2212 is the typographic minus sign, a different character from the ASCII "-" in the
  // exponent.
  info->NegativeSign(u"\u2212");
  const String text = Double::ToString(-1.5e-7, u"R", info);
  EXPECT_EQ(text, String(u"\u22121.5E-07"));
  // Reading the text back needs both signs in one number: U+2212 before the digits and the ASCII
  // "-" in "E-07".
  EXPECT_EQ(Double::Parse(text, info), -1.5e-7);
}

// These parsers take narrow text and no culture settings, and they report failure through the
// returned ParseError instead of an exception.
TEST(ParsingTest, CanonicalParsers) {
  using internals::number::ParseCanonicalDecimal;
  using internals::number::ParseCanonicalInteger;
  int32_t i = 0;
  // The magnitude 2147483648 is one more than INT32_MAX, so it is valid only together with the
  // minus sign. The same digits without it overflow below.
  EXPECT_EQ(ParseCanonicalInteger<int32_t>("-2147483648", i), ParseError::None);
  EXPECT_EQ(i, INT32_MIN);
  EXPECT_EQ(ParseCanonicalInteger<int32_t>("2147483648", i), ParseError::Overflow);
  // A fraction is accepted for an integer when all its digits are zero. A point with no digit
  // after it is a format error, and so is "12.5".
  EXPECT_EQ(ParseCanonicalInteger<int32_t>("12.00", i), ParseError::None);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(ParseCanonicalInteger<int32_t>("12.", i), ParseError::Format);
  EXPECT_EQ(ParseCanonicalInteger<int32_t>("12.5", i), ParseError::Format);
  EXPECT_EQ(ParseCanonicalInteger<int32_t>("", i), ParseError::Format);
  // A default string_view has a null data pointer, whereas "" has a valid pointer and length zero.
  // That difference separates ArgumentNull from Format.
  EXPECT_EQ(ParseCanonicalInteger<int32_t>(std::string_view(), i), ParseError::ArgumentNull);
  uint8_t b = 0;
  // For an unsigned type the minus sign itself counts as overflow, even though the value is zero.
  EXPECT_EQ(ParseCanonicalInteger<uint8_t>("-0", b), ParseError::Overflow);
  decimal m;
  EXPECT_EQ(ParseCanonicalDecimal("1.5e2", m), ParseError::None);
  EXPECT_EQ(m, decimal(150));
  EXPECT_EQ(ParseCanonicalDecimal("5e0", m), ParseError::None);
  EXPECT_EQ(m, decimal(5));
  EXPECT_EQ(ParseCanonicalDecimal("1e-2", m), ParseError::None);
  // The last element holds the scale from bit 16 upwards, so 1e-2 is the coefficient 1 with scale
  // 2.
  EXPECT_EQ(m.GetBits(), (std::array<int32_t, 4>{1, 0, 0, 2 << 16}));
}

TEST(ParsingTest, DecimalText) {
  const auto info = PlainSettings();
  const struct {
    const char16_t* text;
    // Bit 31 of the flags is the sign, and the scale starts at bit 16: 0x80030000 is negative with
    // scale 3. Three elements of -1 set all 96 bits, which is 79228162514264337593543950335.
    std::array<int32_t, 4> bits;  // lo, mid, hi, flags
  } cases[] = {
      {u"1.50", {150, 0, 0, 2 << 16}},
      {u"-0.000", {0, 0, 0, static_cast<int32_t>(0x80030000)}},
      {u"79228162514264337593543950335", {-1, -1, -1, 0}},
      {u"7.9228162514264337593543950335", {-1, -1, -1, 28 << 16}},
      {u"0.0000000000000000000000000001", {1, 0, 0, 28 << 16}},
      {u"(1,234.5)", {12345, 0, 0, static_cast<int32_t>(0x80010000)}},
      // Past 96 bits the scale gives way, rounding half to even.
      {u"1234567890123456789012345678.95", {1849262358, 1186908593, 669260594, 1 << 16}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.text));
    EXPECT_EQ(decimal::Parse(c.text, S::Currency, info).GetBits(), c.bits);
  }
  // One more than the largest 96-bit coefficient, with no decimals that could be dropped to make
  // room.
  EXPECT_THROW(decimal::Parse(u"79228162514264337593543950336", info), OverflowException);
  // The value is small, but its 29 decimals exceed the largest scale, 28, and that is reported as
  // overflow.
  EXPECT_THROW(decimal::Parse(u"0.12345678901234567890123456789", info), OverflowException);
  EXPECT_THROW(decimal::Parse(u"1e29", S::Float, info), OverflowException);
  EXPECT_THROW(decimal::Parse(u"1.5x", info), FormatException);
  // Double reads this symbol as a value; for decimal it is malformed text.
  EXPECT_THROW(decimal::Parse(u"NaN", S::Float, info), FormatException);
}

// Parses `text` with Class::Parse and reports the failure kind.
template <class Class, class T>
ParseError ParseAs(const std::u16string& text, NumberStyles style, T& result) {
  // Only these two exception types are translated. Another one leaves the function and fails the
  // calling test. When Parse throws, `result` keeps its earlier value.
  try {
    result = Class::Parse(text, style, PlainSettings());
    return ParseError::None;
  } catch (const OverflowException&) {
    return ParseError::Overflow;
  } catch (const FormatException&) {
    return ParseError::Format;
  }
}

// Decimal text of a value one beyond `limit` in magnitude (the test's own digits).
std::u16string Beyond(const std::string& limit) {
  // Adds one to the digits as on paper, from the last towards the first, so that limits beyond 64
  // bits need no wider integer: "127" becomes "128" and "-128" becomes "-129".
  std::string digits = limit;
  const std::size_t first = !digits.empty() && digits[0] == '-' ? 1 : 0;
  std::size_t i = digits.size();
  // The test comes before the decrement, so the body sees each index from the last digit down to
  // `first`. After the loop `i` may have wrapped around and is not read again.
  while (i-- > first) {
    if (digits[i] != '9') {
      ++digits[i];
      return std::u16string(digits.begin(), digits.end());
    }
    digits[i] = '0';
  }
  // Reached only when every digit was 9. The new digit goes behind the sign: "-99" has become
  // "-00" and ends as "-100".
  digits.insert(first, 1, '1');
  return std::u16string(digits.begin(), digits.end());
}

template <class T>
std::string TextOf(T value) {
  // One signed path would not do: UINT64_MAX cast to long long would print as -1.
  if constexpr (std::is_signed_v<T>) {
    return std::to_string(static_cast<long long>(value));
  } else {
    return std::to_string(static_cast<unsigned long long>(value));
  }
}

// Checks both ends of the type's range and the first value beyond each, then the hexadecimal and
// exponent forms. `Class` supplies Parse and `T` the integer it yields.
template <class Class, class T>
void CheckWidth() {
  const T lo = std::numeric_limits<T>::min();
  const T hi = std::numeric_limits<T>::max();
  auto u16 = [](const std::string& s) { return std::u16string(s.begin(), s.end()); };
  const struct {
    std::u16string text;
    ParseError expected;
    T value;
  } cases[] = {
      // Unsigned types refuse any "-", so "-1" overflows there too.
      {std::is_signed_v<T> ? Beyond(TextOf(lo)) : std::u16string(u"-1"), ParseError::Overflow, 0},
      {u16(TextOf(lo)), ParseError::None, lo},
      {u16(TextOf(static_cast<T>(lo + 1))), ParseError::None, static_cast<T>(lo + 1)},
      {u16(TextOf(static_cast<T>(hi - 1))), ParseError::None, static_cast<T>(hi - 1)},
      {u16(TextOf(hi)), ParseError::None, hi},
      {Beyond(TextOf(hi)), ParseError::Overflow, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.text));
    T result{};
    EXPECT_EQ(ParseAs<Class>(c.text, S::Integer, result), c.expected);
    if (c.expected == ParseError::None) {
      EXPECT_EQ(result, c.value);
    }
    // The same with a zero fraction.
    EXPECT_EQ(ParseAs<Class>(c.text + u".000", S::Number, result), c.expected);
  }
  // Hexadecimal: the type's two's complement, and one digit more overflows.
  T result{};
  // Two hexadecimal digits per byte: "FF" for int8_t, "FFFF" for int16_t.
  const std::u16string allOnes(2 * sizeof(T), u'F');
  // The leading 0 makes the text one digit longer than the type, yet it does not overflow, because
  // only significant digits count.
  EXPECT_EQ(ParseAs<Class>(u" 0" + allOnes + u" ", S::HexNumber, result), ParseError::None);
  EXPECT_EQ(result, static_cast<T>(-1));
  EXPECT_EQ(ParseAs<Class>(u"1" + allOnes, S::HexNumber, result), ParseError::Overflow);
  EXPECT_EQ(ParseAs<Class>(u"0x1", S::HexNumber, result), ParseError::Format);
  EXPECT_EQ(ParseAs<Class>(u"1.5", S::Number, result), ParseError::Format);
  // The exponent is applied before the value is judged: 1.5e1 is the whole number 15, while 1e-1
  // leaves a fraction and is a format error.
  EXPECT_EQ(ParseAs<Class>(u"1.5e1", S::Float, result), ParseError::None);
  EXPECT_EQ(result, T{15});
  EXPECT_EQ(ParseAs<Class>(u"1e-1", S::Float, result), ParseError::Format);
  EXPECT_EQ(ParseAs<Class>(u"1e99", S::Float, result), ParseError::Overflow);
  // A zero coefficient takes a huge exponent without overflow here, unlike "0e309" for Double.
  EXPECT_EQ(ParseAs<Class>(u"0e99999999", S::Float, result), ParseError::None);
}

TEST(ParsingTest, IntegerLimitsOfEveryWidth) {
  CheckWidth<SByte, int8_t>();
  CheckWidth<Byte, uint8_t>();
  CheckWidth<Int16, int16_t>();
  CheckWidth<UInt16, uint16_t>();
  CheckWidth<Int32, int32_t>();
  CheckWidth<UInt32, uint32_t>();
  CheckWidth<Int64, int64_t>();
  CheckWidth<UInt64, uint64_t>();
  // Starts at 1 so that the 0 checked after the failure must come from TryParse.
  uint32_t u = 1;
  EXPECT_FALSE(UInt32::TryParse(u"-0", u));
  EXPECT_EQ(u, 0u);
  EXPECT_EQ(Int32::Parse(u"-0"), 0);
}

}  // namespace
}  // namespace orbel::system
