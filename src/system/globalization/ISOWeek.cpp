#include "orbel/system/globalization/ISOWeek.h"

#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::globalization {

namespace dt = internals::datetime;

namespace {

// Monday 1 to Sunday 7.
int32_t IsoDayOfWeek(int64_t days) { return static_cast<int32_t>(days % 7) + 1; }

// The day of the week (0 Sunday to 6 Saturday) of 31 December of year, for years
// 0 to 9,999; the proleptic calendar repeats every 400 years.
int32_t DecemberThirtyFirst(int32_t year) {
  return (year + year / 4 - year / 100 + year / 400) % 7;
}

int32_t WeeksIn(int32_t year) {
  // A year has 53 weeks when it ends on a Thursday, or a leap year on a Friday.
  return DecemberThirtyFirst(year) == 4 || DecemberThirtyFirst(year - 1) == 3 ? 53 : 52;
}

// The week of the year of day (days since 0001-01-01) counted in its Gregorian
// year: 0 for days of the previous year's last week, 53 possibly for days of the
// next year's first week.
int32_t RawWeek(int64_t days, int32_t dayOfYear) {
  return (dayOfYear - IsoDayOfWeek(days) + 10) / 7;
}

}  // namespace

int32_t ISOWeek::GetWeekOfYear(DateTime date) {
  const int64_t days = date.Ticks() / dt::kTicksPerDay;
  const int32_t year = date.Year();
  const int32_t week = RawWeek(days, dt::GetDatePart(date.Ticks(), dt::DatePart::DayOfYear));
  if (week < 1) return WeeksIn(year - 1);
  if (week > WeeksIn(year)) return 1;
  return week;
}

int32_t ISOWeek::GetYear(DateTime date) {
  const int64_t days = date.Ticks() / dt::kTicksPerDay;
  const int32_t year = date.Year();
  const int32_t week = RawWeek(days, dt::GetDatePart(date.Ticks(), dt::DatePart::DayOfYear));
  if (week < 1) return year - 1;
  if (week > WeeksIn(year)) return year + 1;
  return year;
}

int32_t ISOWeek::GetWeeksInYear(int32_t year) {
  dt::CheckInRange(year, 1, 9999, u"year");
  return WeeksIn(year);
}

DateTime ISOWeek::ToDateTime(int32_t year, int32_t week, DayOfWeek dayOfWeek) {
  dt::CheckInRange(year, 1, 9999, u"year");
  dt::CheckInRange(week, 1, WeeksIn(year), u"week");
  const auto weekday = static_cast<int32_t>(dayOfWeek);
  dt::CheckInRange(weekday, 0, 6, u"dayOfWeek");
  const int64_t jan4 = dt::DateToTicks(year, 1, 4) / dt::kTicksPerDay;
  // Monday of week 1, then the day asked for (Sunday is the seventh day).
  const int64_t monday = jan4 - (IsoDayOfWeek(jan4) - 1);
  const int64_t day = monday + int64_t{week - 1} * 7 + (weekday == 0 ? 6 : weekday - 1);
  if (day < 0 || day >= dt::kDaysTo10000) system::detail::ThrowArgumentOutOfRange(u"week");
  return DateTime(day * dt::kTicksPerDay);
}

}  // namespace orbel::system::globalization
