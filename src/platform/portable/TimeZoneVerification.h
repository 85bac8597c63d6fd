// Checks the derived time-zone records against the changes they were made from, for
// the tests of the generator.
#pragma once

#include <vector>

#include "platform/portable/TimeZoneYearRules.h"

namespace orbel::platform::portable {

// The years in which the records give another UTC offset than the changes, away
// from the year's first and last day (where the records of two years meet) and
// disregarding the millisecond by which a transition at 24:00 is moved to
// 23:59:59.999. Every change and every transition of the record is checked.
std::vector<int> YearsNotReproduced(const ZoneChanges& changes, const ZoneYearRecords& records);

}  // namespace orbel::platform::portable
