// The week-of-year rules of Calendar::GetWeekOfYear over a calendar's days, shared by
// the abstract calendar (through its virtual operations) and the calendars with
// Gregorian months and days (through direct arithmetic).
#pragma once

#include <cstdint>

#include "orbel/system/Exceptions.h"

namespace orbel::internals::datetime {

// n % 7 and n / 7 of an n >= 0.
constexpr int32_t Mod7(int32_t n) noexcept { return static_cast<int32_t>(static_cast<uint32_t>(n) % 7); }
constexpr int32_t Div7(int32_t n) noexcept { return static_cast<int32_t>(static_cast<uint32_t>(n) / 7); }

// Days supplies, for valid tick counts of the calendar:
//   int32_t DayOfYear(int64_t ticks) const;  // 1-based
//   int32_t DayOfWeek(int64_t ticks) const;  // 0 Sunday to 6 Saturday
//   int64_t MinTicks() const;                // the first supported instant
//   int32_t DaysInYearBeforeMin() const;     // days of the year before its year
// Division and remainder truncate toward zero; every remainder taken is of a
// non-negative number, which Mod7 and Div7 take unsigned (cheaper, and the same).

// The week of the first supported day when it belongs to the year before the
// supported range.
template <class Days>
int32_t MinimumDateWeek(const Days& days, int32_t firstDayOfWeek, int32_t minimumDays) {
  const int64_t min = days.MinTicks();
  const int32_t dayOfYear = days.DayOfYear(min) - 1;
  const int32_t first = days.DayOfWeek(min) - Mod7(dayOfYear);
  const int32_t offset = Mod7(firstDayOfWeek + 7 - first);
  if (offset == 0 || offset >= minimumDays) return 1;
  const int32_t before = days.DaysInYearBeforeMin() - 1;
  const int32_t previousFirst = first - 1 - Mod7(before);
  const int32_t partial = Mod7(firstDayOfWeek - previousFirst + 14);
  int32_t day = before - partial;
  if (partial >= minimumDays) day += 7;
  return Div7(day) + 1;
}

// Weeks counted from the one that holds January 1st.
template <class Days>
int32_t FirstDayWeek(const Days& days, int64_t ticks, int32_t firstDayOfWeek) {
  const int32_t day = days.DayOfYear(ticks) - 1;           // [0, 365]
  const int32_t jan1 = days.DayOfWeek(ticks) - Mod7(day);  // [-6, 6]
  const int32_t offset = Mod7(jan1 - firstDayOfWeek + 14);
  return Div7(day + offset) + 1;
}

// Weeks counted from the first one with at least fullDays days in the year; days
// before it belong to the last week of the previous year.
template <class Days>
[[gnu::always_inline]] inline int32_t FullDaysWeek(const Days& days, int64_t ticks, int32_t firstDayOfWeek,
                                                  int32_t fullDays) {
  constexpr int64_t kTicksPerDay = 86'400'000'000;
  for (;;) {
    const int32_t dayOfYear = days.DayOfYear(ticks) - 1;
    const int32_t jan1 = days.DayOfWeek(ticks) - Mod7(dayOfYear);
    // Days from January 1st to the first day of week 1 (negative: week 1 starts in
    // the last days of the previous year).
    int32_t offset = Mod7(firstDayOfWeek - jan1 + 14);
    if (offset != 0 && offset >= fullDays) offset -= 7;
    const int32_t day = dayOfYear - offset;
    if (day >= 0) return Div7(day) + 1;
    // No earlier year to go back to: the instant lies in the first supported year.
    if (ticks <= days.MinTicks() + dayOfYear * kTicksPerDay) {
      return MinimumDateWeek(days, firstDayOfWeek, fullDays);
    }
    // The last day of the previous year.
    ticks -= (dayOfYear + 1) * kTicksPerDay;
  }
}

// The argument checks and the rule: firstDayOfWeek 0 to 6 ("firstDayOfWeek"), then
// rule 0 FirstDay, 1 FirstFullWeek, 2 FirstFourDayWeek ("rule").
template <class Days>
[[gnu::always_inline]] inline int32_t WeekOfYear(const Days& days, int64_t ticks, int32_t rule,
                                                int32_t firstDayOfWeek) {
  if (firstDayOfWeek < 0 || firstDayOfWeek > 6) {
    system::detail::ThrowArgumentOutOfRange(system::String(u"firstDayOfWeek"));
  }
  switch (rule) {
    case 0:
      return FirstDayWeek(days, ticks, firstDayOfWeek);
    case 1:
      return FullDaysWeek(days, ticks, firstDayOfWeek, 7);
    case 2:
      return FullDaysWeek(days, ticks, firstDayOfWeek, 4);
    default:
      system::detail::ThrowArgumentOutOfRange(system::String(u"rule"));
  }
}

}  // namespace orbel::internals::datetime
