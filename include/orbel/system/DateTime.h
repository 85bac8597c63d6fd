// DateTime: a point on the proleptic Gregorian calendar from 0001-01-01 00:00 to
// the last microsecond of 9999-12-31, with a DateTimeKind tag.
#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

#include "orbel/Export.h"
#include "orbel/system/DateTimeKind.h"
#include "orbel/system/DayOfWeek.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/detail/OutOfLineValueRules.h"

namespace orbel::system {

// One unsigned 64-bit word: the ticks (microseconds) since 0001-01-01 00:00:00 in
// bits 0 to 61, the kind in bits 62 and 63. An immutable value; every operation
// returns a new one.
//
// Range failures throw ArgumentOutOfRangeException naming the parameter, with the
// valid range in the message; a kind outside the enumeration throws
// ArgumentOutOfRangeException("kind").
class ORBEL_API DateTime {
 public:
  // The greatest tick count: the last tick of 9999-12-31.
  static constexpr int64_t kMaxTicks = 315'537'897'599'999'999;

  // 0001-01-01 00:00, kind Unspecified.
  constexpr DateTime() noexcept = default;
  // ticks must lie in 0 to kMaxTicks ("ticks"); kind Unspecified.
  explicit DateTime(int64_t ticks);
  // As above, then the kind is checked ("kind").
  DateTime(int64_t ticks, DateTimeKind kind);
  // Midnight of the date; year 1 to 9,999 ("year"), month 1 to 12 ("month"), day
  // 1 to the days in that month ("day").
  DateTime(int32_t year, int32_t month, int32_t day);
  // The date as above, then hour 0 to 23 ("hour"), minute 0 to 59 ("minute"),
  // second 0 to 59 ("second"), millisecond 0 to 999 ("millisecond"), checked in
  // that order.
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           int32_t millisecond);
  // As above, then the kind ("kind").
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           int32_t millisecond, DateTimeKind kind);

  // The tick count without the kind.
  constexpr int64_t Ticks() const noexcept { return static_cast<int64_t>(data_ & kTicksMask); }
  constexpr DateTimeKind Kind() const noexcept { return static_cast<DateTimeKind>(data_ >> 62); }

  int32_t Year() const noexcept;
  int32_t Month() const noexcept;
  int32_t Day() const noexcept;
  system::DayOfWeek DayOfWeek() const noexcept;
  int32_t Hour() const noexcept;
  int32_t Minute() const noexcept;
  int32_t Second() const noexcept;
  int32_t Millisecond() const noexcept;
  // Midnight of the same day, kind Unspecified.
  DateTime Date() const noexcept;
  // The time since midnight.
  TimeSpan TimeOfDay() const noexcept;

  // The results of the Add operations have kind Unspecified.
  //
  // value must lie in -Ticks() to kMaxTicks - Ticks() ("ticks").
  DateTime AddTicks(int64_t value) const;
  // value days, rounded half away from zero to whole milliseconds; the
  // milliseconds must lie within +-315,537,897,600,000 ("milliseconds"), then as
  // AddTicks.
  DateTime AddDays(double value) const;
  // months must lie in -12,000 to 12,000 ("months") and the resulting year in 1
  // to 9,999 ("year"); a day past the end of the new month becomes its last day.
  DateTime AddMonths(int32_t months) const;
  // AddMonths(years x 12), the product taken without overflow.
  DateTime AddYears(int32_t years) const;

  // 1, 0 or -1 comparing the ticks; the kind takes no part.
  constexpr int32_t CompareTo(const DateTime& other) const noexcept {
    return Ticks() > other.Ticks() ? 1 : (Ticks() < other.Ticks() ? -1 : 0);
  }
  // Equal ticks (the kind takes no part).
  constexpr bool Equals(const DateTime& other) const noexcept { return Ticks() == other.Ticks(); }
  // The low and the high 32 bits of the whole word (kind included), ORed.
  constexpr int32_t GetHashCode() const noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(data_) | static_cast<uint32_t>(data_ >> 32));
  }

  // Year 1 to 9,999 ("year").
  static bool IsLeapYear(int32_t year);
  // 28 to 31; year as for IsLeapYear, month 1 to 12 ("month").
  static int32_t DaysInMonth(int32_t year, int32_t month);

  // The ticks plus the span's, with kind Unspecified. Throws OverflowException when
  // the sum does not fit in 64 bits, ArgumentOutOfRangeException("value") when it
  // lies outside 0 to kMaxTicks.
  friend ORBEL_API DateTime operator+(DateTime time, TimeSpan span);
  friend ORBEL_API DateTime operator-(DateTime time, TimeSpan span);

  // Comparisons by ticks, as CompareTo and Equals.
  friend constexpr bool operator==(DateTime a, DateTime b) noexcept { return a.Equals(b); }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) noexcept {
    return a.Ticks() <=> b.Ticks();
  }

 private:
  static constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

  uint64_t data_ = 0;
};

static_assert(std::is_trivially_copyable_v<DateTime>);
static_assert(sizeof(DateTime) == 8);
static_assert(!std::is_convertible_v<int, DateTime>, "ticks convert only explicitly");
static_assert(!std::is_convertible_v<int64_t, DateTime>, "ticks convert only explicitly");

namespace detail {
// Boxes compare DateTime values by ticks (kind ignored) and hash the whole word;
// their text is "DateTime".
template <>
struct ValueRules<DateTime> : OutOfLineValueRules<DateTime> {};
}  // namespace detail

}  // namespace orbel::system
