/*
 * Supplies the behaviour that calendars share, built on operations a concrete calendar can
 * override. Overloads without an era pass on CurrentEra, and the time arithmetic funnels through
 * one Add that holds the result to the calendar's supported range. Week numbers are computed by a
 * shared routine that sees the calendar through a small adapter. A read-only flag guards the
 * setting for two-digit years, and cloning clears that flag.
 */
#include "orbel/system/globalization/Calendar.h"

#include <algorithm>
#include <cstdint>

#include "internals/checked/Checked.h"
#include "internals/datetime/DateArithmetic.h"
#include "internals/datetime/DateTimeOperations.h"
#include "internals/datetime/WeekRules.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::globalization {

namespace dt = internals::datetime;

namespace {
constexpr int32_t kMillisPerSecond = 1'000;
constexpr int32_t kMillisPerMinute = 60'000;
constexpr int32_t kMillisPerHour = 3'600'000;
constexpr int32_t kMillisPerDay = 86'400'000;
}  // namespace

int32_t Calendar::ID() const { return -1; }

namespace {

// The days of any calendar, through its virtual operations.
struct CalendarDays {
  // A reference, not a copy: the adapter must not outlive the calendar. GetWeekOfYear creates it
  // just for the one call.
  const Calendar& calendar;
  int32_t DayOfYear(int64_t ticks) const { return calendar.GetDayOfYear(DateTime(ticks)); }
  int32_t DayOfWeek(int64_t ticks) const {
    return static_cast<int32_t>(calendar.GetDayOfWeek(DateTime(ticks)));
  }
  int64_t MinTicks() const { return calendar.MinSupportedDateTime().Ticks(); }
  int32_t DaysInYearBeforeMin() const { return calendar.DaysInYearBeforeMinSupportedYear(); }
};

}  // namespace

int32_t Calendar::GetWeekOfYear(DateTime time, CalendarWeekRule rule,
                                DayOfWeek firstDayOfWeek) const {
  return dt::WeekOfYear(CalendarDays{*this}, time.Ticks(), static_cast<int32_t>(rule),
                        static_cast<int32_t>(firstDayOfWeek));
}

bool Calendar::IsLeapDay(int32_t year, int32_t month, int32_t day) const {
  return IsLeapDay(year, month, day, CurrentEra);
}

// Tries the months in order and returns the first leap month, counted from 1. The result is 0 for
// a common year, and also for a leap year that has no leap month, such as one that only gains a
// day.
int32_t Calendar::GetLeapMonth(int32_t year, int32_t era) const {
  if (!IsLeapYear(year, era)) return 0;
  const int32_t months = GetMonthsInYear(year, era);
  for (int32_t month = 1; month <= months; ++month) {
    if (IsLeapMonth(year, month, era)) return month;
  }
  return 0;
}

int32_t Calendar::GetLeapMonth(int32_t year) const { return GetLeapMonth(year, CurrentEra); }
int32_t Calendar::GetMonthsInYear(int32_t year) const { return GetMonthsInYear(year, CurrentEra); }
bool Calendar::IsLeapYear(int32_t year) const { return IsLeapYear(year, CurrentEra); }
bool Calendar::IsLeapMonth(int32_t year, int32_t month) const {
  return IsLeapMonth(year, month, CurrentEra);
}

int32_t Calendar::GetHour(DateTime time) const {
  // Whole hours since 0001-01-01, reduced to the hour of the day: 1 day and 5 hours are 29 hours,
  // and 29 % 24 is 5. The other clock parts work the same way with their own units.
  return static_cast<int32_t>(time.Ticks() / dt::kTicksPerHour % 24);
}
int32_t Calendar::GetMilliseconds(DateTime time) const {
  return static_cast<int32_t>(time.Ticks() / dt::kTicksPerMillisecond % 1000);
}
int32_t Calendar::GetMinute(DateTime time) const {
  return static_cast<int32_t>(time.Ticks() / dt::kTicksPerMinute % 60);
}
int32_t Calendar::GetSecond(DateTime time) const {
  return static_cast<int32_t>(time.Ticks() / dt::kTicksPerSecond % 60);
}

int32_t Calendar::GetDaysInMonth(int32_t year, int32_t month) const {
  return GetDaysInMonth(year, month, CurrentEra);
}
int32_t Calendar::GetDaysInYear(int32_t year) const { return GetDaysInYear(year, CurrentEra); }

