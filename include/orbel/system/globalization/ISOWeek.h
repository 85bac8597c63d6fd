// ISOWeek: the week dates of ISO 8601. Weeks start on Monday; week 1 of a year is
// the week that holds its first Thursday, so 29-31 December can belong to week 1 of
// the next year and 1-3 January to week 52 or 53 of the previous one.
//
//   using namespace orbel::system;
//   using globalization::ISOWeek;
//   const DateTime day(2024, 12, 30);
//   int32_t week = ISOWeek::GetWeekOfYear(day);   // 1
//   int32_t year = ISOWeek::GetYear(day);         // 2025
//   DateTime monday = ISOWeek::ToDateTime(2025, 1, DayOfWeek::Monday);  // 2024-12-30
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/DayOfWeek.h"

namespace orbel::system::globalization {

class ORBEL_API ISOWeek {
 public:
  ISOWeek() = delete;

  // The week of date's week-numbering year, 1 to 53.
  static int32_t GetWeekOfYear(DateTime date);
  // The week-numbering year of date: its Gregorian year, or the one before or after
  // for the days of a week that straddles the new year. 0001-01-01 is a Monday and
  // 9999-12-31 lies in week 52 of 9999, so the result lies in 1 to 9,999.
  static int32_t GetYear(DateTime date);
  // 52 or 53. Throws ArgumentOutOfRangeException("year") outside 1 to 9,999.
  static int32_t GetWeeksInYear(int32_t year);
  // Midnight (kind Unspecified) of the day of that week. Throws
  // ArgumentOutOfRangeException for "year" outside 1 to 9,999, for "week" outside 1
  // to GetWeeksInYear(year) or when the day would lie past 9999-12-31, and for
  // "dayOfWeek" outside Sunday to Saturday.
  static DateTime ToDateTime(int32_t year, int32_t week, DayOfWeek dayOfWeek);
};

}  // namespace orbel::system::globalization
