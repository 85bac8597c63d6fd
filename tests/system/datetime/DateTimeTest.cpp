/*
 * Checks construction, decomposition, arithmetic, comparison and the leap-year rules of a date and
 * time held as microsecond ticks, against expected values written out by hand. Many tests walk a
 * table of cases and print the inputs of a case that fails. Calls that should fail run inside
 * FailureOf, whose Brief() gives the exception type and, where there is one, the parameter name,
 * so the order in which arguments are checked is tested too. Additions are expected to return an
 * Unspecified kind, and comparisons to ignore the kind. The tests share only constants, and none
 * reads the clock.
 */
#include "orbel/system/DateTime.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "support/FailureOf.h"

namespace orbel::system {
namespace {

using tests::FailureOf;

constexpr int64_t kTicksPerDay = 86'400'000'000;
constexpr int64_t kMaxTicks = DateTime::kMaxTicks;

// Allows values to be copied as plain bytes.
static_assert(std::is_trivially_copyable_v<DateTime>);
// A number must not turn into a date silently, for example as a function argument. The last of
// these assertions shows that asking for the conversion explicitly still works.
static_assert(!std::is_convertible_v<int, DateTime>);
static_assert(!std::is_convertible_v<int64_t, DateTime>);
static_assert(std::is_constructible_v<DateTime, int64_t>);

TEST(DateTimeTest, TicksAreMicrosecondsSinceYearOne) {
  const DateTime first(1, 1, 1);
  EXPECT_EQ(first.Ticks(), 0);
  EXPECT_EQ(first.DayOfWeek(), DayOfWeek::Monday);
  // The parts stop at milliseconds, so the latest time they can build is 999 ticks short of
  // kMaxTicks.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), 315'537'897'599'999'000);
  EXPECT_EQ(DateTime(kMaxTicks).Year(), 9999);
  EXPECT_EQ(DateTime(1, 1, 2).Ticks(), kTicksPerDay);
  EXPECT_EQ(DateTime(1, 1, 1, 0, 0, 0, 1).Ticks(), 1000);
}

TEST(DateTimeTest, TickConstructorChecksTheRangeAndTheKind) {
  EXPECT_EQ(DateTime(int64_t{0}).Ticks(), 0);
  EXPECT_EQ(DateTime(kMaxTicks).Ticks(), kMaxTicks);
  EXPECT_EQ(DateTime(kMaxTicks, DateTimeKind::Local).Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime(kMaxTicks, DateTimeKind::Local).Ticks(), kMaxTicks);
  // One step outside each end of the range, and the most negative value there is.
  for (int64_t ticks : {kMaxTicks + 1, int64_t{-1}, std::numeric_limits<int64_t>::min()}) {
    // The braces matter: DateTime(ticks); as a statement would declare a new variable called ticks
    // and construct it by default, so nothing would be thrown.
    const tests::Failure failure = FailureOf([&] { DateTime{ticks}; });
    EXPECT_EQ(failure.Brief(), "ArgumentOutOfRangeException:ticks") << ticks;
    // Only the text before the first carriage return is compared. If there is none, find returns
    // npos and substr keeps the whole message.
    EXPECT_EQ(failure.message.substr(0, failure.message.find('\r')),
              "Valid values are between 0 and 315537897599999999, inclusive.");
  }
  EXPECT_EQ(FailureOf([] { DateTime(1, static_cast<DateTimeKind>(3)); }).Brief(),
            "ArgumentOutOfRangeException:kind");
  // The ticks are checked first.
  EXPECT_EQ(FailureOf([] { DateTime(-1, static_cast<DateTimeKind>(3)); }).Brief(),
            "ArgumentOutOfRangeException:ticks");
}

TEST(DateTimeTest, PartsConstructorChecksEachPartInOrder) {
  const auto kBadKind = static_cast<DateTimeKind>(3);
  // Rows with several bad parts show which one is reported: with year 2001 and month 4 in order,
  // day 0 is named although hour, minute, second, millisecond and kind are wrong as well. An empty
  // failure means that construction has to succeed. 1900 is no leap year, so its February 29 is
  // refused.
  const struct {
    int32_t y, mo, d, h, mi, s, ms;
    DateTimeKind kind;
    const char* failure;
  } cases[] = {
      {2000, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc, ""},
      {9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Local, ""},
      {0, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, "ArgumentOutOfRangeException:year"},
      {10000, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, "ArgumentOutOfRangeException:year"},
      {0, 13, 32, 24, 60, 60, 1000, kBadKind, "ArgumentOutOfRangeException:year"},
      {2000, 0, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, "ArgumentOutOfRangeException:month"},
      {2000, 13, 32, 24, 60, 60, 1000, kBadKind, "ArgumentOutOfRangeException:month"},
      {1900, 2, 29, 0, 0, 0, 0, DateTimeKind::Unspecified, "ArgumentOutOfRangeException:day"},
      {2001, 4, 31, 0, 0, 0, 0, DateTimeKind::Unspecified, "ArgumentOutOfRangeException:day"},
      {2001, 4, 0, 24, 60, 60, 1000, kBadKind, "ArgumentOutOfRangeException:day"},
      {2001, 4, 30, 24, 0, 0, 0, DateTimeKind::Unspecified, "ArgumentOutOfRangeException:hour"},
      {2001, 4, 30, -1, 60, 60, 1000, kBadKind, "ArgumentOutOfRangeException:hour"},
      {2001, 4, 30, 23, 60, 60, 1000, kBadKind, "ArgumentOutOfRangeException:minute"},
      {2001, 4, 30, 23, 59, 60, 1000, kBadKind, "ArgumentOutOfRangeException:second"},
      {2001, 4, 30, 23, 59, 59, 1000, kBadKind, "ArgumentOutOfRangeException:millisecond"},
      {2001, 4, 30, 23, 59, 59, -1, DateTimeKind::Utc, "ArgumentOutOfRangeException:millisecond"},
      {2001, 4, 30, 23, 59, 59, 999, kBadKind, "ArgumentOutOfRangeException:kind"},
  };
  for (const auto& c : cases) {
    const tests::Failure failure =
        FailureOf([&] { DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, c.kind); });
    EXPECT_EQ(failure.Brief(), c.failure) << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":"
                                          << c.mi << ":" << c.s << "." << c.ms;
  }
  // The upper limit in the message depends on the month and year given: 28 here, not a general 31.
  const tests::Failure failure = FailureOf([] { DateTime(2001, 2, 29); });
  EXPECT_EQ(failure.message.substr(0, failure.message.find('\r')),
            "Valid values are between 1 and 28, inclusive.");
}

TEST(DateTimeTest, ComponentsOfDatesAndTimes) {
  // The last row holds 999,999 microseconds past the second and still expects millisecond 999, so
  // the rest is cut off and not rounded up into the next second. March 1, 1900 would get the wrong
  // weekday if 1900 were taken for a leap year.
  const struct {
    DateTime time;
    int32_t year, month, day, hour, minute, second, millisecond;
    DayOfWeek dayOfWeek;
  } cases[] = {
      {DateTime(1, 1, 1), 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday},
      {DateTime(2000, 2, 29, 13, 45, 7, 123), 2000, 2, 29, 13, 45, 7, 123, DayOfWeek::Tuesday},
      {DateTime(2024, 12, 31, 23, 59, 59, 999), 2024, 12, 31, 23, 59, 59, 999, DayOfWeek::Tuesday},
      {DateTime(1900, 3, 1), 1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday},
      {DateTime(2010, 3, 14, 2, 0, 0, 0), 2010, 3, 14, 2, 0, 0, 0, DayOfWeek::Sunday},
      {DateTime(kMaxTicks), 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time.Ticks());
    EXPECT_EQ(c.time.Year(), c.year);
    EXPECT_EQ(c.time.Month(), c.month);
    EXPECT_EQ(c.time.Day(), c.day);
    EXPECT_EQ(c.time.Hour(), c.hour);
    EXPECT_EQ(c.time.Minute(), c.minute);
    EXPECT_EQ(c.time.Second(), c.second);
    EXPECT_EQ(c.time.Millisecond(), c.millisecond);
    EXPECT_EQ(c.time.DayOfWeek(), c.dayOfWeek);
  }
}

TEST(DateTimeTest, DateAndTimeOfDay) {
  const DateTime afternoon(2001, 7, 4, 13, 45, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(afternoon.Hour(), 13);
  // 13:45 is 49,500 seconds after midnight, at a million ticks each.
  EXPECT_EQ(afternoon.TimeOfDay().Ticks(), 49'500'000'000);
  EXPECT_EQ(afternoon.Date().Ticks(), DateTime(2001, 7, 4).Ticks());
  // Date() keeps the day but not the Utc kind of the value it came from.
  EXPECT_EQ(afternoon.Date().Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(DateTime(kMaxTicks).TimeOfDay().Ticks(), kTicksPerDay - 1);
}

TEST(DateTimeTest, AddMonthsClampsTheDayAndKeepsTheTime) {
  // A day that the target month lacks becomes that month's last day: 25 months after 2000-05-31 is
  // June 2002, hence the 30th. Negative counts have to borrow from the year, so 13 months before
  // January 2000 is December 1998. 12,000 months either way are still accepted.
  const struct {
    DateTime from;
    int32_t months;
    DateTime expected;
  } cases[] = {
      {DateTime(2001, 1, 31), 1, DateTime(2001, 2, 28)},
      {DateTime(2004, 1, 31), 1, DateTime(2004, 2, 29)},
      {DateTime(2001, 1, 15), -1, DateTime(2000, 12, 15)},
      {DateTime(2000, 3, 31), -1, DateTime(2000, 2, 29)},
      {DateTime(2000, 12, 1), 1, DateTime(2001, 1, 1)},
      {DateTime(2000, 1, 1), -12, DateTime(1999, 1, 1)},
      {DateTime(2000, 1, 1), -13, DateTime(1998, 12, 1)},
      {DateTime(2000, 5, 31), 25, DateTime(2002, 6, 30)},
      {DateTime(1, 1, 1), 12'000, DateTime(1001, 1, 1)},
      {DateTime(9999, 12, 31), -12'000, DateTime(8999, 12, 31)},
      {DateTime(2001, 1, 31, 7, 8, 9, 10, DateTimeKind::Local), 1, DateTime(2001, 2, 28, 7, 8, 9, 10)},
  };
  for (const auto& c : cases) {
    const DateTime result = c.from.AddMonths(c.months);
    EXPECT_EQ(result.Ticks(), c.expected.Ticks()) << c.from.Ticks() << " + " << c.months;
    // The last row starts out as Local, so this shows that the kind is dropped and not merely
    // absent from the start.
    EXPECT_EQ(result.Kind(), DateTimeKind::Unspecified);
  }
  // Years clamp as months do: February 29 becomes the 28th in a common year and stays the 29th in
  // a leap year.
  EXPECT_EQ(DateTime(2000, 2, 29).AddYears(1).Ticks(), DateTime(2001, 2, 28).Ticks());
  EXPECT_EQ(DateTime(2000, 2, 29).AddYears(-4).Ticks(), DateTime(1996, 2, 29).Ticks());
}

TEST(DateTimeTest, AddMonthsAndYearsFailures) {
  const DateTime mid(2001, 6, 1);
  // Two different limits are at work. More than 12,000 months are refused by count, whatever the
  // date; a smaller count that leaves the years 1 to 9999 is reported as year, as with 7 months
  // after June 9999. 1001 years are 12,012 months and so are reported as months, not years.
  const struct {
    DateTime from;
    int32_t months, years;  // one of the two is used
    bool byYears;
    const char* failure;
  } cases[] = {
      {mid, 12'001, 0, false, "ArgumentOutOfRangeException:months"},
      {mid, -12'001, 0, false, "ArgumentOutOfRangeException:months"},
      {DateTime(1, 6, 1), 0, -1, true, "ArgumentOutOfRangeException:year"},
      {DateTime(9999, 6, 1), 7, 0, false, "ArgumentOutOfRangeException:year"},
      {mid, 0, 1001, true, "ArgumentOutOfRangeException:months"},
      // 357,913,942 x 12 wraps around 32 bits to 8: still far too many months.
      {mid, 0, 357'913'942, true, "ArgumentOutOfRangeException:months"},
  };
  for (const auto& c : cases) {
    const tests::Failure failure = FailureOf([&] {
      if (c.byYears) {
        c.from.AddYears(c.years);
      } else {
        c.from.AddMonths(c.months);
      }
    });
    EXPECT_EQ(failure.Brief(), c.failure) << c.months << " " << c.years;
  }
}

TEST(DateTimeTest, AddDaysRoundsToMilliseconds) {
  const DateTime start(2001, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  // The amount is rounded to whole milliseconds, that is, to multiples of 1,000 ticks. A billionth
  // of a day is 0.0864 ms and vanishes, while 0.6 ms becomes a full millisecond.
  const struct {
    double days;
    int64_t addedTicks;
  } cases[] = {
      {1, kTicksPerDay},
      {0.5, kTicksPerDay / 2},
      {-1.5, -kTicksPerDay * 3 / 2},
      {0.000000001, 0},
      {-0.000000001, 0},
      // 0.6 ms and -0.6 ms round away from zero to one millisecond.
      {0.6 / 86'400'000, 1000},
      {-0.6 / 86'400'000, -1000},
  };
  for (const auto& c : cases) {
    const DateTime result = start.AddDays(c.days);
    EXPECT_EQ(result.Ticks() - start.Ticks(), c.addedTicks) << c.days;
    EXPECT_EQ(result.Kind(), DateTimeKind::Unspecified);
  }
  // The parameter name tells which check caught the value. NaN, infinity and counts that are too
  // large fail as milliseconds, before any date is involved. A count within that limit can still
  // lead outside the range of dates, and then it is reported as ticks.
  const struct {
    DateTime from;
    double days;
    const char* failure;
  } failures[] = {
      {start, std::nan(""), "ArgumentOutOfRangeException:milliseconds"},
      {start, 1e300, "ArgumentOutOfRangeException:milliseconds"},
      {start, -std::numeric_limits<double>::infinity(), "ArgumentOutOfRangeException:milliseconds"},
      {DateTime(), 3'652'060, "ArgumentOutOfRangeException:milliseconds"},
      // Exactly the greatest millisecond count, one day too many from year one.
      {DateTime(), 3'652'059, "ArgumentOutOfRangeException:ticks"},
      {DateTime(), -1, "ArgumentOutOfRangeException:ticks"},
  };
  for (const auto& c : failures) {
    EXPECT_EQ(FailureOf([&] { c.from.AddDays(c.days); }).Brief(), c.failure) << c.days;
  }
  // The last day that can be reached from year one, one less than the failing count above.
  EXPECT_EQ(DateTime().AddDays(3'652'058).Ticks(), DateTime(9999, 12, 31).Ticks());
}

TEST(DateTimeTest, AddTicksStaysInRange) {
  EXPECT_EQ(DateTime(int64_t{5}).AddTicks(1).Ticks(), 6);
  EXPECT_EQ(DateTime(kMaxTicks).AddTicks(-kMaxTicks).Ticks(), 0);
  EXPECT_EQ(DateTime(int64_t{0}, DateTimeKind::Local).AddTicks(kMaxTicks).Kind(),
            DateTimeKind::Unspecified);
  EXPECT_EQ(FailureOf([] { DateTime(int64_t{0}).AddTicks(-1); }).Brief(),
            "ArgumentOutOfRangeException:ticks");
  EXPECT_EQ(FailureOf([] { DateTime(kMaxTicks).AddTicks(1); }).Brief(),
            "ArgumentOutOfRangeException:ticks");
  // The sum 1 + min still fits in 64 bits, so it is the negative result that gets refused here,
  // not a wrapped one.
  EXPECT_EQ(FailureOf([] { DateTime(int64_t{1}).AddTicks(std::numeric_limits<int64_t>::min()); })
                .Brief(),
            "ArgumentOutOfRangeException:ticks");
}

TEST(DateTimeTest, AddingAndSubtractingSpans) {
  // With only 1,000 ticks to start from, the lower bound is near: subtracting 1,000 gives tick 0,
  // which is allowed, and 1,001 is refused in the table below.
  const DateTime start(int64_t{1000}, DateTimeKind::Utc);
  EXPECT_EQ((start + TimeSpan(5)).Ticks(), 1005);
  EXPECT_EQ((start + TimeSpan(5)).Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ((start - TimeSpan(1000)).Ticks(), 0);
  EXPECT_EQ((start - TimeSpan(-5)).Ticks(), 1005);
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // A sum that leaves the date range is reported against value, but one that does not fit in 64
  // bits at all is an OverflowException without a parameter name, as with kMaxTicks plus kMax.
  const struct {
    DateTime time;
    TimeSpan span;
    bool subtract;
    const char* failure;
  } failures[] = {
      {DateTime(kMaxTicks), TimeSpan(1), false, "ArgumentOutOfRangeException:value"},
      {start, TimeSpan(-1001), false, "ArgumentOutOfRangeException:value"},
      {start, TimeSpan(1001), true, "ArgumentOutOfRangeException:value"},
      {DateTime(kMaxTicks), TimeSpan(kMax), false, "OverflowException"},
      // The most negative span negates to itself.
      {start, TimeSpan(kMin), true, "ArgumentOutOfRangeException:value"},
  };
  for (const auto& c : failures) {
    EXPECT_EQ(FailureOf([&] { c.subtract ? c.time - c.span : c.time + c.span; }).Brief(),
              c.failure)
        << c.span.Ticks();
  }
}

TEST(DateTimeTest, EqualityOrderAndHashIgnoreTheKind) {
  // The upper 32 bits hold 1 and the lower 32 hold 2, so the expected hash of 3 shows that both
  // halves take part.
  const DateTime plain(int64_t{0x1'0000'0002});
  const DateTime utc(int64_t{0x1'0000'0002}, DateTimeKind::Utc);
  const DateTime local(int64_t{0x1'0000'0002}, DateTimeKind::Local);
  EXPECT_TRUE(utc.Equals(plain));
  EXPECT_TRUE(utc == plain);
  EXPECT_EQ(utc.CompareTo(plain), 0);
  // Equal values hash alike, so that hash containers find them.
  EXPECT_EQ(plain.GetHashCode(), 3);
  EXPECT_EQ(utc.GetHashCode(), 3);
  EXPECT_EQ(local.GetHashCode(), 3);
  EXPECT_EQ(std::hash<DateTime>()(utc), std::hash<DateTime>()(plain));
  // Three values that differ only in kind collapse into one element, and a lookup with any of
  // these kinds finds it.
  const std::unordered_set<DateTime> set = {plain, utc, local};
  EXPECT_EQ(set.size(), 1u);
  EXPECT_EQ(set.count(DateTime(int64_t{0x1'0000'0002}, DateTimeKind::Utc)), 1u);
  EXPECT_EQ(DateTime(int64_t{1}).CompareTo(DateTime(int64_t{2})), -1);
  EXPECT_EQ(DateTime(int64_t{2}, DateTimeKind::Local).CompareTo(DateTime(int64_t{1})), 1);
  // The smaller value is Local and the larger Unspecified, so an order that let the kind weigh in
  // could come out differently.
  EXPECT_LT(DateTime(int64_t{1}, DateTimeKind::Local), DateTime(int64_t{2}));
  EXPECT_GE(DateTime(int64_t{2}), DateTime(int64_t{2}, DateTimeKind::Utc));
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
  // Covers each branch of the Gregorian rule: 2024 divides by 4, 1900 by 100 but not by 400, and
  // 2000 by 400.
  const struct {
    int32_t year;
    bool leap;
  } years[] = {{1, false}, {4, true}, {100, false}, {400, true}, {1900, false},
               {2000, true}, {2023, false}, {2024, true}, {9999, false}};
  for (const auto& c : years) {
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
    // February's length has to follow the same rule, so the two functions cannot drift apart.
    EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
  }
  // The lengths for a common year; index 0 is January, hence month - 1 below.
  const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int32_t month = 1; month <= 12; ++month) {
    EXPECT_EQ(DateTime::DaysInMonth(2001, month), days[month - 1]) << month;
  }
  // With both arguments out of range, as in year 0 and month 13, the year is the one reported.
  const struct {
    int32_t year, month;
    const char* failure;
  } failures[] = {
      {0, 1, "ArgumentOutOfRangeException:year"},
      {10000, 1, "ArgumentOutOfRangeException:year"},
      {2000, 0, "ArgumentOutOfRangeException:month"},
      {2000, 13, "ArgumentOutOfRangeException:month"},
      {0, 13, "ArgumentOutOfRangeException:month"},
  };
  for (const auto& c : failures) {
    EXPECT_EQ(FailureOf([&] { DateTime::DaysInMonth(c.year, c.month); }).Brief(), c.failure)
        << c.year << "-" << c.month;
  }
  EXPECT_EQ(FailureOf([] { DateTime::IsLeapYear(0); }).Brief(), "ArgumentOutOfRangeException:year");
  EXPECT_EQ(FailureOf([] { DateTime::IsLeapYear(10000); }).Brief(),
            "ArgumentOutOfRangeException:year");
}

}  // namespace
}  // namespace orbel::system
