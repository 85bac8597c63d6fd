// DateTime: a point on the proleptic Gregorian calendar from 0001-01-01 00:00 to
// the last microsecond of 9999-12-31, with a DateTimeKind tag.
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
#include "orbel/system/DateTimeKind.h"
#include "orbel/system/DayOfWeek.h"
#include "orbel/system/IFormattable.h"
#include "orbel/system/Ref.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/globalization/DateTimeStyles.h"
#include "orbel/system/detail/OutOfLineValueRules.h"

namespace orbel::system {

// One unsigned 64-bit word: the ticks (microseconds) since 0001-01-01 00:00:00 in
// bits 0 to 61, the kind in bits 62 and 63. An immutable value; every operation
// returns a new one.
//
// Range failures throw ArgumentOutOfRangeException naming the parameter, with the
// valid range in the message; a kind outside the enumeration throws
// ArgumentOutOfRangeException("kind").
//
//   const DateTime now = DateTime::UtcNow();                  // kind Utc
//   const DateTime local = now.ToLocalTime();                 // kind Local
//   const TimeSpan sinceMidnight = local - local.Date();
//   std::cout << DateTime(2024, 3, 31, 2, 30, 0, 0);          // 2024-03-31T02:30:00.0000000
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
  constexpr DateTimeKind Kind() const noexcept {
    // Kind value 3 is a Local time on the daylight side of a repeated hour.
    return data_ >> 62 == kLocalAmbiguousDst ? DateTimeKind::Local
                                             : static_cast<DateTimeKind>(data_ >> 62);
  }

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
  // The low and the high 32 bits of the tick count, ORed. The kind takes no part,
  // so that values that are Equals hash alike.
  constexpr int32_t GetHashCode() const noexcept {
    const auto ticks = static_cast<uint64_t>(Ticks());
    return static_cast<int32_t>(static_cast<uint32_t>(ticks) | static_cast<uint32_t>(ticks >> 32));
  }

  // Year 1 to 9,999 ("year").
  static bool IsLeapYear(int32_t year);
  // 28 to 31; year as for IsLeapYear, month 1 to 12 ("month").
  static int32_t DaysInMonth(int32_t year, int32_t month);

  // ----- Text (DateTimeFormat.cpp, DateTimeParse.cpp) -----

  // This instant as text under format, with the names, patterns and calendar of
  // provider's DateTimeFormatInfo (the current culture's for null). format is a
  // standard letter (d D f F g G m M o O r R s t T u U y Y) or a custom pattern
  // such as "yyyy-MM-dd HH:mm:ss.ffffff"; empty means "G". "o" writes every tick and
  // the kind ("Z" for Utc, the local offset for Local). Throws FormatException for an
  // invalid format, ArgumentOutOfRangeException ("time") for an instant the
  // culture's calendar does not cover.
  String ToString() const;
  String ToString(std::u16string_view format) const;
  String ToString(const Ref<IFormatProvider>& provider) const;
  String ToString(std::u16string_view format, const Ref<IFormatProvider>& provider) const;

  // The instant s gives, as provider's culture writes dates and times (its
  // standard patterns, with or without the time) or in ISO 8601. Throws
  // ArgumentNullException("s") for absent text (a null view), ArgumentException
  // ("style") for contradicting styles, FormatException when s matches no form.
  static DateTime Parse(std::u16string_view s);
  static DateTime Parse(std::u16string_view s, const Ref<IFormatProvider>& provider,
                        globalization::DateTimeStyles styles = globalization::DateTimeStyles::None);
  // As Parse, false instead of a FormatException (argument errors still throw).
  static bool TryParse(std::u16string_view s, DateTime& result);
  static bool TryParse(std::u16string_view s, const Ref<IFormatProvider>& provider,
                       globalization::DateTimeStyles styles, DateTime& result);
  // The instant s gives under exactly format (a standard letter or a custom
  // pattern), or under the first of formats that matches. Throws
  // ArgumentNullException ("s", "format" or "formats"), FormatException for an
  // invalid format ("format") and, with a message naming the field, when s does
  // not match.
  static DateTime ParseExact(std::u16string_view s, std::u16string_view format,
                             const Ref<IFormatProvider>& provider,
                             globalization::DateTimeStyles styles = globalization::DateTimeStyles::None);
  static DateTime ParseExact(std::u16string_view s, const std::vector<String>& formats,
                             const Ref<IFormatProvider>& provider,
                             globalization::DateTimeStyles styles);
  static bool TryParseExact(std::u16string_view s, std::u16string_view format,
                            const Ref<IFormatProvider>& provider,
                            globalization::DateTimeStyles styles, DateTime& result);
  static bool TryParseExact(std::u16string_view s, const std::vector<String>& formats,
                            const Ref<IFormatProvider>& provider,
                            globalization::DateTimeStyles styles, DateTime& result);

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

  // ----- The clock, time zones, differences and std::chrono -----

