// The portable registry's current HKEY_LOCAL_MACHINE tree.
#include "platform/portable/RegistryState.h"

#include <mutex>

#include "platform/portable/TimeZoneTree.h"

namespace orbel::platform::portable {
namespace {

std::mutex& StateMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const RegistryKey>& Replacement() {
  static std::shared_ptr<const RegistryKey> root;
  return root;
}

}  // namespace

std::shared_ptr<const RegistryKey> CurrentLocalMachine() {
  {
    std::lock_guard lock(StateMutex());
    if (Replacement()) {
      return Replacement();
    }
  }
  // Generated outside the lock: the first call takes a while.
  return GeneratedTimeZoneData().localMachine;
}

void ReplaceLocalMachine(std::shared_ptr<const RegistryKey> root) {
  std::lock_guard lock(StateMutex());
  Replacement() = std::move(root);
}

}  // namespace orbel::platform::portable
