// Week numbers of every day from 1900 to 2100: the three week rules of Calendar
// against a day-by-day simulation of their definitions, ISOWeek against ISO 8601 as
// Python's datetime computes it, and the days where the four-day rule and ISO 8601
// part ways.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "orbel/system/DateTime.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "orbel/system/globalization/ISOWeek.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system::globalization {
namespace {

constexpr int64_t kTicksPerDay = 86'400'000'000;

int64_t DayNumber(int32_t year, int32_t month, int32_t day) {
  return DateTime(year, month, day).Ticks() / kTicksPerDay;
}

DateTime Day(int64_t number) { return DateTime(number * kTicksPerDay); }

// Walks the days forward keeping the week number as the rules define it: week 1 of
// a year begins on January 1st when the days before the first firstDay number at
// least minimumDays (or none), else on that firstDay, and the days before it stay
// in the last week of the previous year. Every firstDay starts a new week.
class WeekSimulation {
 public:
  WeekSimulation(int32_t firstDay, int32_t minimumDays)
      : firstDay_(firstDay), minimumDays_(minimumDays) {}

  // Called for consecutive days; returns the week of this one.
  int32_t Next(DateTime day) {
    const int32_t weekday = static_cast<int32_t>(day.DayOfWeek());
    if (day.Month() == 1 && day.Day() == 1) {
      const int32_t before = (firstDay_ - weekday + 7) % 7;
      if (before == 0 || before >= minimumDays_) {
        week_ = 1;
        waitingForWeekOne_ = false;
      } else {
        waitingForWeekOne_ = true;  // week_ goes on from December
      }
    } else if (weekday == firstDay_) {
      week_ = waitingForWeekOne_ ? 1 : week_ + 1;
      waitingForWeekOne_ = false;
    }
    return week_;
  }

 private:
  int32_t firstDay_;
  int32_t minimumDays_;
  int32_t week_ = 0;
  bool waitingForWeekOne_ = false;
};

TEST(WeekNumberTest, EveryRuleAndFirstDayAgreesWithTheSimulation) {
  const GregorianCalendar calendar;
  const struct {
    CalendarWeekRule rule;
    int32_t minimumDays;
  } rules[] = {{CalendarWeekRule::FirstDay, 1},
               {CalendarWeekRule::FirstFullWeek, 7},
               {CalendarWeekRule::FirstFourDayWeek, 4}};
  // The simulation starts in 1890 so that it has settled by 1900.
  const int64_t start = DayNumber(1890, 1, 1);
  const int64_t first = DayNumber(1900, 1, 1);
  const int64_t last = DayNumber(2100, 12, 31);
  for (const auto& r : rules) {
    for (int32_t firstDay = 0; firstDay < 7; ++firstDay) {
      WeekSimulation simulation(firstDay, r.minimumDays);
      int64_t mismatches = 0;
      for (int64_t n = start; n <= last; ++n) {
        const DateTime day = Day(n);
        const int32_t expected = simulation.Next(day);
        if (n < first) continue;
        const int32_t week =
            calendar.GetWeekOfYear(day, r.rule, static_cast<DayOfWeek>(firstDay));
        if (week != expected && mismatches++ == 0) {
          ADD_FAILURE() << "rule " << static_cast<int>(r.rule) << " first day " << firstDay << " "
                        << day.Year() << "-" << day.Month() << "-" << day.Day() << ": " << week
                        << ", expected " << expected;
        }
      }
      EXPECT_EQ(mismatches, 0) << "rule " << static_cast<int>(r.rule) << " first day " << firstDay;
    }
  }
}

// ISO 8601 from Python 3.11's datetime:
//   [date(y, 12, 28).isocalendar()[1] for y in range(1899, 2102)]
// and date.fromisocalendar(1899, 1, 1) == 1899-01-02.
constexpr int32_t kFirstIsoYear = 1899;
constexpr std::array<int32_t, 203> kIsoWeeksPerYear = {
    52, 52, 52, 52, 53, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53,
    52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53,
    52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 53,
    52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52,
    53, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52,
    53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52,
    52, 53, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 53, 52, 52, 52, 52,
    52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52,
    52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 52, 53, 52, 52, 52, 52, 53, 52, 52, 52,
    52, 52, 53, 52, 52};

struct IsoDate {
  int32_t year, week, weekday;  // weekday 1 Monday .. 7 Sunday
};

// The ISO date of every day from the first Monday of ISO 1899 on, from the table.
class IsoTable {
 public:
  IsoTable() : firstMonday_(DayNumber(1899, 1, 2)) {}
  IsoDate Of(int64_t day) const {
    int64_t start = firstMonday_;
    for (size_t i = 0; i < kIsoWeeksPerYear.size(); ++i) {
      const int64_t next = start + 7 * kIsoWeeksPerYear[i];
      if (day < next) {
        return {kFirstIsoYear + static_cast<int32_t>(i), static_cast<int32_t>((day - start) / 7) + 1,
                static_cast<int32_t>((day - start) % 7) + 1};
      }
      start = next;
    }
    return {0, 0, 0};
  }

