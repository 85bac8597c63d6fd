// ExpandEnvironmentStringsW: kernel32's.
#include "platform/EnvironmentStrings.h"

#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {

// The result counts the terminating null; a result above size means that destination was too
// small, and 0 means failure.
DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size) {
  return static_cast<DWORD>(
      ::ExpandEnvironmentStringsW(win32::Wide(source), win32::Wide(destination), size));
}

}  // namespace orbel::platform
