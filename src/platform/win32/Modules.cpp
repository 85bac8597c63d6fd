// Module loading through kernel32, after the testing hooks had their say.
#include "platform/Modules.h"

#include "platform/Errors.h"
#include "platform/TestingSeam.h"

#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (fileName != nullptr) {
    // The hook's answer has two levels: an empty optional leaves the load to kernel32, while one
    // that holds nullptr reports the module as missing.
    if (const auto intercepted = CurrentTestingHooks().LoadModule(NormalizeModuleName(fileName))) {
      if (*intercepted == nullptr) SetLastError(ERROR_MOD_NOT_FOUND);
      return *intercepted;
    }
  }
  return reinterpret_cast<HMODULE>(::LoadLibraryW(win32::Wide(fileName)));
}

HMODULE LoadLibraryExW(LPCWSTR fileName, void* file, DWORD flags) {
  if (fileName != nullptr) {
    if (const auto intercepted = CurrentTestingHooks().LoadModule(NormalizeModuleName(fileName))) {
      // An intercepted miss gives ERROR_FILE_NOT_FOUND here but ERROR_MOD_NOT_FOUND in
      // LoadLibraryW, so callers that check the code must know which function they used.
      if (*intercepted == nullptr) SetLastError(ERROR_FILE_NOT_FOUND);
      return *intercepted;
    }
  }
  return reinterpret_cast<HMODULE>(
      ::LoadLibraryExW(win32::Wide(fileName), static_cast<::HANDLE>(file), flags));
}

FARPROC GetProcAddress(HMODULE module, const char* procName) {
  FARPROC entry = nullptr;
  // True means that the hooks have settled the lookup, even if entry is still null; kernel32 is
  // asked only after false.
  if (CurrentTestingHooks().FindEntryPoint(module, procName, entry)) {
    if (entry == nullptr) SetLastError(ERROR_PROC_NOT_FOUND);
    return entry;
  }
  return reinterpret_cast<FARPROC>(::GetProcAddress(reinterpret_cast<::HMODULE>(module), procName));
}

BOOL FreeLibrary(HMODULE module) {
  // A module that the hooks claim counts as freed without its handle reaching kernel32.
  if (CurrentTestingHooks().IsOwnModule(module)) return TRUE;
  return ::FreeLibrary(reinterpret_cast<::HMODULE>(module));
}

}  // namespace orbel::platform
