// POSIX TZ strings as TZif footers have them, and the days their rules fall on.
#include "platform/PosixTimeZone.h"

#include <gtest/gtest.h>

#include <string>

namespace orbel::tests {
namespace {

using platform::tzif::ParsePosixTimeZone;
using platform::tzif::PosixDate;
using platform::tzif::ResolvePosixDate;
using Form = PosixDate::Form;

// Checks the two steps that turn a POSIX TZ string into calendar days: parsing the string into
// offsets and two rule dates, then resolving a rule date for a given year. The parser answers with
// an optional, empty for a malformed string, so the tests check it before reading fields. Offsets
// in the text count hours west of UTC, while parsed ones are seconds east, hence the changed signs
// in the tables. Each test walks a table of cases and names the failing one in its message.
TEST(PosixTimeZoneTest, Parses) {
  // Dates list form, month, week, day and time of day in seconds. "CET-1CEST" gives 3600 and, with
  // no daylight offset written, one hour more, 7200. A rule without a time means 02:00, or 7200;
  // "/26" is 26 * 3600 = 93600, on the following day, and "/-1" is -3600, on the day before.
  const struct {
    const char* text;
    int32_t standard;
    bool daylight;
    int32_t daylightOffset;
    PosixDate start, end;
  } cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", 3600, true, 7200,
       {Form::kMonthWeekDay, 3, 5, 0, 7200}, {Form::kMonthWeekDay, 10, 5, 0, 10800}},
      {"EST5EDT,M3.2.0,M11.1.0", -18000, true, -14400,
       {Form::kMonthWeekDay, 3, 2, 0, 7200}, {Form::kMonthWeekDay, 11, 1, 0, 7200}},
      // Quoted names, rule times of the extended range, negative ones.
      {"IST-2IDT,M3.4.4/26,M10.5.0", 7200, true, 10800,
       {Form::kMonthWeekDay, 3, 4, 4, 93600}, {Form::kMonthWeekDay, 10, 5, 0, 7200}},
      {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", -7200, true, -3600,
       {Form::kMonthWeekDay, 3, 5, 0, -3600}, {Form::kMonthWeekDay, 10, 5, 0, 0}},
      {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", 45900, true, 49500,
       {Form::kMonthWeekDay, 9, 5, 0, 9900}, {Form::kMonthWeekDay, 4, 1, 0, 13500}},
      // Daylight time all year, with Julian days.
      {"XXX3YYY,0/0,J365/25", -10800, true, -7200, {Form::kZeroBased, 0, 0, 0, 0},
       {Form::kJulian, 0, 0, 365, 90000}},
      // Without rules: the US rules.
      {"EST5EDT", -18000, true, -14400, {Form::kMonthWeekDay, 3, 2, 0, 7200},
       {Form::kMonthWeekDay, 11, 1, 0, 7200}},
      {"<+0545>-5:45", 20700, false, 0, {}, {}},
      {"HST10", -36000, false, 0, {}, {}},
      {"<-00>0", 0, false, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<platform::tzif::PosixTimeZone> zone = ParsePosixTimeZone(c.text);
    // Stops here on a refused string, as the lines below dereference the optional.
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->standardOffset, c.standard);
    EXPECT_EQ(zone->hasDaylight, c.daylight);
    // Rows without daylight time hold placeholders from here on, so they are not compared.
    if (!c.daylight) continue;
    EXPECT_EQ(zone->daylightOffset, c.daylightOffset);
    for (const auto& [got, expected] : {std::pair{zone->start, c.start}, std::pair{zone->end, c.end}}) {
      EXPECT_EQ(got.form, expected.form);
      EXPECT_EQ(got.time, expected.time);
      // Month and week mean something only in the M form; the Julian and zero-based forms carry a
      // day number alone.
      if (got.form == Form::kMonthWeekDay) {
        EXPECT_EQ(got.month, expected.month);
        EXPECT_EQ(got.week, expected.week);
      }
      // A weekday from 0 (Sunday) in the M form, a day of the year in the others.
      EXPECT_EQ(got.day, expected.day);
    }
  }
}

// Several cases sit one step past a limit: month 0 or 13, week 0 or 6, weekday 7, hour 168 of a
// rule time, J0, zero-based day 366. Others have a name that is too short or not closed, a missing
// offset, only one rule, or text left over after the end, even a single space.
TEST(PosixTimeZoneTest, RefusesMalformedStrings) {
  for (const char* text :
       {"", "AB", "CET", "CET-", "CET-25", "CET-1:60", "<AB>-1", "<CET-1", "CET-1CEST,M3.5.0",
        "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,M0.5.0,M10.5.0", "CET-1CEST,M3.6.0,M10.5.0",
        "CET-1CEST,M3.0.0,M10.5.0", "CET-1CEST,M3.5.7,M10.5.0", "CET-1CEST,M3.5.0,M10.5.0/168",
        "CET-1CEST,J0,J365", "CET-1CEST,366,J365", "CET-1CEST,M3.5.0,M10.5.0 ", "CET-1CEST,,",
        "1CET", "CET-1CEST,M3.5.0,M10.5.0,M11.1.0"}) {
    EXPECT_FALSE(ParsePosixTimeZone(text)) << text;
  }
}

TEST(PosixTimeZoneTest, ResolvesDates) {
  // Week 5 means the last such weekday of the month. For M3.2.0 in 2024, 1 March is a Friday, so
  // the first Sunday is the 3rd and the second the 10th. J60 skips 29 February: 31 + 28 = 59 days
  // precede 1 March in any year.
  const struct {
    PosixDate date;
    int year, month, day;
  } cases[] = {
      {{Form::kMonthWeekDay, 3, 5, 0, 0}, 2024, 3, 31},   // last Sunday
      {{Form::kMonthWeekDay, 3, 5, 0, 0}, 2025, 3, 30},
      {{Form::kMonthWeekDay, 3, 2, 0, 0}, 2024, 3, 10},   // second Sunday
      {{Form::kMonthWeekDay, 2, 5, 4, 0}, 2024, 2, 29},   // last Thursday of a leap February
      {{Form::kMonthWeekDay, 9, 1, 6, 0}, 2024, 9, 7},    // first Saturday
      {{Form::kJulian, 0, 0, 60, 0}, 2024, 3, 1},         // J60: 1 March, leap or not
      {{Form::kJulian, 0, 0, 60, 0}, 2023, 3, 1},
      {{Form::kJulian, 0, 0, 365, 0}, 2024, 12, 31},
      {{Form::kZeroBased, 0, 0, 59, 0}, 2024, 2, 29},     // counts 29 February
      {{Form::kZeroBased, 0, 0, 59, 0}, 2023, 3, 1},
      {{Form::kZeroBased, 0, 0, 365, 0}, 2023, 12, 31},   // no day 366: the last
  };
  for (const auto& c : cases) {
    // Zero is no month or day in the table, so a result left unwritten fails the checks.
    int month = 0;
    int day = 0;
    ResolvePosixDate(c.date, c.year, month, day);
    EXPECT_EQ(month, c.month) << c.year << " " << c.date.day;
    EXPECT_EQ(day, c.day) << c.year << " " << c.date.day;
  }
}

}  // namespace
}  // namespace orbel::tests
