// The library's concrete calendar for a platform calendar identifier.
#pragma once

#include <cstdint>

#include "orbel/system/Ref.h"
#include "orbel/system/globalization/Calendar.h"

namespace orbel::system::detail {

// A new calendar for id: the Gregorian variants (1, 2, 9 to 12), Japanese (3),
// Taiwan (4), Korean (5) and Thai Buddhist (7); null for the calendars the library
// does not build (Hijri, Hebrew, Persian, Um al-Qura and any other).
Ref<globalization::Calendar> CalendarOfId(int32_t id);

// CalendarOfId(id), or the localized Gregorian calendar when that is null.
Ref<globalization::Calendar> CalendarOrGregorian(int32_t id);

}  // namespace orbel::system::detail
