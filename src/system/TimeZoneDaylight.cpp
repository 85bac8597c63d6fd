// The daylight saving computations of TimeZoneInfo.
#include "internals/checked/Checked.h"
#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {

namespace dt = internals::datetime;
using globalization::DaylightTime;

namespace {

TimeSpan Days(int32_t days) { return TimeSpan(days * dt::kTicksPerDay); }

// Whether time lies in [start, end); if not, and the range spans a change of year,
// whether it lies in the range moved one year forward, then one year back. A move
// that leaves the calendar is skipped.
bool InRangeAcrossYears(DateTime time, DateTime start, DateTime end) {
  if (time >= start && time < end) return true;
  if (start.Year() == end.Year()) return false;
  for (int32_t years : {1, -1}) {
    try {
      // A range from 31 December 23:30 to 1 January 00:30 also has to catch 23:45 on 31 December a
      // year later, which the forward move does. The try is inside the loop, so a forward move
      // that leaves the calendar still lets the backward one run.
      if (time >= start.AddYears(years) && time < end.AddYears(years)) return true;
    } catch (const ArgumentOutOfRangeException&) {
    }
  }
  return false;
}

}  // namespace

// Both ends are clock readings of the zone, not UTC: the start is read in standard time and the
// end in daylight time, so a caller comparing with UTC must shift them by different amounts.
Ref<DaylightTime> TimeZoneInfo::GetDaylightTime(int32_t year, const Ref<AdjustmentRule>& rule) {
  internals::checked::CheckNotNull(rule, String(u"rule"));
  return std::make_shared<DaylightTime>(
      TransitionTimeToDateTime(year, rule->DaylightTransitionStart()),
      TransitionTimeToDateTime(year, rule->DaylightTransitionEnd()), rule->DaylightDelta());
}

DateTime TimeZoneInfo::TransitionTimeToDateTime(int32_t year, const TransitionTime& transition) {
  const DateTime clock = transition.TimeOfDay();
  const int32_t month = transition.Month();
  if (transition.IsFixedDateRule()) {
    const int32_t days = DateTime::DaysInMonth(year, month);
    // A fixed date of 29 February falls on the 28th in a common year instead of making the
    // DateTime constructor throw.
    const int32_t day = transition.Day() < days ? transition.Day() : days;
    return DateTime(year, month, day, clock.Hour(), clock.Minute(), clock.Second(),
                    clock.Millisecond());
  }
  const auto ruleDay = static_cast<int32_t>(transition.DayOfWeek());
  if (transition.Week() <= 4) {
    const DateTime first(year, month, 1, clock.Hour(), clock.Minute(), clock.Second(),
                         clock.Millisecond());
    // Steps forward from the 1st to the rule's weekday, then by whole weeks. If the 1st is a
    // Wednesday (3) and the rule wants the second Sunday (0), -3 becomes 4, plus 7 is 11, giving
    // the 12th.
    int32_t delta = ruleDay - static_cast<int32_t>(first.DayOfWeek());
    if (delta < 0) delta += 7;
    delta += 7 * (transition.Week() - 1);
    return delta > 0 ? first + Days(delta) : first;
  }
  // Any week above 4 means the last such weekday, so the count runs back from the month's end:
  // with the 31st a Tuesday (2) and a Sunday rule, 2 days back gives the 29th.
  const DateTime last(year, month, DateTime::DaysInMonth(year, month), clock.Hour(), clock.Minute(),
                      clock.Second(), clock.Millisecond());
  int32_t delta = static_cast<int32_t>(last.DayOfWeek()) - ruleDay;
  if (delta < 0) delta += 7;
  return delta > 0 ? last - Days(delta) : last;
}

// Compares positions within a year by moving end and time into start's year. With a start in
// October and an end in April, January passes as before the end and November as after the start.
// Equal start and end give false.
bool TimeZoneInfo::CheckIsDst(DateTime start, DateTime time, DateTime end) {
  const int32_t startYear = start.Year();
  if (end.Year() != startYear) end = end.AddYears(startYear - end.Year());
  if (time.Year() != startYear) time = time.AddYears(startYear - time.Year());
  if (start > end) return time < end || time >= start;  // southern hemisphere
  return time >= start && time < end;
}

// The clock repeats the stretch just before the transition that sets it back. With a delta of one
// hour and an end at 02:00, that is [01:00, 02:00); with a negative delta the clock goes back at
// the start transition instead. A null daylightTime is accepted only when the rule is null or has
// no delta.
bool TimeZoneInfo::GetIsAmbiguousTime(DateTime time, const Ref<AdjustmentRule>& rule,
                                      const Ref<DaylightTime>& daylightTime) {
  if (rule == nullptr || rule->DaylightDelta() == TimeSpan()) return false;
  internals::checked::CheckNotNull(daylightTime, String(u"daylightTime"));
  const TimeSpan delta = rule->DaylightDelta();
  DateTime start;
  DateTime end;
  if (delta > TimeSpan()) {
    end = daylightTime->End();
    start = end - delta;
  } else {
    end = daylightTime->Start();
    start = end + delta;
  }
  return InRangeAcrossYears(time, start, end);
}

// The mirror of GetIsAmbiguousTime: the skipped stretch follows the transition that sets the clock
// forward, so a start at 02:00 with a delta of one hour skips [02:00, 03:00).
bool TimeZoneInfo::GetIsInvalidTime(DateTime time, const Ref<AdjustmentRule>& rule,
                                    const Ref<DaylightTime>& daylightTime) {
  if (rule == nullptr || rule->DaylightDelta() == TimeSpan()) return false;
  internals::checked::CheckNotNull(daylightTime, String(u"daylightTime"));
  const TimeSpan delta = rule->DaylightDelta();
  DateTime start;
  DateTime end;
  if (delta < TimeSpan()) {
    start = daylightTime->End();
    end = start - delta;
  } else {
    start = daylightTime->Start();
    end = start + delta;
  }
  return InRangeAcrossYears(time, start, end);
}

bool TimeZoneInfo::GetIsDaylightSavingsFromUtc(DateTime time, int32_t year, TimeSpan utcOffset,
                                               const Ref<AdjustmentRule>& rule,
                                               bool& isAmbiguousLocalDst) {
  isAmbiguousLocalDst = false;
  if (rule == nullptr) return false;
  const Ref<DaylightTime> daylightTime = GetDaylightTime(year, rule);
  const TimeSpan delta = rule->DaylightDelta();
  // Standard time runs up to the start and daylight time up to the end, so only the end also loses
  // delta. At an offset of -5 hours with a delta of one hour, transitions at 02:00 become 07:00
  // and 06:00 UTC.
  const DateTime start = daylightTime->Start() - utcOffset;
  const DateTime end = daylightTime->End() - utcOffset - delta;
  DateTime ambiguousStart = start;
  DateTime ambiguousEnd = start;
  if (delta != TimeSpan()) {
    ambiguousEnd = end;
    ambiguousStart = end - delta;
  }
  const bool isDst = CheckIsDst(start, time, end);
  if (isDst) isAmbiguousLocalDst = InRangeAcrossYears(time, ambiguousStart, ambiguousEnd);
  return isDst;
}

}  // namespace orbel::system
