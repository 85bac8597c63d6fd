/*
 * Looks up and stores calendar data in the calling thread's own map, keyed by record address and
 * calendar, with a weak reference to the record showing whether an entry still belongs to it.
 */
#include "internals/locale/LocaleThreadState.h"

#include "internals/locale/LocaleData.h"
#include "internals/locale/PerThread.h"

namespace orbel::internals::locale {

LocaleThreadState& ThisThreadLocaleState() { return PerThread<LocaleThreadState>::Get(); }

system::Ref<CalendarData> CachedCalendarData(const LocaleData& locale, uint32_t calendarId) {
  auto& cache = ThisThreadLocaleState().calendarData;
  const auto found = cache.find({&locale, calendarId});
  if (found == cache.end()) return nullptr;
  if (found->second.locale.lock().get() != &locale) {
    cache.erase(found);  // the record it was made for has gone
    return nullptr;
  }
  return found->second.data;
}

void CacheCalendarData(const LocaleData& locale, uint32_t calendarId,
                       system::Ref<CalendarData> data) {
  std::weak_ptr<const system::Object> owner = locale.weak_from_this();
  // Without a living owner, an entry could never pass the lookup's comparison with the record.
  if (owner.expired()) return;
  ThisThreadLocaleState().calendarData[{&locale, calendarId}] =
      CachedCalendar{std::move(owner), std::move(data)};
}

}  // namespace orbel::internals::locale
