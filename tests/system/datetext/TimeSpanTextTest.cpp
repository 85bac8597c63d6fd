// TimeSpan as text: the "c", "g" and "G" forms and custom patterns, both ways, with
// their errors; and a round trip of random spans through "c".
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "platform/support/Printable.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system {
namespace {

using globalization::TimeSpanStyles;
using tests::Printable;

// Units in ticks of one microsecond, written out here so that the expected values do not lean on
// TimeSpan's own constants.
constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

TEST(TimeSpanTextTest, StandardAndCustomForms) {
  // The odd last microsecond shows where digits get lost. In seven-digit forms 500,001 reads
  // 5000010: the seventh place is finer than a tick and is therefore always 0.
  const int64_t span = kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 500'001;
  // An empty format and "t" give the same text as "c". "g" drops leading zeros of the first field
  // and trailing zeros of the fraction, while "G" writes days and seven digits even for zero. The
  // minimum's magnitude is one tick more than the maximum's, so it cannot be formatted by simply
  // negating it.
  const struct {
    int64_t ticks;
    const char16_t* format;
    const char16_t* expected;
  } cases[] = {
      {span, u"c", u"1.02:03:04.5000010"},
      {span, u"", u"1.02:03:04.5000010"},
      {span, u"t", u"1.02:03:04.5000010"},
      {span, u"g", u"1:2:03:04.500001"},
      {span, u"G", u"1:02:03:04.5000010"},
      {-span, u"c", u"-1.02:03:04.5000010"},
      {-span, u"g", u"-1:2:03:04.500001"},
      {0, u"c", u"00:00:00"},
      {0, u"g", u"0:00:00"},
      {0, u"G", u"0:00:00:00.0000000"},
      {-1'500'000, u"c", u"-00:00:01.5000000"},
      {59 * kSecond, u"g", u"0:00:59"},
      {std::numeric_limits<int64_t>::max(), u"c", u"106751991.04:00:54.7758070"},
      {std::numeric_limits<int64_t>::min(), u"c", u"-106751991.04:00:54.7758080"},
      {span, u"dd\\.hh\\:mm\\:ss\\.ffffff", u"01.02:03:04.500001"},
      {span, u"%d' day 'h' h'", u"1 day 2 h"},
      {span, u"ddddd", u"00001"},
      {span, u"m\\:s", u"3:4"},
      {span, u"s\\.FFF", u"4.5"},
      {4 * kSecond, u"ss\\.FFF", u"04."},  // the escaped point stays
      {-span, u"hh\\:mm", u"02:03"},  // custom patterns write no sign
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Printable(TimeSpan(c.ticks).ToString(c.format)), Printable(c.expected))
        << c.ticks << " " << Printable(c.format);
  }
  EXPECT_EQ(TimeSpan(span).ToString(), String(u"1.02:03:04.5000010"));
  // A bare colon is not a literal in a custom pattern and has to be escaped or quoted. The others
  // are an unknown letter, runs that are too long, a quote that is never closed, and a backslash
  // or percent sign with nothing after it.
  for (const char16_t* bad : {u"x", u"hh:mm", u"hhh", u"ddddddddd", u"ffffffff", u"'open", u"\\", u"%"}) {
    EXPECT_THROW(TimeSpan(span).ToString(bad), FormatException) << Printable(bad);
  }
}