// Scale is the number of milliseconds in one unit of value, so AddHours with 2 asks for 2 *
// 3,600,000 milliseconds.
DateTime Calendar::Add(DateTime time, double value, int32_t scale) const {
  const int64_t millis = dt::MillisecondsToAdd(value, scale);
  // |millis| <= 3.2e14, so neither the product nor the sum leaves 64 bits.
  const int64_t ticks = time.Ticks() + millis * dt::kTicksPerMillisecond;
  // The limits come from the calendar itself, so one with a narrower range than DateTime rejects
  // results outside its own range. Both end points are allowed.
  if (ticks < MinSupportedDateTime().Ticks() || ticks > MaxSupportedDateTime().Ticks()) {
    detail::ThrowArgument(u"value");
  }
  return DateTime(ticks);
}

DateTime Calendar::AddDays(DateTime time, int32_t days) const {
  return Add(time, days, kMillisPerDay);
}
DateTime Calendar::AddHours(DateTime time, int32_t hours) const {
  return Add(time, hours, kMillisPerHour);
}
DateTime Calendar::AddMinutes(DateTime time, int32_t minutes) const {
  return Add(time, minutes, kMillisPerMinute);
}
DateTime Calendar::AddSeconds(DateTime time, int32_t seconds) const {
  return Add(time, seconds, kMillisPerSecond);
}
DateTime Calendar::AddMilliseconds(DateTime time, int32_t milliseconds) const {
  return Add(time, milliseconds, 1);
}
DateTime Calendar::AddWeeks(DateTime time, int32_t weeks) const {
  // A product beyond 32 bits lies beyond the range of AddDays as well.
  const int64_t days = std::clamp<int64_t>(int64_t{weeks} * 7, INT32_MIN, INT32_MAX);
  return AddDays(time, static_cast<int32_t>(days));
}

Ref<Object> Calendar::Clone() const {
  auto copy = std::static_pointer_cast<Calendar>(MemberwiseClone());
  // A clone can be changed even if its source is read-only, since the memberwise copy would
  // otherwise carry the flag over.
  copy->isReadOnly_ = false;
  return copy;
}

DateTime Calendar::MinSupportedDateTime() const { return DateTime(); }
DateTime Calendar::MaxSupportedDateTime() const { return DateTime(DateTime::kMaxTicks); }

CalendarAlgorithmType Calendar::AlgorithmType() const { return CalendarAlgorithmType::Unknown; }

DateTime Calendar::ToDateTime(int32_t year, int32_t month, int32_t day, int32_t hour,
                              int32_t minute, int32_t second, int32_t millisecond) const {
  return ToDateTime(year, month, day, hour, minute, second, millisecond, CurrentEra);
}

// Places a year below 100 in the 100 years that end with TwoDigitYearMax. With a maximum of 2049,
// 49 becomes 2049, while 50 exceeds 49 and drops a century to 1950. Years from 100 up are returned
// unchanged.
int32_t Calendar::ToFourDigitYear(int32_t year) const {
  if (year < 0) detail::ThrowArgumentOutOfRange(u"year");
  if (year >= 100) return year;
  const int32_t max = TwoDigitYearMax();
  return (max / 100 - (year > max % 100 ? 1 : 0)) * 100 + year;
}

int32_t Calendar::TwoDigitYearMax() const { return twoDigitYearMax_; }

int32_t Calendar::TwoDigitYearMax(int32_t value) {
  // Comes before the assignment, so a failed call on a read-only calendar leaves the old value in
  // place.
  VerifyWritable();
  twoDigitYearMax_ = value;
  return value;
}

// Returns the same object if it is already read-only; otherwise it marks a copy, and the caller's
// calendar stays writable.
Ref<Calendar> Calendar::ReadOnly(const Ref<Calendar>& calendar) {
  internals::checked::CheckNotNull(calendar, u"calendar");
  if (calendar->isReadOnly_) return calendar;
  auto copy = std::static_pointer_cast<Calendar>(calendar->Clone());
  // Must follow Clone, which resets the flag.
  copy->isReadOnly_ = true;
  return copy;
}

void Calendar::VerifyWritable() const {
  if (isReadOnly_) throw InvalidOperationException();
}

}  // namespace orbel::system::globalization
