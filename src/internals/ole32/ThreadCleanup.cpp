// The flag lives in a thread-specific key whose destructor runs at the end of the
// thread. (A thread_local object with a destructor would be simpler, but on the
// Windows target the destructors of thread_local objects run on storage that has
// already been released, so they cannot read the flag.)
#include "internals/ole32/ThreadCleanup.h"

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "orbel/system/GC.h"
#include "platform/Com.h"

namespace orbel::internals::ole32 {
namespace {

std::atomic<UninitializeFunction> uninitialize{nullptr};

// Runs at the end of a thread whose flag is set (the key's value is non-null then).
void AtThreadEnd(void* flag) {
  if (flag == nullptr) return;  // some pthread implementations call it for null too
  system::GC::Collect();
  const UninitializeFunction replacement = uninitialize.load();
  if (replacement != nullptr) {
    replacement();
  } else {
    platform::CoUninitialize();
  }
}

pthread_key_t FlagKey() {
  static const pthread_key_t key = [] {
    pthread_key_t created;
    if (pthread_key_create(&created, &AtThreadEnd) != 0) std::abort();  // out of keys at start-up
    return created;
  }();
  return key;
}

// Any non-null value stands for "set".
void* const kSet = reinterpret_cast<void*>(uintptr_t{1});

}  // namespace

void SetComInitializedOnThread(bool initialized) {
  pthread_setspecific(FlagKey(), initialized ? kSet : nullptr);
}

bool ComInitializedOnThread() { return pthread_getspecific(FlagKey()) != nullptr; }

void SetCoUninitializeForTesting(UninitializeFunction function) { uninitialize = function; }

}  // namespace orbel::internals::ole32
