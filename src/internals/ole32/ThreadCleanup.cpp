#include "internals/ole32/ThreadCleanup.h"

#include <atomic>

#include "orbel/system/GC.h"
#include "platform/Com.h"

namespace orbel::internals::ole32 {
namespace {

std::atomic<UninitializeFunction> uninitialize{nullptr};

// Created on the thread's first use of the flag; a thread that never touches it has
// nothing to clean up.
struct ThreadComState {
  bool initialized = false;

  ~ThreadComState() {
    if (!initialized) return;
    system::GC::Collect();
    const UninitializeFunction replacement = uninitialize.load();
    if (replacement != nullptr) {
      replacement();
    } else {
      platform::CoUninitialize();
    }
  }
};

thread_local ThreadComState threadState;

}  // namespace

void SetComInitializedOnThread(bool initialized) { threadState.initialized = initialized; }

bool ComInitializedOnThread() { return threadState.initialized; }

void SetCoUninitializeForTesting(UninitializeFunction function) { uninitialize = function; }

}  // namespace orbel::internals::ole32
