#include "system/DateTimeLocalTime.h"

#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system::detail {

TimeSpan LocalUtcOffset(DateTime local) {
  // A Local value keeps its mark of the daylight side of a repeated hour.
  const DateTime time = local.Kind() == DateTimeKind::Local
                            ? local
                            : DateTime::SpecifyKind(local, DateTimeKind::Local);
  return TimeZoneInfo::Local()->GetUtcOffset(time);
}

TimeSpan LocalUtcOffsetAtUtc(DateTime utc) {
  return TimeZoneInfo::Local()->GetUtcOffset(DateTime::SpecifyKind(utc, DateTimeKind::Utc));
}

DateTime LocalFromUtc(DateTime utc) {
  return DateTime::SpecifyKind(utc, DateTimeKind::Utc).ToLocalTime();
}

DateTime LocalToday() { return DateTime::Today(); }

}  // namespace orbel::system::detail
