// Transition dates of a year, daylight periods, and the tests of whether a time is
// in daylight time, ambiguous or invalid.
#include <gtest/gtest.h>

#include "orbel/system/TimeZoneInfo.h"
#include "orbel/system/globalization/DaylightTime.h"

namespace orbel::system {
namespace {

using globalization::DaylightTime;
using AdjustmentRule = TimeZoneInfo::AdjustmentRule;
using TransitionTime = TimeZoneInfo::TransitionTime;

DateTime Clock(int32_t hour, int32_t minute = 0, int32_t second = 0, int32_t millisecond = 0) {
  return DateTime(1, 1, 1, hour, minute, second, millisecond);
}

TransitionTime Floating(int32_t month, int32_t week, DayOfWeek day, DateTime time) {
  return TransitionTime::CreateFloatingDateRule(time, month, week, day);
}

// European rules: the last Sunday of March 02:00 to the last Sunday of October
// 03:00, one hour.
Ref<AdjustmentRule> EuropeanRule(TimeSpan delta = TimeSpan(1, 0, 0)) {
  return AdjustmentRule::CreateAdjustmentRule(
      DateTime(1, 1, 1), DateTime(9999, 12, 31), delta,
      Floating(3, 5, DayOfWeek::Sunday, Clock(2)), Floating(10, 5, DayOfWeek::Sunday, Clock(3)));
}

TEST(DaylightTimeTest, TransitionDatesOfAYear) {
  const struct {
    TransitionTime transition;
    int32_t year;
    DateTime expected;
  } cases[] = {
      {Floating(3, 2, DayOfWeek::Sunday, Clock(2)), 2010, DateTime(2010, 3, 14, 2, 0, 0, 0)},
      {Floating(10, 5, DayOfWeek::Sunday, Clock(2)), 2010, DateTime(2010, 10, 31, 2, 0, 0, 0)},
      {Floating(3, 5, DayOfWeek::Sunday, Clock(2)), 2010, DateTime(2010, 3, 28, 2, 0, 0, 0)},
      {Floating(11, 1, DayOfWeek::Sunday, Clock(2)), 2010, DateTime(2010, 11, 7, 2, 0, 0, 0)},
      // The 1st is the day itself (2010-08-01 is a Sunday), and the last day too
      // (2010-10-31).
      {Floating(8, 1, DayOfWeek::Sunday, Clock(0)), 2010, DateTime(2010, 8, 1)},
      {Floating(8, 4, DayOfWeek::Sunday, Clock(0)), 2010, DateTime(2010, 8, 22)},
      {Floating(8, 4, DayOfWeek::Saturday, Clock(0)), 2010, DateTime(2010, 8, 28)},
      {Floating(2, 5, DayOfWeek::Monday, Clock(23, 59, 59, 999)), 2010,
       DateTime(2010, 2, 22, 23, 59, 59, 999)},
      {Floating(2, 5, DayOfWeek::Sunday, Clock(0)), 2015, DateTime(2015, 2, 22)},
      {TransitionTime::CreateFixedDateRule(Clock(2, 30, 15, 250), 2, 30), 2010,
       DateTime(2010, 2, 28, 2, 30, 15, 250)},
      {TransitionTime::CreateFixedDateRule(Clock(2, 30, 15, 250), 2, 30), 2012,
       DateTime(2012, 2, 29, 2, 30, 15, 250)},
      {TransitionTime::CreateFixedDateRule(Clock(0), 12, 31), 9999, DateTime(9999, 12, 31)},
  };
  for (const auto& c : cases) {
    const DateTime result = TimeZoneInfo::TransitionTimeToDateTime(c.year, c.transition);
    EXPECT_EQ(result.Ticks(), c.expected.Ticks())
        << c.year << "-" << c.transition.Month() << " week " << c.transition.Week() << ": "
        << result.Year() << "-" << result.Month() << "-" << result.Day();
    EXPECT_EQ(result.Kind(), DateTimeKind::Unspecified);
  }
  EXPECT_THROW(TimeZoneInfo::TransitionTimeToDateTime(10000, cases[0].transition),
               ArgumentOutOfRangeException);
}

TEST(DaylightTimeTest, DaylightPeriodOfAYear) {
  const Ref<DaylightTime> period = TimeZoneInfo::GetDaylightTime(2024, EuropeanRule());
  EXPECT_EQ(period->Start().Ticks(), DateTime(2024, 3, 31, 2, 0, 0, 0).Ticks());
  EXPECT_EQ(period->End().Ticks(), DateTime(2024, 10, 27, 3, 0, 0, 0).Ticks());
  EXPECT_EQ(period->Delta(), TimeSpan(1, 0, 0));
  EXPECT_THROW(TimeZoneInfo::GetDaylightTime(2024, nullptr), ArgumentNullException);
}

TEST(DaylightTimeTest, CheckIsDstInBothHemispheres) {
  const DateTime marchStart(2010, 3, 14, 2, 0, 0, 0);
  const DateTime novemberEnd(2010, 11, 7, 2, 0, 0, 0);
  const DateTime octoberStart(2010, 10, 3);
  const DateTime aprilEnd(2010, 4, 4);
  const struct {
    DateTime start, time, end;
    bool dst;
  } cases[] = {
      {marchStart, DateTime(2010, 7, 1), novemberEnd, true},
      {marchStart, marchStart, novemberEnd, true},
      {marchStart, DateTime(2010, 3, 14, 1, 59, 59, 999), novemberEnd, false},
      {marchStart, novemberEnd, novemberEnd, false},
      {marchStart, DateTime(2010, 12, 25), novemberEnd, false},
      // Other years are moved into the year of the start.
      {marchStart, DateTime(2011, 7, 1), novemberEnd, true},
      {marchStart, DateTime(2011, 7, 1), DateTime(2012, 11, 7), true},
      // Southern hemisphere: daylight time spans the change of year.
      {octoberStart, DateTime(2010, 12, 25), aprilEnd, true},
      {octoberStart, DateTime(2010, 1, 15), aprilEnd, true},
      {octoberStart, DateTime(2010, 6, 1), aprilEnd, false},
      {octoberStart, aprilEnd, aprilEnd, false},
      {octoberStart, octoberStart, aprilEnd, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeZoneInfo::CheckIsDst(c.start, c.time, c.end), c.dst)
        << c.time.Year() << "-" << c.time.Month() << "-" << c.time.Day() << " " << c.time.Hour();
  }
}

TEST(DaylightTimeTest, AmbiguousAndInvalidLocalTimes) {
  const Ref<AdjustmentRule> forward = EuropeanRule();
  const Ref<DaylightTime> period2024 = TimeZoneInfo::GetDaylightTime(2024, forward);
  // A rule whose clock goes back at the start and forward at the end.
  const Ref<AdjustmentRule> backward = EuropeanRule(TimeSpan(-1, 0, 0));
  const Ref<DaylightTime> backward2024 = TimeZoneInfo::GetDaylightTime(2024, backward);
  const struct {
    Ref<AdjustmentRule> rule;
    Ref<DaylightTime> period;
    DateTime time;
    bool ambiguous, invalid;
  } cases[] = {
      // The hour repeated in October: [02:00, 03:00).
      {forward, period2024, DateTime(2024, 10, 27, 2, 30, 0, 0), true, false},
      {forward, period2024, DateTime(2024, 10, 27, 2, 0, 0, 0), true, false},
      {forward, period2024, DateTime(2024, 10, 27, 3, 0, 0, 0), false, false},
      {forward, period2024, DateTime(2024, 10, 27, 1, 59, 0, 0), false, false},
      // The hour skipped in March: [02:00, 03:00).
      {forward, period2024, DateTime(2024, 3, 31, 2, 0, 0, 0), false, true},
      {forward, period2024, DateTime(2024, 3, 31, 2, 59, 59, 999), false, true},
      {forward, period2024, DateTime(2024, 3, 31, 3, 0, 0, 0), false, false},
      {forward, period2024, DateTime(2024, 7, 1), false, false},
      // A negative delta: ambiguous [01:00, 02:00) in March, invalid [03:00, 04:00)
      // in October.
      {backward, backward2024, DateTime(2024, 3, 31, 1, 30, 0, 0), true, false},
      {backward, backward2024, DateTime(2024, 3, 31, 2, 0, 0, 0), false, false},
      {backward, backward2024, DateTime(2024, 10, 27, 3, 30, 0, 0), false, true},
      {backward, backward2024, DateTime(2024, 10, 27, 4, 0, 0, 0), false, false},
      // No rule, or no delta.
      {nullptr, period2024, DateTime(2024, 10, 27, 2, 30, 0, 0), false, false},
      {EuropeanRule(TimeSpan()), period2024, DateTime(2024, 10, 27, 2, 30, 0, 0), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time.Month() << "-" << c.time.Day() << " " << c.time.Hour()
                                    << ":" << c.time.Minute());
    EXPECT_EQ(TimeZoneInfo::GetIsAmbiguousTime(c.time, c.rule, c.period), c.ambiguous);
    EXPECT_EQ(TimeZoneInfo::GetIsInvalidTime(c.time, c.rule, c.period), c.invalid);
  }
}

TEST(DaylightTimeTest, RangesAcrossTheChangeOfYear) {
  // Daylight time ends on January 1 at 00:30: the repeated half hour starts the
  // evening before, in the previous year.
  const Ref<AdjustmentRule> rule = AdjustmentRule::CreateAdjustmentRule(
      DateTime(1, 1, 1), DateTime(9999, 12, 31), TimeSpan(1, 0, 0),
      TransitionTime::CreateFixedDateRule(Clock(2), 7, 1),
      TransitionTime::CreateFixedDateRule(Clock(0, 30), 1, 1));
  const Ref<DaylightTime> period = TimeZoneInfo::GetDaylightTime(2010, rule);
  EXPECT_TRUE(TimeZoneInfo::GetIsAmbiguousTime(DateTime(2010, 1, 1, 0, 15, 0, 0), rule, period));
  EXPECT_TRUE(TimeZoneInfo::GetIsAmbiguousTime(DateTime(2009, 12, 31, 23, 45, 0, 0), rule, period));
  // The same evening one year later lies in the range moved forward.
  EXPECT_TRUE(TimeZoneInfo::GetIsAmbiguousTime(DateTime(2010, 12, 31, 23, 45, 0, 0), rule, period));
  EXPECT_FALSE(TimeZoneInfo::GetIsAmbiguousTime(DateTime(2010, 12, 31, 23, 15, 0, 0), rule, period));
  // At the ends of the calendar the moves that leave it are skipped.
  const Ref<DaylightTime> last = TimeZoneInfo::GetDaylightTime(9999, rule);
  EXPECT_FALSE(TimeZoneInfo::GetIsAmbiguousTime(DateTime(9999, 6, 1), rule, last));
  EXPECT_TRUE(TimeZoneInfo::GetIsAmbiguousTime(DateTime(9999, 1, 1, 0, 15, 0, 0), rule, last));
}

TEST(DaylightTimeTest, DaylightTimeFromUtc) {
  const Ref<AdjustmentRule> rule = EuropeanRule();
  const TimeSpan offset(1, 0, 0);
  const struct {
    DateTime utc;
    bool dst, ambiguous;
  } cases[] = {
      // Daylight time starts at 01:00 UTC (02:00 standard time) ...
      {DateTime(2024, 3, 31, 0, 59, 59, 999), false, false},
      {DateTime(2024, 3, 31, 1, 0, 0, 0), true, false},
      {DateTime(2024, 7, 1), true, false},
      // ... and ends at 01:00 UTC (03:00 daylight time); the hour before it is the
      // first pass of the local hour that repeats.
      {DateTime(2024, 10, 26, 23, 59, 0, 0), true, false},
      {DateTime(2024, 10, 27, 0, 0, 0, 0), true, true},
      {DateTime(2024, 10, 27, 0, 59, 59, 999), true, true},
      {DateTime(2024, 10, 27, 1, 0, 0, 0), false, false},
      {DateTime(2024, 12, 1), false, false},
  };
  for (const auto& c : cases) {
    bool ambiguous = !c.ambiguous;
    EXPECT_EQ(TimeZoneInfo::GetIsDaylightSavingsFromUtc(c.utc, 2024, offset, rule, ambiguous), c.dst)
        << c.utc.Month() << "-" << c.utc.Day() << " " << c.utc.Hour() << ":" << c.utc.Minute();
    EXPECT_EQ(ambiguous, c.ambiguous) << c.utc.Month() << "-" << c.utc.Day() << " " << c.utc.Hour();
  }
  bool ambiguous = true;
  EXPECT_FALSE(
      TimeZoneInfo::GetIsDaylightSavingsFromUtc(DateTime(2024, 7, 1), 2024, offset, nullptr, ambiguous));
  EXPECT_FALSE(ambiguous);
}

}  // namespace
}  // namespace orbel::system
