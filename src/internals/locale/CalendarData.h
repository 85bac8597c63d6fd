// CalendarData: the date patterns and calendar values of one calendar of one locale,
// as DateTimeFormatInfo reads them. Each thread keeps one record per locale record
// and calendar (LocaleData::GetCalendarData hands them out).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "platform/Types.h"

namespace orbel::internals::locale {

using system::String;

class LocaleData;

// Never changes after construction. The locale record is held weakly (the thread's
// cache must not keep records alive); once it has gone every query fails as a
// platform failure would. Platform failures of the throwing queries throw the
// exception of the thread's last error, as LocaleData's do.
class CalendarData : public system::Object {
 public:
  // locale must be owned by a Ref.
  CalendarData(const LocaleData& locale, uint32_t calendarId);

  uint32_t CalendarId() const noexcept { return calendarId_; }

  // The calendar's value of calType (LOCALE_NOUSEROVERRIDE added when the locale's
  // user overrides are off); on failure throws when throwOnError, else the absent
  // string.
  String GetCalendarInfo(platform::CALTYPE calType, bool throwOnError) const;
  // Every value of calType the calendar has, in the platform's order; possibly empty.
  std::vector<String> EnumCalendarInfo(platform::CALTYPE calType) const;

  // The pattern lists, each from the first of these sources that gives any: the
  // calendar's enumerated values, the locale's date formats of this calendar, those
  // of all its calendars, the calendar's value (which throws on failure), the
  // locale's value. Empty only when every source is.
  std::vector<String> ShortDatePatterns() const;
  std::vector<String> LongDatePatterns() const;
  std::vector<String> YearMonthPatterns() const;
  // "MMMM dd" below version 6.1; otherwise the calendar's value, else the locale's,
  // which may be absent.
  String MonthDayPattern() const;

 private:
  std::vector<String> Patterns(platform::CALTYPE calType, uint32_t dateFlags,
                               platform::LCTYPE localeType) const;
  system::Ref<const LocaleData> Locale() const;

  std::weak_ptr<const system::Object> locale_;
  uint32_t calendarId_;
};

}  // namespace orbel::internals::locale
