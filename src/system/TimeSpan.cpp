#include "orbel/system/TimeSpan.h"

#include <cmath>
#include <limits>

#include "internals/checked/Checked.h"
#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system {

namespace dt = internals::datetime;

namespace {
// The greatest tick count in whole seconds and in whole milliseconds.
constexpr int64_t kMaxSeconds = std::numeric_limits<int64_t>::max() / dt::kTicksPerSecond;
constexpr int64_t kMaxMilliseconds =
    std::numeric_limits<int64_t>::max() / dt::kTicksPerMillisecond;
}  // namespace

TimeSpan::TimeSpan(int64_t hours, int64_t minutes, int64_t seconds) {
  int64_t hourSeconds = 0;
  int64_t minuteSeconds = 0;
  int64_t total = 0;
  // A total beyond 64 bits is beyond the range as well.
  if (__builtin_mul_overflow(hours, 3600, &hourSeconds) ||
      __builtin_mul_overflow(minutes, 60, &minuteSeconds) ||
      __builtin_add_overflow(hourSeconds, minuteSeconds, &total) ||
      __builtin_add_overflow(total, seconds, &total)) {
    dt::ThrowOutOfRange(u"seconds", -kMaxSeconds, kMaxSeconds);
  }
  dt::CheckInRange(total, -kMaxSeconds, kMaxSeconds, u"seconds");
  ticks_ = total * dt::kTicksPerSecond;
}

double TimeSpan::TotalHours() const noexcept {
  return static_cast<double>(ticks_) / static_cast<double>(dt::kTicksPerHour);
}

TimeSpan TimeSpan::Interval(double value, int32_t scale) {
  if (std::isnan(value)) throw ArgumentException();
  const double millis = value * scale;
  int64_t whole = 0;
  try {
    internals::checked::CheckRange(millis, -kMaxMilliseconds, kMaxMilliseconds,
                                   String(u"milliseconds"));
    // The bound rounds up to 9,223,372,036,854,776 as a double, which the check lets
    // through although its ticks would not fit: test the truncated count as well.
    whole = static_cast<int64_t>(millis);
    dt::CheckInRange(whole, -kMaxMilliseconds, kMaxMilliseconds, u"milliseconds");
  } catch (const ArgumentOutOfRangeException& e) {
    throw OverflowException(e.Message(), e.Clone());
  }
  return TimeSpan(whole * dt::kTicksPerMillisecond);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  return TimeSpan(internals::checked::CheckedAdd(a.ticks_, b.ticks_));
}

}  // namespace orbel::system
