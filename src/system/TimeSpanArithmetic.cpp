// TimeSpan's totals, checked arithmetic, factories and text form.
#include <cmath>
#include <limits>
#include <ostream>

#include "internals/checked/Checked.h"
#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeSpan.h"

namespace orbel::system {

namespace dt = internals::datetime;

namespace {

double Ratio(int64_t ticks, int64_t unit) {
  return static_cast<double>(ticks) / static_cast<double>(unit);
}

// 2^63 as a double: the doubles in [-2^63, 2^63) are exactly those whose integer
// part fits in 64 bits.
constexpr double kTwoTo63 = 9'223'372'036'854'775'808.0;

// The tick count nearest to ticks (half away from zero); OverflowException when it
// does not fit in 64 bits. paramName names the operand that made a NaN.
TimeSpan FromDoubleTicks(double ticks, const char16_t* paramName) {
  if (std::isnan(ticks)) detail::ThrowArgument(String(paramName));
  const double rounded = std::round(ticks);
  if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63)) detail::ThrowOverflow();
  return TimeSpan(static_cast<int64_t>(rounded));
}

}  // namespace

double TimeSpan::TotalDays() const noexcept { return Ratio(ticks_, kTicksPerDay); }
double TimeSpan::TotalMinutes() const noexcept { return Ratio(ticks_, kTicksPerMinute); }
double TimeSpan::TotalSeconds() const noexcept { return Ratio(ticks_, kTicksPerSecond); }
double TimeSpan::TotalMilliseconds() const noexcept { return Ratio(ticks_, kTicksPerMillisecond); }
double TimeSpan::TotalMicroseconds() const noexcept { return static_cast<double>(ticks_); }

TimeSpan TimeSpan::Negate() const {
  if (ticks_ == std::numeric_limits<int64_t>::min()) detail::ThrowOverflow();
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, static_cast<int32_t>(dt::kMillisPerDay)); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1'000); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }

TimeSpan TimeSpan::FromMicroseconds(double value) {
  if (std::isnan(value)) throw ArgumentException();
  const double whole = std::trunc(value);
  if (!(whole >= -kTwoTo63 && whole < kTwoTo63)) {
    // The same pair as Interval's: the range failure inside an overflow.
    try {
      dt::ThrowOutOfRange(u"microseconds", std::numeric_limits<int64_t>::min(),
                          std::numeric_limits<int64_t>::max());
    } catch (const ArgumentOutOfRangeException& e) {
      throw OverflowException(e.Message(), e.Clone());
    }
  }
  return TimeSpan(static_cast<int64_t>(whole));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) detail::ThrowOverflow();
  return TimeSpan(difference);
}

TimeSpan operator*(TimeSpan span, double factor) {
  if (std::isnan(factor)) detail::ThrowArgument(String(u"factor"));
  return FromDoubleTicks(static_cast<double>(span.ticks_) * factor, u"factor");
}

TimeSpan operator/(TimeSpan span, double divisor) {
  if (std::isnan(divisor)) detail::ThrowArgument(String(u"divisor"));
  return FromDoubleTicks(static_cast<double>(span.ticks_) / divisor, u"divisor");
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) { return out << span.ToString(); }

}  // namespace orbel::system
