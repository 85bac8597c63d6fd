// TZif files, as the portable registry reads them from the system's tz database:
// any bytes either give data that keeps the format's rules or are refused, never a
// crash. Data that is accepted goes on into its TZ string and, on Linux, into the
// offset changes and yearly records of the generated registry, whose offsets must
// stay within what a zone may have.
//
// Input: the bytes of a TZif file.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/PosixTimeZone.h"
#include "platform/Tzif.h"
#include "support/FuzzCheck.h"

#ifndef _WIN32
#include "platform/portable/TimeZoneSources.h"
#include "platform/portable/TimeZoneTree.h"
#endif

namespace {

using orbel::fuzz::FuzzCheck;
namespace tzif = orbel::platform::tzif;

void CheckData(const tzif::TzifData& data) {
  FuzzCheck(data.version >= 1 && data.version <= 4, "a version outside 1 to 4");
  FuzzCheck(!data.types.empty(), "no local time type");
  FuzzCheck(data.transitionTypes.size() == data.transitionTimes.size(),
            "a transition without its type");
  for (size_t i = 0; i < data.transitionTimes.size(); ++i) {
    FuzzCheck(data.transitionTypes[i] < data.types.size(), "a type index out of range");
    FuzzCheck(i == 0 || data.transitionTimes[i - 1] < data.transitionTimes[i],
              "transitions out of order");
  }
  for (const tzif::LocalTimeType& type : data.types) {
    FuzzCheck(type.utcOffset >= -89'999 && type.utcOffset <= 93'599, "an offset out of range");
  }
  FuzzCheck(data.footer.find('\n') == std::string::npos, "a line feed in the footer");
  FuzzCheck(data.version > 1 || data.footer.empty(), "a footer in a version 1 file");
}

void CheckFooter(const std::string& footer) {
  const std::optional<tzif::PosixTimeZone> zone = tzif::ParsePosixTimeZone(footer);
  if (!zone) return;
  FuzzCheck(zone->standardOffset >= -25 * 3600 && zone->standardOffset <= 25 * 3600,
            "a standard offset beyond 24:59:59");
  if (!zone->hasDaylight) return;
  for (const tzif::PosixDate* date : {&zone->start, &zone->end}) {
    FuzzCheck(date->time >= -168 * 3600 && date->time <= 168 * 3600, "a rule time beyond 167 h");
    for (int year : {1, 1900, 2024, 2100, 9999}) {
      int month = 0;
      int day = 0;
      tzif::ResolvePosixDate(*date, year, month, day);
      FuzzCheck(month >= 1 && month <= 12 && day >= 1 && day <= 31, "a rule resolves to no date");
    }
  }
}

#ifndef _WIN32
void CheckRecords(const tzif::TzifData& data) {
  namespace portable = orbel::platform::portable;
  const std::optional<portable::ZoneChanges> changes =
      portable::ChangesFromTzif(data, portable::kFirstRecordYear, portable::kLastRecordYear);
  if (!changes) return;
  for (size_t i = 1; i < changes->changes.size(); ++i) {
    const portable::OffsetChange& a = changes->changes[i - 1];
    const portable::OffsetChange& b = changes->changes[i];
    FuzzCheck(a.wall - a.fromTotal <= b.wall - b.fromTotal, "changes out of order");
  }
  const portable::ZoneYearRecords records =
      portable::DeriveZoneYearRecords(*changes, portable::kFirstRecordYear, portable::kLastRecordYear,
                                      2024, portable::YearRecordOptions{});
  for (const portable::TziRecord& record : records.records) {
    FuzzCheck(record.bias >= -840 && record.bias <= 840, "a record's offset beyond 14 hours");
    FuzzCheck(!record.HasDaylightTime() ||
                  (record.bias + record.daylightBias >= -840 && record.bias + record.daylightBias <= 840),
              "a record's daylight offset beyond 14 hours");
  }
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::optional<tzif::TzifData> parsed = tzif::ParseTzif(data, size);
  if (!parsed) return 0;
  CheckData(*parsed);
  CheckFooter(parsed->footer);
#ifndef _WIN32
  CheckRecords(*parsed);
#endif
  return 0;
}
