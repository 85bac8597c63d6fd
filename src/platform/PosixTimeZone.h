// The POSIX TZ strings that end TZif files ("CET-1CEST,M3.5.0,M10.5.0/3"): a
// standard time, and optionally a daylight time with the yearly rules that start
// and end it, with the extensions of RFC 8536 (transition times from -167 to 167
// hours).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orbel::platform::tzif {

// The day of a yearly transition.
struct PosixDate {
  enum class Form : uint8_t {
    kJulian,         // day 1 to 365 of the year, February 29 never counted ("Jn")
    kZeroBased,      // day 0 to 365 of the year, February 29 counted ("n")
    kMonthWeekDay,   // weekday `day` (0 = Sunday) of week `week` (1 to 4, 5 = last) of `month`
  };
  Form form;
  int month;
  int week;
  int day;
  int32_t time;  // seconds after local midnight on the clock in effect before it, -167 to 167 h
};

struct PosixTimeZone {
  int32_t standardOffset;  // seconds east of UTC
  bool hasDaylight;
  int32_t daylightOffset;  // seconds east of UTC
  PosixDate start;         // of daylight time, on the standard clock
  PosixDate end;           // of daylight time, on the daylight clock
};

// The zone a TZ string describes, or nothing when it is not well formed (names of
// fewer than three letters, offsets beyond 24:59:59, fields out of range, anything
// left over). A daylight time without rules gets the US rules of 2007, as POSIX
// asks of an implementation without a default of its own.
std::optional<PosixTimeZone> ParsePosixTimeZone(std::string_view text);

// The month (1 to 12) and day of the month on which date falls in year.
void ResolvePosixDate(const PosixDate& date, int year, int& month, int& dayOfMonth);

}  // namespace orbel::platform::tzif
