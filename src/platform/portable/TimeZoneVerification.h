// Checks the derived time-zone records against ICU, for the tests of the generator.
#pragma once

#include <string_view>
#include <vector>

#include "platform/portable/TimeZoneYearRules.h"

namespace orbel::platform::portable {

// The years in which the records of icuZoneId give another UTC offset than ICU,
// away from the year's first and last day (where the records of two years meet) and
// disregarding the millisecond by which a transition at 24:00 is moved to 23:59:59.999.
// Every ICU transition and every transition of the record is checked.
std::vector<int> YearsNotReproduced(std::u16string_view icuZoneId, const ZoneYearRecords& records);

}  // namespace orbel::platform::portable
