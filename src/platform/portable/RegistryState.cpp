// The portable registry's current HKEY_LOCAL_MACHINE tree.
#include "platform/portable/RegistryState.h"

#include <mutex>

#include "platform/portable/JapaneseEraKey.h"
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

// The generated time zones with the other keys the backend serves beside them.
std::shared_ptr<const RegistryKey> DefaultLocalMachine() {
  static const std::shared_ptr<const RegistryKey> root = [] {
    // A copy of the root shares the time zones' subkeys; the ones added here are its own.
    auto copy = std::make_shared<RegistryKey>(*GeneratedTimeZoneData().localMachine);
    AddJapaneseEraKey(*copy);
    return copy;
  }();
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
  return DefaultLocalMachine();
}

void ReplaceLocalMachine(std::shared_ptr<const RegistryKey> root) {
  std::lock_guard lock(StateMutex());
  Replacement() = std::move(root);
}

}  // namespace orbel::platform::portable
