// Counts thread attachments with a TLS callback of the program, so that the start of a
// thread can be awaited.
#include "platform/testing/ThreadStarts.h"

#include <windows.h>

namespace orbel::platform::testing {
namespace {

volatile LONG attachedThreads = 0;

void NTAPI CountAttachedThread(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_THREAD_ATTACH) InterlockedIncrement(&attachedThreads);
}

// The loader calls every callback listed between the C runtime's .CRT$XLA and
// .CRT$XLZ markers when a thread attaches; "used" keeps the entry in the program.
__attribute__((section(".CRT$XLY"), used)) const PIMAGE_TLS_CALLBACK countAttachedThread =
    CountAttachedThread;

}  // namespace

void RunAndAwaitThreadStart(void (*action)()) {
  const LONG before = InterlockedCompareExchange(&attachedThreads, 0, 0);
  action();
  const ULONGLONG deadline = GetTickCount64() + 5000;
  while (InterlockedCompareExchange(&attachedThreads, 0, 0) == before &&
         GetTickCount64() < deadline) {
    Sleep(1);
  }
}

}  // namespace orbel::platform::testing
