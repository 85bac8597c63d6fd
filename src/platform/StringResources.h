// String resources of a loaded module (the string tables of its resources).
#pragma once

#include "platform/Types.h"

namespace orbel::platform {

using UINT = uint32_t;

// Reads string resource id of module. With bufferSize 0, buffer is really a
// const WCHAR** that receives a read-only pointer to the string inside the module
// (not necessarily zero-terminated), and the result is its length. Otherwise at most
// bufferSize - 1 characters are copied and zero-terminated, and the result is the
// number copied. Returns 0 when the module has no such string (last error
// ERROR_RESOURCE_NAME_NOT_FOUND) or buffer is null. As on Windows, only the low 16
// bits of id count.
//
// The portable backend knows the strings of its built-in "tzres.dll" (the time-zone
// names of its registry); modules loaded from disk have no string resources there.
int LoadStringW(HMODULE module, UINT id, LPWSTR buffer, int bufferSize);

}  // namespace orbel::platform
