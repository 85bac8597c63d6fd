#include "internals/datetime/TziRules.h"

namespace orbel::internals::datetime {

using system::DateTime;
using TransitionTime = TimeZoneInfo::TransitionTime;

bool TransitionTimeFromTimeZoneInformation(const REG_TZI_FORMAT& record,
                                           TransitionTime& transition, bool readStartDate) {
  if (record.StandardDate.wMonth == 0) return false;
  const system::SYSTEMTIME& date = readStartDate ? record.DaylightDate : record.StandardDate;
  const DateTime timeOfDay(1, 1, 1, date.wHour, date.wMinute, date.wSecond, date.wMilliseconds);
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
  if (record.StandardDate.wMonth == 0) return nullptr;
  TransitionTime start;
  TransitionTime end;
  if (!TransitionTimeFromTimeZoneInformation(record, start, true) ||
      !TransitionTimeFromTimeZoneInformation(record, end, false) || start.Equals(end)) {
    return nullptr;
  }
  return TimeZoneInfo::AdjustmentRule::CreateAdjustmentRule(
      startDate, endDate, NegatedMinutes(record.DaylightBias), start, end);
}

}  // namespace orbel::internals::datetime
