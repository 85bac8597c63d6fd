// LocaleData: the date and time pattern lists and the calendar test, collected
// through the platform's enumerations. Their callbacks receive no context of their
// own, so they work on the calling thread's enumeration state.
#include <algorithm>
#include <utility>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "internals/locale/LocaleThreadState.h"
#include "internals/locale/OsVersion.h"
#include "platform/Locale.h"

namespace orbel::internals::locale {
namespace {

using namespace platform;

// Collects what the platform's enumerations report about a locale and returns it as lists or as a
// yes or no. Each enumerating method resets its fields in the calling thread's state, starts the
// enumeration and reads the result when that call returns; the callbacks run during the call, on
// the same thread, and fill the fields. All records used on a thread share this state, so two
// enumerations over the same fields must not be nested.
PatternEnumeration& ThreadPatterns() { return ThisThreadLocaleState().patterns; }

void AddDateFormat(LPWSTR format, CALID calendar) {
  PatternEnumeration& state = ThreadPatterns();
  if (state.calendarFilter == 0 || state.calendarFilter == calendar) {
    state.dateFormats.emplace_back(format);
  }
}

BOOL ORBEL_WINAPI OnDateFormatByLcid(LPWSTR format, CALID calendar) {
  AddDateFormat(format, calendar);
  // A nonzero result asks for the next pattern; 0 would end the enumeration here.
  return 1;
}

BOOL ORBEL_WINAPI OnDateFormatByName(LPWSTR format, CALID calendar, LPARAM) {
  AddDateFormat(format, calendar);
  return 1;
}

BOOL ORBEL_WINAPI OnTimeFormatByLcid(LPWSTR format) {
  ThreadPatterns().timeFormats.emplace_back(format);
  return 1;
}

BOOL ORBEL_WINAPI OnTimeFormatByName(LPWSTR format, LPARAM) {
  ThreadPatterns().timeFormats.emplace_back(format);
  return 1;
}

// Goes on only while the sought calendar has not come up.
BOOL TestCalendar(CALID calendar) {
  PatternEnumeration& state = ThreadPatterns();
  // Plain assignment is enough because the enumeration stops at the match, so the last call
  // decides. With 3 sought and 1, 2, 3 reported, the flag is false twice, then true.
  state.calendarFound = calendar == state.soughtCalendar;
  return state.calendarFound ? 0 : 1;
}

BOOL ORBEL_WINAPI OnCalendarByLcid(LPWSTR, CALID calendar) { return TestCalendar(calendar); }

BOOL ORBEL_WINAPI OnCalendarByName(LPWSTR, CALID calendar, LPWSTR, LPARAM) {
  return TestCalendar(calendar);
}

// The list, with `current` first unless it is empty or already in the list.
std::vector<String> WithCurrentFirst(std::vector<String> list, const String& current) {
  // A current pattern that is already listed keeps its place; it is not moved to the front.
  if (current.empty() || std::find(list.begin(), list.end(), current) != list.end()) return list;
  list.insert(list.begin(), current);
  return list;
}

}  // namespace

std::vector<String> LocaleData::EnumDateFormats(uint32_t flags, uint32_t calendarId) const {
  PatternEnumeration& state = ThreadPatterns();
  state.dateFormats.clear();
  state.calendarFilter = calendarId;
  if (IsOsAtLeast60()) {
    EnumDateFormatsExEx(&OnDateFormatByName, NameZ(), flags, 0);
  } else {
    EnumDateFormatsExW(&OnDateFormatByLcid, Id(), flags);
  }
  // Moves the list out and leaves an empty one behind, so the thread's state holds no patterns
  // between calls.
  return std::exchange(state.dateFormats, {});
}

std::vector<String> LocaleData::EnumTimeFormats(uint32_t flags) const {
  PatternEnumeration& state = ThreadPatterns();
  state.timeFormats.clear();
  if (IsOsAtLeast60()) {
    EnumTimeFormatsEx(&OnTimeFormatByName, NameZ(), flags, 0);
  } else {
    EnumTimeFormatsW(&OnTimeFormatByLcid, Id(), flags);
  }
  return std::exchange(state.timeFormats, {});
}

std::vector<String> LocaleData::GetLongTimes() const {
  // A failed query for the current pattern gives the absent string, which WithCurrentFirst
  // ignores, so the enumerated list still comes back.
  return WithCurrentFirst(EnumTimeFormats(0), GetLocaleString(LOCALE_STIMEFORMAT, false));
}

std::vector<String> LocaleData::GetShortTimes() const {
  std::vector<String> times;
  if (IsOsAtLeast61()) {
    times = WithCurrentFirst(EnumTimeFormats(TIME_NOSECONDS),
                             GetLocaleString(LOCALE_SSHORTTIME, false));
  }
  // Also covers later platforms when both the enumeration and the current pattern yield nothing.
  if (times.empty()) times.emplace_back(u"HH:mm");
  return times;
}

bool LocaleData::SupportsCalendar(uint32_t calendarId) const {
  // The current calendar needs no enumeration. A failure of this query throws, whereas a failed
  // enumeration below just leaves calendarFound false.
  if (static_cast<uint32_t>(GetLocaleInt(LOCALE_ICALENDARTYPE)) == calendarId) return true;
  PatternEnumeration& state = ThreadPatterns();
  state.soughtCalendar = calendarId;
  state.calendarFound = false;
  if (addressedByName_) {
    // The value asked for is not used: the callbacks look only at the calendar identifier that
    // comes with it.
    EnumCalendarInfoExEx(&OnCalendarByName, NameZ(), ENUM_ALL_CALENDARS, nullptr,
                         CAL_ICALINTVALUE, 0);
  } else {
    EnumCalendarInfoExW(&OnCalendarByLcid, Id(), ENUM_ALL_CALENDARS,
                        CAL_ICALINTVALUE);
  }
  return state.calendarFound;
}

}  // namespace orbel::internals::locale
