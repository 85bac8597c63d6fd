// The hooks in force, the defaults until a test installs its own.
#include "platform/TestingSeam.h"

#include <atomic>

namespace orbel::platform {
namespace {

constinit std::atomic<TestingHooks*> installed{nullptr};

TestingHooks& Defaults() {
  // Never destroyed: backends may still ask while other static objects are destroyed.
  static TestingHooks* const defaults = new TestingHooks();
  return *defaults;
}

}  // namespace

TestingHooks& CurrentTestingHooks() {
  TestingHooks* hooks = installed.load(std::memory_order_acquire);
  return hooks != nullptr ? *hooks : Defaults();
}

void InstallTestingHooks(TestingHooks* hooks) { installed.store(hooks, std::memory_order_release); }

}  // namespace orbel::platform
