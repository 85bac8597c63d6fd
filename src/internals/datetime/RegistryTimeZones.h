// Time zones read from the registry: one key per zone below kTimeZonesKey, with a
// "TZI" record, display names, and optionally per-year records in "Dynamic DST".
//
// The Try functions report failures as results: null on success, otherwise the
// exception that describes the failure (not thrown).
#pragma once

#include "internals/registry/RegTziFormat.h"
#include "orbel/system/Exception.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::internals::datetime {

// Below HKEY_LOCAL_MACHINE.
inline constexpr char16_t kTimeZonesKey[] =
    u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

// The rules of zone id: those of its "Dynamic DST" key, one per year from
// FirstEntry to LastEntry (the first also for all earlier years, the last for all
// later ones), or without that key the default record's rule for all years.
// InvalidTimeZoneException when FirstEntry or LastEntry is missing, LastEntry is
// before FirstEntry, or a year's record is missing. Exceptions of rule validation
// are thrown, not returned.
system::Ref<system::Exception> TryCreateAdjustmentRules(
    const system::String& id, const registry::REG_TZI_FORMAT& defaultRecord,
    system::TimeZoneInfo::AdjustmentRules& rules);

// The zone of key id. TimeZoneNotFoundException when there is no such key,
// InvalidTimeZoneException when its "TZI" record or a display name is missing or
// malformed or its rules are, ArgumentException (or a derived one) or
// InvalidTimeZoneException when its data fails validation.
system::Ref<system::Exception> TryGetTimeZoneByRegistryKey(const system::String& id,
                                                           system::Ref<system::TimeZoneInfo>& zone);

}  // namespace orbel::internals::datetime
