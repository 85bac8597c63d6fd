/*
 * Turns a registry time zone record into an adjustment rule: its two dates become transitions and
 * its biases become offsets. The overload with zoneBias does the work; the other passes the
 * record's own Bias, which makes the base offset delta zero.
 */
#include "internals/datetime/TziRules.h"

namespace orbel::internals::datetime {

using system::DateTime;
using TransitionTime = TimeZoneInfo::TransitionTime;

bool TransitionTimeFromTimeZoneInformation(const REG_TZI_FORMAT& record,
                                           TransitionTime& transition, bool readStartDate) {
  // StandardDate decides for both transitions, so a start date is refused too when only
  // DaylightDate is filled in.
  if (record.StandardDate.wMonth == 0) return false;
  const system::SYSTEMTIME& date = readStartDate ? record.DaylightDate : record.StandardDate;
  const DateTime timeOfDay(1, 1, 1, date.wHour, date.wMinute, date.wSecond, date.wMilliseconds);
  // Year 0 marks a date that recurs by weekday, with wDay as the week of the month and 5 as the
  // last: month 3, day 5, weekday 0 is the last Sunday of March.
  if (date.wYear == 0) {
    transition = TransitionTime::CreateFloatingDateRule(
        timeOfDay, date.wMonth, date.wDay, static_cast<system::DayOfWeek>(date.wDayOfWeek));
  } else {
    transition = TransitionTime::CreateFixedDateRule(timeOfDay, date.wMonth, date.wDay);
  }
  return true;
}

system::Ref<TimeZoneInfo::AdjustmentRule> CreateAdjustmentRuleFromTimeZoneInformation(
    const REG_TZI_FORMAT& record, DateTime startDate, DateTime endDate) {
  return CreateAdjustmentRuleFromTimeZoneInformation(record, startDate, endDate, record.Bias);
}

system::Ref<TimeZoneInfo::AdjustmentRule> CreateAdjustmentRuleFromTimeZoneInformation(
    const REG_TZI_FORMAT& record, DateTime startDate, DateTime endDate, int32_t zoneBias) {
  // A bias is subtracted from UTC, so the smaller one is further ahead: zoneBias -180 and a record
  // Bias of -240 give +60 minutes. Widening to 64 bits keeps the subtraction from overflowing.
  const system::TimeSpan baseOffsetDelta(0, int64_t{zoneBias} - record.Bias, 0);
  TransitionTime start;
  TransitionTime end;
  if (record.StandardDate.wMonth == 0 || !TransitionTimeFromTimeZoneInformation(record, start, true) ||
      !TransitionTimeFromTimeZoneInformation(record, end, false) || start.Equals(end)) {
    if (baseOffsetDelta == system::TimeSpan()) return nullptr;
    // No daylight saving time, but another standard offset: a rule with a zero
    // daylight delta, whose two transitions (which must differ) never move the clock.
    const DateTime midnight;
    // The two transitions differ by one millisecond, just enough to be unequal.
    return TimeZoneInfo::AdjustmentRule::CreateAdjustmentRule(
        startDate, endDate, system::TimeSpan(),
        TransitionTime::CreateFixedDateRule(midnight, 1, 1),
        TransitionTime::CreateFixedDateRule(DateTime(1, 1, 1, 0, 0, 0, 1), 1, 1), baseOffsetDelta);
  }
  // The sign is turned here: a DaylightBias of -60 becomes a delta of +60 minutes.
  return TimeZoneInfo::AdjustmentRule::CreateAdjustmentRule(
      startDate, endDate, NegatedMinutes(record.DaylightBias), start, end, baseOffsetDelta);
}

}  // namespace orbel::internals::datetime
