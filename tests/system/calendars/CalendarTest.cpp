// The operations of the abstract Calendar: weeks, the clock, additions, leap months,
// two-digit years and the read-only protection, over a minimal concrete calendar and
// the Gregorian one.
#include <gtest/gtest.h>

#include <memory>

#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/Calendar.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system::globalization {
namespace {

using testing::ExpectArgumentError;
using testing::ExpectOutOfRange;

// The abstract calendar's own rules, with the Gregorian arithmetic underneath and
// nothing else overridden; it counts how often the months of a year are asked for.
class MinimalCalendar : public Calendar {
  ORBEL_MEMBERWISE_CLONEABLE(MinimalCalendar)

 public:
  using Calendar::GetDaysInMonth;
  using Calendar::GetDaysInYear;
  using Calendar::GetLeapMonth;
  using Calendar::GetMonthsInYear;
  using Calendar::IsLeapDay;
  using Calendar::IsLeapMonth;
  using Calendar::IsLeapYear;
  using Calendar::ToDateTime;

  // Equality is object identity here, and the constant hash agrees with it, since equal objects
  // must hash alike. The tests do not order minimal calendars.
  std::size_t toHash() const override { return 0; }
  int32_t opCmp(const Ref<Object>&) const override { return 0; }
  bool opEquals(const Ref<Object>& other) const override { return other.get() == this; }
  // Additions of months and years are left to the Gregorian calendar, while those of days, weeks
  // and clock units come from the base class under test.
  DateTime AddMonths(DateTime time, int32_t months) const override {
    return gregorian_.AddMonths(time, months);
  }
  DateTime AddYears(DateTime time, int32_t years) const override {
    return gregorian_.AddYears(time, years);
  }
  int32_t GetDayOfMonth(DateTime time) const override { return time.Day(); }
  DayOfWeek GetDayOfWeek(DateTime time) const override { return time.DayOfWeek(); }
  int32_t GetDayOfYear(DateTime time) const override { return gregorian_.GetDayOfYear(time); }
  int32_t GetDaysInMonth(int32_t year, int32_t month, int32_t era) const override {
    return gregorian_.GetDaysInMonth(year, month, era);
  }
  int32_t GetDaysInYear(int32_t year, int32_t era) const override {
    return gregorian_.GetDaysInYear(year, era);
  }
  // The single era is number 1, the same one Eras() lists.
  int32_t GetEra(DateTime) const override { return 1; }
  bool IsLeapYear(int32_t year, int32_t era) const override {
    return gregorian_.IsLeapYear(year, era);
  }
  // A month is a leap month only if it was chosen with SetLeapMonth and the year is a Gregorian
  // leap year. With 7 chosen, July 2024 is one and July 2023 is not. The value 0 means that none
  // is chosen.
  bool IsLeapMonth(int32_t year, int32_t month, int32_t) const override {
    return leapMonth_ != 0 && month == leapMonth_ && gregorian_.IsLeapYear(year);
  }
  bool IsLeapDay(int32_t year, int32_t month, int32_t day, int32_t era) const override {
    return gregorian_.IsLeapDay(year, month, day, era);
  }
  // The count shows whether, and how often, the base class asked for the number of months during a
  // search.
  int32_t GetMonthsInYear(int32_t, int32_t) const override {
    ++monthQueries_;
    return 12;
  }
  int32_t GetMonth(DateTime time) const override { return time.Month(); }
  int32_t GetYear(DateTime time) const override { return time.Year(); }
  int32_t DaysInYearBeforeMinSupportedYear() const override { return 366; }
  std::vector<int32_t> Eras() const override { return {1}; }
  DateTime ToDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                      int32_t second, int32_t millisecond, int32_t era) const override {
    return gregorian_.ToDateTime(year, month, day, hour, minute, second, millisecond, era);
  }

  void SetLeapMonth(int32_t month) { leapMonth_ = month; }
  int32_t MonthQueries() const { return monthQueries_; }

 private:
  GregorianCalendar gregorian_;
  int32_t leapMonth_ = 0;
  // Mutable because the query that counts is a const method.
  mutable int32_t monthQueries_ = 0;
};