 private:
  int64_t firstMonday_;
};

TEST(WeekNumberTest, IsoWeekEqualsIso8601EveryDay) {
  const IsoTable iso;
  int64_t mismatches = 0;
  for (int64_t n = DayNumber(1900, 1, 1); n <= DayNumber(2100, 12, 31); ++n) {
    const DateTime day = Day(n);
    const IsoDate expected = iso.Of(n);
    const int32_t week = ISOWeek::GetWeekOfYear(day);
    const int32_t year = ISOWeek::GetYear(day);
    const DayOfWeek weekday = static_cast<DayOfWeek>(expected.weekday % 7);
    const bool agrees = week == expected.week && year == expected.year &&
                        ISOWeek::ToDateTime(expected.year, expected.week, weekday) == day;
    if (!agrees && mismatches++ == 0) {
      ADD_FAILURE() << day.Year() << "-" << day.Month() << "-" << day.Day() << ": " << year << "-W"
                    << week << ", expected " << expected.year << "-W" << expected.week;
    }
  }
  EXPECT_EQ(mismatches, 0);
  for (size_t i = 1; i + 1 < kIsoWeeksPerYear.size(); ++i) {
    EXPECT_EQ(ISOWeek::GetWeeksInYear(kFirstIsoYear + static_cast<int32_t>(i)), kIsoWeeksPerYear[i]);
  }
}

// The four-day rule with Monday keeps 29-31 December in the old year where ISO 8601
// counts them in week 1 of the next; on every other day the two agree (early
// January days in week 52 or 53 included).
TEST(WeekNumberTest, FourDayRuleDiffersFromIsoOnlyOnLateDecember) {
  const GregorianCalendar calendar;
  int64_t lateDecemberDays = 0;
  int64_t unexpected = 0;
  for (int64_t n = DayNumber(1900, 1, 1); n <= DayNumber(2100, 12, 31); ++n) {
    const DateTime day = Day(n);
    const int32_t rule =
        calendar.GetWeekOfYear(day, CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday);
    const int32_t iso = ISOWeek::GetWeekOfYear(day);
    const bool isoNextYear = ISOWeek::GetYear(day) > day.Year();
    if (isoNextYear) {
      ++lateDecemberDays;
      EXPECT_EQ(day.Month(), 12);
      EXPECT_GE(day.Day(), 29);
      EXPECT_EQ(iso, 1);
      // The rule goes on counting the old year's weeks.
      EXPECT_EQ(rule, calendar.GetWeekOfYear(day.AddDays(-7), CalendarWeekRule::FirstFourDayWeek,
                                             DayOfWeek::Monday) + 1);
    } else if (rule != iso) {
      if (unexpected++ == 0) {
        ADD_FAILURE() << day.Year() << "-" << day.Month() << "-" << day.Day() << ": rule " << rule
                      << ", ISO " << iso;
      }
    }
  }
  EXPECT_EQ(unexpected, 0);
  // 1900-2100 has 174 such days (Python: days with isocalendar()[0] > year).
  EXPECT_EQ(lateDecemberDays, 174);
  RecordProperty("lateDecemberDays", static_cast<int>(lateDecemberDays));
}

TEST(WeekNumberTest, IsoWeekArgumentErrors) {
  using testing::ExpectOutOfRange;
  ExpectOutOfRange([] { ISOWeek::GetWeeksInYear(0); }, u"year");
  ExpectOutOfRange([] { ISOWeek::GetWeeksInYear(10000); }, u"year");
  ExpectOutOfRange([] { ISOWeek::ToDateTime(0, 1, DayOfWeek::Monday); }, u"year");
  ExpectOutOfRange([] { ISOWeek::ToDateTime(2024, 0, DayOfWeek::Monday); }, u"week");
  ExpectOutOfRange([] { ISOWeek::ToDateTime(2024, 53, DayOfWeek::Monday); }, u"week");
  ExpectOutOfRange([] { ISOWeek::ToDateTime(2024, 1, static_cast<DayOfWeek>(7)); }, u"dayOfWeek");
  // 9999-W52-6 would be 10000-01-01.
  EXPECT_EQ(ISOWeek::ToDateTime(9999, 52, DayOfWeek::Friday), DateTime(9999, 12, 31));
  ExpectOutOfRange([] { ISOWeek::ToDateTime(9999, 52, DayOfWeek::Saturday); }, u"week");
  EXPECT_EQ(ISOWeek::ToDateTime(1, 1, DayOfWeek::Monday), DateTime(1, 1, 1));
  EXPECT_EQ(ISOWeek::GetYear(DateTime(9999, 12, 31)), 9999);
}

}  // namespace
}  // namespace orbel::system::globalization
