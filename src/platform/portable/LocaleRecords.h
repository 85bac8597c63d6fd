// The portable backend's locale and calendar values, computed from ICU once per
// locale (and per locale and calendar) and kept for the life of the process.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/portable/LocaleNames.h"

namespace orbel::platform::portable {

// The values of one calendar of one locale, in Windows conventions.
struct CalendarRecord {
  CALID id;
  std::u16string name;                   // CAL_SCALNAME
  DWORD twoDigitYearMax;                 // CAL_ITWODIGITYEARMAX
  std::vector<std::u16string> shortDates;  // first is CAL_SSHORTDATE
  std::vector<std::u16string> longDates;   // first is CAL_SLONGDATE
  std::vector<std::u16string> yearMonths;  // first is CAL_SYEARMONTH
  std::u16string monthDay;                 // CAL_SMONTHDAY
  // Further values by CALTYPE (month names under their CALTYPE with
  // CAL_RETURN_GENITIVE_NAMES for the genitive form); the first is GetCalendarInfo's.
  std::map<CALTYPE, std::vector<std::u16string>> names;
};

// The values of one locale.
struct LocaleRecord {
  std::string dataId;  // the ICU locale whose data the values come from
  // Every LCTYPE the backend knows, as the text GetLocaleInfo returns.
  std::map<LCTYPE, std::u16string> text;
  // The LCTYPEs that also have a number form (LOCALE_RETURN_NUMBER).
  std::map<LCTYPE, DWORD> numbers;
  std::vector<CALID> calendars;  // the locale's calendars, its default first
  std::vector<std::u16string> longTimes;   // first is LOCALE_STIMEFORMAT
  std::vector<std::u16string> shortTimes;  // first is LOCALE_SSHORTTIME
};

// The record of a locale, computed on first use. Thread-safe; the reference stays
// valid for the life of the process.
const LocaleRecord& RecordOf(const LocaleEntry& locale);

// The record of one of the locale's calendars; nullptr when the locale lacks it.
const CalendarRecord* CalendarRecordOf(const LocaleEntry& locale, CALID calendar);

}  // namespace orbel::platform::portable