// FirstDay puts 1 January in week 1, and the number rises on each first day of the week.
// FirstFourDayWeek needs at least four days of the first week to lie in the year, and
// FirstFullWeek needs all seven. Days before week 1 take the number of the last week of the year
// before. So Sunday 2017-01-01 under FirstFullWeek with Monday falls to 2016, whose first full
// week starts on 4 January: (366 - 4) / 7 + 1 = 52.
TEST(CalendarTest, WeekOfYearEdgeCases) {
  const GregorianCalendar calendar;
  // 0001-01-01 is a Monday, so the year before it, with 366 days, starts on a Saturday. Its first
  // full week from Sunday begins on day 2, and its last day falls in week (366 - 2) / 7 + 1 = 53.
  // For the four-day rule, weeks from Saturday leave five days of the first week in year 1, hence
  // week 1. Weeks from Tuesday leave only one, hence week 52 of the year before.
  const struct {
    DateTime day;
    CalendarWeekRule rule;
    DayOfWeek first;
    int32_t week;
  } cases[] = {
      // 2017-01-01 is a Sunday.
      {DateTime(2017, 1, 1), CalendarWeekRule::FirstDay, DayOfWeek::Sunday, 1},
      {DateTime(2017, 1, 8), CalendarWeekRule::FirstDay, DayOfWeek::Sunday, 2},
      {DateTime(2017, 1, 7), CalendarWeekRule::FirstDay, DayOfWeek::Sunday, 1},
      // 2015-01-01 is a Thursday: week 1 under the four-day rule.
      {DateTime(2015, 1, 1), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 1},
      // 2016-01-01 is a Friday: it takes the week of 2015-12-31 (53).
      {DateTime(2016, 1, 1), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 53},
      {DateTime(2015, 12, 31), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 53},
      // 2024-12-30 is a Monday: week 53 of 2024 here, week 1 of 2025 in ISO 8601.
      {DateTime(2024, 12, 30), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 53},
      {DateTime(2017, 1, 1), CalendarWeekRule::FirstFullWeek, DayOfWeek::Monday, 52},
      {DateTime(2017, 1, 2), CalendarWeekRule::FirstFullWeek, DayOfWeek::Monday, 1},
      // The first days of year 1 belong to the last week of the year before.
      {DateTime(1, 1, 1), CalendarWeekRule::FirstFullWeek, DayOfWeek::Sunday, 53},
      {DateTime(1, 1, 6), CalendarWeekRule::FirstFullWeek, DayOfWeek::Sunday, 53},
      {DateTime(1, 1, 7), CalendarWeekRule::FirstFullWeek, DayOfWeek::Sunday, 1},
      {DateTime(1, 1, 1), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 1},
      {DateTime(1, 1, 1), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Saturday, 1},
      {DateTime(1, 1, 1), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Tuesday, 52},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calendar.GetWeekOfYear(c.day, c.rule, c.first), c.week)
        << c.day.Year() << "-" << c.day.Month() << "-" << c.day.Day() << " rule "
        << static_cast<int>(c.rule) << " first " << static_cast<int>(c.first);
  }
}

TEST(CalendarTest, WeekOfYearArgumentErrors) {
  const GregorianCalendar calendar;
  // The date is an ordinary one, so only the other two arguments can be at fault. In the first
  // call both are wrong, and the name reported shows which check comes first.
  const DateTime day(2024, 3, 5);
  // The first day of the week is checked before the rule.
  ExpectOutOfRange(
      [&] { calendar.GetWeekOfYear(day, static_cast<CalendarWeekRule>(3), static_cast<DayOfWeek>(7)); },
      u"firstDayOfWeek");
  // The lower end of the range is checked as well as the upper one.
  ExpectOutOfRange(
      [&] { calendar.GetWeekOfYear(day, CalendarWeekRule::FirstDay, static_cast<DayOfWeek>(-1)); },
      u"firstDayOfWeek");
  // With a valid first day the rule check is reached, and the error names the rule.
  ExpectOutOfRange(
      [&] { calendar.GetWeekOfYear(day, static_cast<CalendarWeekRule>(3), DayOfWeek::Monday); },
      u"rule");
}

TEST(CalendarTest, TwoDigitYears) {
  GregorianCalendar calendar;
  // The maximum closes a window of one hundred years, here 1930 to 2029.
  calendar.TwoDigitYearMax(2029);
  // 29 is not above the last two digits of 2029 and stays in that century; 30 is above them and
  // drops to 1930. Years from 100 on are taken as full years and come back unchanged.
  const struct {
    int32_t year, expected;
  } cases[] = {{29, 2029}, {30, 1930}, {0, 2000}, {99, 1999}, {100, 100}, {2024, 2024}};
  for (const auto& c : cases) EXPECT_EQ(calendar.ToFourDigitYear(c.year), c.expected) << c.year;
  ExpectOutOfRange([&] { calendar.ToFourDigitYear(-1); }, u"year");
  ExpectOutOfRange([&] { calendar.ToFourDigitYear(10000); }, u"year");
  // The window starts 99 years below its maximum, so 98 would start it at -1.
  ExpectOutOfRange([&] { calendar.TwoDigitYearMax(98); }, u"value");

  // Never set on the abstract calendar: the rule's arithmetic on -1.
  const MinimalCalendar minimal;
  EXPECT_EQ(minimal.TwoDigitYearMax(), -1);
  // -1 / 100 is 0 and -1 % 100 is -1. As 29 is above -1, one century is taken off: (0 - 1) * 100 +
  // 29 = -71.
  EXPECT_EQ(minimal.ToFourDigitYear(29), -71);
  // A concrete calendar starts from the platform's setting (2049 by default).
  EXPECT_GE(GregorianCalendar().TwoDigitYearMax(), 2029);
}

