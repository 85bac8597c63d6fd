// The calendars that renumber the Gregorian years: Japanese eras (from the system's
// list, a list loaded from a .reg file, and the parser of that list), Taiwan, Korean
// and Thai Buddhist years.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "internals/datetime/JapaneseEras.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/JapaneseCalendar.h"
#include "orbel/system/globalization/KoreanCalendar.h"
#include "orbel/system/globalization/TaiwanCalendar.h"
#include "orbel/system/globalization/ThaiBuddhistCalendar.h"
#include "platform/testing/RegistryTesting.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system::globalization {
namespace {

using testing::ExpectOutOfRange;

TEST(JapaneseCalendarTest, YearsOfTheModernEras) {
  const JapaneseCalendar calendar;
  EXPECT_EQ(calendar.ID(), 3);
  // The rows pair the last day of an era with the first day of the next. A year is the Gregorian
  // year less the era's first year, plus 1: 1989 - 1926 + 1 = 64. The new era starts again at 1
  // within the same Gregorian year.
  const struct {
    DateTime day;
    int32_t era, year;
  } cases[] = {
      {DateTime(1912, 7, 29), 1, 45}, {DateTime(1912, 7, 30), 2, 1},
      {DateTime(1926, 12, 24), 2, 15}, {DateTime(1926, 12, 25), 3, 1},
      {DateTime(1989, 1, 7), 3, 64},  {DateTime(1989, 1, 8), 4, 1},
      {DateTime(2019, 4, 30), 4, 31}, {DateTime(2019, 5, 1), 5, 1},
      {DateTime(2024, 3, 5), 5, 6},   {DateTime(9999, 12, 31), 5, 7981},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calendar.GetEra(c.day), c.era) << c.day.Year();
    EXPECT_EQ(calendar.GetYear(c.day), c.year) << c.day.Year();
    // The way back needs the era, since 2019 is both year 31 of era 4 and year 1 of era 5.
    EXPECT_EQ(calendar.ToDateTime(c.year, c.day.Month(), c.day.Day(), 0, 0, 0, 0, c.era), c.day);
    EXPECT_EQ(calendar.GetMonth(c.day), c.day.Month());
    EXPECT_EQ(calendar.GetDayOfMonth(c.day), c.day.Day());
  }
  // The newest era comes first, though numbers count up from the oldest.
  EXPECT_EQ(calendar.Eras(), (std::vector<int32_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(calendar.MinSupportedDateTime().Year(), 1868);
  // Era 0 is the current era.
  EXPECT_EQ(calendar.ToDateTime(6, 3, 5, 14, 7, 9, 123), DateTime(2024, 3, 5, 14, 7, 9, 123));
  // Era years are years: no century to add.
  EXPECT_EQ(calendar.TwoDigitYearMax(), 99);
  EXPECT_EQ(calendar.ToFourDigitYear(31), 31);
  // The length is that of the whole Gregorian year, although era 5 began only in May 2019.
  EXPECT_EQ(calendar.GetDaysInYear(1, 5), 365);  // 2019
  EXPECT_TRUE(calendar.IsLeapYear(2, 5));        // 2020
}

TEST(JapaneseCalendarTest, DatesOutsideTheirEraAreRefused) {
  const JapaneseCalendar calendar;
  // Heisei 31 ends on 30 April; Reiwa 1 begins on 1 May.
  ExpectOutOfRange([&] { calendar.ToDateTime(31, 5, 1, 0, 0, 0, 0, 4); }, u"day");
  // Year 1 is valid for era 5, so the day is named as the fault. A date is refused, not moved into
  // the neighbouring era.
  ExpectOutOfRange([&] { calendar.ToDateTime(1, 4, 30, 0, 0, 0, 0, 5); }, u"day");
  // Era 4 ends with year 31, so here the year itself is at fault.
  ExpectOutOfRange([&] { calendar.ToDateTime(32, 1, 1, 0, 0, 0, 0, 4); }, u"year");
  ExpectOutOfRange([&] { calendar.ToDateTime(1, 1, 1, 0, 0, 0, 0, 6); }, u"era");
  ExpectOutOfRange([&] { calendar.GetYear(DateTime(1868, 1, 1).AddDays(-1)); }, u"time");
  // The highest year is 7981, which era 5 reaches in 9999.
  ExpectOutOfRange([&] { calendar.ToFourDigitYear(8000); }, u"year");
}

// A sixth era, from a .reg file that stands in for the system's list (written to
// the registry itself on Windows).
TEST(JapaneseCalendarTest, ErasComeFromTheSystemList) {
  // Declared ahead of the calendar so that the list is in place first; locals are destroyed in
  // reverse order, so it also outlasts the calendar.
  const platform::testing::ScopedRegistry registry(std::string(ORBEL_TEST_DATA_DIR) +
                                                   "/registry/japanese-eras.reg");
  const JapaneseCalendar calendar;
  EXPECT_EQ(calendar.Eras(), (std::vector<int32_t>{6, 5, 4, 3, 2, 1}));
  // The sixth era begins on 1 January 2032, which also ends era 5 the day before.
  EXPECT_EQ(calendar.GetEra(DateTime(2031, 12, 31)), 5);
  EXPECT_EQ(calendar.GetEra(DateTime(2032, 1, 1)), 6);
  EXPECT_EQ(calendar.GetYear(DateTime(2033, 6, 1)), 2);
  // Without an era the newest one applies, so year 1 now means 2032 and no longer 2019.
  EXPECT_EQ(calendar.ToDateTime(1, 1, 1, 0, 0, 0, 0), DateTime(2032, 1, 1));
  EXPECT_EQ(calendar.EraSpans().front().englishName, u"Testera");
  EXPECT_EQ(calendar.EraSpans().front().name, u"試験");
  // The file's Meiji starts on 1 January 1868.
  EXPECT_EQ(calendar.MinSupportedDateTime(), DateTime(1868, 1, 1));
}

TEST(JapaneseCalendarTest, MalformedEraValuesAreLeftOut) {
  // Each pair holds a start date and up to four names joined by underscores: name, short name,
  // English name and English short name. The entries are not in date order, so the parser has to
  // sort them. A bad entry is dropped on its own and does not spoil the rest.
  const std::vector<std::pair<std::u16string, std::u16string>> values = {
      {u"1989 01 08", u"平成_平_Heisei_H"},
      {u"2019 05 01", u"令和_令_Reiwa_R"},
      {u"2019 02 30", u"悪_悪_Bad_B"},   // no such day
      {u"2019-06-01", u"悪_悪_Bad_B"},   // not "yyyy mm dd"
      {u"20x9 06 01", u"悪_悪_Bad_B"},
      {u"2020 06 01", u""},              // no name
      {u"2019 05 01", u"重_重_Twice_T"},  // the same day again
      {u"1926 12 25", u"昭和"},           // names missing: kept, with what it has
  };
  const auto eras = internals::datetime::ParseJapaneseEras(values);
  // An assertion that stops the test, because the lines below index into the list.
  ASSERT_EQ(eras.size(), 3u);
  // Of two entries for the same day the first one wins, so this is not "Twice".
  EXPECT_EQ(eras[0].englishName, u"Reiwa");
  // Numbers are given after the bad entries are gone, so the newest of three eras is 3.
  EXPECT_EQ(eras[0].era, 3);
  EXPECT_EQ(eras[0].firstYear, 1);
  EXPECT_EQ(eras[0].lastYear, 9999 - 2019 + 1);
  EXPECT_EQ(eras[1].englishAbbreviatedName, u"H");
  // An era runs into the year in which the next begins: 2019 - 1989 + 1 = 31.
  EXPECT_EQ(eras[1].lastYear, 31);
  EXPECT_EQ(eras[2].name, u"昭和");
  EXPECT_EQ(eras[2].englishName, u"");
  EXPECT_EQ(eras[2].lastYear, 64);
  // A list with nothing usable gives an empty result, not an error.
  EXPECT_TRUE(internals::datetime::ParseJapaneseEras({{u"bad", u"x"}}).empty());
}

TEST(YearOffsetCalendarTest, YearsAndRanges) {
  const TaiwanCalendar taiwan;
  const KoreanCalendar korean;
  const ThaiBuddhistCalendar thai;
  const DateTime day(2024, 3, 5, 14, 7, 9, 123);
  // Each calendar adds a fixed offset to the Gregorian year: -1911, 2333 and 543, so 2024 becomes
  // 113, 4357 and 2567. The highest years are 9999 with the same offsets. The Korean and Thai
  // two-digit maximums are 2049 shifted likewise, while Taiwan keeps 99.
  const struct {
    const system::detail::EraCalendar* calendar;
    int32_t id, year, minYear, maxYear, twoDigitYearMax;
  } cases[] = {
      {&taiwan, 4, 113, 1, 8088, 99},
      {&korean, 5, 4357, 2334, 12332, 4382},
      {&thai, 7, 2567, 544, 10542, 2592},
  };
  for (const auto& c : cases) {
    // The reference to the common base lets one loop drive three unrelated classes.
    const system::detail::EraCalendar& calendar = *c.calendar;
    SCOPED_TRACE(c.id);
    EXPECT_EQ(calendar.ID(), c.id);
    EXPECT_EQ(calendar.GetYear(day), c.year);
    EXPECT_EQ(calendar.GetEra(day), 1);
    EXPECT_EQ(calendar.Eras(), std::vector<int32_t>{1});
    EXPECT_EQ(calendar.ToDateTime(c.year, 3, 5, 14, 7, 9, 123), day);
    EXPECT_EQ(calendar.ToDateTime(c.maxYear, 12, 31, 0, 0, 0, 0), DateTime(9999, 12, 31));
    // One year past either end is refused under the calendar's own numbering.
    ExpectOutOfRange([&] { calendar.ToDateTime(c.maxYear + 1, 1, 1, 0, 0, 0, 0); }, u"year");
    ExpectOutOfRange([&] { calendar.ToDateTime(c.minYear - 1, 1, 1, 0, 0, 0, 0); }, u"year");
    ExpectOutOfRange([&] { calendar.GetDaysInMonth(c.year, 2, 2); }, u"era");
    // Leap years are judged after converting back to 2024; none of 113, 4357 and 2567 divides by
    // 4.
    EXPECT_EQ(calendar.GetDaysInMonth(c.year, 2), 29);
    EXPECT_TRUE(calendar.IsLeapYear(c.year));
    EXPECT_EQ(calendar.TwoDigitYearMax(), c.twoDigitYearMax);
    // The week of the year follows the Gregorian year.
    EXPECT_EQ(calendar.GetWeekOfYear(day, CalendarWeekRule::FirstDay, DayOfWeek::Sunday), 10);
  }
  EXPECT_EQ(taiwan.MinSupportedDateTime(), DateTime(1912, 1, 1));
  ExpectOutOfRange([&] { taiwan.GetYear(DateTime(1911, 12, 31)); }, u"time");
  EXPECT_EQ(taiwan.ToFourDigitYear(13), 13);
  // With a maximum of 4382, 29 stays in the century of 4300, while 83 is above 82 and falls to
  // 4283.
  EXPECT_EQ(korean.ToFourDigitYear(29), 4329);
  EXPECT_EQ(korean.ToFourDigitYear(83), 4283);
  EXPECT_EQ(thai.ToFourDigitYear(67), 2567);
  // The Korean calendar covers every date from year 1, whereas Taiwan's starts in 1912.
  EXPECT_EQ(korean.MinSupportedDateTime().Ticks(), 0);
  EXPECT_EQ(taiwan.DaysInYearBeforeMinSupportedYear(), 365);  // 1911
  // Classes with the same base differ.
  const Ref<Object> a = std::make_shared<KoreanCalendar>();
  const Ref<Object> b = std::make_shared<ThaiBuddhistCalendar>();
  EXPECT_FALSE(a->opEquals(b));
  // Another object of the same class is equal, so the class decides and not the reference.
  EXPECT_TRUE(a->opEquals(std::make_shared<KoreanCalendar>()));
}

}  // namespace
}  // namespace orbel::system::globalization
