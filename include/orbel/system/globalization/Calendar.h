// Calendar: the abstract base of the library's calendars. It fixes the operations a
// concrete calendar provides and builds on them the week-of-year rules, the
// time-of-day accessors, the additions of time units, the leap-month search, the
// expansion of two-digit years and the read-only protection.
//
//   using namespace orbel::system;
//   globalization::GregorianCalendar calendar;
//   const DateTime day(2024, 12, 30);
//   int32_t week = calendar.GetWeekOfYear(day, globalization::CalendarWeekRule::FirstFourDayWeek,
//                                         DayOfWeek::Monday);  // 53 (ISOWeek says 1)
#pragma once

#include <cstdint>
#include <vector>

#include "orbel/Export.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/DayOfWeek.h"
#include "orbel/system/ICloneable.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/globalization/CalendarAlgorithmType.h"
#include "orbel/system/globalization/CalendarWeekRule.h"

namespace orbel::system::globalization {

// Years, months, days, counts and units are signed 32-bit numbers; era 0
// (CurrentEra) stands for the calendar's current era wherever an era is taken.
// Calendars are not locked: share one between threads only to read it.
class ORBEL_API Calendar : public OrbelObject, public ICloneable {
 public:
  // The era argument that means "the current era".
  static constexpr int32_t CurrentEra = 0;

  ~Calendar() override = default;

  // Identity: concrete calendars compare and hash by class and identifier.
  std::size_t toHash() const override = 0;
  int32_t opCmp(const Ref<Object>& other) const override = 0;
  bool opEquals(const Ref<Object>& other) const override = 0;

  // The platform's calendar identifier (CALID); -1 for the abstract calendar.
  virtual int32_t ID() const;

  // ----- Operations of the concrete calendars -----

  // time plus whole months of this calendar; a day past the end of the new month
  // becomes its last day.
  virtual DateTime AddMonths(DateTime time, int32_t months) const = 0;
  // time plus whole years of this calendar, kept on the same month and day where
  // the new year has it.
  virtual DateTime AddYears(DateTime time, int32_t years) const = 0;
  virtual int32_t GetDayOfMonth(DateTime time) const = 0;
  virtual DayOfWeek GetDayOfWeek(DateTime time) const = 0;
  // 1-based.
  virtual int32_t GetDayOfYear(DateTime time) const = 0;
  virtual int32_t GetDaysInMonth(int32_t year, int32_t month, int32_t era) const = 0;
  virtual int32_t GetDaysInYear(int32_t year, int32_t era) const = 0;
  virtual int32_t GetEra(DateTime time) const = 0;
  virtual bool IsLeapYear(int32_t year, int32_t era) const = 0;
  virtual bool IsLeapMonth(int32_t year, int32_t month, int32_t era) const = 0;
  virtual bool IsLeapDay(int32_t year, int32_t month, int32_t day, int32_t era) const = 0;
  virtual int32_t GetMonthsInYear(int32_t year, int32_t era) const = 0;
  virtual int32_t GetMonth(DateTime time) const = 0;
  virtual int32_t GetYear(DateTime time) const = 0;
  // The length of the year before the year of MinSupportedDateTime, for weeks that
  // begin before the supported range.
  virtual int32_t DaysInYearBeforeMinSupportedYear() const = 0;
  // The calendar's eras, the current one first.
  virtual std::vector<int32_t> Eras() const = 0;

  // ----- Operations built on them -----

