/*
 * Reads calendar values and date patterns from the platform for one locale and calendar. The
 * public pattern lists go through Patterns, which tries the sources in turn and stops at the first
 * that yields something. Enumerations collect their results in a per-thread list, because the
 * platform hands values to a callback one at a time. LocaleData::GetCalendarData creates the
 * records and caches them.
 */
#include "internals/locale/CalendarData.h"

#include <utility>

#include "internals/locale/LocaleData.h"
#include "internals/locale/LocaleThreadState.h"
#include "internals/locale/OsVersion.h"
#include "internals/locale/PlatformFailure.h"
#include "platform/Errors.h"
#include "platform/Locale.h"

namespace orbel::internals::locale {
namespace {

using namespace platform;

// Shared by both callbacks and EnumCalendarInfo. The LCID callback receives no context argument,
// so the list has to be reachable from the thread itself.
std::vector<String>& ThreadCalendarInfo() { return ThisThreadLocaleState().patterns.calendarInfo; }

BOOL ORBEL_WINAPI OnCalendarInfoByName(LPWSTR info, CALID, LPWSTR, LPARAM) {
  ThreadCalendarInfo().emplace_back(info);
  // A nonzero result asks the platform to continue with the next value.
  return 1;
}

BOOL ORBEL_WINAPI OnCalendarInfoByLcid(LPWSTR info, CALID) {
  ThreadCalendarInfo().emplace_back(info);
  return 1;
}

}  // namespace

CalendarData::CalendarData(const LocaleData& locale, uint32_t calendarId)
    : locale_(locale.weak_from_this()), calendarId_(calendarId) {}

system::Ref<const LocaleData> CalendarData::Locale() const {
  // The downcast holds because the constructor fills locale_ from a LocaleData and nothing
  // reassigns it. An expired record gives null.
  return std::static_pointer_cast<const LocaleData>(locale_.lock());
}

String CalendarData::GetCalendarInfo(CALTYPE calType, bool throwOnError) const {
  const system::Ref<const LocaleData> locale = Locale();
  int count = 0;
  std::u16string buffer;
  if (locale) {
    const CALTYPE flags = locale->QueryFlags(calType);
    auto query = [&](LPWSTR data, int capacity) {
      return locale->AddressedByName()
                 ? GetCalendarInfoEx(locale->NameZ(), calendarId_, nullptr, flags, data, capacity,
                                     nullptr)
                 : GetCalendarInfoW(locale->Id(), calendarId_, flags, data, capacity, nullptr);
    };
    // The first call only asks for the size, terminator included; the second fills the buffer. If
    // either fails, count is not positive and the failure branch below handles it.
    count = query(nullptr, 0);
    if (count > 0) {
      buffer.resize(static_cast<size_t>(count));
      count = query(buffer.data(), count);
    }
  } else {
    // No platform call was made, so an error is set here for ThrowLastPlatformError to report.
    SetLastError(ERROR_INVALID_PARAMETER);
  }
  if (count <= 0) {
    if (throwOnError) ThrowLastPlatformError();
    return String();
  }
  // Drops the terminator: a count of 5 for "MMMM" gives 4 characters.
  return String(buffer.data(), static_cast<size_t>(count - 1));
}

std::vector<String> CalendarData::EnumCalendarInfo(CALTYPE calType) const {
  const system::Ref<const LocaleData> locale = Locale();
  std::vector<String>& list = ThreadCalendarInfo();
  // Starts from an empty list, so values left by an enumeration that did not finish cannot mix in.
  list.clear();
  if (!locale) return {};
  const CALTYPE flags = locale->QueryFlags(calType);
  if (IsOsAtLeast60()) {
    EnumCalendarInfoExEx(&OnCalendarInfoByName, locale->NameZ(), calendarId_, nullptr, flags, 0);
  } else {
    EnumCalendarInfoExW(&OnCalendarInfoByLcid, locale->Id(), calendarId_, flags);
  }
  // Moves the values out and leaves the thread's list empty for the next enumeration.
  return std::exchange(list, {});
}

std::vector<String> CalendarData::Patterns(CALTYPE calType, uint32_t dateFlags,
                                           LCTYPE localeType) const {
  std::vector<String> patterns = EnumCalendarInfo(calType);
  if (!patterns.empty()) return patterns;
  const system::Ref<const LocaleData> locale = Locale();
  if (locale) {
    patterns = locale->EnumDateFormats(dateFlags, calendarId_);
    if (!patterns.empty()) return patterns;
    // Calendar 0 widens the search to the formats of all the locale's calendars.
    patterns = locale->EnumDateFormats(dateFlags, 0);
    if (!patterns.empty()) return patterns;
  }
  // Throws on failure, also when the locale record has gone, so the locale's own value below is
  // reached only if this one succeeds but is empty.
  const String value = GetCalendarInfo(calType, true);
  if (!value.empty()) return {value};
  if (locale) {
    const String fallback = locale->GetLocaleString(localeType, false);
    if (!fallback.empty()) return {fallback};
  }
  return {};
}

std::vector<String> CalendarData::ShortDatePatterns() const {
  return Patterns(CAL_SSHORTDATE, DATE_SHORTDATE, LOCALE_SSHORTDATE);
}

std::vector<String> CalendarData::LongDatePatterns() const {
  return Patterns(CAL_SLONGDATE, DATE_LONGDATE, LOCALE_SLONGDATE);
}

std::vector<String> CalendarData::YearMonthPatterns() const {
  return Patterns(CAL_SYEARMONTH, DATE_YEARMONTH, LOCALE_SYEARMONTH);
}

String CalendarData::MonthDayPattern() const {
  // Answers without touching the locale, so this works even after its record has gone.
  if (!IsOsAtLeast61()) return String(u"MMMM dd");
  const String value = GetCalendarInfo(CAL_SMONTHDAY, false);
  if (!value.empty()) return value;
  const system::Ref<const LocaleData> locale = Locale();
  return locale ? locale->GetLocaleString(LOCALE_SMONTHDAY, false) : String();
}

system::Ref<CalendarData> LocaleData::GetCalendarData(uint32_t calendarId) const {
  // An unsupported calendar returns null before anything is cached, so it is checked again on each
  // request.
  if (system::Ref<CalendarData> cached = CachedCalendarData(*this, calendarId)) return cached;
  if (!SupportsCalendar(calendarId)) return nullptr;
  auto data = std::make_shared<CalendarData>(*this, calendarId);
  CacheCalendarData(*this, calendarId, data);
  return data;
}

}  // namespace orbel::internals::locale
