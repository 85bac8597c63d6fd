// The 44-byte time-zone record of the registry ("TZI" values and the per-year values
// of "Dynamic DST"), and how its transition dates resolve in a given year.
#pragma once

#include <array>
#include <cstdint>

namespace orbel::platform::portable {

// A SYSTEMTIME as the record uses it. With year 0 the date floats: day is the week
// of the month (1 to 4, 5 = the last) on which dayOfWeek (0 = Sunday) falls. With a
// non-zero year the date is fixed: day is the day of the month. month 0 means "none".
struct TziDate {
  uint16_t year = 0;
  uint16_t month = 0;
  uint16_t dayOfWeek = 0;
  uint16_t day = 0;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;

  friend bool operator==(const TziDate&, const TziDate&) = default;
};

// UTC = local time + bias (minutes). Daylight time runs from daylightDate (a local
// standard-time clock reading) to standardDate (a daylight-time clock reading) and
// adds -daylightBias minutes; standardDate.month 0 means no daylight saving time.
struct TziRecord {
  int32_t bias = 0;
  int32_t standardBias = 0;
  int32_t daylightBias = 0;
  TziDate standardDate;
  TziDate daylightDate;

  bool HasDaylightTime() const { return standardDate.month != 0; }

  // The little-endian layout of the registry.
  std::array<uint8_t, 44> ToBytes() const;
  static TziRecord FromBytes(const std::array<uint8_t, 44>& bytes);

  friend bool operator==(const TziRecord&, const TziRecord&) = default;
};

// Days from 1970-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day);
int DaysInMonth(int year, int month);
// 0 = Sunday.
int DayOfWeek(int year, int month, int day);

// The day of the month on which a transition date falls in year (floating or fixed;
// a fixed day past the month's end is its last day).
int ResolveTziDay(const TziDate& date, int year);

// The local clock reading, in ms since 1970, at which a transition date falls in year.
int64_t WallOfDate(const TziDate& date, int year);

// The UTC offset, in minutes, that record gives at utcMs (ms since 1970) of year,
// read as Windows reads it: daylight time from daylightDate on the standard clock to
// standardDate on the daylight clock.
int32_t RecordOffsetMinutes(const TziRecord& record, int year, int64_t utcMs);

}  // namespace orbel::platform::portable
