// On Linux, makes the TZ environment variable name a zone for the life of the object
// (the portable backend's current zone follows it) and has TimeZoneInfo find its
// local zone again, on entry and on exit. Windows keeps its own current zone.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "orbel/system/TimeZoneInfo.h"

namespace orbel::tests {

class ScopedLocalZone {
 public:
  explicit ScopedLocalZone(const char* tz) {
#ifndef _WIN32
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
#else
    (void)tz;
#endif
    system::TimeZoneInfo::ClearCachedData();
  }
  ~ScopedLocalZone() {
#ifndef _WIN32
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
#endif
    system::TimeZoneInfo::ClearCachedData();
  }
  ScopedLocalZone(const ScopedLocalZone&) = delete;
  ScopedLocalZone& operator=(const ScopedLocalZone&) = delete;

  // Whether the zone named is now the local one (always on Linux; on Windows only
  // where the system's zone happens to be it).
  static bool Follows() {
#ifndef _WIN32
    return true;
#else
    return false;
#endif
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace orbel::tests
