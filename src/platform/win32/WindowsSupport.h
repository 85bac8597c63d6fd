// The one header of the win32 backend that includes <windows.h>.
//
// Include the platform headers a file needs *before* this one: <windows.h> defines
// many Windows names as macros, and the platform declarations must be parsed first.
#pragma once

#include "platform/Types.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <type_traits>

namespace orbel::platform::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wchar_t expected on Windows");

// Views char16_t text as the wchar_t text the system functions take, and back.
inline const wchar_t* Wide(const char16_t* s) { return reinterpret_cast<const wchar_t*>(s); }
inline wchar_t* Wide(char16_t* s) { return reinterpret_cast<wchar_t*>(s); }
inline const char16_t* Utf16(const wchar_t* s) { return reinterpret_cast<const char16_t*>(s); }
inline char16_t* Utf16(wchar_t* s) { return reinterpret_cast<char16_t*>(s); }

}  // namespace orbel::platform::win32
