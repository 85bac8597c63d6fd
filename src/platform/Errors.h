// The calling thread's last error and the system's error texts.
#pragma once

#include <cstdarg>

#include "platform/Types.h"

namespace orbel::platform {

inline constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x00000100;
inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_STRING = 0x00000400;
inline constexpr DWORD FORMAT_MESSAGE_FROM_HMODULE = 0x00000800;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;
inline constexpr DWORD FORMAT_MESSAGE_ARGUMENT_ARRAY = 0x00002000;
inline constexpr DWORD FORMAT_MESSAGE_MAX_WIDTH_MASK = 0x000000FF;

inline constexpr DWORD ERROR_RESOURCE_LANG_NOT_FOUND = 1815;

// The calling thread's last error code, as the last failing platform call left it.
DWORD GetLastError();
void SetLastError(DWORD errorCode);

// Formats the system's text for a Win32 error code or an HRESULT.
//
// The library uses FORMAT_MESSAGE_FROM_SYSTEM with FORMAT_MESSAGE_IGNORE_INSERTS and
// FORMAT_MESSAGE_ALLOCATE_BUFFER, languageId 0, no source and no arguments: buffer
// then is really an LPWSTR* that receives a zero-terminated text allocated by the
// system, to be released with LocalFree. Without FORMAT_MESSAGE_ALLOCATE_BUFFER the
// text is copied into buffer (capacity size, in characters). Returns the number of
// characters stored, without the terminator; system texts end with "\r\n". Returns 0
// and sets the last error on failure: ERROR_MR_MID_NOT_FOUND when the code has no
// text, ERROR_INSUFFICIENT_BUFFER when it does not fit.
//
// The portable backend knows the English texts of the common Win32 error codes and
// HRESULTs; HRESULTs of FACILITY_WIN32 (0x8007xxxx) have the text of their Win32 code.
// It supports FORMAT_MESSAGE_FROM_SYSTEM only (FROM_HMODULE with no module counts as
// such), no line-width limit, languageId 0 or an English language (else
// ERROR_RESOURCE_LANG_NOT_FOUND); texts with inserts need IGNORE_INSERTS. Anything
// else fails with ERROR_INVALID_PARAMETER.
DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId,
                     LPWSTR buffer, DWORD size, va_list* arguments);

// Releases a buffer that FormatMessageW allocated (nullptr is allowed). Returns
// nullptr on success, otherwise memory, with the last error set.
HLOCAL LocalFree(HLOCAL memory);

}  // namespace orbel::platform
