// Modules that the portable backend serves itself instead of loading from disk.
//
// "tzres.dll" holds the display names of the time zones on Windows; the portable
// registry generates those names and serves them through LoadStringW from this
// built-in module.
#pragma once

#include "platform/Types.h"

namespace orbel::platform::portable {

// The handle LoadLibraryW returns for "tzres.dll" (any letter case, any folder).
inline HMODULE TzresModuleHandle() {
  static int sentinel;
  return reinterpret_cast<HMODULE>(&sentinel);
}

}  // namespace orbel::platform::portable
