// The names that dates are written with (days, months, eras, AM and PM) and the
// week settings of a locale, from ICU's date-format symbols, in Windows' numbering.
#pragma once

#include <string>

#include "platform/Types.h"
#include "platform/portable/LocaleRecords.h"

namespace orbel::platform::portable {

// Adds the locale values of the ICU locale dataId to record: LOCALE_S1159 and
// LOCALE_S2359, the day and month names (the genitive month names under their
// LCTYPE with LOCALE_RETURN_GENITIVE_NAMES), LOCALE_IFIRSTDAYOFWEEK and
// LOCALE_IFIRSTWEEKOFYEAR, and the separators LOCALE_SDATE and LOCALE_STIME taken
// from the record's short date and long time patterns (set those first).
void AddDateNames(const std::string& dataId, LocaleRecord& record);

// Adds the names of a calendar, as ICU's calendar type icuType writes them in the
// ICU locale nameLocale, to record.names: CAL_S...NAME values, CAL_SERASTRING and
// CAL_SABBREVERASTRING.
void AddCalendarNames(const std::string& nameLocale, const char* icuType, CalendarRecord& record);

}  // namespace orbel::platform::portable
