// The platform's two-digit-year setting of a calendar: the last year that a
// two-digit year stands for.
#pragma once

#include <cstdint>

namespace orbel::internals::datetime {

// The default when the platform has no setting, in Gregorian years.
inline constexpr int32_t kDefaultTwoDigitYearMax = 2049;

// The user's setting for the calendar (a platform calendar identifier), in that
// calendar's years; 0 when the platform has none for it.
int32_t PlatformTwoDigitYearMax(int32_t calendarId) noexcept;

}  // namespace orbel::internals::datetime
