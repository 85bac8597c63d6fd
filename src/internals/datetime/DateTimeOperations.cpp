#include "internals/datetime/DateTimeOperations.h"

#include "internals/datetime/DateArithmetic.h"

namespace orbel::internals::datetime {

using system::DateTime;

int64_t MillisecondsToAdd(double value, int32_t scale) {
  const double rounded = value * scale + (value >= 0 ? 0.5 : -0.5);
  // Truncation toward zero lands in [-kMaxMillis, kMaxMillis] exactly when the
  // double lies strictly between the bounds widened by one; both are exact doubles.
  // Testing before the conversion keeps NaN and huge values away from it.
  constexpr double kLimit = static_cast<double>(kMaxMillis + 1);
  if (!(rounded > -kLimit && rounded < kLimit)) {
    ThrowOutOfRange(u"milliseconds", -kMaxMillis, kMaxMillis);
  }
  return static_cast<int64_t>(rounded);
}

DateTime Add(DateTime time, double value, int32_t scale) {
  return time.AddTicks(MillisecondsToAdd(value, scale) * kTicksPerMillisecond);
}

DateTime AddMonths(DateTime time, int64_t months) {
  CheckInRange(months, int64_t{-12'000}, int64_t{12'000}, u"months");
  const CivilDate date = DecomposeDate(time.Ticks());
  // [-12000, 12011]
  const auto index = static_cast<int32_t>(date.month - 1 + months);
  int32_t month;
  int32_t year = date.year;
  if (index >= 0) {
    month = index % 12 + 1;
    year += index / 12;
  } else {
    month = 12 + (index + 1) % 12;
    year += (index - 11) / 12;
  }
  CheckInRange(year, 1, 9999, u"year");
  const auto& table = DaysToMonth(IsLeap(year));
  const int32_t days = table[month] - table[month - 1];
  const int32_t day = date.day > days ? days : date.day;
  return DateTime(DateToTicks(year, month, day) + time.Ticks() % kTicksPerDay);
}

}  // namespace orbel::internals::datetime
