/*
 * Validates and stores the data of a time zone and defines equality and hashing for it. The
 * constructor passes its arguments through ValidateTimeZoneInfo before it sets a field, and
 * CreateCustomTimeZone reaches the same checks by way of the constructor. Whether daylight saving
 * is supported is settled once, from the validation result and the disable flag, and equality
 * later compares that answer along with the rules.
 */
#include "orbel/system/TimeZoneInfo.h"

#include "internals/checked/Checked.h"
#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system {

namespace dt = internals::datetime;

namespace {
// Exactly 14 hours either way is still allowed; 14:01 is not.
bool OutsideFourteenHours(TimeSpan span) {
  const double hours = span.TotalHours();
  return hours < -14.0 || hours > 14.0;
}
}  // namespace

// Returns whether at least one rule has daylight saving, so a zone may have rules and still get
// false. Bad arguments throw argument exceptions, while bad rules throw InvalidTimeZoneException.
bool TimeZoneInfo::ValidateTimeZoneInfo(const String& id, TimeSpan baseUtcOffset,
                                        const AdjustmentRules& adjustmentRules) {
  internals::checked::CheckNotNull(id, String(u"id"));
  if (id.empty()) detail::ThrowArgument(u"id");
  if (OutsideFourteenHours(baseUtcOffset)) throw ArgumentOutOfRangeException(String(u"baseUtcOffset"));
  if (baseUtcOffset.Ticks() % dt::kTicksPerMinute != 0) {
    detail::ThrowArgument(u"baseUtcOffset");
  }
  if (adjustmentRules.empty()) return false;
  const AdjustmentRule* previous = nullptr;
  bool daylightSaving = false;
  for (const Ref<AdjustmentRule>& rule : adjustmentRules) {
    if (rule == nullptr) throw InvalidTimeZoneException();
    // The limit applies to the offset in effect, not just the base: a base of 13:30 with a
    // daylight delta of one hour gives 14:30 and is refused. Rules must also be in date order
    // without sharing a day, so a start equal to the previous end fails.
    const TimeSpan standard = baseUtcOffset + rule->BaseUtcOffsetDelta();
    if (OutsideFourteenHours(standard) || OutsideFourteenHours(standard + rule->DaylightDelta()) ||
        (previous != nullptr && rule->DateStart() <= previous->DateEnd())) {
      throw InvalidTimeZoneException();
    }
    daylightSaving = daylightSaving || rule->HasDaylightSaving();
    previous = rule.get();
  }
  return daylightSaving;
}

TimeZoneInfo::TimeZoneInfo(const String& id, TimeSpan baseUtcOffset, const String& displayName,
                           const String& standardDisplayName, const String& daylightDisplayName,
                           const AdjustmentRules& adjustmentRules, bool disableDaylightSavingTime) {
  // The rules are checked even when daylight saving is disabled, though they are then dropped
  // along with the daylight name.
  const bool hasRules = ValidateTimeZoneInfo(id, baseUtcOffset, adjustmentRules);
  if (!disableDaylightSavingTime) adjustmentRules_ = adjustmentRules;
  id_ = id;
  baseUtcOffset_ = baseUtcOffset;
  displayName_ = displayName;
  standardDisplayName_ = standardDisplayName;
  if (!disableDaylightSavingTime) daylightDisplayName_ = daylightDisplayName;
  supportsDaylightSavingTime_ = hasRules && !disableDaylightSavingTime;
}

Ref<TimeZoneInfo> TimeZoneInfo::CreateCustomTimeZone(const String& id, TimeSpan baseUtcOffset,
                                                     const String& displayName,
                                                     const String& standardDisplayName) {
  return std::make_shared<TimeZoneInfo>(id, baseUtcOffset, displayName, standardDisplayName,
                                        standardDisplayName, AdjustmentRules(), false);
}

// Equal zones must have equal ids, so hashing the id alone agrees with opEquals.
std::size_t TimeZoneInfo::toHash() const { return String::GetStringHash(id_); }

bool TimeZoneInfo::opEquals(const Ref<Object>& other) const {
  if (other.get() == this) return true;
  // A null or an object of another type casts to null and compares unequal. Display names play no
  // part.
  const auto* zone = dynamic_cast<const TimeZoneInfo*>(other.get());
  if (zone == nullptr || id_ != zone->id_ || baseUtcOffset_ != zone->baseUtcOffset_ ||
      supportsDaylightSavingTime_ != zone->supportsDaylightSavingTime_ ||
      adjustmentRules_.size() != zone->adjustmentRules_.size()) {
    return false;
  }
  // The sizes match by now, so one index serves both lists; the same rules in another order are
  // unequal.
  for (std::size_t i = 0; i < adjustmentRules_.size(); ++i) {
    if (!adjustmentRules_[i]->Equals(zone->adjustmentRules_[i])) return false;
  }
  return true;
}

}  // namespace orbel::system
