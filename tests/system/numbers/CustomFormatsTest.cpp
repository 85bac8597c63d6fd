// Custom numeric pictures: placeholders, sections, grouping, scaling, exponents,
// quotes and escapes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NumberSettings.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/Double.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"

namespace orbel::system {
namespace {

using tests::PlainSettings;

// The section follows the rounded value: -0.004 is zero at two places, so a picture of two
// sections uses the first, with no sign, and one of three uses the third. Commas ending the
// integer part divide by a thousand apiece: 1234567890 under "#,##0,," becomes 1234.56789 and
// rounds to 1,235.
TEST(CustomFormatsTest, Pictures) {
  const auto info = PlainSettings();
  const struct {
    double value;
    const char16_t* format;
    const char16_t* expected;
  } cases[] = {
      {5, u"00.00", u"05.00"},
      {5, u"###", u"5"},
      {0, u"###", u""},
      {0, u"00", u"00"},
      {0.5, u"#0.00", u"0.50"},
      {1234567.891, u"#,##0.00", u"1,234,567.89"},
      {1234567, u"#,,", u"1"},
      {1234567, u"#,##0,,", u"1"},
      {1234567890, u"#,##0,,", u"1,235"},
      {0.125, u"0.0%", u"12.5%"},
      {0.0125, u"0.0\u2030", u"12.5\u2030"},
      {12345, u"0.00E+00", u"1.23E+04"},
      {0.00012345, u"0.00e-00", u"1.23e-04"},
      {12345, u"0.0E0", u"1.2E+4"},
      {0, u"0.0E+0", u"0.0E+0"},
      {5, u"0.##", u"5."},
      {5.25, u"0.##", u"5.25"},
      {-5, u"#;(#)", u"(5)"},
      {-5, u"##", u"-5"},
      {0, u"#;(#);zero", u"zero"},
      {0, u"0.00", u"0.00"},
      {-0.004, u"0.00;(0.00)", u"0.00"},
      {-0.004, u"0.00;(0.00);nil", u"nil"},
      {5, u"0 Euro", u"5 Euro"},
      {5, u"'#'0", u"#5"},
      {5, u"\\#0", u"#5"},
      {5, u"\"a;b\"0", u"a;b5"},
      {5, u"0'unterminated", u"5unterminated"},
      {-5, u"0;;zero", u"-5"},  // an empty negative section takes the first
      {123, u"0000", u"0123"},
      {123.456, u"#.#", u"123.5"},
      {-123.456, u"(#,##0.0)", u"-(123.5)"},
      {1e20, u"#,##0", u"100,000,000,000,000,000,000"},
      {0.5, u"##", u"1"},
      {0.4, u"##", u""},
      {1234, u"0.0E+0 E+00", u"1.2E+3 E+00"},  // only the first marker is an exponent
      {std::nan(""), u"0.0", u"NaN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Double::ToString(c.value, c.format, info), String(c.expected))
        << c.value << " " << String(c.format);
}

TEST(CustomFormatsTest, GroupSizesOfTheCulture) {
  auto info = PlainSettings();
  // Sizes count from the decimal point to the left. A closing 0 stops the grouping, so 1234567
  // splits once, into 1234 and 567.
  info->NumberGroupSizes({3, 0});
  EXPECT_EQ(Double::ToString(1234567.891, u"#,##0.00", info), String(u"1234,567.89"));
  // Without a closing 0 the last size repeats: 890, then 67, 45, 23 and the remaining 1.
  info->NumberGroupSizes({3, 2});
  EXPECT_EQ(Int64::ToString(1234567890, u"#,#", info), String(u"1,23,45,67,890"));
  info->NumberGroupSeparator(u"\u00A0");
  info->NumberDecimalSeparator(u",");
  // The negative section brings its own parentheses, so no minus sign is added.
  EXPECT_EQ(Double::ToString(-1234.5, u"#,##0.00;(#,##0.00)", info), String(u"(1\u00A0234,50)"));
}

TEST(CustomFormatsTest, IntegersAndDecimals) {
  const auto info = PlainSettings();
  EXPECT_EQ(Int32::ToString(-42, u"000;minus 000", info), String(u"minus 042"));
  // The magnitude 2147483648 does not fit int32_t, so negating the value in its own type would
  // overflow.
  EXPECT_EQ(Int32::ToString(INT32_MIN, u"#,0", info), String(u"-2,147,483,648"));
  // All 96 mantissa bits set at scale 0 give 2^96 - 1, the largest decimal.
  EXPECT_EQ(decimal(-1, -1, -1, false, 0).ToString(u"0.0", info),
            String(u"79228162514264337593543950335.0"));
  // Mantissa 15 at scale 1 is -1.5, which rounds to -2 and is then padded to two digits.
  EXPECT_EQ(decimal(15, 0, 0, true, 1).ToString(u"00", info), String(u"-02"));
  // A format of one character is a format letter, never a picture.
  EXPECT_THROW(Int32::ToString(5, u"0", info), FormatException);
  EXPECT_THROW(Int32::ToString(5, u"#", info), FormatException);
  // Mantissa 5 at scale 2 is 0.05; the percent sign multiplies by 100 before the places are
  // applied.
  EXPECT_EQ(decimal(5, 0, 0, false, 2).ToString(u"0.0%", info), String(u"5.0%"));
}

}  // namespace
}  // namespace orbel::system
