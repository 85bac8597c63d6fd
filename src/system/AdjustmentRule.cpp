/*
 * Validates, builds and compares adjustment rules: a span of dates, a daylight delta, two
 * transitions and a change to the base offset. Both factory overloads end in the one constructor,
 * which stores its arguments and then checks them, so a broken rule throws and no object comes
 * out. Equality compares all six fields, while the hash uses only the two dates.
 */
#include "internals/checked/Checked.h"
#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {

namespace dt = internals::datetime;

namespace {
// Ticks count from the start of 0001-01-01, so a time at midnight is a whole number of days with
// no remainder.
bool IsMidnight(DateTime time) { return time.Ticks() % dt::kTicksPerDay == 0; }
}  // namespace

using AdjustmentRule = TimeZoneInfo::AdjustmentRule;

AdjustmentRule::AdjustmentRule(DateTime dateStart, DateTime dateEnd, TimeSpan daylightDelta,
                               const TransitionTime& daylightTransitionStart,
                               const TransitionTime& daylightTransitionEnd,
                               TimeSpan baseUtcOffsetDelta)
    : dateStart_(dateStart),
      dateEnd_(dateEnd),
      daylightDelta_(daylightDelta),
      daylightTransitionStart_(daylightTransitionStart),
      daylightTransitionEnd_(daylightTransitionEnd),
      baseUtcOffsetDelta_(baseUtcOffsetDelta) {
  // The checks run in this order, so when several arguments are bad the exception names the first
  // one found.
  if (dateStart.Kind() != DateTimeKind::Unspecified) detail::ThrowArgument(u"dateStart");
  if (dateEnd.Kind() != DateTimeKind::Unspecified) detail::ThrowArgument(u"dateEnd");
  if (daylightTransitionStart.Equals(daylightTransitionEnd)) detail::ThrowArgument(u"daylightTransitionEnd");
  // Equal dates pass, so a rule may cover a single day.
  if (dateStart > dateEnd) detail::ThrowArgument(u"dateEnd");
  if (!IsMidnight(dateStart)) detail::ThrowArgument(u"dateStart");
  if (!IsMidnight(dateEnd)) detail::ThrowArgument(u"dateEnd");
  // Whole minutes only: a delta of 90 seconds leaves a remainder of 30 seconds and is rejected.
  if (daylightDelta.Ticks() % dt::kTicksPerMinute != 0) detail::ThrowArgument(u"daylightDelta");
  internals::checked::CheckRange(daylightDelta.TotalHours(), -14, 14, String(u"daylightDelta"));
  // Its range is checked with the zone's base offset (ValidateTimeZoneInfo).
  if (baseUtcOffsetDelta.Ticks() % dt::kTicksPerMinute != 0) {
    detail::ThrowArgument(u"baseUtcOffsetDelta");
  }
}

Ref<AdjustmentRule> AdjustmentRule::CreateAdjustmentRule(
    DateTime dateStart, DateTime dateEnd, TimeSpan daylightDelta,
    const TransitionTime& daylightTransitionStart, const TransitionTime& daylightTransitionEnd) {
  // Without a base offset change the rule gets a zero span.
  return CreateAdjustmentRule(dateStart, dateEnd, daylightDelta, daylightTransitionStart,
                              daylightTransitionEnd, TimeSpan());
}

Ref<AdjustmentRule> AdjustmentRule::CreateAdjustmentRule(
    DateTime dateStart, DateTime dateEnd, TimeSpan daylightDelta,
    const TransitionTime& daylightTransitionStart, const TransitionTime& daylightTransitionEnd,
    TimeSpan baseUtcOffsetDelta) {
  return Ref<AdjustmentRule>(new AdjustmentRule(dateStart, dateEnd, daylightDelta,
                                                daylightTransitionStart, daylightTransitionEnd,
                                                baseUtcOffsetDelta));
}

// The null test comes first and guards every dereference after it; a null rule is unequal.
bool AdjustmentRule::Equals(const Ref<AdjustmentRule>& other) const {
  return other != nullptr && dateStart_.Equals(other->dateStart_) &&
         dateEnd_.Equals(other->dateEnd_) && daylightDelta_.Equals(other->daylightDelta_) &&
         daylightTransitionStart_.Equals(other->daylightTransitionStart_) &&
         daylightTransitionEnd_.Equals(other->daylightTransitionEnd_) &&
         baseUtcOffsetDelta_.Equals(other->baseUtcOffsetDelta_);
}

// The cast gives null for null and for an object of another type, and Equals answers false to
// both.
bool AdjustmentRule::opEquals(const Ref<Object>& other) const {
  return Equals(std::dynamic_pointer_cast<AdjustmentRule>(other));
}

// Equal rules have equal dates and so equal hashes. Rules that differ only in delta or transitions
// collide, which is allowed. The cast keeps the result within 32 bits, with no sign extension into
// a wider size_t.
std::size_t AdjustmentRule::toHash() const {
  return static_cast<uint32_t>(dateStart_.GetHashCode() ^ dateEnd_.GetHashCode());
}

}  // namespace orbel::system
