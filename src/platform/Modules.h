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

// Flags of LoadLibraryExW: map the module for its resources only, running none of its
// code.
inline constexpr DWORD LOAD_LIBRARY_AS_DATAFILE = 0x00000002;
inline constexpr DWORD LOAD_LIBRARY_AS_IMAGE_RESOURCE = 0x00000020;

// Loads the module fileName as LoadLibraryW does; file must be null. With
// LOAD_LIBRARY_AS_DATAFILE or LOAD_LIBRARY_AS_IMAGE_RESOURCE the module is only
// mapped for its resources (LoadStringW), and no code of it runs; a module that is
// not found then fails with ERROR_FILE_NOT_FOUND, as the file it names is opened.
//
// The portable backend then gives its built-in modules only ("tzres.dll", as for
// LoadLibraryW): shared libraries have no resources there, and loading one would run
// its initializers. Any other name fails with ERROR_FILE_NOT_FOUND. Other flags are
// not supported (ERROR_INVALID_PARAMETER).
HMODULE LoadLibraryExW(LPCWSTR fileName, void* file, DWORD flags);

// The address of the entry point procName (zero-terminated narrow text) of module;
// nullptr with ERROR_PROC_NOT_FOUND when the module has no such entry.
FARPROC GetProcAddress(HMODULE module, const char* procName);

// Releases a handle LoadLibraryW returned. FALSE with the last error set on failure.
BOOL FreeLibrary(HMODULE module);

}  // namespace orbel::platform
