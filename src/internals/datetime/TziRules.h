// Transition times and adjustment rules built from the 44-byte registry record.
#pragma once

#include <cstdint>

#include "internals/registry/RegTziFormat.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Ref.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::internals::datetime {

using registry::REG_TZI_FORMAT;
using system::TimeZoneInfo;

// The first and last days that a rule covering all years spans.
inline system::DateTime FirstRuleDate() { return system::DateTime(); }
inline system::DateTime LastRuleDate() { return system::DateTime(system::DateTime::kMaxTicks).Date(); }

// -minutes as a span (the bias of a record to an offset from UTC).
inline system::TimeSpan NegatedMinutes(int32_t minutes) {
  return system::TimeSpan(0, -int64_t{minutes}, 0);
}

// The transition of the record's DaylightDate (start) or StandardDate (not start).
// False when the record has no daylight saving time (StandardDate month 0). Throws
// the exceptions of DateTime and TransitionTime for out-of-range fields.
bool TransitionTimeFromTimeZoneInformation(const REG_TZI_FORMAT& record,
                                           TimeZoneInfo::TransitionTime& transition,
                                           bool readStartDate);

// The rule of the record for startDate to endDate, or null when the record has no
// daylight saving time or its two transitions are the same. Throws the exceptions
// of rule validation.
system::Ref<TimeZoneInfo::AdjustmentRule> CreateAdjustmentRuleFromTimeZoneInformation(
    const REG_TZI_FORMAT& record, system::DateTime startDate, system::DateTime endDate);

// The same for a year's record of a zone whose "TZI" record has zoneBias: the rule
// also carries the difference of the two standard offsets (zoneBias - record.Bias
// minutes) as its base offset delta. A record without daylight saving time whose
// Bias differs from zoneBias gives a rule that only moves the standard offset.
system::Ref<TimeZoneInfo::AdjustmentRule> CreateAdjustmentRuleFromTimeZoneInformation(
    const REG_TZI_FORMAT& record, system::DateTime startDate, system::DateTime endDate,
    int32_t zoneBias);

}  // namespace orbel::internals::datetime
