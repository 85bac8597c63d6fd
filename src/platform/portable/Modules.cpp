// Module loading over dlopen. Windows modules do not exist here, except the built-in
// "tzres.dll", which is also the only module that loads for its resources alone.
#include "platform/Modules.h"

#include <dlfcn.h>
#include <unicode/ustring.h>

#include <cstring>
#include <string>

#include "platform/Errors.h"
#include "platform/portable/BuiltinModules.h"
#include "platform/TestingSeam.h"

namespace orbel::platform {
namespace {

bool EndsWith(std::u16string_view text, std::u16string_view suffix) {
  // The size test has to come first: with a shorter text the subtraction would wrap around and
  // substr would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// UTF-16 to UTF-8, malformed units replaced by U+FFFD (which no file name matches).
std::string ToUtf8(std::u16string_view text) {
  // Three bytes for each UTF-16 unit is the most UTF-8 can need: a surrogate pair is two units and
  // takes four bytes, and U+FFFD takes three.
  std::string result(text.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                     static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
  // A failed conversion gives an empty string, which LoadLibraryW reports as a module not found.
  result.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
  return result;
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (fileName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::u16string name = NormalizeModuleName(fileName);
  // The hook is asked before anything else, so it can also stand in for "tzres.dll". An answer is
  // final even when it is null; only no answer leads on to the real loading.
  if (const auto intercepted = CurrentTestingHooks().LoadModule(name)) {
    if (*intercepted == nullptr) SetLastError(ERROR_MOD_NOT_FOUND);
    return *intercepted;
  }

  if (name == u"tzres.dll") return portable::TzresModuleHandle();
  const std::string path = ToUtf8(fileName);
  // The normalized name serves for comparison only; dlopen gets the path as the caller wrote it.
  // Names ending in ".dll" are refused without trying the file system.
  if (EndsWith(name, u".dll") || path.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // RTLD_NOW makes a library with unresolved symbols fail here and not at a later call; RTLD_LOCAL
  // keeps its symbols from satisfying those of other libraries.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return static_cast<HMODULE>(handle);
}

HMODULE LoadLibraryExW(LPCWSTR fileName, void* file, DWORD flags) {
  constexpr DWORD kResourceFlags = LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE;
  // Without flags this is a plain load, which reports ERROR_MOD_NOT_FOUND; resource loads below
  // report ERROR_FILE_NOT_FOUND.
  if (flags == 0 && file == nullptr) return LoadLibraryW(fileName);
  if (fileName == nullptr || file != nullptr || (flags & ~kResourceFlags) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::u16string name = NormalizeModuleName(fileName);
  if (const auto intercepted = CurrentTestingHooks().LoadModule(name)) {
    if (*intercepted == nullptr) SetLastError(ERROR_FILE_NOT_FOUND);
    return *intercepted;
  }
  if (name == u"tzres.dll") return portable::TzresModuleHandle();
  SetLastError(ERROR_FILE_NOT_FOUND);
  return nullptr;
}

FARPROC GetProcAddress(HMODULE module, const char* procName) {
  FARPROC entry = nullptr;
  // Asked before the null check, so a hook may answer for any handle, null included.
  if (CurrentTestingHooks().FindEntryPoint(module, procName, entry)) {
    if (entry == nullptr) SetLastError(ERROR_PROC_NOT_FOUND);
    return entry;
  }
  if (module == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // The handle of the built-in module does not come from dlopen, so it must never reach dlsym, nor
  // dlclose in FreeLibrary.
  if (module == portable::TzresModuleHandle() || procName == nullptr) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  void* address = dlsym(module, procName);
  if (address == nullptr) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  std::memcpy(&entry, &address, sizeof entry);  // dlsym hands out code as object pointers
  return entry;
}

BOOL FreeLibrary(HMODULE module) {
  if (module == portable::TzresModuleHandle() || CurrentTestingHooks().IsOwnModule(module)) return 1;
  // dlclose returns 0 on success, the reverse of the BOOL returned here.
  if (module == nullptr || dlclose(module) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return 1;
}

}  // namespace orbel::platform