  // The week of the year of time under rule, weeks starting on firstDayOfWeek.
  // Throws ArgumentOutOfRangeException for "firstDayOfWeek" outside Sunday to
  // Saturday, then for "rule" outside the enumeration.
  virtual int32_t GetWeekOfYear(DateTime time, CalendarWeekRule rule,
                                DayOfWeek firstDayOfWeek) const;
  // The era-taking forms with CurrentEra.
  virtual bool IsLeapDay(int32_t year, int32_t month, int32_t day) const;
  // The first leap month of the year (1-based), 0 when the year has none; a year
  // that is not a leap year has none, and its months are not looked at.
  virtual int32_t GetLeapMonth(int32_t year, int32_t era) const;
  virtual int32_t GetLeapMonth(int32_t year) const;
  virtual int32_t GetMonthsInYear(int32_t year) const;
  virtual bool IsLeapYear(int32_t year) const;
  virtual bool IsLeapMonth(int32_t year, int32_t month) const;
  // The clock of time: hour 0-23, milliseconds 0-999, minute and second 0-59.
  virtual int32_t GetHour(DateTime time) const;
  virtual int32_t GetMilliseconds(DateTime time) const;
  virtual int32_t GetMinute(DateTime time) const;
  virtual int32_t GetSecond(DateTime time) const;
  virtual int32_t GetDaysInMonth(int32_t year, int32_t month) const;
  virtual int32_t GetDaysInYear(int32_t year) const;
  // time plus whole units; the result has kind Unspecified. Throws
  // ArgumentOutOfRangeException("milliseconds") when the milliseconds added lie
  // beyond +-315,537,897,600,000, ArgumentException("value") when the result lies
  // outside MinSupportedDateTime to MaxSupportedDateTime.
  virtual DateTime AddDays(DateTime time, int32_t days) const;
  virtual DateTime AddHours(DateTime time, int32_t hours) const;
  virtual DateTime AddMinutes(DateTime time, int32_t minutes) const;
  virtual DateTime AddSeconds(DateTime time, int32_t seconds) const;
  virtual DateTime AddMilliseconds(DateTime time, int32_t milliseconds) const;
  // AddDays(time, weeks x 7), through the virtual AddDays.
  virtual DateTime AddWeeks(DateTime time, int32_t weeks) const;
  // A writable copy of this calendar (of its dynamic class).
  Ref<Object> Clone() const override;
  // The first and the last instant the calendar covers, kind Unspecified; the
  // abstract calendar covers all of DateTime.
  virtual DateTime MinSupportedDateTime() const;
  virtual DateTime MaxSupportedDateTime() const;
  virtual CalendarAlgorithmType AlgorithmType() const;
  // The instant of a date and clock time of this calendar, kind Unspecified.
  virtual DateTime ToDateTime(int32_t year, int32_t month, int32_t day, int32_t hour,
                              int32_t minute, int32_t second, int32_t millisecond,
                              int32_t era) const = 0;
  virtual DateTime ToDateTime(int32_t year, int32_t month, int32_t day, int32_t hour,
                              int32_t minute, int32_t second, int32_t millisecond) const;
  // A two-digit year (0-99) expanded into the century that ends at TwoDigitYearMax;
  // years of 100 and more come back unchanged. Throws
  // ArgumentOutOfRangeException("year") for a negative year.
  virtual int32_t ToFourDigitYear(int32_t year) const;
  // The last year that a two-digit year can stand for; -1 until set on the abstract
  // calendar (concrete calendars answer with the platform's setting).
  virtual int32_t TwoDigitYearMax() const;
  // Stores value; throws InvalidOperationException when the calendar is read-only.
  virtual int32_t TwoDigitYearMax(int32_t value);

  // ----- Not virtual -----

  // The identifier of the calendar this one is built on: ID().
  int32_t BaseCalendarID() const { return ID(); }
  bool IsReadOnly() const noexcept { return isReadOnly_; }
  // A read-only copy of calendar (calendar itself when it is read-only already).
  // Throws ArgumentNullException("calendar") for null.
  static Ref<Calendar> ReadOnly(const Ref<Calendar>& calendar);

 protected:
  Calendar() = default;
  Calendar(const Calendar&) = default;
  Calendar& operator=(const Calendar&) = default;

  // Throws InvalidOperationException when the calendar is read-only.
  void VerifyWritable() const;
  // time + value x scale milliseconds (scale: milliseconds per unit), checked as
  // the Add operations describe.
  DateTime Add(DateTime time, double value, int32_t scale) const;
  // The stored TwoDigitYearMax (-1 when unset), and its store without the
  // read-only check, for a concrete calendar's default.
  int32_t StoredTwoDigitYearMax() const noexcept { return twoDigitYearMax_; }
  void StoreTwoDigitYearMax(int32_t value) const noexcept { twoDigitYearMax_ = value; }

 private:
  bool isReadOnly_ = false;
  // Set lazily by concrete calendars, also on read-only ones.
  mutable int32_t twoDigitYearMax_ = -1;
};

}  // namespace orbel::system::globalization
