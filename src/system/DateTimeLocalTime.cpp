// The local zone from the C runtime's rules for the years time_t covers (1970 to
// 3000); other years take the offset of the same day in the nearest covered year.
#include "system/DateTimeLocalTime.h"

#include <chrono>
#include <cstdint>
#include <ctime>

#include "internals/datetime/DateArithmetic.h"

namespace orbel::system::detail {
namespace {

namespace dt = internals::datetime;

constexpr int64_t kUnixEpochTicks = 719'162 * dt::kTicksPerDay;  // 1970-01-01
constexpr int32_t kFirstYear = 1970;
constexpr int32_t kLastYear = 3000;

// The offset of the local zone at the instant of seconds since 1970 (UTC).
int64_t OffsetSecondsAt(int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  std::tm utc{};
#ifdef _WIN32
  if (localtime_s(&local, &t) != 0 || gmtime_s(&utc, &t) != 0) return 0;
#else
  if (localtime_r(&t, &local) == nullptr || gmtime_r(&t, &utc) == nullptr) return 0;
#endif
  // Both broken-down times in days and seconds since year 0 of the same reckoning.
  const auto seconds = [](const std::tm& tm) {
    const int64_t y = int64_t{tm.tm_year} + 1900 - 1;
    const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + tm.tm_yday;
    return days * 86'400 + tm.tm_hour * 3'600 + tm.tm_min * 60 + tm.tm_sec;
  };
  return seconds(local) - seconds(utc);
}

// Ticks moved into the covered years, on the same day of a year of the same kind.
int64_t IntoCoveredYears(int64_t ticks) {
  const int32_t year = dt::GetDatePart(ticks, dt::DatePart::Year);
  int32_t shifted = year;
  if (year < kFirstYear) shifted = kFirstYear + ((year - kFirstYear) % 400 + 400) % 400;
  while (shifted > kLastYear) shifted -= 400;
  if (shifted == year) return ticks;
  // Whole 400-year cycles keep the calendar exactly.
  const int64_t cycles = (shifted - year) / 400;
  return ticks + cycles * int64_t{dt::kDaysPer400Years} * dt::kTicksPerDay;
}

}  // namespace

TimeSpan LocalUtcOffsetAtUtc(DateTime utc) {
  const int64_t ticks = IntoCoveredYears(utc.Ticks());
  return TimeSpan(OffsetSecondsAt((ticks - kUnixEpochTicks) / dt::kTicksPerSecond) *
                  dt::kTicksPerSecond);
}

TimeSpan LocalUtcOffset(DateTime local) {
  // The offset at the instant the local time would be with the offset of the
  // moment before: right outside transitions, the standard offset in a gap.
  const int64_t ticks = IntoCoveredYears(local.Ticks());
  const int64_t seconds = (ticks - kUnixEpochTicks) / dt::kTicksPerSecond;
  const int64_t guess = OffsetSecondsAt(seconds - 86'400);
  const int64_t offset = OffsetSecondsAt(seconds - guess);
  return TimeSpan(offset * dt::kTicksPerSecond);
}

DateTime LocalToday() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const int64_t utc =
      kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  const int64_t local = utc + LocalUtcOffsetAtUtc(DateTime(utc)).Ticks();
  return DateTime(local - local % dt::kTicksPerDay, DateTimeKind::Local);
}

}  // namespace orbel::system::detail
