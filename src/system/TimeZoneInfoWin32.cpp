// Zones made from a TIME_ZONE_INFORMATION record (the "Local" zone).
#include <string_view>

#include "internals/datetime/TziRules.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {

namespace dt = internals::datetime;

namespace {

// A record's name up to its first 0, at most 32 units.
String NameOf(const char16_t (&name)[32]) {
  std::size_t length = 0;
  while (length < 32 && name[length] != u'\0') ++length;
  return String(std::u16string_view(name, length));
}

}  // namespace

// ValidateTimeZoneInfo takes the id, base offset and rules, so these three are set before it is
// called. An exception from it leaves the constructor, and GetLocalTimeZoneFromWin32Data catches
// two kinds to try again without rules.
TimeZoneInfo::TimeZoneInfo(const TIME_ZONE_INFORMATION& zone, bool dstDisabled) {
  const String standardName = NameOf(zone.StandardName);
  // Only the id falls back to "Local"; with an empty standard name the display names below stay
  // empty.
  id_ = standardName.empty() ? String(u"Local") : standardName;
  if (!dstDisabled) {
    Ref<AdjustmentRule> rule = dt::CreateAdjustmentRuleFromTimeZoneInformation(
        internals::registry::REG_TZI_FORMAT::FromTimeZoneInformation(zone), dt::FirstRuleDate(),
        dt::LastRuleDate());
    if (rule != nullptr) adjustmentRules_.push_back(std::move(rule));
  }
  // Bias is the minutes to add to local time to get UTC, so the sign turns: a Bias of 480 gives an
  // offset of -8 hours.
  baseUtcOffset_ = dt::NegatedMinutes(zone.Bias);
  supportsDaylightSavingTime_ = ValidateTimeZoneInfo(id_, baseUtcOffset_, adjustmentRules_);
  displayName_ = standardName;
  standardDisplayName_ = standardName;
  daylightDisplayName_ = NameOf(zone.DaylightName);
}

Ref<TimeZoneInfo> TimeZoneInfo::GetLocalTimeZoneFromWin32Data(const TIME_ZONE_INFORMATION& zone,
                                                              bool dstDisabled) {
  // With dstDisabled false the first pass keeps the daylight rule and the second drops it. If no
  // pass yields a valid zone, the result is a custom zone named "Local" with a zero offset.
  for (bool disabled : {dstDisabled, true}) {
    try {
      return std::make_shared<TimeZoneInfo>(zone, disabled);
    } catch (const ArgumentException&) {
    } catch (const InvalidTimeZoneException&) {
    }
    if (dstDisabled) break;  // the second attempt would be the same
  }
  return CreateCustomTimeZone(String(u"Local"), TimeSpan(), String(u"Local"), String(u"Local"));
}

}  // namespace orbel::system