TEST(CalendarTest, ReadOnlyCalendarsRefuseChanges) {
  auto calendar = std::make_shared<GregorianCalendar>();
  // ReadOnly leaves its argument writable and hands back a protected calendar beside it.
  const Ref<Calendar> readOnly = Calendar::ReadOnly(calendar);
  EXPECT_TRUE(readOnly->IsReadOnly());
  EXPECT_FALSE(calendar->IsReadOnly());
  // A calendar that is already read-only comes back as the same object; this compares pointers.
  EXPECT_EQ(Calendar::ReadOnly(readOnly), readOnly);
  EXPECT_THROW(readOnly->TwoDigitYearMax(2030), InvalidOperationException);
  // This setter belongs to the derived class, hence the cast. The protection has to cover such
  // setters as well as those of the base class.
  EXPECT_THROW(std::static_pointer_cast<GregorianCalendar>(readOnly)->CalendarType(
                   GregorianCalendarTypes::USEnglish),
               InvalidOperationException);
  // Reading the default on a read-only calendar is fine.
  EXPECT_GT(readOnly->TwoDigitYearMax(), 0);

  // Cloning is the way back to a writable calendar: the copy drops the protection but keeps the
  // class.
  const auto copy = std::static_pointer_cast<Calendar>(readOnly->Clone());
  EXPECT_FALSE(copy->IsReadOnly());
  // The setter returns the value now in force.
  EXPECT_EQ(copy->TwoDigitYearMax(2030), 2030);
  EXPECT_EQ(copy->TwoDigitYearMax(), 2030);
  // The copy has its own state, so changing it must not reach the read-only original.
  EXPECT_NE(readOnly->TwoDigitYearMax(), 2030);
  EXPECT_TRUE(dynamic_cast<GregorianCalendar*>(copy.get()) != nullptr);

  ExpectArgumentError<ArgumentNullException>([] { Calendar::ReadOnly(nullptr); }, u"calendar");
}

TEST(CalendarTest, ClockAccessors) {
  const MinimalCalendar calendar;
  // Each clock field has a different value, so an accessor that reads the wrong field cannot pass.
  const DateTime time(2024, 3, 5, 13, 45, 7, 250);
  EXPECT_EQ(calendar.GetHour(time), 13);
  EXPECT_EQ(calendar.GetMinute(time), 45);
  EXPECT_EQ(calendar.GetSecond(time), 7);
  EXPECT_EQ(calendar.GetMilliseconds(time), 250);
  // A microsecond below the next millisecond still reads 250.
  EXPECT_EQ(calendar.GetMilliseconds(time.AddTicks(999)), 250);
}