TEST(TimeSpanTextTest, ParseTheGeneralForm) {
  // The number of parts decides their meaning: "5" is days, "02:03" is hours and minutes, and four
  // parts start with days, whether a point or a colon follows them. A seventh fraction digit is
  // dropped, so .1234567 gives 123,456 ticks.
  const struct {
    const char16_t* text;
    int64_t ticks;
  } cases[] = {
      {u"1.02:03:04.5", kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 500'000},
      {u"1:02:03:04.25", kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 250'000},
      {u"02:03", 2 * kHour + 3 * kMinute},
      {u"2:3:4", 2 * kHour + 3 * kMinute + 4 * kSecond},
      {u"5", 5 * kDay},
      {u"-1:2:3", -(kHour + 2 * kMinute + 3 * kSecond)},
      {u"  10:20:30  ", 10 * kHour + 20 * kMinute + 30 * kSecond},
      {u"00:00:00.1234567", 123'456},
      {u"3.00:00", 3 * kDay},
      {u"106751991.04:00:54.775807", std::numeric_limits<int64_t>::max()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeSpan::Parse(c.text).Ticks(), c.ticks) << Printable(c.text);
    TimeSpan result;
    EXPECT_TRUE(TimeSpan::TryParse(c.text, result));
    EXPECT_EQ(result.Ticks(), c.ticks);
    // "c" as an exact format has to accept every text of this table, including those that "c"
    // itself would never write, such as "5" or the padded "  10:20:30  ".
    EXPECT_EQ(TimeSpan::ParseExact(c.text, u"c", nullptr).Ticks(), c.ticks) << Printable(c.text);
  }
  // The flag picks the exception type. A field or total that is out of range overflows: 24 hours,
  // 60 minutes, or 106751992 days, which is more than 64 bits of microseconds can hold. Text that
  // breaks the form is a format error. The value ending in 7758080 would fit only with a minus
  // sign.
  const struct {
    const char16_t* text;
    bool overflow;
    const char16_t* message;
  } bad[] = {
      {u"24:00", true,
       u"String '24:00' does not match the format '[-][d.]h:mm[:ss[.fffffff]]': 24 is not a valid value for 'h'."},
      {u"1:60", true,
       u"String '1:60' does not match the format '[-][d.]h:mm[:ss[.fffffff]]': 60 is not a valid value for 'mm'."},
      {u"106751992", true, u"String '106751992' was not recognized as a valid TimeSpan."},
      {u"106751991.04:00:54.7758080", true, u"String '106751991.04:00:54.7758080' was not recognized as a valid TimeSpan."},
      {u"abc", false,
       u"String 'abc' does not match the format '[-][d.]h:mm[:ss[.fffffff]]': expected 'd' at position 0."},
      {u"1:2:3x", false,
       u"String '1:2:3x' does not match the format '[-][d.]h:mm[:ss[.fffffff]]': unexpected text at position 5."},
      {u"", false,
       u"String '' does not match the format '[-][d.]h:mm[:ss[.fffffff]]': expected 'd' at position 0."},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(Printable(c.text));
    try {
      // This has to throw; the next line is reached only when it does not.
      TimeSpan::Parse(c.text);
      ADD_FAILURE() << "no exception";
    } catch (const OverflowException& e) {
      EXPECT_TRUE(c.overflow);
      EXPECT_EQ(Printable(e.Message()), Printable(c.message));
    } catch (const FormatException& e) {
      EXPECT_FALSE(c.overflow);
      EXPECT_EQ(Printable(e.Message()), Printable(c.message));
    }
    // Starts at 5 so that the check for zero shows that a failed TryParse overwrites the result
    // instead of leaving it alone.
    TimeSpan result(5);
    EXPECT_FALSE(TimeSpan::TryParse(c.text, result));
    EXPECT_EQ(result.Ticks(), 0);
  }
  // A default string_view has a null data pointer and counts as a missing argument, unlike the
  // empty text above, which is a format error.
  testing::ExpectArgumentError<ArgumentNullException>([] { TimeSpan::Parse(std::u16string_view()); },
                                                      u"s");
}

TEST(TimeSpanTextTest, ParseExactCustomPatterns) {
  // Custom patterns carry no sign, so AssumeNegative is what makes "03:04" negative. With FFF the
  // digits may be absent, but the escaped point may not: "4." parses as four seconds.
  const struct {
    const char16_t* text;
    const char16_t* format;
    TimeSpanStyles styles;
    int64_t ticks;
  } cases[] = {
      {u"03:04", u"hh\\:mm", TimeSpanStyles::None, 3 * kHour + 4 * kMinute},
      {u"03:04", u"hh\\:mm", TimeSpanStyles::AssumeNegative, -(3 * kHour + 4 * kMinute)},
      {u"12 days 3:04", u"d' days 'h\\:mm", TimeSpanStyles::None, 12 * kDay + 3 * kHour + 4 * kMinute},
      {u"4.5", u"s\\.FFF", TimeSpanStyles::None, 4 * kSecond + 500'000},
      {u"4.", u"s\\.FFF", TimeSpanStyles::None, 4 * kSecond},
      {u"01.02:03:04.500001", u"dd\\.hh\\:mm\\:ss\\.ffffff", TimeSpanStyles::None,
       kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 500'001},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeSpan::ParseExact(c.text, c.format, nullptr, c.styles).Ticks(), c.ticks)
        << Printable(c.text) << " " << Printable(c.format);
  }
  // Several formats, the first that matches.
  EXPECT_EQ(TimeSpan::ParseExact(u"5:06", std::vector<String>{String(u"hh\\:mm"), String(u"h\\:mm")},
                                 nullptr, TimeSpanStyles::None)
                .Ticks(),
            5 * kHour + 6 * kMinute);
  // The position counts in the text when the text does not match, and in the format when the
  // format itself is invalid. So "hh:mm" fails at its own position 2, although "03:04" looks like
  // a match.
  const struct {
    const char16_t* text;
    const char16_t* format;
    const char16_t* message;
  } bad[] = {
      {u"3:04", u"hh\\:mm", u"String '3:04' does not match the format 'hh\\:mm': expected 'hh' at position 0."},
      {u"03-04", u"hh\\:mm", u"String '03-04' does not match the format 'hh\\:mm': expected ':' at position 2."},
      {u"03:04x", u"hh\\:mm", u"String '03:04x' does not match the format 'hh\\:mm': unexpected text at position 5."},
      {u"03:04", u"hh:mm", u"The format 'hh:mm' is not valid at position 2."},
      {u"03", u"hhh", u"The format 'hhh' is not valid at position 0."},
  };
  for (const auto& c : bad) {
    try {
      TimeSpan::ParseExact(c.text, c.format, nullptr);
      ADD_FAILURE() << "no exception for " << Printable(c.text);
    } catch (const FormatException& e) {
      EXPECT_EQ(Printable(e.Message()), Printable(c.message));
    }
  }
  // 25 satisfies the two digits of hh but is no valid hour, so this is an overflow and not a
  // mismatch. The Try form below turns the same case into false.
  EXPECT_THROW(TimeSpan::ParseExact(u"25:00", u"hh\\:mm", nullptr), OverflowException);
  TimeSpan result;
  EXPECT_FALSE(TimeSpan::TryParseExact(u"25:00", u"hh\\:mm", nullptr, TimeSpanStyles::None, result));
  // The cast yields a value that is expected to be refused as a style, whatever the text and
  // format are.
  testing::ExpectArgumentError<ArgumentException>(
      [] { TimeSpan::ParseExact(u"1", u"%d", nullptr, static_cast<TimeSpanStyles>(2)); }, u"styles");
}

// "g" and "G" write and read the culture's decimal separator; "c" always ".".
TEST(TimeSpanTextTest, CulturesDecimalSeparator) {
  const Ref<IFormatProvider> german = globalization::CultureInfo::GetCultureInfo(u"de-DE");
  // Half a second is enough to bring out the separator: a comma in "g" and "G", a point in "c"
  // even with the German provider.
  const TimeSpan span(kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 500'000);
  EXPECT_EQ(span.ToString(u"g", german), String(u"1:2:03:04,5"));
  EXPECT_EQ(span.ToString(u"G", german), String(u"1:02:03:04,5000000"));
  EXPECT_EQ(span.ToString(u"c", german), String(u"1.02:03:04.5000000"));
  EXPECT_EQ(TimeSpan::Parse(u"1:02:03:04,5", german), span);
  // Parse takes the point as well as the culture's comma, so text in the constant form stays
  // readable under this culture.
  EXPECT_EQ(TimeSpan::Parse(u"1:02:03:04.5", german), span);
  EXPECT_EQ(TimeSpan::ParseExact(u"1:2:03:04,5", u"g", german), span);
}

// Covers "g" and "G" as well as "c". All three have to give back the exact tick, so none may drop
// a digit of the fraction that is not zero.
TEST(TimeSpanTextTest, ConstantFormRoundTrips) {
  std::mt19937_64 random(20240305);
  std::uniform_int_distribution<int64_t> ticks(std::numeric_limits<int64_t>::min(),
                                               std::numeric_limits<int64_t>::max());
  // Over the full 64-bit range fewer than one draw in 250,000 is shorter than 400 days. Every
  // second span therefore comes from this narrow range, so that small and zero day counts are
  // tested too.
  std::uniform_int_distribution<int64_t> small(-400 * kDay, 400 * kDay);
  for (int i = 0; i < 100'000; ++i) {
    const TimeSpan span(i % 2 == 0 ? ticks(random) : small(random));
    for (const char16_t* format : {u"c", u"g", u"G"}) {
      const String text = span.ToString(format);
      const TimeSpan back = TimeSpan::ParseExact(text, format, nullptr);
      // Stops at the first mismatch, since the loop makes 300,000 of these comparisons.
      ASSERT_EQ(back.Ticks(), span.Ticks()) << text;
    }
  }
}

}  // namespace
}  // namespace orbel::system
