// The calendar arithmetic of DateTime: tick units, month tables, the decomposition
// of a tick count into year, month and day, and dates and clock times to ticks.
//
// Dates are proleptic Gregorian, years 1 to 9,999; day 0 is 0001-01-01 (a Monday).
#pragma once

#include <array>
#include <cstdint>

#include "internals/datetime/RangeGuards.h"
#include "orbel/system/DateTime.h"

namespace orbel::internals::datetime {

inline constexpr int64_t kTicksPerMillisecond = 1'000;
inline constexpr int64_t kTicksPerSecond = 1'000'000;
inline constexpr int64_t kTicksPerMinute = 60'000'000;
inline constexpr int64_t kTicksPerHour = 3'600'000'000;
inline constexpr int64_t kTicksPerDay = 86'400'000'000;
inline constexpr int64_t kMillisPerDay = 86'400'000;

inline constexpr int32_t kDaysPerYear = 365;
inline constexpr int32_t kDaysPer4Years = kDaysPerYear * 4 + 1;           // 1,461
inline constexpr int32_t kDaysPer100Years = kDaysPer4Years * 25 - 1;      // 36,524
inline constexpr int32_t kDaysPer400Years = kDaysPer100Years * 4 + 1;     // 146,097
inline constexpr int32_t kDaysTo10000 = kDaysPer400Years * 25 - 366;      // 3,652,059

inline constexpr int64_t kMaxTicks = kDaysTo10000 * kTicksPerDay - 1;
// The greatest number of milliseconds that can be added to a DateTime.
inline constexpr int64_t kMaxMillis = kDaysTo10000 * kMillisPerDay;

static_assert(kDaysPer400Years == 146'097 && kDaysTo10000 == 3'652'059);
static_assert(kMaxTicks == system::DateTime::kMaxTicks);

// Days before each month (entry month - 1), and the days of the year as entry 12.
inline constexpr std::array<int32_t, 13> kDaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                            212, 243, 273, 304, 334, 365};
inline constexpr std::array<int32_t, 13> kDaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                            213, 244, 274, 305, 335, 366};
// Days in each month of a common year.
inline constexpr std::array<int32_t, 12> kDaysInMonth365 = {31, 28, 31, 30, 31, 30,
                                                            31, 31, 30, 31, 30, 31};

