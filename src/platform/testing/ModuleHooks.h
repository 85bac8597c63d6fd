// The module testing state (testing/ModuleTesting.h) as the test hooks serve it to
// the backends' LoadLibraryW, GetProcAddress and FreeLibrary.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Types.h"

namespace orbel::platform::testing {

// Counts the call for moduleName (a NormalizeModuleName), then decides for fake and
// hidden modules: the handle to give (nullptr for a hidden module), or nothing when
// the backend should load the module itself.
std::optional<HMODULE> InterceptLoadLibrary(std::u16string_view moduleName);

// True when module is a fake module; then entry receives its entry point procName
// (nullptr when it has none).
bool InterceptGetProcAddress(HMODULE module, const char* procName, FARPROC& entry);

// True when module is a fake module.
bool IsFakeModule(HMODULE module);

}  // namespace orbel::platform::testing
