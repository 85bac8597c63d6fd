// CultureInfo: the culture's calendar, the calendars it offers, and its
// DateTimeFormatInfo.
#include <memory>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "system/globalization/CalendarOfId.h"
#include "system/globalization/CultureFormats.h"

namespace orbel::system::globalization {

namespace {

// The platform's calendar identifiers that the library has a calendar for.
constexpr int32_t kBuiltCalendars[] = {1, 2, 3, 4, 5, 7, 9, 10, 11, 12};

}  // namespace

Ref<globalization::Calendar> CultureInfo::Calendar() const {
  return Lazy(calendar_, [this] {
    const int32_t id = locale_->CalendarType();
    Ref<globalization::Calendar> calendar = system::detail::CalendarOfId(id);
    // A locale may name a calendar that the library has no class for; the culture then falls back
    // to the Gregorian one.
    if (calendar == nullptr) calendar = std::make_shared<GregorianCalendar>();
    return isReadOnly_ ? Calendar::ReadOnly(calendar) : calendar;
  });
}

// Puts the locale's own calendar first, then the others it supports in the order of
// kBuiltCalendars. With own calendar 3 and support for 1, 2 and 3, the result is 3, 1, 2. Unlike
// Calendar(), it adds no Gregorian fallback when the locale's own calendar has no class.
std::vector<Ref<globalization::Calendar>> CultureInfo::OptionalCalendars() const {
  std::vector<Ref<globalization::Calendar>> calendars;
  const int32_t first = locale_->CalendarType();
  if (Ref<globalization::Calendar> calendar = system::detail::CalendarOfId(first)) {
    calendars.push_back(std::move(calendar));
  }
  for (const int32_t id : kBuiltCalendars) {
    if (id == first || !locale_->SupportsCalendar(static_cast<uint32_t>(id))) continue;
    calendars.push_back(system::detail::CalendarOfId(id));
  }
  return calendars;
}

// The format object is given the calendar that Calendar() returns. That call enters Lazy again
// while this maker runs, so Lazy has to allow one maker to request another of the culture's
// objects.
Ref<DateTimeFormatInfo> CultureInfo::DateTimeFormat() const {
  return Lazy(dateTimeFormat_,
              [this] { return std::make_shared<DateTimeFormatInfo>(locale_, Calendar(), isReadOnly_); });
}

ORBEL_CULTURE_FORMAT(DateTimeFormatInfo, DateTimeFormat);

}  // namespace orbel::system::globalization
