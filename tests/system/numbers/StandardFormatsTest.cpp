// The standard numeric formats of every numeric type, with fixed settings.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "NumberSettings.h"
#include "orbel/system/Byte.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/Double.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Int16.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/SByte.h"
#include "orbel/system/Single.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"

namespace orbel::system {
namespace {

using tests::PlainSettings;

// "D3" counts digits without the sign, so -5 becomes "-005". "X" writes the two's complement at
// the type's own width: -1 is eight digits for Int32 and four for Int16. "G3" turns scientific
// because 12345 has more than three digits, with at least two exponent digits where "E" writes
// three.
TEST(StandardFormatsTest, IntegerFormats) {
  const auto info = PlainSettings();
  const struct {
    // The calls run while the table is being built, so an exception from one of them ends the test
    // before the first comparison.
    String actual;
    const char16_t* expected;
  } cases[] = {
      {Int32::ToString(0, u"D", info), u"0"},
      {Int32::ToString(0, u"X", info), u"0"},
      {Int32::ToString(0, u"D0", info), u"0"},
      {Int32::ToString(-5, u"D3", info), u"-005"},
      {Byte::ToString(255, u"x4", info), u"00ff"},
      {Int32::ToString(-1, u"X", info), u"FFFFFFFF"},
      {Int16::ToString(-1, u"X", info), u"FFFF"},
      {SByte::ToString(INT8_MIN, u"D", info), u"-128"},
      {Int64::ToString(INT64_MIN, u"D", info), u"-9223372036854775808"},
      {UInt64::ToString(UINT64_MAX, u"", info), u"18446744073709551615"},
      {Int32::ToString(1234567, u"N", info), u"1,234,567.00"},
      {Int32::ToString(-1234567, u"N0", info), u"-1,234,567"},
      {Int32::ToString(12345, u"G3", info), u"1.23E+04"},
      {Int32::ToString(12345, u"g3", info), u"1.23e+04"},
      {Int32::ToString(12345, u"G", info), u"12345"},
      {Int32::ToString(1000, u"E", info), u"1.000000E+003"},
      {Int32::ToString(0, u"E2", info), u"0.00E+000"},
      {Int32::ToString(-1234, u"e0", info), u"-1e+003"},
      {Int32::ToString(-1234, u"C", info), u"-$1,234.00"},
      {Int32::ToString(42, u"P0", info), u"4,200 %"},
      {Int32::ToString(42, u"F1", info), u"42.0"},
      {UInt32::ToString(1033, u"X4", info), u"0409"},
      {Int32::ToString(5, u"N2x", info), u"N2x"},  // a custom picture without placeholders
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, String(c.expected)) << String(c.expected);
}

TEST(StandardFormatsTest, GroupSizesEndAtZeroAndRepeatTheLast) {
  auto info = PlainSettings();
  // Sizes count from the decimal point leftwards. The 0 ends the grouping, so after "567" the
  // remaining "1234" stays together.
  info->NumberGroupSizes({3, 0});
  EXPECT_EQ(Int32::ToString(1234567, u"N", info), String(u"1234,567.00"));
  // The last size repeats: 123456789012 splits from the right into 012, 89, 67, 45, 23 and 1.
  info->NumberGroupSizes({3, 2});
  EXPECT_EQ(Int64::ToString(123456789012, u"N0", info), String(u"1,23,45,67,89,012"));
  // An empty list turns grouping off, and a list that starts with 0 has the same effect.
  info->NumberGroupSizes({});
  EXPECT_EQ(Int32::ToString(1234567, u"N0", info), String(u"1234567"));
  info->NumberGroupSizes({0});
  EXPECT_EQ(Int32::ToString(1234567, u"N0", info), String(u"1234567"));
}

// Rounding works on the exact binary value, not on the literal. 0.125 is an exact tie and goes up
// to 0.13, but 2.675 is stored slightly below the tie and gives 2.67. The sign is dropped when
// only zeros remain, so -0.4 with "F0" is "0".
TEST(StandardFormatsTest, FixedRoundsHalfAwayFromZeroWithoutNegativeZero) {
  const auto info = PlainSettings();
  const struct {
    double value;
    const char16_t* format;
    const char16_t* expected;
  } cases[] = {
      {0.5, u"F0", u"1"},          {-0.4, u"F0", u"0"},          {0.001, u"F0", u"0"},
      {2.5, u"F0", u"3"},          {-2.5, u"F0", u"-3"},         {0.125, u"F2", u"0.13"},
      {-0.125, u"F2", u"-0.13"},   {2.675, u"F2", u"2.67"},      // 2.67499999999999982236431605997495353221893310546875
      {1.005, u"F2", u"1.00"},     // 1.00499999999999989341858963598497211933135986328125
      {0.0, u"F3", u"0.000"},      {-0.0, u"F1", u"0.0"},        {1e-5, u"F3", u"0.000"},
      {123.456, u"F", u"123.46"},  {9.995, u"F2", u"9.99"},      {9.9951, u"F2", u"10.00"},
      {1e21, u"F0", u"1000000000000000000000"},
      {0.1, u"F20", u"0.10000000000000000555"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Double::ToString(c.value, c.format, info), String(c.expected)) << c.value;
}

// Plain "G" writes up to 15 significant digits for a double and 6 for a float, without trailing
// zeros. It turns scientific once the exponent reaches the precision or falls below -4: 1e14 and
// 0.0001 stay plain, 1e15 and 0.00001 do not. The raised precisions also show for "E", where they
// count decimals: "E15" writes 17 of them.
TEST(StandardFormatsTest, ScientificAndGeneral) {
  const auto info = PlainSettings();
  const struct {
    String actual;
    const char16_t* expected;
  } cases[] = {
      {Double::ToString(0.00001, u"G", info), u"1E-05"},
      {Double::ToString(0.0001, u"G", info), u"0.0001"},
      {Double::ToString(123456789012345678.0, u"G", info), u"1.23456789012346E+17"},
      {Double::ToString(0.1 + 0.2, u"G", info), u"0.3"},
      {Double::ToString(0.1 + 0.2, u"G17", info), u"0.30000000000000004"},
      {Double::ToString(0.1, u"G16", info), u"0.10000000000000001"},  // above 15 becomes 17
      {Double::ToString(1.5, u"G0", info), u"1.5"},
      {Double::ToString(-1.5e-10, u"g", info), u"-1.5e-10"},
      {Double::ToString(1e15, u"G", info), u"1E+15"},
      {Double::ToString(1e14, u"G", info), u"100000000000000"},
      {Double::ToString(std::numeric_limits<double>::max(), u"G", info), u"1.79769313486232E+308"},
      {Double::ToString(5e-324, u"G", info), u"4.94065645841247E-324"},
      {Double::ToString(1234.5678, u"E14", info), u"1.23456780000000E+003"},
      {Double::ToString(1234.5678, u"E15", info), u"1.23456780000000003E+003"},  // becomes 17
      {Double::ToString(1234.5678, u"E", info), u"1.234568E+003"},
      {Single::ToString(0.1f, u"G", info), u"0.1"},
      {Single::ToString(0.1f, u"G7", info), u"0.1"},  // above 6 becomes 8: 0.10000000|149
      {Single::ToString(1.0f / 3.0f, u"G7", info), u"0.33333334"},
      {Single::ToString(0.1f, u"E6", info), u"1.00000001E-001"},  // above 5 becomes 8
      {Single::ToString(16777216.0f, u"G", info), u"1.67772E+07"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, String(c.expected)) << String(c.expected);
}

// The short text is kept when it reads back as the same value, otherwise more digits are written.
// 0.1 + 0.2 in 15 digits would be "0.3", a different double, so 17 digits appear. For floats the
// lengths are six and nine: the smallest one is 1.40130E-45 in six digits, and its trailing zero
// is dropped. Negative zero is written as "0".
TEST(StandardFormatsTest, RoundTripFormat) {
  const auto info = PlainSettings();
  const struct {
    String actual;
    const char16_t* expected;
  } cases[] = {
      {Double::ToString(0.1, u"R", info), u"0.1"},
      {Double::ToString(0.1 + 0.2, u"R", info), u"0.30000000000000004"},
      {Double::ToString(1.0 / 3.0, u"r", info), u"0.33333333333333331"},
      // The 15-digit text already reads back as the same value.
      {Double::ToString(5e-324, u"R", info), u"4.94065645841247E-324"},
      {Double::ToString(std::numeric_limits<double>::max(), u"R", info), u"1.7976931348623157E+308"},
      {Double::ToString(-0.0, u"R", info), u"0"},
      {Double::ToString(1e23, u"R", info), u"1E+23"},
      {Single::ToString(1.0f / 3.0f, u"R", info), u"0.333333343"},
      // Eight digits would name two floats.
      {Single::ToString(std::bit_cast<float>(928948794u), u"R", info), u"1.32700025E-05"},
      {Single::ToString(16777216.0f, u"R", info), u"16777216"},
      {Single::ToString(std::numeric_limits<float>::denorm_min(), u"R", info), u"1.4013E-45"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, String(c.expected)) << String(c.expected);
}

TEST(StandardFormatsTest, CurrencyAndPercentPatterns) {
  // A copy of its own, changed step by step below. Each loop sets just the pattern it checks, so
  // the other settings keep their plain values.
  auto info = PlainSettings();
  // "P" multiplies by 100 before it rounds and groups: 0.25 becomes 25.00, and 12.3456 with one
  // decimal becomes 1,234.6.
  EXPECT_EQ(Double::ToString(0.25, u"P", info), String(u"25.00 %"));
  EXPECT_EQ(Double::ToString(-0.25, u"P", info), String(u"-25.00 %"));
  EXPECT_EQ(Double::ToString(12.3456, u"P1", info), String(u"1,234.6 %"));
  const struct {
    int32_t pattern;
    const char16_t* expected;
  } negativeCurrency[] = {
      {0, u"($1,234.50)"}, {1, u"-$1,234.50"},  {2, u"$-1,234.50"},  {3, u"$1,234.50-"},
      {4, u"(1,234.50$)"}, {5, u"-1,234.50$"},  {6, u"1,234.50-$"},  {7, u"1,234.50$-"},
      {8, u"-1,234.50 $"}, {9, u"-$ 1,234.50"}, {10, u"1,234.50 $-"}, {11, u"$ 1,234.50-"},
      {12, u"$ -1,234.50"}, {13, u"1,234.50- $"}, {14, u"($ 1,234.50)"}, {15, u"(1,234.50 $)"},
  };
  // The row's number is printed on failure because it identifies the pattern better than the text
  // does.
  for (const auto& c : negativeCurrency) {
    info->CurrencyNegativePattern(c.pattern);
    EXPECT_EQ(Double::ToString(-1234.5, u"C", info), String(c.expected)) << c.pattern;
  }
  // The position in the array is the pattern number, so the order matters and the loop bound must
  // equal the array's length. The same holds for the percent and number tables below.
  const char16_t* positiveCurrency[] = {u"$1.50", u"1.50$", u"$ 1.50", u"1.50 $"};
  for (int32_t p = 0; p < 4; ++p) {
    info->CurrencyPositivePattern(p);
    EXPECT_EQ(Double::ToString(1.5, u"C", info), String(positiveCurrency[p]));
  }
  const char16_t* negativePercent[] = {u"-50 %", u"-50%", u"-%50", u"%-50", u"%50-", u"50-%",
                                       u"50%-", u"-% 50", u"50 %-", u"% 50-", u"% -50", u"50- %"};
  for (int32_t p = 0; p < 12; ++p) {
    // Covers the twelve places that the sign, the percent symbol and an optional space can take.
    // The value is -0.5, so the digits are 50 in each row.
    info->PercentNegativePattern(p);
    EXPECT_EQ(Double::ToString(-0.5, u"P0", info), String(negativePercent[p]));
  }
  const char16_t* negativeNumber[] = {u"(7.0)", u"-7.0", u"- 7.0", u"7.0-", u"7.0 -"};
  for (int32_t p = 0; p < 5; ++p) {
    info->NumberNegativePattern(p);
    EXPECT_EQ(Double::ToString(-7, u"N1", info), String(negativeNumber[p]));
  }
}

// "G" drops trailing zeros: 1500 with scale 3 is 1.500 and prints as "1.5". Fixed formats round a
// tie away from zero, so -1.25 gives "-1.3" and -0.5 gives "-1", while -0.4 gives "0" without a
// sign.
TEST(StandardFormatsTest, DecimalsKeepTheirDigits) {
  const auto info = PlainSettings();
  const struct {
    // Built from lo, mid, hi, the sign and the scale: decimal(125, 0, 0, true, 2) is -1.25, and
    // three -1 parts make the largest coefficient.
    decimal value;
    const char16_t* format;
    const char16_t* expected;
  } cases[] = {
      {decimal(1, 0, 0, false, 4), u"G", u"0.0001"},
      {decimal(1, 0, 0, false, 5), u"G", u"0.00001"},  // never scientific
      {decimal(1500, 0, 0, false, 3), u"G", u"1.5"},
      {decimal(-1, -1, -1, false, 0), u"G", u"79228162514264337593543950335"},
      {decimal(-1, -1, -1, true, 28), u"G", u"-7.9228162514264337593543950335"},
      {decimal(-1, -1, -1, false, 0), u"N0", u"79,228,162,514,264,337,593,543,950,335"},
      {decimal(125, 0, 0, true, 2), u"F1", u"-1.3"},
      {decimal(5, 0, 0, true, 1), u"F0", u"-1"},
      {decimal(4, 0, 0, true, 1), u"F0", u"0"},
      {decimal(12345, 0, 0, false, 2), u"C", u"$123.45"},
      {decimal(12345, 0, 0, false, 2), u"E2", u"1.23E+002"},
      {decimal(), u"", u"0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format, info), String(c.expected)) << String(c.expected);
  // "D" and "X" are for integers only, so decimal refuses them even for a whole number like 1.
  EXPECT_THROW(decimal(1).ToString(u"D", info), FormatException);
  EXPECT_THROW(decimal(1).ToString(u"X", info), FormatException);
}

TEST(StandardFormatsTest, UndefinedLettersThrowExceptNaN) {
  const auto info = PlainSettings();
  // "R" is refused here although Double and Single accept it. A lone "0" is refused too, while
  // "N2x" in the integer table passes as a custom picture.
  for (const char16_t* format : {u"Z", u"0", u"R", u"Q5"}) {
    SCOPED_TRACE(String(format));
    try {
      Int32::ToString(1, format, info);
      // Unlike FAIL, this records the failure without leaving the test, so the remaining formats
      // are still tried.
      ADD_FAILURE() << "no exception";
    } catch (const FormatException& e) {
      EXPECT_EQ(e.Message(), String(u"One of the identified items was in an invalid format."));
    }
  }
  for (const char16_t* format : {u"D", u"X", u"Z", u"x2"}) EXPECT_THROW(Double::ToString(1.0, format, info), FormatException);
  // NaN and the infinities yield their symbol whatever the format says: "Z" and "D" throw for 1.0
  // but not for these values.
  EXPECT_EQ(Double::ToString(std::nan(""), u"Z", info), String(u"NaN"));
  EXPECT_EQ(Single::ToString(-std::numeric_limits<float>::infinity(), u"D", info), String(u"-Infinity"));
  EXPECT_EQ(Double::ToString(std::numeric_limits<double>::infinity(), u"#0.00", info), String(u"+Infinity"));
  // A precision beyond the 32-bit range makes the format a custom picture.
  EXPECT_EQ(Int32::ToString(1, u"D2147483648", info), String(u"D2147483648"));
}

TEST(StandardFormatsTest, NativeDigits) {
  auto info = PlainSettings();
  // The position in the list is the digit's value, so the order from U+0660 (zero) to U+0669
  // (nine) matters.
  info->NativeDigits({u"\u0660", u"\u0661", u"\u0662", u"\u0663", u"\u0664", u"\u0665", u"\u0666",
                      u"\u0667", u"\u0668", u"\u0669"});
  // Context: only "D" and exponents take the native digits.
  info->DigitSubstitution(globalization::DigitShapes::Context);
  EXPECT_EQ(Int32::ToString(120, u"D", info), String(u"\u0661\u0662\u0660"));
  EXPECT_EQ(Int32::ToString(120, u"N0", info), String(u"120"));
  // 1e10 has the exponent 010. Its three digits become native while the "1.0" before it stays
  // ASCII.
  EXPECT_EQ(Double::ToString(1e10, u"E1", info), String(u"1.0E+\u0660\u0661\u0660"));
  // 120 is 0x78. Hexadecimal output keeps ASCII digits under this setting.
  EXPECT_EQ(Int32::ToString(120, u"X", info), String(u"78"));
  // Text that the formats wrote reads back, context digits and all.
  EXPECT_EQ(Int32::Parse(Int32::ToString(-120, u"D", info), info), -120);
  EXPECT_EQ(Double::Parse(Double::ToString(1.5e-10, u"R", info), info), 1.5e-10);
  // Under Context one number may mix both kinds of digit: ASCII 1 followed by native 2 reads as
  // 12.
  EXPECT_EQ(Double::Parse(u"1\u0662.5", info), 12.5);
  // From here on the ordinary digits are native as well, in "N0" and "G" alike.
  info->DigitSubstitution(globalization::DigitShapes::NativeNational);
  EXPECT_EQ(Int32::ToString(120, u"N0", info), String(u"\u0661\u0662\u0660"));
  EXPECT_EQ(Double::ToString(-1.5, u"G", info), String(u"-\u0661.\u0665"));
  EXPECT_EQ(Double::Parse(u"\u0661.\u0665", info), 1.5);
  double parsed = 0;
  // With NativeNational the parser no longer takes ASCII digits, so the same value that was read
  // from native digits above is refused.
  EXPECT_FALSE(Double::TryParse(u"1.5", NumberStyles::Float, info, parsed));
}

TEST(StandardFormatsTest, TryFormatWritesIntoTheBuffer) {
  char16_t buffer[8];
  // Starts at -1, a count no call can produce, so a call that leaves it untouched would show.
  int32_t written = -1;
  EXPECT_TRUE(Int32::TryFormat(-1234, buffer, written, u"N0", PlainSettings()));
  // The view takes its length from `written`, so the check does not depend on a terminator.
  // "-1,234" fills six of the eight units.
  EXPECT_EQ(std::u16string_view(buffer, static_cast<std::size_t>(written)), u"-1,234");
  // INT64_MIN needs 20 characters, more than the buffer holds. The call then returns false and
  // sets the count to 0, not to a partial length.
  EXPECT_FALSE(Int64::TryFormat(INT64_MIN, buffer, written));
  EXPECT_EQ(written, 0);
  // The buffer is used again without clearing it, since only the first `written` units are
  // compared.
  EXPECT_TRUE(decimal(5).TryFormat(buffer, written, u"F1", PlainSettings()));
  EXPECT_EQ(std::u16string_view(buffer, static_cast<std::size_t>(written)), u"5.0");
}

}  // namespace
}  // namespace orbel::system