  static constexpr DateTime MinValue() noexcept { return DateTime(uint64_t{0}, Raw{}); }
  static constexpr DateTime MaxValue() noexcept {
    return DateTime(static_cast<uint64_t>(kMaxTicks), Raw{});
  }

  // The current time in UTC (kind Utc), to the clock's resolution.
  static DateTime UtcNow();
  // The current local time (kind Local): UtcNow() in TimeZoneInfo::Local().
  static DateTime Now();
  // Midnight of the current local date, kind Local.
  static DateTime Today();

  // The same ticks with another kind; kind must be a member of DateTimeKind
  // (ArgumentOutOfRangeException "kind").
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

  // This time in the local zone (TimeZoneInfo::Local()), kind Local. A Local value
  // is returned unchanged; Utc and Unspecified values are taken as UTC. Results
  // beyond the calendar's ends stop at MinValue() or MaxValue().
  DateTime ToLocalTime() const;
  // This time in UTC, kind Utc. A Utc value is returned unchanged; Local and
  // Unspecified values are taken as local times (a time that is skipped when the
  // clock goes forward, or repeated when it goes back, is taken as standard time).
  // Results beyond the calendar's ends stop at MinValue() or MaxValue().
  DateTime ToUniversalTime() const;

  // The interval from b to a (a - b); the kinds take no part. Never overflows.
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) noexcept {
    return TimeSpan(a.Ticks() - b.Ticks());
  }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

  // From a UTC time point, kind Utc; from a local clock reading, kind Unspecified.
  // Both throw ArgumentOutOfRangeException("time") outside 0001-01-01 to 9999-12-31.
  explicit DateTime(std::chrono::sys_time<std::chrono::microseconds> time);
  explicit DateTime(std::chrono::local_time<std::chrono::microseconds> time);
  // The UTC time point: a Local value is converted with ToUniversalTime(); Utc and
  // Unspecified values are taken as UTC.
  std::chrono::sys_time<std::chrono::microseconds> ToSysTime() const;
  // The clock reading, whatever the kind.
  constexpr std::chrono::local_time<std::chrono::microseconds> ToLocalTimePoint() const noexcept {
    return std::chrono::local_time<std::chrono::microseconds>(
        std::chrono::microseconds(Ticks() - kUnixEpochTicks));
  }

  // The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffffK": seven fraction digits, then
  // "Z" for a Utc value, the local zone's offset ("+01:00") for a Local one and
  // nothing for an Unspecified one.
  friend ORBEL_API std::ostream& operator<<(std::ostream& out, DateTime time);

 private:
  friend struct DateTimeAccess;
  struct Raw {};

  static constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
  static constexpr uint64_t kLocalAmbiguousDst = 3;
  // Ticks of 1970-01-01, the epoch of std::chrono::system_clock.
  static constexpr int64_t kUnixEpochTicks = 62'135'596'800'000'000;

  constexpr DateTime(uint64_t data, Raw) noexcept : data_(data) {}
  // Whether this is a Local time known to lie on the daylight side of a repeated hour.
  constexpr bool IsAmbiguousDaylightSavingTime() const noexcept {
    return data_ >> 62 == kLocalAmbiguousDst;
  }

  uint64_t data_ = 0;
};

static_assert(std::is_trivially_copyable_v<DateTime>);
static_assert(sizeof(DateTime) == 8);
static_assert(!std::is_convertible_v<int, DateTime>, "ticks convert only explicitly");
static_assert(!std::is_convertible_v<int64_t, DateTime>, "ticks convert only explicitly");

namespace detail {
// Boxes compare and hash DateTime values by ticks (kind ignored); their text is
// "DateTime".
template <>
struct ValueRules<DateTime> : OutOfLineValueRules<DateTime> {};
// Boxes of DateTime are IFormattable: their text under a format and provider is
// DateTime::ToString's, so that String::Format takes format items such as "{0:yyyy-MM-dd}".
template <>
struct ORBEL_API BoxInterfaces<DateTime> : IFormattable {
  String ToString(const String& format, const Ref<IFormatProvider>& provider) const override;

 protected:
  BoxInterfaces() = default;
  BoxInterfaces(const BoxInterfaces&) = default;
  BoxInterfaces& operator=(const BoxInterfaces&) = default;
};
// String::Format takes DateTime values: their text under the item format ("{0:yyyy-MM-dd}"; none
// is the default format), and a box for a custom formatter.
template <>
struct ORBEL_API FormatArgMaker<DateTime> {
  static void Append(const void* value, std::u16string_view format,
                     const Ref<IFormatProvider>& provider, FormatOutput& out);
  static Ref<Object> Box(const void* value);
  static FormatArg Make(const DateTime& value) { return {&value, &Append, &Box}; }
};
}  // namespace detail

}  // namespace orbel::system

// Consistent with ==: hashes the ticks, not the kind.
template <>
struct std::hash<orbel::system::DateTime> {
  std::size_t operator()(orbel::system::DateTime time) const noexcept {
    return std::hash<int64_t>()(time.Ticks());
  }
};
