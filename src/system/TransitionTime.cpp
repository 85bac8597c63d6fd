/*
 * Builds and compares the yearly moments at which a zone's clock changes, given either as a fixed
 * month and day or as a weekday in a numbered week of a month. Both factories go through one
 * checking constructor and fill the fields their form does not use with valid placeholders.
 * Equality then looks only at the fields that the form uses.
 */
#include "internals/datetime/DateArithmetic.h"
#include "internals/datetime/DateTimeEnums.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {

namespace dt = internals::datetime;

using TransitionTime = TimeZoneInfo::TransitionTime;

TransitionTime::TransitionTime(DateTime timeOfDay, int32_t month, int32_t week, int32_t day,
                               system::DayOfWeek dayOfWeek, bool isFixedDateRule) {
  if (timeOfDay.Kind() != DateTimeKind::Unspecified) detail::ThrowArgument(u"kind");
  dt::CheckInRange(month, 1, 12, u"month");
  dt::CheckInRange(day, 1, 31, u"day");
  dt::CheckInRange(week, 1, 5, u"week");
  dt::CheckEnumMember(dayOfWeek, u"dayOfWeek");
  // On 0001-01-01 (below one day of ticks) and in whole milliseconds.
  if (timeOfDay.Ticks() >= dt::kTicksPerDay || timeOfDay.Ticks() % dt::kTicksPerMillisecond != 0) {
    detail::ThrowArgument(u"timeOfDay");
  }
  timeOfDay_ = timeOfDay;
  // Narrowing to 8 bits is lossless only because the range checks came first; an unchecked month
  // of 257 would be stored as 1.
  month_ = static_cast<uint8_t>(month);
  week_ = static_cast<uint8_t>(week);
  day_ = static_cast<uint8_t>(day);
  dayOfWeek_ = dayOfWeek;
  isFixedDateRule_ = isFixedDateRule;
}

TransitionTime TransitionTime::CreateFixedDateRule(DateTime timeOfDay, int32_t month, int32_t day) {
  // Week 1 and Sunday merely pass the constructor's checks; Equals skips them for fixed dates.
  return TransitionTime(timeOfDay, month, 1, day, system::DayOfWeek::Sunday, true);
}

TransitionTime TransitionTime::CreateFloatingDateRule(DateTime timeOfDay, int32_t month,
                                                      int32_t week, system::DayOfWeek dayOfWeek) {
  // Day 1 is the placeholder here, and Equals does not compare it for floating rules.
  return TransitionTime(timeOfDay, month, week, 1, dayOfWeek, false);
}

bool TransitionTime::Equals(const TransitionTime& other) const noexcept {
  if (isFixedDateRule_ != other.isFixedDateRule_ || timeOfDay_.Ticks() != other.timeOfDay_.Ticks() ||
      month_ != other.month_) {
    return false;
  }
  // Floating rules compare their week too: the second and the last Sunday of a
  // month are different transitions.
  return isFixedDateRule_ ? day_ == other.day_
                          : week_ == other.week_ && dayOfWeek_ == other.dayOfWeek_;
}

}  // namespace orbel::system
