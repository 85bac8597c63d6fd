/*
 * Checks a signed 64-bit count of ticks, one microsecond each: how it is built from clock parts,
 * doubles and chrono durations, split into components, combined, compared, hashed and printed.
 * Several tests walk a table of inputs and expected results, so a new case is a new row. FailureOf
 * captures an exception, and Brief gives its type, with the parameter name after a colon when
 * there is one. Where the inner exception matters, the test catches the OverflowException itself.
 */
#include "orbel/system/TimeSpan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <type_traits>
#include <unordered_set>

#include "support/FailureOf.h"

namespace orbel::system {
namespace {

using tests::FailureOf;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
// The range is lopsided: kMin is -2^63 and kMax is 2^63 - 1, so kMin has no positive counterpart.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

static_assert(std::is_trivially_copyable_v<TimeSpan>);
static_assert(!std::is_convertible_v<int, TimeSpan>);

TEST(TimeSpanTest, FromHoursMinutesAndSeconds) {
  const TimeSpan span(1, 2, 3);
  EXPECT_EQ(span.Ticks(), 3'723'000'000);
  EXPECT_NEAR(span.TotalHours(), 1.0341666666666667, 1e-15);
  EXPECT_EQ(TimeSpan(0, -90, 0).Ticks(), -5'400'000'000);
  // kMax microseconds are 9,223,372,036,854.775807 s, so this is the greatest number of whole
  // seconds that fits.
  EXPECT_EQ(TimeSpan(0, 0, 9'223'372'036'854).Ticks(), 9'223'372'036'854'000'000);
  EXPECT_EQ(TimeSpan(0, 0, -9'223'372'036'854).Ticks(), -9'223'372'036'854'000'000);
  // 2,562,047,789 h are 9,223,372,040,400 s, just above the limit. The rows with kMax and kMin
  // guard against totals that wrap: kMax * 3600 becomes -3600 in 64 bits and would pass a range
  // check as minus one hour. The failure names seconds whichever part is too large.
  const int64_t tooLong[][3] = {
      {0, 0, 9'223'372'036'855},
      {0, 0, -9'223'372'036'855},
      {2'562'047'789, 0, 0},
      // Totals beyond 64 bits.
      {kMax, 0, 0},
      {0, kMin, 0},
      {0, 0, kMax},
  };
  for (const auto& c : tooLong) {
    const tests::Failure failure = FailureOf([&] { TimeSpan(c[0], c[1], c[2]); });
    EXPECT_EQ(failure.Brief(), "ArgumentOutOfRangeException:seconds") << c[0] << " " << c[2];
    // The message goes on after a line break, so only its first line is compared.
    EXPECT_EQ(failure.message.substr(0, failure.message.find('\r')),
              "Valid values are between -9223372036854 and 9223372036854, inclusive.");
  }
}

TEST(TimeSpanTest, IntervalTruncatesToMilliseconds) {
  // The product value * scale is cut toward zero to whole milliseconds of 1000 ticks: 1.9 gives 1
  // ms, and -1.9 gives -1 ms, not -2. Near the limit doubles are 2 apart, so the last row is the
  // greatest double not above 9,223,372,036,854,775 ms.
  const struct {
    double value;
    int32_t scale;
    int64_t ticks;
  } cases[] = {
      {1.9, 1, 1000},
      {-1.9, 1, -1000},
      {0.5, 86'400'000, 43'200'000'000},
      {2, 3'600'000, 7'200'000'000},
      {9'223'372'036'854'774.0, 1, 9'223'372'036'854'774'000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeSpan::Interval(c.value, c.scale).Ticks(), c.ticks) << c.value;
  }
}

TEST(TimeSpanTest, IntervalFailures) {
  const tests::Failure nan = FailureOf([] { TimeSpan::Interval(std::nan(""), 1); });
  EXPECT_EQ(nan.type, "system.ArgumentException");
  EXPECT_EQ(nan.message, "Value does not fall within the expected range.");

  // Beyond the range: an OverflowException that carries the range failure.
  for (double value : {1e20, -1e20, std::numeric_limits<double>::infinity(),
                       // Rounds to 9,223,372,036,854,776 as a double: one millisecond
                       // more than the ticks can hold.
                       9'223'372'036'854'775.0, -9'223'372'036'854'775.0}) {
    try {
      TimeSpan::Interval(value, 1);
      ADD_FAILURE() << value;
    } catch (const OverflowException& e) {
      // These two checks have to end the test on failure, because the lines after them dereference
      // the inner exception.
      ASSERT_NE(e.InnerException(), nullptr);
      const auto* inner = dynamic_cast<const ArgumentOutOfRangeException*>(e.InnerException().get());
      ASSERT_NE(inner, nullptr);
      EXPECT_EQ(inner->ParamName(), String(u"milliseconds"));
      EXPECT_EQ(e.Message(), inner->Message());
      EXPECT_TRUE(e.Message().View().starts_with(
          u"Valid values are between -9223372036854775 and 9223372036854775, inclusive."));
    }
  }
}

TEST(TimeSpanTest, AdditionIsChecked) {
  EXPECT_EQ((TimeSpan(5) + TimeSpan(-7)).Ticks(), -2);
  EXPECT_EQ((TimeSpan(kMax) + TimeSpan(kMin)).Ticks(), -1);
  EXPECT_EQ(FailureOf([] { TimeSpan(kMax) + TimeSpan(1); }).Brief(), "OverflowException");
  EXPECT_EQ(FailureOf([] { TimeSpan(kMin) + TimeSpan(-1); }).Brief(), "OverflowException");
}

TEST(TimeSpanTest, ComparisonAndHash) {
  EXPECT_EQ(TimeSpan(3).CompareTo(TimeSpan(7)), -1);
  EXPECT_EQ(TimeSpan(7).CompareTo(TimeSpan(3)), 1);
  EXPECT_EQ(TimeSpan(-3).CompareTo(TimeSpan(-3)), 0);
  EXPECT_EQ(TimeSpan(-1).CompareTo(TimeSpan(1)), -1);
  EXPECT_TRUE(TimeSpan(4).Equals(TimeSpan(4)));
  EXPECT_FALSE(TimeSpan(4) == TimeSpan(5));
  EXPECT_LT(TimeSpan(-4), TimeSpan(0));
  EXPECT_EQ(TimeSpan(-1).GetHashCode(), -1);
  // Both 32-bit halves count: 1 << 32 has a zero lower half and still hashes to 1. An exclusive or
  // of the halves would turn -1 into 0; the expected values fit a bitwise or.
  EXPECT_EQ(TimeSpan(int64_t{1} << 32).GetHashCode(), 1);
  EXPECT_EQ(TimeSpan(0x1234'0000'0000'5678).GetHashCode(), 0x1234'5678);
}

}  // namespace
}  // namespace orbel::system

namespace orbel::system {
namespace {

TEST(TimeSpanTest, ComponentsCarryTheSign) {
  // 1 day, 2 h, 3 min, 4 s, 5 ms and 6 microseconds, both ways.
  const int64_t ticks = 93'784'005'006;
  // Components are cut toward zero, so each has the sign of the span or is 0. The limits differ
  // only in the last component: kMin is one microsecond longer than kMax, hence -808 against 807.
  const struct {
    int64_t ticks;
    int32_t days, hours, minutes, seconds, milliseconds, microseconds;
  } cases[] = {
      {ticks, 1, 2, 3, 4, 5, 6},
      {-ticks, -1, -2, -3, -4, -5, -6},
      {0, 0, 0, 0, 0, 0, 0},
      {kMax, 106'751'991, 4, 0, 54, 775, 807},
      {kMin, -106'751'991, -4, 0, -54, -775, -808},
  };
  for (const auto& c : cases) {
    const TimeSpan span(c.ticks);
    EXPECT_EQ(span.Days(), c.days) << c.ticks;
    EXPECT_EQ(span.Hours(), c.hours) << c.ticks;
    EXPECT_EQ(span.Minutes(), c.minutes) << c.ticks;
    EXPECT_EQ(span.Seconds(), c.seconds) << c.ticks;
    EXPECT_EQ(span.Milliseconds(), c.milliseconds) << c.ticks;
    EXPECT_EQ(span.Microseconds(), c.microseconds) << c.ticks;
  }
  const TimeSpan span(ticks);
  // Unlike the components, the totals keep the fraction, and each expresses the whole span in its
  // unit.
  EXPECT_DOUBLE_EQ(span.TotalDays(), 93'784.005006 / 86'400);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 93'784.005006 / 3'600);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 93'784.005006 / 60);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93'784.005006);
  EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93'784'005.006);
  EXPECT_DOUBLE_EQ(span.TotalMicroseconds(), 93'784'005'006.0);
}

TEST(TimeSpanTest, FactoriesTruncateToTheirUnitAndCheckTheRange) {
  // FromSeconds goes through milliseconds: 1.0009 s is 1000.9 ms, cut to 1000 ms. FromMicroseconds
  // keeps single ticks, and its last two rows are the outermost doubles that fit: 2^63 - 1024, the
  // greatest double below 2^63, and -2^63, which is exactly kMin.
  const struct {
    TimeSpan (*factory)(double);
    double value;
    int64_t ticks;
  } cases[] = {
      {&TimeSpan::FromDays, 1.5, 129'600'000'000},
      {&TimeSpan::FromHours, -2.25, -8'100'000'000},
      {&TimeSpan::FromMinutes, 0.5, 30'000'000},
      {&TimeSpan::FromSeconds, 1.0009, 1'000'000},  // whole milliseconds, as Interval
      {&TimeSpan::FromMilliseconds, 1.9, 1'000},
      {&TimeSpan::FromMilliseconds, -1.9, -1'000},
      {&TimeSpan::FromMicroseconds, 1.9, 1},
      {&TimeSpan::FromMicroseconds, -1.9, -1},
      {&TimeSpan::FromMicroseconds, 9'223'372'036'854'774'784.0, 9'223'372'036'854'774'784},
      {&TimeSpan::FromMicroseconds, -9'223'372'036'854'775'808.0, kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(c.factory(c.value).Ticks(), c.ticks) << c.value;
  EXPECT_EQ(TimeSpan::FromTicks(-5).Ticks(), -5);

  EXPECT_EQ(FailureOf([] { TimeSpan::FromHours(std::nan("")); }).Brief(), "ArgumentException");
  EXPECT_EQ(FailureOf([] { TimeSpan::FromMicroseconds(std::nan("")); }).Brief(), "ArgumentException");
  // 106,751,992 is one more than the whole days in kMax. +2^63 fails although -2^63 is accepted
  // above. The parameter named is the unit in which the range is checked, so FromDays reports
  // milliseconds.
  const struct {
    TimeSpan (*factory)(double);
    double value;
    const char* param;
  } tooLarge[] = {
      {&TimeSpan::FromDays, 106'751'992, "milliseconds"},
      {&TimeSpan::FromMilliseconds, -1e19, "milliseconds"},
      {&TimeSpan::FromMicroseconds, 9'223'372'036'854'775'808.0, "microseconds"},
      {&TimeSpan::FromMicroseconds, -std::numeric_limits<double>::infinity(), "microseconds"},
  };
  for (const auto& c : tooLarge) {
    try {
      c.factory(c.value);
      ADD_FAILURE() << c.value;
    } catch (const OverflowException& e) {
      const auto* inner = dynamic_cast<const ArgumentOutOfRangeException*>(e.InnerException().get());
      ASSERT_NE(inner, nullptr) << c.value;
      EXPECT_EQ(inner->ParamName().ToUtf8(), c.param);
    }
  }
}

TEST(TimeSpanTest, ArithmeticIsChecked) {
  EXPECT_EQ((TimeSpan(5) - TimeSpan(7)).Ticks(), -2);
  EXPECT_EQ((-TimeSpan(5)).Ticks(), -5);
  EXPECT_EQ(TimeSpan(-5).Duration().Ticks(), 5);
  EXPECT_EQ(TimeSpan(5).Negate().Ticks(), -5);
  EXPECT_EQ((TimeSpan(10) * 2.5).Ticks(), 25);
  EXPECT_EQ((0.5 * TimeSpan(3)).Ticks(), 2);     // 1.5 rounds away from zero
  EXPECT_EQ((TimeSpan(-3) * 0.5).Ticks(), -2);
  // This row tells the rounding rules apart: rounding half to even would give 2 here, while 1.5
  // goes to 2 under either rule.
  EXPECT_EQ((TimeSpan(10) / 4.0).Ticks(), 3);    // 2.5 rounds away from zero
  EXPECT_DOUBLE_EQ(TimeSpan(10) / TimeSpan(4), 2.5);
  TimeSpan span(1);
  span += TimeSpan(2);
  span -= TimeSpan(10);
  EXPECT_EQ(span.Ticks(), -7);
  // The floating-point result decides the kind of failure: 1 / 0.0 is infinite and overflows,
  // whereas 0 / 0.0 is NaN and is blamed on the divisor. Negating kMin fails because 2^63 does not
  // fit.
  const struct {
    const char* what;
    std::function<void()> action;
    const char* failure;
  } cases[] = {
      {"max - -1", [] { TimeSpan(kMax) - TimeSpan(-1); }, "OverflowException"},
      {"min - 1", [] { TimeSpan(kMin) - TimeSpan(1); }, "OverflowException"},
      {"-min", [] { -TimeSpan(kMin); }, "OverflowException"},
      {"min.Duration", [] { TimeSpan(kMin).Duration(); }, "OverflowException"},
      {"max * 2", [] { TimeSpan(kMax) * 2.0; }, "OverflowException"},
      {"* NaN", [] { TimeSpan(1) * std::nan(""); }, "ArgumentException:factor"},
      {"/ 0", [] { TimeSpan(1) / 0.0; }, "OverflowException"},
      {"0 / 0", [] { TimeSpan(0) / 0.0; }, "ArgumentException:divisor"},
      {"/ NaN", [] { TimeSpan(1) / std::nan(""); }, "ArgumentException:divisor"},
      {"+= overflow", [] { TimeSpan s(kMax); s += TimeSpan(1); }, "OverflowException"},
  };
  for (const auto& c : cases) EXPECT_EQ(FailureOf(c.action).Brief(), c.failure) << c.what;
}

TEST(TimeSpanTest, ChronoHashAndText) {
  using namespace std::chrono_literals;
  static_assert(TimeSpan(90s).Ticks() == 90'000'000);
  static_assert(std::chrono::microseconds(TimeSpan(-7)).count() == -7);
  static_assert(!std::is_convertible_v<std::chrono::microseconds, TimeSpan>, "explicit only");
  EXPECT_EQ(TimeSpan(std::chrono::hours(-2)), TimeSpan(-2, 0, 0));
  // The hash and == have to agree for the repeated span to collapse into one element.
  const std::unordered_set<TimeSpan> set = {TimeSpan(1), TimeSpan(1), TimeSpan(2)};
  EXPECT_EQ(set.size(), 2u);
  // Days and fraction appear only when they are not zero, and one sign leads the whole text. The
  // fraction has seven digits, so the microseconds are followed by a 0: -1 tick prints .0000010.
  const struct {
    int64_t ticks;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},
      {93'784'005'006, "1.02:03:04.0050060"},
      {-93'784'005'006, "-1.02:03:04.0050060"},
      {3'600'000'000, "01:00:00"},
      {-1, "-00:00:00.0000010"},
      {kMax, "106751991.04:00:54.7758070"},
      {kMin, "-106751991.04:00:54.7758080"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    out << TimeSpan(c.ticks);
    EXPECT_EQ(out.str(), c.text);
  }
}

}  // namespace
}  // namespace orbel::system
