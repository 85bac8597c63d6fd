// Where the offset changes of a zone come from: the system's tz database (a TZif
// file, continued by its TZ string) or, where that is absent, ICU's built-in data.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Tzif.h"
#include "platform/portable/TimeZoneYearRules.h"

namespace orbel::platform::portable {

// The changes from two days before firstYear to two days after lastYear, or
// nothing when ICU does not know the zone ("America/Los_Angeles").
std::optional<ZoneChanges> ChangesFromIcu(std::u16string_view icuZoneId, int firstYear,
                                          int lastYear);

// The same from a TZif file's data; after its last transition the footer's TZ
// string gives the changes. Nothing when the footer is malformed.
std::optional<ZoneChanges> ChangesFromTzif(const tzif::TzifData& data, int firstYear,
                                           int lastYear);

}  // namespace orbel::platform::portable
