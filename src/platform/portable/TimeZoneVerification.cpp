// Comparison of derived time-zone records with ICU's offsets.
#include "platform/portable/TimeZoneVerification.h"

#include <unicode/basictz.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>

#include <memory>

namespace orbel::platform::portable {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kMsPerMinute = 60'000;

}  // namespace

std::vector<int> YearsNotReproduced(std::u16string_view icuZoneId, const ZoneYearRecords& records) {
  std::vector<int> years;
  const icu::UnicodeString id(false, icuZoneId.data(), static_cast<int32_t>(icuZoneId.size()));
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
  const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(zone.get());
  if (basic == nullptr) {
    return years;
  }
  const int lastYear = records.firstYear + static_cast<int>(records.records.size()) - 1;
  for (int year = records.firstYear; year <= lastYear; ++year) {
    const TziRecord& record = records.ForYear(year);
    const int64_t low = DaysFromCivil(year, 1, 1) * kMsPerDay + kMsPerDay;
    const int64_t high = DaysFromCivil(year + 1, 1, 1) * kMsPerDay - kMsPerDay;
    std::vector<int64_t> instants = {DaysFromCivil(year, 7, 1) * kMsPerDay};
    icu::TimeZoneTransition transition;
    auto base = static_cast<UDate>(low);
    while (basic->getNextTransition(base, false, transition) && transition.getTime() < high) {
      base = transition.getTime();
      instants.push_back(static_cast<int64_t>(base));
    }
    if (record.HasDaylightTime()) {
      instants.push_back(WallOfDate(record.daylightDate, year) + record.bias * kMsPerMinute);
      instants.push_back(WallOfDate(record.standardDate, year) +
                         (record.bias + record.daylightBias) * kMsPerMinute);
    }
    bool matches = true;
    for (int64_t instant : instants) {
      // Just before and just after, leaving out the millisecond a 24:00 rule moves.
      for (int64_t at : {instant - 2, instant + 1}) {
        if (at < low || at >= high) {
          continue;
        }
        int32_t raw = 0;
        int32_t dst = 0;
        UErrorCode status = U_ZERO_ERROR;
        zone->getOffset(static_cast<UDate>(at), false, raw, dst, status);
        if (U_FAILURE(status) ||
            (raw + dst) != RecordOffsetMinutes(record, year, at) * kMsPerMinute) {
          matches = false;
        }
      }
    }
    if (!matches) {
      years.push_back(year);
    }
  }
  return years;
}

}  // namespace orbel::platform::portable
