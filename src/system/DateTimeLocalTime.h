// The local time zone (TimeZoneInfo::Local()) as the date and time text needs it:
// the offset of a local time, the local time of an instant, and the current date.
#pragma once

#include "orbel/system/DateTime.h"
#include "orbel/system/TimeSpan.h"

namespace orbel::system::detail {

// The local zone's offset from UTC at the local time `local` (its kind is ignored).
TimeSpan LocalUtcOffset(DateTime local);
// The UTC offset of the local zone at the instant `utc`.
TimeSpan LocalUtcOffsetAtUtc(DateTime utc);
// The instant `utc` as a local time (kind Local, marked when it lies on the
// daylight side of a repeated hour); the ends of the range stop at the extremes.
DateTime LocalFromUtc(DateTime utc);
// The current local date (midnight, kind Local).
DateTime LocalToday();

}  // namespace orbel::system::detail
