// The hooks that serve the testing interfaces' state to the backends.
#include "platform/testing/TestHooks.h"

#include "platform/TestingSeam.h"
#include "platform/testing/LocaleTesting.h"
#include "platform/testing/ModuleHooks.h"
#include "platform/testing/RegistryInstall.h"
#include "platform/testing/VersionTesting.h"

namespace orbel::platform::testing {
namespace {

class TestHooks final : public TestingHooks {
 public:
  std::optional<std::u16string> UserDefaultLocale() const override {
    return UserDefaultLocaleOverride();
  }
  std::optional<OSVERSIONINFOEXW> OsVersion() const override { return SimulatedOsVersion(); }
  std::optional<HMODULE> LoadModule(std::u16string_view moduleName) override {
    return InterceptLoadLibrary(moduleName);
  }
  bool FindEntryPoint(HMODULE module, const char* procName, FARPROC& entry) const override {
    return InterceptGetProcAddress(module, procName, entry);
  }
  bool IsOwnModule(HMODULE module) const override { return IsFakeModule(module); }
  std::shared_ptr<const std::vector<RegistrySection>> LocalMachine() const override {
    return backend::InstalledLocalMachine();
  }
};

// Installed when the program starts too, so that counts and overrides cover the
// library's calls from the first one on.
[[maybe_unused]] const bool kInstalledAtStart = (InstallTestHooks(), true);

}  // namespace

void InstallTestHooks() {
  // Never destroyed: the backends may ask while static objects are destroyed.
  static TestHooks* const hooks = [] {
    auto* created = new TestHooks();
    InstallTestingHooks(created);
    return created;
  }();
  (void)hooks;
}

}  // namespace orbel::platform::testing
