/*
 * Does the date arithmetic for calendars that keep Gregorian months and days but number their
 * years by era. The list of eras runs from newest to oldest: the first is the current era, and the
 * start of the last is the earliest supported time. Questions about a time find its era by ticks
 * and subtract the era's year offset, while questions about a year check it against the era's
 * range and add the offset. Derived classes supply the list, the ID and whether years are counted
 * within each era.
 */
#include "orbel/system/detail/EraCalendar.h"

#include <algorithm>
#include <typeinfo>

#include "internals/datetime/DateArithmetic.h"
#include "internals/datetime/TwoDigitYears.h"
#include "internals/datetime/WeekRules.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::detail {

namespace dt = internals::datetime;

namespace {

// Ten thousand years of months, more than the whole supported range, so no useful shift is
// refused. The limit also keeps the sums in AddMonths small.
constexpr int32_t kMaxMonthsToAdd = 120'000;

int32_t DaysInGregorianYear(int32_t year) { return dt::IsLeap(year) ? 366 : 365; }

// The table holds the days before each month, so the difference of two neighbours is a month's
// length: February of a leap year is 60 - 31 = 29. The month must already be known to be 1 to 12.
int32_t DaysInGregorianMonth(int32_t year, int32_t month) {
  const auto& table = dt::DaysToMonth(dt::IsLeap(year));
  return table[month] - table[month - 1];
}

// Ticks of a Gregorian date whose parts are known to be valid, plus a time of day.
int64_t TicksOf(int32_t year, int32_t month, int32_t day, int64_t timeOfDay) {
  return dt::DateToTicks(year, month, day) + timeOfDay;
}

}  // namespace

// The list must not be empty and must run from newest to oldest, since front() is taken as the
// current era and back() as the oldest.
EraCalendar::EraCalendar(std::shared_ptr<const std::vector<EraSpan>> eras, bool countsYearsByEra)
    : eras_(std::move(eras)), countsYearsByEra_(countsYearsByEra) {}

// Equal calendars have the same ID, so hashing the ID agrees with opEquals.
std::size_t EraCalendar::toHash() const { return static_cast<std::size_t>(ID()); }

// Sorts calendars by ID. An object that is not a calendar counts as smaller than this one.
int32_t EraCalendar::opCmp(const Ref<Object>& other) const {
  const auto* calendar = dynamic_cast<const globalization::Calendar*>(other.get());
  if (calendar == nullptr) return 1;
  if (opEquals(other)) return 0;
  return ID() < calendar->ID() ? -1 : 1;
}

// Needs the same concrete class and the same ID. The eras and the two-digit year setting play no
// part.
bool EraCalendar::opEquals(const Ref<Object>& other) const {
  const auto* calendar = dynamic_cast<const globalization::Calendar*>(other.get());
  return calendar != nullptr && typeid(*calendar) == typeid(*this) && calendar->ID() == ID();
}

// Relies on the newest-first order: the first era that starts at or before ticks is the one that
// contains it. A time before the oldest era throws.
const EraSpan& EraCalendar::EraOfTicks(int64_t ticks) const {
  for (const EraSpan& span : *eras_) {
    if (ticks >= span.startTicks) return span;
  }
  ThrowArgumentOutOfRange(u"time");
}

const EraSpan& EraCalendar::EraNumbered(int32_t era) const {
  if (era == globalization::Calendar::CurrentEra) return eras_->front();
  for (const EraSpan& span : *eras_) {
    if (span.era == era) return span;
  }
  ThrowArgumentOutOfRange(u"era");
}

// Checks the year against the era's own range, then shifts it: Korean year 4357 with offset -2333
// gives 2024. The check is by whole years; ToDateTime does the exact one by ticks.
int32_t EraCalendar::GregorianYear(int32_t year, int32_t era) const {
  const EraSpan& span = EraNumbered(era);
  dt::CheckInRange(year, span.firstYear, span.lastYear, u"year");
  return year + span.yearOffset;
}

// The first tick after the era, which is the start of the next newer one, or one past the last
// tick for the current era.
int64_t EraCalendar::EndTicks(const EraSpan& span) const {
  const EraSpan* newer = nullptr;
  for (const EraSpan& candidate : *eras_) {
    // Compares addresses, so span must refer to an element of eras_ itself and not to a copy.
    if (&candidate == &span) break;
    newer = &candidate;
  }
  return newer != nullptr ? newer->startTicks : DateTime::kMaxTicks + 1;
}

