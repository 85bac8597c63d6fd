// Testing interface of the version test: makes VerifyVersionInfoW answer for another
// operating-system version, so that every version branch of the library can run.
//
// The simulation is process-wide and honoured by both backends.
#pragma once

#include <optional>

#include "platform/Version.h"

namespace orbel::platform::testing {

// From now on VerifyVersionInfoW compares with version major.minor (build 0, the
// given service pack, an NT workstation), for example 5.1, 6.0 or 6.1.
void SimulateOsVersion(DWORD major, DWORD minor, WORD servicePackMajor = 0);

// Back to the real version.
void ClearSimulatedOsVersion();

// The simulated version, if any.
std::optional<OSVERSIONINFOEXW> SimulatedOsVersion();

// Simulates a version for the lifetime of the object, then restores the previous state.
class ScopedOsVersion {
 public:
  ScopedOsVersion(DWORD major, DWORD minor, WORD servicePackMajor = 0)
      : previous_(SimulatedOsVersion()) {
    SimulateOsVersion(major, minor, servicePackMajor);
  }
  ~ScopedOsVersion() {
    if (previous_) {
      SimulateOsVersion(previous_->dwMajorVersion, previous_->dwMinorVersion,
                        previous_->wServicePackMajor);
    } else {
      ClearSimulatedOsVersion();
    }
  }
  ScopedOsVersion(const ScopedOsVersion&) = delete;
  ScopedOsVersion& operator=(const ScopedOsVersion&) = delete;

 private:
  std::optional<OSVERSIONINFOEXW> previous_;
};

}  // namespace orbel::platform::testing
