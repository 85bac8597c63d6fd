// The backends' side of the module testing interface (testing/ModuleTesting.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace orbel::platform::testing {

// The name a module is known by: the last path component of fileName in ASCII lower
// case, with ".dll" appended when it has no extension (as Windows does).
std::u16string NormalizeModuleName(std::u16string_view fileName);

// Called first by LoadLibraryW: counts the call, then decides for fake and hidden
// modules. Returns the handle to give (nullptr for a hidden module, with the last
// error set), or nothing when the backend should load the module itself.
std::optional<HMODULE> InterceptLoadLibrary(LPCWSTR fileName);

// True when module is a fake module; then entry receives its entry point procName
// (nullptr, with the last error set, when it has none).
bool InterceptGetProcAddress(HMODULE module, const char* procName, FARPROC& entry);

// True when module is a fake module.
bool IsFakeModule(HMODULE module);

}  // namespace orbel::platform::testing