DateTime EraCalendar::AddMonths(DateTime time, int32_t months) const {
  dt::CheckInRange(months, -kMaxMonthsToAdd, kMaxMonthsToAdd, u"months");
  const dt::CivilDate date = dt::DecomposeDate(time.Ticks());
  // [-120,000, 120,011] months from January of the year.
  const int64_t index = int64_t{date.month} - 1 + months;
  // Rounds down for negative indexes, where plain division would round towards zero. One month
  // back from January gives index -1 and (-1 - 11) / 12 = -1, the previous year; the next line
  // then gives -1 + 12 + 1 = 12, December.
  const int64_t year = date.year + (index >= 0 ? index / 12 : (index - 11) / 12);
  const auto month = static_cast<int32_t>(index - (year - date.year) * 12 + 1);
  if (year < 1 || year > 9999) ThrowArgumentOutOfRange(u"months");
  const auto y = static_cast<int32_t>(year);
  // A day that the target month lacks becomes its last day: 31 January plus one month is 28 or 29
  // February.
  const int32_t day = std::min(date.day, DaysInGregorianMonth(y, month));
  const int64_t ticks = TicksOf(y, month, day, time.Ticks() % dt::kTicksPerDay);
  // A valid Gregorian year can still lie before the oldest era, so the result is also checked
  // against the calendar's start.
  if (ticks < MinSupportedDateTime().Ticks()) ThrowArgumentOutOfRange(u"months");
  return DateTime(ticks);
}

DateTime EraCalendar::AddYears(DateTime time, int32_t years) const {
  const dt::CivilDate date = dt::DecomposeDate(time.Ticks());
  // Added in 64 bits because years has no limit of its own and could overflow a 32-bit sum.
  const int64_t year = int64_t{date.year} + years;
  if (year < 1 || year > 9999) ThrowArgumentOutOfRange(u"years");
  const auto y = static_cast<int32_t>(year);
  // Changes only 29 February, which becomes 28 February when the target year is not a leap year.
  const int32_t day = std::min(date.day, DaysInGregorianMonth(y, date.month));
  const int64_t ticks = TicksOf(y, date.month, day, time.Ticks() % dt::kTicksPerDay);
  if (ticks < MinSupportedDateTime().Ticks()) ThrowArgumentOutOfRange(u"years");
  return DateTime(ticks);
}

int32_t EraCalendar::GetDayOfMonth(DateTime time) const { return time.Day(); }

DayOfWeek EraCalendar::GetDayOfWeek(DateTime time) const { return time.DayOfWeek(); }

int32_t EraCalendar::GetDayOfYear(DateTime time) const {
  return dt::GetDatePart(time.Ticks(), dt::DatePart::DayOfYear);
}

namespace {

// The Gregorian days of a calendar that numbers only its years otherwise.
struct GregorianDays {
  // The set of day functions that dt::WeekOfYear works with, passed to it by GetWeekOfYear.
  const EraCalendar& calendar;
  int64_t minTicks;
  int32_t DayOfYear(int64_t ticks) const {
    // The year without a search, then the days since its January 1st.
    const int32_t y = dt::FastDecomposeDate(ticks).year - 1;
    // The days in the y full years before this one, leap days included. For a date in year 5, y is
    // 4 and the sum is 1460 + 1 = 1461.
    const int32_t yearStart = y * 365 + y / 4 - y / 100 + y / 400;
    return static_cast<int32_t>(dt::DaysOf(ticks)) - yearStart + 1;
  }
  int32_t DayOfWeek(int64_t ticks) const {
    return static_cast<int32_t>((dt::DaysOf(ticks) + 1) % 7);  // day 0 is a Monday
  }
  int64_t MinTicks() const { return minTicks; }
  int32_t DaysInYearBeforeMin() const { return calendar.DaysInYearBeforeMinSupportedYear(); }
};

}  // namespace

int32_t EraCalendar::GetWeekOfYear(DateTime time, globalization::CalendarWeekRule rule,
                                   DayOfWeek firstDayOfWeek) const {
  const GregorianDays days{*this, eras_->back().startTicks};
  return dt::WeekOfYear(days, time.Ticks(), static_cast<int32_t>(rule),
                        static_cast<int32_t>(firstDayOfWeek));
}

int32_t EraCalendar::GetDaysInMonth(int32_t year, int32_t month, int32_t era) const {
  const int32_t gregorian = GregorianYear(year, era);
  dt::CheckInRange(month, 1, 12, u"month");
  return DaysInGregorianMonth(gregorian, month);
}

int32_t EraCalendar::GetDaysInYear(int32_t year, int32_t era) const {
  return DaysInGregorianYear(GregorianYear(year, era));
}

int32_t EraCalendar::GetEra(DateTime time) const { return EraOfTicks(time.Ticks()).era; }

