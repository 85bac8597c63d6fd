// The local time zone as the date and time text needs it: the offset of a local
// time, conversions between local time and UTC, and the current date.
#pragma once

#include "orbel/system/DateTime.h"
#include "orbel/system/TimeSpan.h"

namespace orbel::system::detail {

// The local zone's offset from UTC at the local time `local` (its kind is ignored).
TimeSpan LocalUtcOffset(DateTime local);
// The UTC offset of the local zone at the instant `utc`.
TimeSpan LocalUtcOffsetAtUtc(DateTime utc);
// The current local date (midnight, kind Local).
DateTime LocalToday();

}  // namespace orbel::system::detail
