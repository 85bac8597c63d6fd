// The end-of-thread clean-up of COM.
//
// Each thread has a flag that records that COM was initialised on it (false when the
// thread starts; no operation of the library sets it). When a thread ends with the
// flag set, GC::Collect() and then CoUninitialize run.
#pragma once

namespace orbel::internals::ole32 {

void SetComInitializedOnThread(bool initialized);
bool ComInitializedOnThread();

// For tests: the function the clean-up calls instead of CoUninitialize (nullptr
// restores CoUninitialize). Process-wide.
using UninitializeFunction = void (*)();
void SetCoUninitializeForTesting(UninitializeFunction function);

}  // namespace orbel::internals::ole32
