// Calendars of a locale and their date patterns, from ICU's calendar data.
#pragma once

#include <string>
#include <vector>

#include "platform/portable/LocaleRecords.h"

namespace orbel::platform::portable {

// The Windows calendars a locale uses, its default first, from ICU's calendar
// preferences of the locale's region (only those ICU calendars that have a Windows
// identifier).
std::vector<CALID> CalendarsForLocale(const std::string& dataId);

// The values of calendar for the ICU locale dataId (whose language names the
// calendar for CAL_SCALNAME).
CalendarRecord ComputeCalendarRecord(const std::string& dataId, CALID calendar);

// Time patterns in Windows syntax: the locale's medium (seconds) or short time
// pattern first, then its 24-hour form when that differs.
std::vector<std::u16string> TimePatterns(const std::string& dataId, bool withSeconds);

}  // namespace orbel::platform::portable
