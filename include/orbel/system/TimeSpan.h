// TimeSpan: a signed interval counted in ticks of one microsecond.
#pragma once

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>
#include <type_traits>
#include <vector>

#include "orbel/Export.h"
// String before IFormattable: String.h formats IFormattable arguments.
#include "orbel/system/String.h"
#include "orbel/system/IFormattable.h"
#include "orbel/system/Ref.h"
#include "orbel/system/detail/OutOfLineValueRules.h"
#include "orbel/system/globalization/TimeSpanStyles.h"

namespace orbel::system {

// A signed 64-bit count of ticks (1 tick = 1 microsecond). An immutable value.
//
//   const TimeSpan flight = TimeSpan::FromHours(11.5) + TimeSpan(0, 20, 0);
//   flight.Hours();          // 11
//   flight.TotalMinutes();   // 710.0
//   std::chrono::microseconds(flight).count();  // 42'600'000'000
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

  // ----- Text (TimeSpanFormat.cpp, TimeSpanParse.cpp) -----

  // The span as text: "c" (the default, the same in every culture)
  // [-][d.]hh:mm:ss[.fffffff]; "g" [-][d:]h:mm:ss[.FFFFFFF] and "G"
  // [-]d:hh:mm:ss.fffffff with provider's decimal separator; or a custom pattern of
  // d..dddddddd (days), h hh, m mm, s ss, f..fffffff and F..FFFFFFF (the seventh
  // digit is always 0: a tick is 1 µs), with other text quoted or after '\'.
  // Custom patterns write no sign. Throws FormatException for an invalid format.
  String ToString() const;
  String ToString(std::u16string_view format) const;
  String ToString(std::u16string_view format, const Ref<IFormatProvider>& provider) const;

  // The span s gives: [ws][-]{d | [d.]h:mm[:ss[.f]] | d:h:mm[:ss[.f]]}[ws], the
  // fraction after '.' or the culture's decimal separator. Throws
  // ArgumentNullException("s") for absent text (a null view), FormatException when s
  // has no such form, OverflowException when a part or the total is out of range.
  static TimeSpan Parse(std::u16string_view s);
  static TimeSpan Parse(std::u16string_view s, const Ref<IFormatProvider>& provider);
  // As Parse, false instead of the format and overflow errors.
  static bool TryParse(std::u16string_view s, TimeSpan& result);
  static bool TryParse(std::u16string_view s, const Ref<IFormatProvider>& provider,
                       TimeSpan& result);
  // The span s gives under format ("c", "g", "G" or a custom pattern), or under the
  // first of formats that matches. AssumeNegative makes a custom pattern's text
  // negative. Throws as Parse, and FormatException for an invalid format.
  static TimeSpan ParseExact(std::u16string_view s, std::u16string_view format,
                             const Ref<IFormatProvider>& provider,
                             globalization::TimeSpanStyles styles = globalization::TimeSpanStyles::None);
  static TimeSpan ParseExact(std::u16string_view s, const std::vector<String>& formats,
                             const Ref<IFormatProvider>& provider,
                             globalization::TimeSpanStyles styles);
  static bool TryParseExact(std::u16string_view s, std::u16string_view format,
                            const Ref<IFormatProvider>& provider,
                            globalization::TimeSpanStyles styles, TimeSpan& result);
  static bool TryParseExact(std::u16string_view s, const std::vector<String>& formats,
                            const Ref<IFormatProvider>& provider,
                            globalization::TimeSpanStyles styles, TimeSpan& result);
  // ----- Components, totals, arithmetic, factories and std::chrono -----

  static constexpr int64_t kTicksPerMillisecond = 1'000;
  static constexpr int64_t kTicksPerSecond = 1'000'000;
  static constexpr int64_t kTicksPerMinute = 60'000'000;
  static constexpr int64_t kTicksPerHour = 3'600'000'000;
  static constexpr int64_t kTicksPerDay = 86'400'000'000;

