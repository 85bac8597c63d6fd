/*
 * Asks the platform for a calendar's two-digit-year limit and reports 0 when there is no usable
 * answer.
 */
#include "internals/datetime/TwoDigitYears.h"

#include "platform/Locale.h"

namespace orbel::internals::datetime {

int32_t PlatformTwoDigitYearMax(int32_t calendarId) noexcept {
  if (calendarId <= 0) return 0;
  platform::DWORD value = 0;
  // CAL_RETURN_NUMBER has the number stored in value, so no text buffer is passed.
  const int count = platform::GetCalendarInfoW(
      platform::LOCALE_USER_DEFAULT, static_cast<platform::CALID>(calendarId),
      platform::CAL_ITWODIGITYEARMAX | platform::CAL_RETURN_NUMBER, nullptr, 0, &value);
  return count > 0 && value <= 99999 ? static_cast<int32_t>(value) : 0;
}

}  // namespace orbel::internals::datetime
