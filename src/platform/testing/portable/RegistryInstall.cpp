// The portable backend's side of the registry testing interface: the sections of a
// loaded .reg file go to the backend through the test hooks, and it serves them as
// its in-memory HKEY_LOCAL_MACHINE.
#include <mutex>

#include "platform/testing/RegistryInstall.h"

namespace orbel::platform::testing::backend {
namespace {

struct Installed {
  std::mutex mutex;
  std::shared_ptr<const std::vector<RegistrySection>> sections;
};

Installed& State() {
  static Installed state;
  return state;
}

}  // namespace

void InstallLocalMachine(const std::vector<RegFileKey>& keys) {
  auto sections = std::make_shared<const std::vector<RegistrySection>>(keys.begin(), keys.end());
  Installed& state = State();
  const std::lock_guard lock(state.mutex);
  state.sections = std::move(sections);
}

void RestoreLocalMachine() {
  Installed& state = State();
  const std::lock_guard lock(state.mutex);
  state.sections.reset();
}

bool LocalMachineIsGenerated() { return true; }

std::shared_ptr<const std::vector<RegistrySection>> InstalledLocalMachine() {
  Installed& state = State();
  const std::lock_guard lock(state.mutex);
  return state.sections;
}

}  // namespace orbel::platform::testing::backend
