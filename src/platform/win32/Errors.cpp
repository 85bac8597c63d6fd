// Last error and system error texts from kernel32.
#include "platform/Errors.h"

#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {

DWORD GetLastError() { return ::GetLastError(); }

void SetLastError(DWORD errorCode) { ::SetLastError(errorCode); }

// With FORMAT_MESSAGE_ALLOCATE_BUFFER, buffer is really the address of a pointer that receives the
// text; the caller then owns that text and releases it with LocalFree.
DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId,
                     LPWSTR buffer, DWORD size, va_list* arguments) {
  return ::FormatMessageW(flags, source, messageId, languageId, win32::Wide(buffer), size,
                          arguments);
}

HLOCAL LocalFree(HLOCAL memory) { return ::LocalFree(memory); }

}  // namespace orbel::platform
