// Module loading through kernel32, after the testing interface had its say.
#include "platform/Modules.h"

#include "platform/testing/ModuleHooks.h"

#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (const auto intercepted = testing::InterceptLoadLibrary(fileName)) return *intercepted;
  return reinterpret_cast<HMODULE>(::LoadLibraryW(win32::Wide(fileName)));
}

HMODULE LoadLibraryExW(LPCWSTR fileName, void* file, DWORD flags) {
  if (const auto intercepted = testing::InterceptLoadLibrary(fileName)) return *intercepted;
  return reinterpret_cast<HMODULE>(
      ::LoadLibraryExW(win32::Wide(fileName), static_cast<::HANDLE>(file), flags));
}

FARPROC GetProcAddress(HMODULE module, const char* procName) {
  FARPROC entry = nullptr;
  if (testing::InterceptGetProcAddress(module, procName, entry)) return entry;
  return reinterpret_cast<FARPROC>(::GetProcAddress(reinterpret_cast<::HMODULE>(module), procName));
}

BOOL FreeLibrary(HMODULE module) {
  if (testing::IsFakeModule(module)) return TRUE;
  return ::FreeLibrary(reinterpret_cast<::HMODULE>(module));
}

}  // namespace orbel::platform
