// lstrlenW and lstrcmpiW: forwards to kernel32.
#include "platform/StringFunctions.h"
#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {

int lstrlenW(LPCWSTR text) { return ::lstrlenW(win32::Wide(text)); }

int lstrcmpiW(LPCWSTR text1, LPCWSTR text2) { return ::lstrcmpiW(win32::Wide(text1), win32::Wide(text2)); }

}  // namespace orbel::platform
