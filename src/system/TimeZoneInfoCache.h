// The zones TimeZoneInfo keeps: the UTC zone, the local zone and the zones found by
// id. The identity of the first two decides the kind of converted times.
#pragma once

#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system::zone_cache {

// TimeZoneInfo::Utc()'s object.
const TimeZoneInfo* UtcZone();
// TimeZoneInfo::Local()'s object as it is now (found on first use).
const TimeZoneInfo* LocalZone();

}  // namespace orbel::system::zone_cache
