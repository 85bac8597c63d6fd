// A registry loaded from a .reg file for the life of the object, with the time zones
// TimeZoneInfo keeps forgotten when it is loaded and when the default comes back.
#pragma once

#include <string>

#include "orbel/system/TimeZoneInfo.h"
#include "platform/testing/RegistryTesting.h"

namespace orbel::tests {

class ScopedZoneRegistry {
 public:
  explicit ScopedZoneRegistry(const std::string& path) {
    platform::testing::LoadRegistryFromRegFile(path);
    system::TimeZoneInfo::ClearCachedData();
  }
  ~ScopedZoneRegistry() {
    platform::testing::RestoreDefaultRegistry();
    system::TimeZoneInfo::ClearCachedData();
  }
  ScopedZoneRegistry(const ScopedZoneRegistry&) = delete;
  ScopedZoneRegistry& operator=(const ScopedZoneRegistry&) = delete;
};

}  // namespace orbel::tests
