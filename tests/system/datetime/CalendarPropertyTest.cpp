// The date decomposition and the date-to-ticks conversion against an independent
// civil-date algorithm, over every day from 0001-01-01 to 9999-12-31.
#include <gtest/gtest.h>

#include <cstdint>

#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/DateTime.h"

namespace orbel::system {
namespace {

namespace dt = internals::datetime;

// H. Hinnant's days_from_civil and civil_from_days: days relative to 1970-01-01 in
// eras of 400 years that start on March 1.
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count with the year before, which puts the leap day at the end of the
  // shifted year: 2024-02-29 becomes a day of 2023.
  y -= m <= 2;
  // C++ division rounds toward zero; subtracting 399 first makes it round down, so y = -1 falls in
  // era -1 and not in era 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;                                    // [0, 399]
  // Months count from March = 0, and the formula gives the days before each: April is 1, and (153
  // + 2) / 5 = 31.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + doe - 719468;
}

struct Civil {
  int32_t year, month, day;
};

constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;                                  // [0, 146096]
  // Takes the leap days out of the day count before dividing by 365; otherwise the last days of an
  // era would give year 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);           // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;                                // [0, 11]
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;                        // [1, 31]
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;                           // [1, 12]
  return {static_cast<int32_t>(m <= 2 ? yoe + era * 400 + 1 : yoe + era * 400),
          static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

// 0 = Sunday; 1970-01-01 was a Thursday.
constexpr int64_t WeekdayFromDays(int64_t z) { return z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6; }

constexpr int64_t kYearOne = DaysFromCivil(1, 1, 1);
static_assert(kYearOne == -719162);
// Ties the day count of the code under test to this algorithm at compile time, before the loop
// below relies on it.
static_assert(DaysFromCivil(10000, 1, 1) - kYearOne == dt::kDaysTo10000);

TEST(CalendarPropertyTest, EveryDayAgreesWithAnIndependentAlgorithm) {
  int64_t mismatches = 0;
  int64_t firstMismatch = -1;
  for (int64_t n = 0; n < dt::kDaysTo10000; ++n) {
    const Civil expected = CivilFromDays(kYearOne + n);
    // The last tick of the day as well as midnight.
    const int64_t ticks = n * dt::kTicksPerDay + (n % 2 == 0 ? 0 : dt::kTicksPerDay - 1);
    const DateTime time(ticks);
    const dt::CivilDate date = dt::DecomposeDate(ticks);
    const dt::CivilDate fast = dt::FastDecomposeDate(ticks);
    // Both decompositions, the DateTime properties and the way back to ticks have to agree. The
    // day of the year is the distance from January 1 plus one.
    const bool agrees =
        time.Year() == expected.year && time.Month() == expected.month &&
        time.Day() == expected.day && date.year == expected.year && fast.year == expected.year &&
        fast.month == expected.month && fast.day == expected.day &&
        date.month == expected.month && date.day == expected.day &&
        dt::GetDatePart(ticks, dt::DatePart::DayOfYear) ==
            n - (DaysFromCivil(expected.year, 1, 1) - kYearOne) + 1 &&
        dt::DateToTicks(expected.year, expected.month, expected.day) == n * dt::kTicksPerDay &&
        static_cast<int64_t>(time.DayOfWeek()) == WeekdayFromDays(kYearOne + n);
    if (!agrees) {
      // Mismatches are counted and reported once, as a systematic error could otherwise print
      // millions of lines.
      if (firstMismatch < 0) firstMismatch = n;
      ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0) << "first at day " << firstMismatch;
}

}  // namespace
}  // namespace orbel::system
