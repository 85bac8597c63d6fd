// The system clock and the system's current time zone: GetSystemTimeAsFileTime and
// GetDynamicTimeZoneInformation with their Windows contract.
//
// On Windows these are kernel32's. The portable backend reads the clock with
// clock_gettime and takes the current zone from the TZ environment variable (an
// IANA name such as "Europe/Berlin" or ":Europe/Berlin", or a path below a
// "zoneinfo" folder), else from the link /etc/localtime (or the name in
// /etc/timezone); it maps the IANA name to the Windows key name through CLDR's
// table and fills the record from that key of the registry (Registry.h).
#pragma once

#include "platform/FileTime.h"
#include "platform/Types.h"

namespace orbel::platform {

using BOOLEAN = uint8_t;

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
static_assert(sizeof(SYSTEMTIME) == 16);

// TIME_ZONE_INFORMATION followed by the registry key name of the zone and whether
// the user turned automatic daylight saving time off.
struct DYNAMIC_TIME_ZONE_INFORMATION {
  LONG Bias;
  WCHAR StandardName[32];
  SYSTEMTIME StandardDate;
  LONG StandardBias;
  WCHAR DaylightName[32];
  SYSTEMTIME DaylightDate;
  LONG DaylightBias;
  WCHAR TimeZoneKeyName[128];
  BOOLEAN DynamicDaylightTimeDisabled;
};
static_assert(sizeof(DYNAMIC_TIME_ZONE_INFORMATION) == 432);

inline constexpr DWORD TIME_ZONE_ID_UNKNOWN = 0;
inline constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
inline constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;
inline constexpr DWORD TIME_ZONE_ID_INVALID = 0xFFFFFFFF;

// The current UTC time as 100-nanosecond intervals since 1601-01-01.
void GetSystemTimeAsFileTime(FILETIME* time);

// Fills *info with the current zone: its record as of this year, its names and its
// key name (all zero-terminated). Returns TIME_ZONE_ID_UNKNOWN for a zone without
// daylight saving time, TIME_ZONE_ID_STANDARD or TIME_ZONE_ID_DAYLIGHT for one with
// it, TIME_ZONE_ID_INVALID (with ERROR_INVALID_PARAMETER as the last error) for a
// null info. The portable backend leaves the key name empty and gives the UTC record
// when it cannot name the zone or the registry has no key for it.
DWORD GetDynamicTimeZoneInformation(DYNAMIC_TIME_ZONE_INFORMATION* info);

}  // namespace orbel::platform