TEST(CalendarTest, AdditionsAndTheirRange) {
  const MinimalCalendar calendar;
  const DateTime time(2024, 3, 5, 14, 7, 9, 123);
  // A tick is a microsecond here, which makes a day 86,400,000,000 ticks. The differences are
  // taken from raw ticks, so they do not depend on the calendar's own arithmetic.
  const struct {
    DateTime result;
    int64_t ticks;
  } cases[] = {
      {calendar.AddDays(time, 1), 86'400'000'000},
      {calendar.AddDays(time, -1), -86'400'000'000},
      {calendar.AddHours(time, 2), 7'200'000'000},
      {calendar.AddMinutes(time, -3), -180'000'000},
      {calendar.AddSeconds(time, 4), 4'000'000},
      {calendar.AddMilliseconds(time, 5), 5'000},
      {calendar.AddWeeks(time, 2), 14 * 86'400'000'000},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result.Ticks() - time.Ticks(), c.ticks);
  EXPECT_EQ(calendar.AddWeeks(time, 2), calendar.AddDays(time, 14));
  // Additions do not carry the kind over: a UTC time comes back as Unspecified.
  EXPECT_EQ(calendar.AddDays(DateTime(2024, 3, 5, 0, 0, 0, 0, DateTimeKind::Utc), 1).Kind(),
            DateTimeKind::Unspecified);

  const DateTime max = calendar.MaxSupportedDateTime();
  EXPECT_EQ(max.Ticks(), DateTime::kMaxTicks);
  // Two kinds of failure are told apart. When the offset is acceptable but the result leaves the
  // supported range, the error is an ArgumentException for "value". When the offset itself is
  // larger than any date could take, it is an out-of-range error for "milliseconds".
  ExpectArgumentError<ArgumentException>([&] { calendar.AddDays(max, 1); }, u"value");
  // A default DateTime is the first instant, so one millisecond less is already out of range.
  ExpectArgumentError<ArgumentException>([&] { calendar.AddMilliseconds(DateTime(), -1); }, u"value");
  // Beyond the milliseconds any DateTime can take.
  ExpectOutOfRange([&] { calendar.AddDays(time, 4'000'000); }, u"milliseconds");
  // This comes to 15,032,385,529 days, more than an int32_t holds, and must still end in the same
  // error.
  ExpectOutOfRange([&] { calendar.AddWeeks(time, INT32_MAX); }, u"milliseconds");
}

TEST(CalendarTest, LeapMonthSearch) {
  MinimalCalendar calendar;
  // A year that is not a leap year has no leap month, and its months are not asked for.
  EXPECT_EQ(calendar.GetLeapMonth(2023), 0);
  // The leap year test comes first and ends the search.
  EXPECT_EQ(calendar.MonthQueries(), 0);
  EXPECT_EQ(calendar.GetLeapMonth(2024), 0);
  // The number of months is asked for once for the whole search, not once for each month tried.
  EXPECT_EQ(calendar.MonthQueries(), 1);
  calendar.SetLeapMonth(7);
  // The search returns the month for which IsLeapMonth is true, now 7.
  EXPECT_EQ(calendar.GetLeapMonth(2024, 1), 7);
  EXPECT_EQ(calendar.GetLeapMonth(2023, 1), 0);
  // The era-less forms use the current era.
  EXPECT_TRUE(calendar.IsLeapMonth(2024, 7));
  // The overrides that take an era hide the shorter base overloads, so these calls compile only
  // because of the using-declarations in MinimalCalendar.
  EXPECT_EQ(calendar.GetDaysInYear(2024), 366);
  EXPECT_EQ(calendar.GetDaysInMonth(2023, 2), 28);
  EXPECT_TRUE(calendar.IsLeapDay(2024, 2, 29));
  EXPECT_EQ(calendar.ToDateTime(2024, 3, 5, 1, 2, 3, 4), DateTime(2024, 3, 5, 1, 2, 3, 4));
  // From here on the values are the base class's defaults, which MinimalCalendar does not
  // override.
  EXPECT_EQ(calendar.ID(), -1);
  EXPECT_EQ(calendar.BaseCalendarID(), -1);
  EXPECT_EQ(calendar.AlgorithmType(), CalendarAlgorithmType::Unknown);
  // Tick 0 is the start of 0001-01-01.
  EXPECT_EQ(calendar.MinSupportedDateTime().Ticks(), 0);
}

TEST(GregorianCalendarTest, VariantsAndArgumentChecks) {
  // The identifiers form two runs, 1 to 2 and 9 to 12. The refused numbers below lie just outside
  // them: 0 and 3, then 8 and 13.
  const struct {
    GregorianCalendarTypes type;
    int32_t id;
  } variants[] = {{GregorianCalendarTypes::Localized, 1},
                  {GregorianCalendarTypes::USEnglish, 2},
                  {GregorianCalendarTypes::MiddleEastFrench, 9},
                  {GregorianCalendarTypes::Arabic, 10},
                  {GregorianCalendarTypes::TransliteratedEnglish, 11},
                  {GregorianCalendarTypes::TransliteratedFrench, 12}};
  for (const auto& v : variants) {
    const GregorianCalendar calendar(v.type);
    EXPECT_EQ(calendar.ID(), v.id);
    EXPECT_EQ(calendar.CalendarType(), v.type);
  }
  for (int32_t bad : {0, 3, 8, 13}) {
    ExpectOutOfRange([&] { GregorianCalendar(static_cast<GregorianCalendarTypes>(bad)); }, u"type");
  }
  GregorianCalendar calendar;
  EXPECT_EQ(calendar.Eras(), std::vector<int32_t>{GregorianCalendar::ADEra});
  EXPECT_EQ(calendar.GetEra(DateTime(2024, 1, 1)), 1);
  EXPECT_EQ(calendar.AlgorithmType(), CalendarAlgorithmType::SolarCalendar);
  // The last millisecond of a leap day, with the era given as 1, has to pass all checks.
  EXPECT_EQ(calendar.ToDateTime(2024, 2, 29, 23, 59, 59, 999, 1),
            DateTime(2024, 2, 29, 23, 59, 59, 999));
  // Each call below has one bad argument, and the error must name that one. Era 2 does not exist,
  // while the era 0 used in the next calls stands for the current era.
  ExpectOutOfRange([&] { calendar.ToDateTime(2024, 1, 1, 0, 0, 0, 0, 2); }, u"era");
  // Day 29 fails only because 2023 is not a leap year.
  ExpectOutOfRange([&] { calendar.ToDateTime(2023, 2, 29, 0, 0, 0, 0, 0); }, u"day");
  ExpectOutOfRange([&] { calendar.ToDateTime(10000, 1, 1, 0, 0, 0, 0, 0); }, u"year");
  ExpectOutOfRange([&] { calendar.GetDaysInMonth(2024, 13); }, u"month");
  ExpectOutOfRange([&] { calendar.IsLeapDay(2024, 2, 30); }, u"day");
  // The setter reports "value" where the constructor reports "type".
  ExpectOutOfRange([&] { calendar.CalendarType(static_cast<GregorianCalendarTypes>(4)); }, u"value");
  // A leap year here has a leap day but no leap month.
  EXPECT_EQ(calendar.GetLeapMonth(2024), 0);
  EXPECT_EQ(calendar.GetMonthsInYear(2024), 12);
  // The year before year 1 counts as a leap year, which the week numbers at the start of year 1
  // are based on.
  EXPECT_EQ(calendar.DaysInYearBeforeMinSupportedYear(), 366);

  // Identity: the same class and identifier.
  const Ref<Object> a = std::make_shared<GregorianCalendar>();
  const Ref<Object> b = std::make_shared<GregorianCalendar>();
  const Ref<Object> us = std::make_shared<GregorianCalendar>(GregorianCalendarTypes::USEnglish);
  // Two separate objects are equal, so equality does not rest on identity; equal calendars must
  // then also hash alike.
  EXPECT_TRUE(a->opEquals(b));
  EXPECT_FALSE(a->opEquals(us));
  EXPECT_EQ(a->toHash(), b->toHash());
  // The default calendar sorts before the USEnglish one, whose identifier is 2.
  EXPECT_EQ(a->opCmp(us), -1);
  EXPECT_EQ(a->toString(), "system.globalization.GregorianCalendar");
}

TEST(GregorianCalendarTest, MonthAndYearAdditions) {
  const GregorianCalendar calendar;
  // A day the target month lacks becomes that month's last day: 31 January plus one month is 28
  // February. The time of day is kept, as the row with -13 months shows. The largest step, from
  // 0001-01 to 9999-12, is 9998 * 12 + 11 = 119,987 months.
  const struct {
    DateTime result, expected;
  } cases[] = {
      {calendar.AddMonths(DateTime(2001, 1, 31), 1), DateTime(2001, 2, 28)},
      {calendar.AddMonths(DateTime(2001, 1, 15), -1), DateTime(2000, 12, 15)},
      {calendar.AddMonths(DateTime(2000, 3, 31, 12, 0, 0, 0), -13), DateTime(1999, 2, 28, 12, 0, 0, 0)},
      {calendar.AddMonths(DateTime(1, 1, 1), 119'987), DateTime(9999, 12, 1)},
      {calendar.AddYears(DateTime(2024, 2, 29), 1), DateTime(2025, 2, 28)},
      {calendar.AddYears(DateTime(2024, 2, 29), 4), DateTime(2028, 2, 29)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.expected.Year();
  // Ten thousand years are 120,000 months, so no date can take this offset.
  ExpectOutOfRange([&] { calendar.AddMonths(DateTime(2024, 1, 1), 120'001); }, u"months");
  // A small offset fails too when the result would pass the end of 9999.
  ExpectOutOfRange([&] { calendar.AddMonths(DateTime(9999, 12, 1), 1); }, u"months");
  ExpectOutOfRange([&] { calendar.AddYears(DateTime(1, 6, 1), -1); }, u"years");
  // Adding this to 2024 does not fit in an int32_t; the call must report it and not wrap to some
  // other year.
  ExpectOutOfRange([&] { calendar.AddYears(DateTime(2024, 6, 1), INT32_MAX); }, u"years");
}

}  // namespace
}  // namespace orbel::system::globalization
