// The time-zone record of the Windows API (TIME_ZONE_INFORMATION with its
// SYSTEMTIME dates), laid out as Windows lays it out so that a caller can copy the
// result of GetTimeZoneInformation into it byte for byte.
#pragma once

#include <cstdint>
#include <type_traits>

#include "orbel/Export.h"

namespace orbel::system {

// A transition date of a time-zone record. With wYear 0 the date floats: wDay is
// the week of the month (1 to 4, 5 = the last) and wDayOfWeek the day (0 = Sunday);
// otherwise wDay is the day of the month. wMonth 0 in the standard date means the
// zone has no daylight saving time.
struct ORBEL_API SYSTEMTIME {
  uint16_t wYear = 0;
  uint16_t wMonth = 0;
  uint16_t wDayOfWeek = 0;
  uint16_t wDay = 0;
  uint16_t wHour = 0;
  uint16_t wMinute = 0;
  uint16_t wSecond = 0;
  uint16_t wMilliseconds = 0;

  friend constexpr bool operator==(const SYSTEMTIME&, const SYSTEMTIME&) noexcept = default;
};

// UTC = local time + Bias (minutes); daylight time adds -DaylightBias minutes from
// DaylightDate (a standard-time clock reading) to StandardDate (a daylight-time
// reading). The names are zero-terminated unless they fill all 32 units.
struct ORBEL_API TIME_ZONE_INFORMATION {
  int32_t Bias = 0;
  char16_t StandardName[32] = {};
  SYSTEMTIME StandardDate;
  int32_t StandardBias = 0;
  char16_t DaylightName[32] = {};
  SYSTEMTIME DaylightDate;
  int32_t DaylightBias = 0;
};

static_assert(sizeof(SYSTEMTIME) == 16);
static_assert(sizeof(TIME_ZONE_INFORMATION) == 172);
static_assert(std::is_trivially_copyable_v<TIME_ZONE_INFORMATION>);

}  // namespace orbel::system
