// What a calendar counts: the sun, the moon or both.
#pragma once

#include <cstdint>

namespace orbel::system::globalization {

enum class CalendarAlgorithmType : int32_t {
  // Not known; the abstract Calendar's answer.
  Unknown = 0,
  // The sun, as the Gregorian calendar and the calendars that only renumber its years.
  SolarCalendar = 1,
  LunarCalendar = 2,
  LunisolarCalendar = 3,
};

}  // namespace orbel::system::globalization
