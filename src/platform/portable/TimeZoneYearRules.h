// Derives the registry's time-zone records of a zone, one per year, from the
// changes of its UTC offset (read from a TZif file or from ICU).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/portable/TziRecord.h"

namespace orbel::platform::portable {

// A yearly rule as the source states it: the day it falls on and its clock time on
// the clock in effect before the change.
struct AnnualRule {
  enum class Form : uint8_t {
    kOnOrAfter,   // the first dayOfWeek on or after day
    kOnOrBefore,  // the last dayOfWeek on or before day
    kLast,        // the last dayOfWeek of the month
    kFixed,       // day itself
  };
  Form form;
  int month;       // 1 to 12
  int day;         // 1 to 31
  int dayOfWeek;   // 0 = Sunday
  int64_t time;    // ms after midnight of that day; may lie before it or days after it
};

// A change of the zone's UTC offset.
struct OffsetChange {
  int64_t wall;       // the local clock reading just before the change, ms since 1970
  int32_t fromTotal;  // UTC offset before and after, ms
  int32_t toTotal;
  std::optional<AnnualRule> rule;  // the yearly rule that makes this change, if any
};

// The offset changes of a zone over a span of years.
struct ZoneChanges {
  int32_t initialTotal = 0;          // the offset before the first change, ms
  std::vector<OffsetChange> changes;  // in time order
};

struct ZoneYearRecords {
  int firstYear = 0;
  std::vector<TziRecord> records;  // records[i] describes the year firstYear + i
  int currentYear = 0;             // the year whose record is the zone's "TZI"
  // Years the record format cannot describe exactly (more than one daylight period,
  // a daylight saving amount that changes within the year, an offset that is no
  // whole number of minutes or beyond 14 hours); their record is the closest one it
  // can hold.
  std::vector<int> approximateYears;

  // The record of year, clamped to the years held.
  const TziRecord& ForYear(int year) const;
  const TziRecord& Current() const { return ForYear(currentYear); }
};

// Options of the derivation.
struct YearRecordOptions {
  // The daylight bias of a record without daylight time: -60, as Windows has it,
  // but 0 in most of the fixed-offset zones ("UTC", "UTC-11").
  int32_t noDaylightBias = -60;
  // Years from which on a zone must have had daylight time for its records to keep
  // any; zones without it since then keep only their standard offsets, as Windows
  // describes them (China, Korea, Singapore and others).
  int daylightSinceYear = 2000;
};

// One record per year from firstYear to lastYear from the changes of those years
// (and the two days around them).
//
// A year's record has as its bias the lowest UTC offset of the year; the time
// spent at a higher offset is its daylight time. A change made by a yearly rule
// becomes the floating rule it names ("second Sunday in March") whenever the record
// can hold that rule on the very day of the change; any other change becomes the
// floating date on which it falls that year.
ZoneYearRecords DeriveZoneYearRecords(const ZoneChanges& changes, int firstYear, int lastYear,
                                      int currentYear, const YearRecordOptions& options);

// The UTC offset the changes give at utcMs (ms since 1970), in ms.
int32_t OffsetAt(const ZoneChanges& changes, int64_t utcMs);

}  // namespace orbel::platform::portable