bool EraCalendar::IsLeapYear(int32_t year, int32_t era) const {
  return dt::IsLeap(GregorianYear(year, era));
}

bool EraCalendar::IsLeapMonth(int32_t year, int32_t month, int32_t era) const {
  // Called only for its checks, so that a bad year or era throws although the answer does not
  // depend on them.
  GregorianYear(year, era);
  dt::CheckInRange(month, 1, 12, u"month");
  return false;
}

bool EraCalendar::IsLeapDay(int32_t year, int32_t month, int32_t day, int32_t era) const {
  const int32_t days = GetDaysInMonth(year, month, era);
  dt::CheckInRange(day, 1, days, u"day");
  // No leap year test is needed: day 29 of February has passed the range check above only if the
  // month has 29 days.
  return month == 2 && day == 29;
}

int32_t EraCalendar::GetMonthsInYear(int32_t year, int32_t era) const {
  GregorianYear(year, era);
  return 12;
}

int32_t EraCalendar::GetMonth(DateTime time) const { return time.Month(); }

// The reverse of GregorianYear: in the Korean calendar 2024 - (-2333) is 4357.
int32_t EraCalendar::GetYear(DateTime time) const {
  return time.Year() - EraOfTicks(time.Ticks()).yearOffset;
}

int32_t EraCalendar::DaysInYearBeforeMinSupportedYear() const {
  // The proleptic Gregorian year 0 (1 BC) is a leap year.
  return DaysInGregorianYear(MinSupportedDateTime().Year() - 1);
}

// Keeps the order of the spans, newest first. DateTimeFormatInfo matches its era names to this
// list by position.
std::vector<int32_t> EraCalendar::Eras() const {
  std::vector<int32_t> eras;
  for (const EraSpan& span : *eras_) eras.push_back(span.era);
  return eras;
}

DateTime EraCalendar::MinSupportedDateTime() const { return DateTime(eras_->back().startTicks); }

DateTime EraCalendar::MaxSupportedDateTime() const { return DateTime(DateTime::kMaxTicks); }

globalization::CalendarAlgorithmType EraCalendar::AlgorithmType() const {
  return globalization::CalendarAlgorithmType::SolarCalendar;
}

DateTime EraCalendar::ToDateTime(int32_t year, int32_t month, int32_t day, int32_t hour,
                                 int32_t minute, int32_t second, int32_t millisecond,
                                 int32_t era) const {
  const EraSpan& span = EraNumbered(era);
  const int32_t gregorian = GregorianYear(year, span.era);
  const int64_t date = dt::DateToTicks(gregorian, month, day);
  const int64_t ticks = date + dt::TimeToTicks(hour, minute, second, millisecond);
  // A year inside the era's range can still hold days outside the era, when it starts or ends in
  // mid-year, so the exact ticks are compared. The end is exclusive.
  if (ticks < span.startTicks || ticks >= EndTicks(span)) {
    ThrowArgumentOutOfRange(u"day");
  }
  return DateTime(ticks);
}

int32_t EraCalendar::ToFourDigitYear(int32_t year) const {
  if (year < 0) ThrowArgumentOutOfRange(u"year");
  const EraSpan& current = eras_->front();
  // Where years restart with each era, a short year such as 5 is already complete and is only
  // checked. Other calendars have it expanded by the base class first.
  if (countsYearsByEra_) {
    dt::CheckInRange(year, current.firstYear, current.lastYear, u"year");
    return year;
  }
  const int32_t expanded = globalization::Calendar::ToFourDigitYear(year);
  dt::CheckInRange(expanded, current.firstYear, current.lastYear, u"year");
  return expanded;
}

int32_t EraCalendar::TwoDigitYearMax() const {
  int32_t max = StoredTwoDigitYearMax();
  // -1 means that no value has been stored yet. The one found here is stored, so the platform is
  // asked only once.
  if (max == -1) {
    max = dt::PlatformTwoDigitYearMax(ID());
    if (max <= 0) {
      // Subtracting the offset turns the Gregorian default into this calendar's numbering: the
      // Korean offset of -2333 adds 2333.
      max = countsYearsByEra_ ? 99 : dt::kDefaultTwoDigitYearMax - eras_->front().yearOffset;
    }
    StoreTwoDigitYearMax(max);
  }
  return max;
}

int32_t EraCalendar::TwoDigitYearMax(int32_t value) {
  VerifyWritable();
  // The lower bound of 99 keeps the hundred-year window from reaching below year 0.
  dt::CheckInRange(value, 99, eras_->front().lastYear, u"value");
  return globalization::Calendar::TwoDigitYearMax(value);
}

}  // namespace orbel::system::detail
