// Whether the tests run on Wine, which stands in for Windows but is not Windows:
// tests leave out, with a note, the cases where Wine's answers are known to differ.
#pragma once

#include "platform/Modules.h"

namespace orbel::tests {

// True when ntdll exports wine_get_version (only on the Windows target under Wine).
inline bool RunningUnderWine() {
  static const bool wine = [] {
    platform::HMODULE ntdll = platform::LoadLibraryW(u"ntdll.dll");
    const bool found = ntdll != nullptr && platform::GetProcAddress(ntdll, "wine_get_version");
    if (ntdll != nullptr) platform::FreeLibrary(ntdll);
    return found;
  }();
  return wine;
}

// True on the Windows target (the win32 backend), under Windows or Wine.
constexpr bool kWindowsTarget =
#ifdef _WIN32
    true;
#else
    false;
#endif

}  // namespace orbel::tests