// No range check; for years 1 to 9,999.
constexpr bool IsLeap(int32_t year) noexcept {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr const std::array<int32_t, 13>& DaysToMonth(bool leap) noexcept {
  return leap ? kDaysToMonth366 : kDaysToMonth365;
}

// How far DecomposeDays goes: the year alone, then the day of the year, the month,
// the day of the month.
enum class DatePart { Year, DayOfYear, Month, Day };

struct CivilDate {
  int32_t year;
  int32_t month;
  int32_t day;
};

namespace detail {

// A day number split into the year and the (0-based) day within that year.
struct YearAndDay {
  uint32_t year;       // [1, 9999]
  uint32_t dayOfYear;  // [0, 365]
  bool leap;
};

// days: [0, kDaysTo10000). The 400-, 100-, 4- and 1-year cycles in turn; the last
// year of a 100-year (or 4-year) cycle takes the day the cycle has over 4 x 36,524
// (or 4 x 365), hence the clamps from 4 to 3.
constexpr YearAndDay SplitYear(uint32_t days) noexcept {
  const uint32_t y400 = days / kDaysPer400Years;
  days -= y400 * kDaysPer400Years;                       // [0, 146096]
  uint32_t y100 = days / kDaysPer100Years;
  if (y100 == 4) y100 = 3;
  days -= y100 * kDaysPer100Years;                       // [0, 36524]
  const uint32_t y4 = days / kDaysPer4Years;
  days -= y4 * kDaysPer4Years;                           // [0, 1460]
  uint32_t y1 = days / kDaysPerYear;
  if (y1 == 4) y1 = 3;
  days -= y1 * kDaysPerYear;                             // [0, 365]
  // The last year of a 4-year cycle is leap, except in the last 4-year cycle of a
  // century that is not the last century of its 400 years.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, days, leap};
}

// The 1-based month holding dayOfYear. No month has more than 31 days, so
// (dayOfYear >> 5) + 1 is never past it, and the search takes at most one step.
constexpr uint32_t MonthOf(const std::array<int32_t, 13>& table, uint32_t dayOfYear) noexcept {
  uint32_t month = (dayOfYear >> 5) + 1;
  while (static_cast<uint32_t>(table[month]) <= dayOfYear) ++month;
  return month;
}

}  // namespace detail

// Days since 0001-01-01 of a valid tick count.
constexpr uint32_t DaysOf(int64_t ticks) noexcept {
  return static_cast<uint32_t>(static_cast<uint64_t>(ticks) / kTicksPerDay);
}

// One component of the date of a valid tick count (day of the year 1-based).
constexpr int32_t GetDatePart(int64_t ticks, DatePart part) noexcept {
  const detail::YearAndDay yd = detail::SplitYear(DaysOf(ticks));
  if (part == DatePart::Year) return static_cast<int32_t>(yd.year);
  if (part == DatePart::DayOfYear) return static_cast<int32_t>(yd.dayOfYear + 1);
  const auto& table = DaysToMonth(yd.leap);
  const uint32_t month = detail::MonthOf(table, yd.dayOfYear);
  if (part == DatePart::Month) return static_cast<int32_t>(month);
  return static_cast<int32_t>(yd.dayOfYear + 1 - static_cast<uint32_t>(table[month - 1]));
}

// Year, month and day of a valid tick count, in one pass.
constexpr CivilDate DecomposeDate(int64_t ticks) noexcept {
  const detail::YearAndDay yd = detail::SplitYear(DaysOf(ticks));
  const auto& table = DaysToMonth(yd.leap);
  const uint32_t month = detail::MonthOf(table, yd.dayOfYear);
  return {static_cast<int32_t>(yd.year), static_cast<int32_t>(month),
          static_cast<int32_t>(yd.dayOfYear + 1 - static_cast<uint32_t>(table[month - 1]))};
}

// Year, month and day of a valid tick count without a month search: C. Neri and
// L. Schneider's Euclidean affine functions ("Euclidean affine functions and their
// application to calendar algorithms", 2022), on days counted from 0000-03-01 so
// that the leap day ends the year. Gives what DecomposeDate gives, with fewer
// branches, for text written at speed.
constexpr CivilDate FastDecomposeDate(int64_t ticks) noexcept {
  const uint32_t n = DaysOf(ticks) + 306;  // 0001-01-01 is day 306 from 0000-03-01
  const uint32_t n1 = 4 * n + 3;
  const uint32_t century = n1 / 146097;
  const uint32_t dayOfCentury = n1 % 146097 / 4;
  // 2939745 / 2^32 stands for 4 / 1461 exactly over a century's days.
  const uint32_t n2 = 4 * dayOfCentury + 3;
  const uint64_t p2 = uint64_t{2939745} * n2;
  const auto yearOfCentury = static_cast<uint32_t>(p2 >> 32);
  const uint32_t dayOfYear = static_cast<uint32_t>(p2) / 2939745 / 4;  // [0, 365] from March 1
  // 2141 / 2^16 stands for 5 / 153 (five months of 153 days) over a year's days.
  const uint32_t n3 = 2141 * dayOfYear + 197913;
  const uint32_t month = n3 >> 16;                // [3, 14]
  const uint32_t day = (n3 & 0xFFFF) / 2141 + 1;  // [1, 31]
  const bool januaryOrFebruary = dayOfYear >= 306;
  return {static_cast<int32_t>(100 * century + yearOfCentury + januaryOrFebruary),
          static_cast<int32_t>(januaryOrFebruary ? month - 12 : month), static_cast<int32_t>(day)};
}

// Ticks of midnight of the date. Year 1 to 9,999 ("year"), month 1 to 12
// ("month"), day 1 to the days of that month ("day"), checked in that order.
inline int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
  CheckInRange(year, 1, 9999, u"year");
  CheckInRange(month, 1, 12, u"month");
  const auto& table = DaysToMonth(IsLeap(year));
  CheckInRange(day, 1, table[month] - table[month - 1], u"day");
  const int64_t y = year - 1;
  const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
  return days * kTicksPerDay;
}

// Ticks of the clock time. Hour 0 to 23 ("hour"), minute and second 0 to 59
// ("minute", "second"), millisecond 0 to 999 ("millisecond"), in that order.
inline int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
  CheckInRange(hour, 0, 23, u"hour");
  CheckInRange(minute, 0, 59, u"minute");
  CheckInRange(second, 0, 59, u"second");
  CheckInRange(millisecond, 0, 999, u"millisecond");
  return hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond +
         millisecond * kTicksPerMillisecond;
}

}  // namespace orbel::internals::datetime
