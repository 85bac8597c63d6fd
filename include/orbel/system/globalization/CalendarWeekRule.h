// How the first week of a year is chosen by Calendar::GetWeekOfYear.
#pragma once

#include <cstdint>

namespace orbel::system::globalization {

enum class CalendarWeekRule : int32_t {
  // Week 1 is the week that holds January 1st, however few of its days fall in the year.
  FirstDay = 0,
  // Week 1 is the first week whose seven days all fall in the year.
  FirstFullWeek = 1,
  // Week 1 is the first week with at least four days in the year. Days before it count
  // in the last week of the previous year; unlike ISO 8601 (see ISOWeek), late-December
  // days never count in week 1 of the next year.
  FirstFourDayWeek = 2,
};

}  // namespace orbel::system::globalization
