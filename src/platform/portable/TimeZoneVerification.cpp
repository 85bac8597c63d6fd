// Comparison of derived time-zone records with the offsets they were made from.
#include "platform/portable/TimeZoneVerification.h"

namespace orbel::platform::portable {
namespace {

// Probes the offset on both sides of each change, whether the source or the year's record names
// it, and lists the years where the two disagree. Taking instants from both catches a change that
// only one has.
constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kMsPerMinute = 60'000;

}  // namespace

std::vector<int> YearsNotReproduced(const ZoneChanges& changes, const ZoneYearRecords& records) {
  std::vector<int> years;
  const int lastYear = records.firstYear + static_cast<int>(records.records.size()) - 1;
  for (int year = records.firstYear; year <= lastYear; ++year) {
    const TziRecord& record = records.ForYear(year);
    const int64_t low = DaysFromCivil(year, 1, 1) * kMsPerDay + kMsPerDay;
    const int64_t high = DaysFromCivil(year + 1, 1, 1) * kMsPerDay - kMsPerDay;
    // A mid-year probe, so that a year without changes is still compared.
    std::vector<int64_t> instants = {DaysFromCivil(year, 7, 1) * kMsPerDay};
    for (const OffsetChange& change : changes.changes) {
      const int64_t utc = change.wall - change.fromTotal;
      if (utc >= low && utc < high) instants.push_back(utc);
    }
    if (record.HasDaylightTime()) {
      // Daylight time starts on the standard clock: with bias 480, 02:00 is 10:00 UTC.
      instants.push_back(WallOfDate(record.daylightDate, year) + record.bias * kMsPerMinute);
      // It ends on the daylight clock, so both biases count: 480 - 60 puts 02:00 at 09:00 UTC.
      instants.push_back(WallOfDate(record.standardDate, year) +
                         (record.bias + record.daylightBias) * kMsPerMinute);
    }
    bool matches = true;
    for (int64_t instant : instants) {
      // Just before and just after, leaving out the millisecond a 24:00 rule moves.
      for (int64_t at : {instant - 2, instant + 1}) {
        // A source offset with odd seconds never equals whole minutes, so its year is listed.
        if (at >= low && at < high &&
            OffsetAt(changes, at) != RecordOffsetMinutes(record, year, at) * kMsPerMinute) {
          matches = false;
        }
      }
    }
    if (!matches) years.push_back(year);
  }
  return years;
}

}  // namespace orbel::platform::portable
