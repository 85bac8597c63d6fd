// Loading modules (dynamic libraries) by name and finding their entry points.
#pragma once

#include "platform/Types.h"

namespace orbel::platform {

// Loads the module fileName (a zero-terminated UTF-16 name, with or without folder)
// and returns its handle; nullptr on failure with the last error set
// (ERROR_MOD_NOT_FOUND when there is no such module).
//
// The portable backend treats names of Windows modules (ending in ".dll", or without
// an extension) as absent, except "tzres.dll" in any letter case and folder, which
// gives portable::TzresModuleHandle(); other names go to dlopen.
HMODULE LoadLibraryW(LPCWSTR fileName);

// The address of the entry point procName (zero-terminated narrow text) of module;
// nullptr with ERROR_PROC_NOT_FOUND when the module has no such entry.
FARPROC GetProcAddress(HMODULE module, const char* procName);

// Releases a handle LoadLibraryW returned. FALSE with the last error set on failure.
BOOL FreeLibrary(HMODULE module);

}  // namespace orbel::platform
