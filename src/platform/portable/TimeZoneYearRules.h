// Derives the registry's time-zone records of a zone, one per year, from ICU's
// time-zone data.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/portable/TziRecord.h"

namespace orbel::platform::portable {

struct ZoneYearRecords {
  int firstYear = 0;
  std::vector<TziRecord> records;  // records[i] describes the year firstYear + i
  int currentYear = 0;             // the year whose record is the zone's "TZI"
  // Years the record format cannot describe exactly (more than one daylight period,
  // a daylight saving amount that changes within the year, an offset that is no
  // whole number of minutes, daylight time that would take the offset of the current
  // record beyond 14 hours); their record is the closest one it can hold.
  std::vector<int> approximateYears;

  // The record of year, clamped to the years held.
  const TziRecord& ForYear(int year) const;
  const TziRecord& Current() const { return ForYear(currentYear); }
};

// One record per year from firstYear to lastYear for the ICU zone icuZoneId
// ("America/Los_Angeles"), or nothing when ICU does not know the zone.
//
// A year's record has as its bias the lowest UTC offset of the year; the time
// spent at a higher offset is its daylight time. A transition of ICU's final
// annual rules becomes the floating rule it names ("second Sunday in March")
// whenever the record can hold that rule; any other transition becomes the
// floating date on which it falls that year. A record without daylight time has
// a daylight bias of -60, or 0 in ICU's fixed-offset "Etc/" zones, as Windows has.
//
// Readers of the records apply every year's daylight bias to the offset of the
// current year's record and refuse a zone where that leaves -14 to +14 hours; a
// year whose daylight time would do so keeps no daylight time.
std::optional<ZoneYearRecords> DeriveZoneYearRecords(std::u16string_view icuZoneId, int firstYear,
                                                     int lastYear, int currentYear);

}  // namespace orbel::platform::portable
