// The per-thread state of the locale module: the thread's invariant and user-default
// records, its CalendarData cache, and the state of the platform enumerations whose
// callbacks receive no context of their own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "platform/Locale.h"

namespace orbel::internals::locale {

class CalendarData;
class LocaleData;

// What the date, time and calendar enumeration callbacks work on.
struct PatternEnumeration {
  std::vector<system::String> dateFormats;
  uint32_t calendarFilter = 0;  // 0: every calendar's patterns
  std::vector<system::String> timeFormats;
  uint32_t soughtCalendar = 0;
  bool calendarFound = false;
  std::vector<system::String> calendarInfo;  // CalendarData::EnumCalendarInfo
};

// What the locale enumeration of FindLcidForName works on.
struct LocaleSearch {
  system::String soughtName;
  uint32_t foundLcid = 0;
  char16_t scratch[platform::LOCALE_NAME_MAX_LENGTH] = {};
};

// A CalendarData with the record it belongs to. The record is held weakly: an entry
// whose record has gone is stale, even when a new record has taken its address.
struct CachedCalendar {
  std::weak_ptr<const system::Object> locale;
  system::Ref<CalendarData> data;
};

struct LocaleThreadState {
  system::Ref<LocaleData> invariant;
  system::Ref<LocaleData> userDefault;
  std::map<std::pair<const LocaleData*, uint32_t>, CachedCalendar> calendarData;
  PatternEnumeration patterns;
  LocaleSearch localeSearch;
};

// The calling thread's state, created on first use and deleted when the thread ends.
LocaleThreadState& ThisThreadLocaleState();

// The calling thread's CalendarData of locale and calendarId, or null when none is
// cached.
system::Ref<CalendarData> CachedCalendarData(const LocaleData& locale, uint32_t calendarId);
// Stores data as the calling thread's CalendarData of locale and calendarId. The
// locale must be owned by a Ref (as every record is); otherwise nothing is cached.
void CacheCalendarData(const LocaleData& locale, uint32_t calendarId,
                       system::Ref<CalendarData> data);

}  // namespace orbel::internals::locale
