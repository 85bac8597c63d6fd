// Storage of the user-default locale override, shared by both backends.
#include "platform/testing/LocaleTesting.h"

#include <mutex>

#include "platform/testing/TestHooks.h"

namespace orbel::platform::testing {
namespace {

std::mutex& OverrideMutex() {
  // Created on first use, so the override also works when called during static initialisation of
  // another source file.
  static std::mutex mutex;
  return mutex;
}

std::optional<std::u16string>& OverrideValue() {
  static std::optional<std::u16string> value;
  return value;
}

}  // namespace

void SetUserDefaultLocaleOverride(std::u16string_view name) {
  InstallTestHooks();
  // Taken after InstallTestHooks returns, so the mutex is not held while the hooks are installed.
  std::lock_guard lock(OverrideMutex());
  OverrideValue() = std::u16string(name);
}

void ClearUserDefaultLocaleOverride() {
  InstallTestHooks();
  std::lock_guard lock(OverrideMutex());
  OverrideValue().reset();
}

std::optional<std::u16string> UserDefaultLocaleOverride() {
  std::lock_guard lock(OverrideMutex());
  // The copy is made before the lock is released, so a concurrent change cannot affect it.
  return OverrideValue();
}

}  // namespace orbel::platform::testing
