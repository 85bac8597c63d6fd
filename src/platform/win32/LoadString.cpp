// LoadStringW: user32's.
#include "platform/StringResources.h"

#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {

// With a bufferSize of 0, buffer instead receives a read-only pointer to the resource text,
// without a copy.
int LoadStringW(HMODULE module, UINT id, LPWSTR buffer, int bufferSize) {
  return ::LoadStringW(reinterpret_cast<HINSTANCE>(module), id, win32::Wide(buffer), bufferSize);
}

}  // namespace orbel::platform
