// DateTime's text for streams: the round-trip form.
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {

namespace dt = internals::datetime;

std::ostream& operator<<(std::ostream& out, DateTime time) {
  const dt::CivilDate date = dt::DecomposeDate(time.Ticks());
  const int64_t clock = time.Ticks() % dt::kTicksPerDay;
  char text[40];
  int length = std::snprintf(
      text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", date.year, date.month, date.day,
      static_cast<int>(clock / dt::kTicksPerHour), static_cast<int>(clock / dt::kTicksPerMinute % 60),
      static_cast<int>(clock / dt::kTicksPerSecond % 60),
      // Seven digits, in units of 100 ns, as the round-trip form has them.
      static_cast<int>(clock % dt::kTicksPerSecond * 10));
  if (time.Kind() == DateTimeKind::Utc) {
    std::snprintf(text + length, sizeof text - static_cast<size_t>(length), "Z");
  } else if (time.Kind() == DateTimeKind::Local) {
    const int64_t minutes = TimeZoneInfo::Local()->GetUtcOffset(time).Ticks() / dt::kTicksPerMinute;
    const auto magnitude = static_cast<int>(std::llabs(minutes));
    length += std::snprintf(text + length, sizeof text - static_cast<size_t>(length), "%c%02d:%02d",
                            minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  }
  return out << text;
}

}  // namespace orbel::system