  static constexpr TimeSpan Zero() noexcept { return TimeSpan(); }
  static constexpr TimeSpan MinValue() noexcept { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan MaxValue() noexcept { return TimeSpan(INT64_MAX); }

  // The components of the span, each truncated toward zero and carrying the span's
  // sign: -1.5 hours has Hours() -1 and Minutes() -30.
  constexpr int32_t Days() const noexcept { return static_cast<int32_t>(ticks_ / kTicksPerDay); }
  constexpr int32_t Hours() const noexcept {
    return static_cast<int32_t>(ticks_ / kTicksPerHour % 24);
  }
  constexpr int32_t Minutes() const noexcept {
    return static_cast<int32_t>(ticks_ / kTicksPerMinute % 60);
  }
  constexpr int32_t Seconds() const noexcept {
    return static_cast<int32_t>(ticks_ / kTicksPerSecond % 60);
  }
  constexpr int32_t Milliseconds() const noexcept {
    return static_cast<int32_t>(ticks_ / kTicksPerMillisecond % 1000);
  }
  constexpr int32_t Microseconds() const noexcept {
    return static_cast<int32_t>(ticks_ % kTicksPerMillisecond);
  }

  // The whole span in the unit, as a double (TotalHours is above).
  double TotalDays() const noexcept;
  double TotalMinutes() const noexcept;
  double TotalSeconds() const noexcept;
  double TotalMilliseconds() const noexcept;
  double TotalMicroseconds() const noexcept;

  // The opposite span, and the span without its sign. Both throw OverflowException
  // for MinValue(), which has no opposite.
  TimeSpan Negate() const;
  TimeSpan Duration() const;

  // The span of value days, hours, minutes, seconds or milliseconds: Interval with
  // the unit's milliseconds as scale, so truncated toward zero to whole
  // milliseconds. Throw ArgumentException for NaN and OverflowException (with the
  // ArgumentOutOfRangeException for "milliseconds" as inner exception) beyond
  // +-9,223,372,036,854,775 milliseconds.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  // value microseconds, truncated toward zero to whole ticks. Throws
  // ArgumentException for NaN and OverflowException (with the
  // ArgumentOutOfRangeException for "microseconds" as inner exception) when that
  // does not fit in 64 bits.
  static TimeSpan FromMicroseconds(double value);
  static constexpr TimeSpan FromTicks(int64_t ticks) noexcept { return TimeSpan(ticks); }

  // Checked arithmetic: a result that does not fit in 64 bits throws
  // OverflowException. Scaling rounds to the nearest tick (half away from zero);
  // a NaN factor or divisor, or 0 divided by 0, throws ArgumentException ("factor",
  // "divisor").
  friend ORBEL_API TimeSpan operator-(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan span) { return span.Negate(); }
  friend ORBEL_API TimeSpan operator*(TimeSpan span, double factor);
  friend TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }
  friend ORBEL_API TimeSpan operator/(TimeSpan span, double divisor);
  // The ratio of two spans (infinite or NaN for a zero divisor, as for doubles).
  friend double operator/(TimeSpan a, TimeSpan b) noexcept {
    return static_cast<double>(a.ticks_) / static_cast<double>(b.ticks_);
  }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

  // std::chrono: one tick is one microsecond, so both ways are exact. A coarser
  // duration (seconds, hours) converts to microseconds on the way in.
  constexpr explicit TimeSpan(std::chrono::microseconds duration) noexcept
      : ticks_(static_cast<int64_t>(duration.count())) {}
  constexpr explicit operator std::chrono::microseconds() const noexcept {
    return std::chrono::microseconds(ticks_);
  }

  // The constant form "[-][d.]hh:mm:ss[.fffffff]": days only when there are any,
  // the fraction only when it is not zero ("1.02:03:04.0000050" for one day, 2 h,
  // 3 min, 4 s and 5 microseconds).
  friend ORBEL_API std::ostream& operator<<(std::ostream& out, TimeSpan span);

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
// Boxes of TimeSpan are IFormattable: their text under a format and provider is
// TimeSpan::ToString's, so that String::Format takes format items such as "{0:c}".
template <>
struct ORBEL_API BoxInterfaces<TimeSpan> : IFormattable {
  String ToString(const String& format, const Ref<IFormatProvider>& provider) const override;

 protected:
  BoxInterfaces() = default;
  BoxInterfaces(const BoxInterfaces&) = default;
  BoxInterfaces& operator=(const BoxInterfaces&) = default;
};
// String::Format takes TimeSpan values: their text under the item format ("{0:c}"; none
// is the default format), and a box for a custom formatter.
template <>
struct ORBEL_API FormatArgMaker<TimeSpan> {
  static void Append(const void* value, std::u16string_view format,
                     const Ref<IFormatProvider>& provider, FormatOutput& out);
  static Ref<Object> Box(const void* value);
  static FormatArg Make(const TimeSpan& value) { return {&value, &Append, &Box}; }
};
template <>
struct ValueRules<Nullable<TimeSpan>> : OutOfLineValueRules<Nullable<TimeSpan>> {};
}  // namespace detail

}  // namespace orbel::system

// Consistent with ==: hashes the tick count.
template <>
struct std::hash<orbel::system::TimeSpan> {
  std::size_t operator()(orbel::system::TimeSpan span) const noexcept {
    return std::hash<int64_t>()(span.Ticks());
  }
};
