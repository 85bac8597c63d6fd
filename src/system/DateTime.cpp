/*
 * Builds DateTime values, reads their parts and does their arithmetic on one 64-bit word. The low
 * 62 bits hold the ticks since 0001-01-01 and the top two the kind, so ticks are checked before
 * kind bits are added. The clock parts come from division and remainder, the calendar parts from
 * the datetime helpers. Sums are checked against the range 0 to kMaxTicks.
 */
#include "orbel/system/DateTime.h"

#include "internals/checked/Checked.h"
#include "internals/datetime/DateArithmetic.h"
#include "internals/datetime/DateTimeEnums.h"
#include "internals/datetime/DateTimeOperations.h"

namespace orbel::system {

namespace dt = internals::datetime;

namespace {
// Made to be ORed into ticks, which must leave bits 62 and 63 clear.
constexpr uint64_t KindBits(DateTimeKind kind) noexcept {
  return static_cast<uint64_t>(kind) << 62;
}
}  // namespace

DateTime::DateTime(int64_t ticks) {
  // Checked before the cast: a negative count would become a huge unsigned one and spill into the
  // kind bits.
  dt::CheckInRange(ticks, int64_t{0}, kMaxTicks, u"ticks");
  data_ = static_cast<uint64_t>(ticks);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : DateTime(ticks) {
  // A value outside the enum could lose bits in the shift or set a wrong kind.
  dt::CheckEnumMember(kind, u"kind");
  data_ |= KindBits(kind);
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day)
    : data_(static_cast<uint64_t>(dt::DateToTicks(year, month, day))) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, int32_t millisecond)
    : DateTime(year, month, day, hour, minute, second, millisecond, DateTimeKind::Unspecified) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, int32_t millisecond, DateTimeKind kind) {
  // Date, time and kind are checked in this order, which decides the exception when several are
  // bad.
  const int64_t date = dt::DateToTicks(year, month, day);
  const int64_t time = dt::TimeToTicks(hour, minute, second, millisecond);
  dt::CheckEnumMember(kind, u"kind");
  data_ = static_cast<uint64_t>(date + time) | KindBits(kind);
}

int32_t DateTime::Year() const noexcept { return dt::GetDatePart(Ticks(), dt::DatePart::Year); }
int32_t DateTime::Month() const noexcept { return dt::GetDatePart(Ticks(), dt::DatePart::Month); }
int32_t DateTime::Day() const noexcept { return dt::GetDatePart(Ticks(), dt::DatePart::Day); }

// Relies on the enum counting from Sunday as 0: day 6 gives 7 % 7 = 0.
system::DayOfWeek DateTime::DayOfWeek() const noexcept {
  // Day 0, 0001-01-01, is a Monday.
  return static_cast<system::DayOfWeek>((Ticks() / dt::kTicksPerDay + 1) % 7);
}

int32_t DateTime::Hour() const noexcept {
  // Whole hours since day 0, with the full days removed by the remainder; the other clock parts
  // work alike.
  return static_cast<int32_t>(Ticks() / dt::kTicksPerHour % 24);
}
int32_t DateTime::Minute() const noexcept {
  return static_cast<int32_t>(Ticks() / dt::kTicksPerMinute % 60);
}
int32_t DateTime::Second() const noexcept {
  return static_cast<int32_t>(Ticks() / dt::kTicksPerSecond % 60);
}
int32_t DateTime::Millisecond() const noexcept {
  return static_cast<int32_t>(Ticks() / dt::kTicksPerMillisecond % 1000);
}

DateTime DateTime::Date() const noexcept {
  DateTime date;
  // Only ticks are stored, so the result has kind Unspecified whatever the kind of this value.
  date.data_ = static_cast<uint64_t>(Ticks() - Ticks() % dt::kTicksPerDay);
  return date;
}

TimeSpan DateTime::TimeOfDay() const noexcept { return TimeSpan(Ticks() % dt::kTicksPerDay); }

DateTime DateTime::AddTicks(int64_t value) const {
  const int64_t ticks = Ticks();
  // The bounds are shifted by the current ticks, so value is judged before the addition and the
  // sum cannot overflow.
  dt::CheckInRange(value, -ticks, kMaxTicks - ticks, u"ticks");
  return DateTime(ticks + value);
}

DateTime DateTime::AddDays(double value) const {
  return dt::Add(*this, value, static_cast<int32_t>(dt::kMillisPerDay));
}

DateTime DateTime::AddMonths(int32_t months) const { return dt::AddMonths(*this, months); }

DateTime DateTime::AddYears(int32_t years) const {
  // In 64 bits: a count of years whose months wrap around 32 bits must not come
  // back as a small count of months.
  return dt::AddMonths(*this, int64_t{years} * 12);
}

bool DateTime::IsLeapYear(int32_t year) {
  dt::CheckInRange(year, 1, 9999, u"year");
  return dt::IsLeap(year);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
  dt::CheckInRange(month, 1, 12, u"month");
  // The month is checked before IsLeapYear checks the year. The table holds running totals, so
  // February of a leap year is 60 - 31 = 29.
  const auto& table = dt::DaysToMonth(IsLeapYear(year));
  return table[month] - table[month - 1];
}

DateTime operator+(DateTime time, TimeSpan span) {
  // A span can be any 64-bit count, so overflow has to be caught before the range of the sum means
  // anything.
  const int64_t sum = internals::checked::CheckedAdd(time.Ticks(), span.Ticks());
  dt::CheckInRange(sum, int64_t{0}, DateTime::kMaxTicks, u"value");
  return DateTime(sum);
}

DateTime operator-(DateTime time, TimeSpan span) {
  // The negation wraps as two's complement does: the most negative span stays
  // itself, and the sum then falls below zero.
  const auto negated = static_cast<int64_t>(0 - static_cast<uint64_t>(span.Ticks()));
  // Taking 15 ticks from a time at tick 10 gives -5, which the range check in operator+ rejects.
  return time + TimeSpan(negated);
}

}  // namespace orbel::system
