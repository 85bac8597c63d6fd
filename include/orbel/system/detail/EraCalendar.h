// The common base of the calendars that keep the Gregorian months and days and only
// number the years otherwise: by era (Japanese, Taiwan) or with an offset (Korean,
// Thai Buddhist), the Gregorian calendar itself being the offset-0 case.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orbel/Export.h"
#include "orbel/system/globalization/Calendar.h"

namespace orbel::system::detail {

// One era: from its first instant on, the Gregorian year is the era's year plus
// yearOffset, for era years firstYear to lastYear.
struct EraSpan {
  int32_t era;         // the era's number, 1 for the oldest
  int64_t startTicks;  // its first instant
  int32_t yearOffset;  // Gregorian year - era year
  int32_t firstYear;   // the era's first and last year, in era years
  int32_t lastYear;
  std::u16string name;              // native name and abbreviation ("平成", "平"),
  std::u16string abbreviatedName;   // empty when the calendar takes names from the culture
  std::u16string englishName;       // English name and abbreviation ("Heisei", "H")
  std::u16string englishAbbreviatedName;
};

// Shared by the concrete calendars; not for use on its own. The eras are kept
// newest first and never change after construction.
//
// Argument errors throw ArgumentOutOfRangeException naming the parameter: "era" for
// an era the calendar lacks, "year" for a year outside its era (with the range in
// the message), "month" and "day" for dates the year lacks, "time" for an instant
// before the first era, "months" and "years" for additions that leave the
// supported range.
class ORBEL_API EraCalendar : public globalization::Calendar {
 public:
  using globalization::Calendar::GetDaysInMonth;
  using globalization::Calendar::GetDaysInYear;
  using globalization::Calendar::GetLeapMonth;
  using globalization::Calendar::GetMonthsInYear;
  using globalization::Calendar::IsLeapDay;
  using globalization::Calendar::IsLeapMonth;
  using globalization::Calendar::IsLeapYear;
  using globalization::Calendar::ToDateTime;
  using globalization::Calendar::TwoDigitYearMax;

  std::size_t toHash() const override;
  // Calendars of the same class and identifier are equal and compare as 0; others
  // are ordered by identifier (a null or non-calendar object first).
  int32_t opCmp(const Ref<Object>& other) const override;
  bool opEquals(const Ref<Object>& other) const override;

  // Throws ArgumentOutOfRangeException("months") beyond +-120,000 months.
  DateTime AddMonths(DateTime time, int32_t months) const override;
  DateTime AddYears(DateTime time, int32_t years) const override;
  int32_t GetDayOfMonth(DateTime time) const override;
  DayOfWeek GetDayOfWeek(DateTime time) const override;
  int32_t GetDayOfYear(DateTime time) const override;
  // Calendar's rules, over the Gregorian days directly.
  int32_t GetWeekOfYear(DateTime time, globalization::CalendarWeekRule rule,
                        DayOfWeek firstDayOfWeek) const override;
  int32_t GetDaysInMonth(int32_t year, int32_t month, int32_t era) const override;
  int32_t GetDaysInYear(int32_t year, int32_t era) const override;
  int32_t GetEra(DateTime time) const override;
  bool IsLeapYear(int32_t year, int32_t era) const override;
  // Always false (the months are the Gregorian ones), after the arguments are checked.
  bool IsLeapMonth(int32_t year, int32_t month, int32_t era) const override;
  bool IsLeapDay(int32_t year, int32_t month, int32_t day, int32_t era) const override;
  // Always 12, after the arguments are checked.
  int32_t GetMonthsInYear(int32_t year, int32_t era) const override;
  int32_t GetMonth(DateTime time) const override;
  int32_t GetYear(DateTime time) const override;
  int32_t DaysInYearBeforeMinSupportedYear() const override;
  std::vector<int32_t> Eras() const override;
  // The first instant of the oldest era, and the last tick of DateTime.
  DateTime MinSupportedDateTime() const override;
  DateTime MaxSupportedDateTime() const override;
  globalization::CalendarAlgorithmType AlgorithmType() const override;
  // The date must lie inside its era as well ("day" otherwise).
  DateTime ToDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                      int32_t second, int32_t millisecond, int32_t era) const override;
  // Calendars that count years by era give era years back unchanged (after checking
  // the range of the current era, "year"); the others expand as Calendar does, and
  // a year beyond the last one throws for "year".
  int32_t ToFourDigitYear(int32_t year) const override;
  // The platform's setting for this calendar; when it has none, 2049 in this
  // calendar's years (99 for era-counted years).
  int32_t TwoDigitYearMax() const override;
  // 99 to the last year of the current era ("value"), and writable.
  int32_t TwoDigitYearMax(int32_t value) override;

  // The eras, newest first.
  const std::vector<EraSpan>& EraSpans() const noexcept { return *eras_; }
  // Whether years are counted from the start of each era (Japanese, Taiwan) rather
  // than offset from the Gregorian ones.
  bool CountsYearsByEra() const noexcept { return countsYearsByEra_; }

 protected:
  // eras: newest first, at least one.
  EraCalendar(std::shared_ptr<const std::vector<EraSpan>> eras, bool countsYearsByEra);

 private:
  const EraSpan& EraOfTicks(int64_t ticks) const;
  const EraSpan& EraNumbered(int32_t era) const;
  // The Gregorian year of year in era, after the range checks.
  int32_t GregorianYear(int32_t year, int32_t era) const;
  // The first instant of the era after this one (past the last tick for the newest).
  int64_t EndTicks(const EraSpan& span) const;

  std::shared_ptr<const std::vector<EraSpan>> eras_;
  bool countsYearsByEra_;
};

}  // namespace orbel::system::detail
