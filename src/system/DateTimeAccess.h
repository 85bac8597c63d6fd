// What the time-zone code needs of DateTime beyond its public face: values made
// from raw ticks and kind, and the mark of a Local time on the daylight side of a
// repeated hour.
#pragma once

#include <cstdint>

#include "orbel/system/DateTime.h"

namespace orbel::system {

struct DateTimeAccess {
  // ticks within 0 to DateTime::kMaxTicks; ambiguousDaylight only with kind Local.
  static constexpr DateTime Make(int64_t ticks, DateTimeKind kind, bool ambiguousDaylight) {
    const uint64_t kindBits =
        ambiguousDaylight ? DateTime::kLocalAmbiguousDst : static_cast<uint64_t>(kind);
    return DateTime(static_cast<uint64_t>(ticks) | kindBits << 62, DateTime::Raw{});
  }
  static constexpr bool IsAmbiguousDaylight(DateTime time) {
    return time.IsAmbiguousDaylightSavingTime();
  }
};

}  // namespace orbel::system
