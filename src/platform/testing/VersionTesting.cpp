/*
 * Keeps one process-wide simulated version behind a mutex; setting it replaces the previous one,
 * and an empty optional means that nothing is simulated.
 */
#include "platform/testing/VersionTesting.h"

#include <mutex>

#include "platform/VersionMatch.h"
#include "platform/testing/TestHooks.h"

namespace orbel::platform::testing {
namespace {

std::mutex simulationMutex;
std::optional<OSVERSIONINFOEXW> simulated;

}  // namespace

void SimulateOsVersion(DWORD major, DWORD minor, WORD servicePackMajor) {
  InstallTestHooks();
  const std::lock_guard lock(simulationMutex);
  simulated = detail::MakeVersionInfo(major, minor, 0, servicePackMajor);
}

void ClearSimulatedOsVersion() {
  InstallTestHooks();
  const std::lock_guard lock(simulationMutex);
  simulated.reset();
}

std::optional<OSVERSIONINFOEXW> SimulatedOsVersion() {
  // The copy is made under the lock, so a concurrent change cannot tear it.
  const std::lock_guard lock(simulationMutex);
  return simulated;
}

}  // namespace orbel::platform::testing
