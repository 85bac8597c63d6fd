// The basic types of the COM declarations, as Windows defines them.
#pragma once

#include <cstdint>

#include "orbel/system/Guid.h"
#include "platform/Types.h"

namespace orbel::internals::ole32 {

using platform::BOOL;
using platform::BYTE;
using platform::DWORD;
using platform::HRESULT;
using platform::LCID;
using platform::ULONG;
using platform::WCHAR;
using platform::WORD;
using UINT = uint32_t;
using INT = int32_t;
using CHAR = char;
using LANGID = WORD;
using LPWSTR = char16_t*;
using LPOLESTR = char16_t*;
using BSTR = char16_t*;  // length-prefixed UTF-16 text allocated by the system
using HWND = void*;

// A GUID has the layout of Guid: a 32-bit field, two 16-bit fields, eight bytes.
using GUID = system::Guid;
using IID = GUID;
using CLSID = GUID;

// LARGE_INTEGER and ULARGE_INTEGER: 64-bit values (8-byte aligned in structures).
using LARGE_INTEGER = int64_t;
using ULARGE_INTEGER = uint64_t;

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

}  // namespace orbel::internals::ole32
