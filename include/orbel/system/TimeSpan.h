// TimeSpan: a signed interval counted in ticks of one microsecond.
#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

#include "orbel/Export.h"
#include "orbel/system/detail/OutOfLineValueRules.h"

namespace orbel::system {

// A signed 64-bit count of ticks (1 tick = 1 microsecond). An immutable value.
class ORBEL_API TimeSpan {
 public:
  // Zero ticks.
  constexpr TimeSpan() noexcept = default;
  // The tick count, stored unchanged.
  constexpr explicit TimeSpan(int64_t ticks) noexcept : ticks_(ticks) {}
  // hours x 3,600 + minutes x 60 + seconds, in seconds. Throws
  // ArgumentOutOfRangeException("seconds") unless that lies within
  // +-9,223,372,036,854 seconds (the greatest tick count in whole seconds).
  TimeSpan(int64_t hours, int64_t minutes, int64_t seconds);

  constexpr int64_t Ticks() const noexcept { return ticks_; }
  // The span in hours (ticks / ticks per hour).
  double TotalHours() const noexcept;

  // value x scale milliseconds (scale: milliseconds per unit of value), truncated
  // toward zero to whole milliseconds. Throws ArgumentException for a NaN value and
  // OverflowException (whose inner exception is the ArgumentOutOfRangeException for
  // "milliseconds") when the product lies outside +-9,223,372,036,854,775 ms.
  static TimeSpan Interval(double value, int32_t scale);

  // 1, 0 or -1 as this span is longer than, equal to or shorter than other.
  constexpr int32_t CompareTo(const TimeSpan& other) const noexcept {
    return ticks_ > other.ticks_ ? 1 : (ticks_ < other.ticks_ ? -1 : 0);
  }
  constexpr bool Equals(const TimeSpan& other) const noexcept { return ticks_ == other.ticks_; }
  // The low and high 32 bits of the tick count, ORed.
  constexpr int32_t GetHashCode() const noexcept {
    const auto bits = static_cast<uint64_t>(ticks_);
    return static_cast<int32_t>(static_cast<uint32_t>(bits) | static_cast<uint32_t>(bits >> 32));
  }

  // The sum of the tick counts; throws OverflowException when it does not fit.
  friend ORBEL_API TimeSpan operator+(TimeSpan a, TimeSpan b);

  friend constexpr bool operator==(TimeSpan a, TimeSpan b) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) noexcept = default;

 private:
  int64_t ticks_ = 0;
};

static_assert(std::is_trivially_copyable_v<TimeSpan>);
static_assert(sizeof(TimeSpan) == 8);
static_assert(!std::is_convertible_v<int64_t, TimeSpan>, "ticks convert only explicitly");

template <class T>
class ORBEL_TEMPLATE_API Nullable;

namespace detail {
// Boxes compare TimeSpan values by ticks; their text is "TimeSpan". A Nullable
// box's text is "TimeSpan" when it holds a value and empty otherwise.
template <>
struct ValueRules<TimeSpan> : OutOfLineValueRules<TimeSpan> {};
template <>
struct ValueRules<Nullable<TimeSpan>> : OutOfLineValueRules<Nullable<TimeSpan>> {};
}  // namespace detail

}  // namespace orbel::system
