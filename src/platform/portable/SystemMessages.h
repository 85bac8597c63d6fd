// The portable backend's table of system error texts (English, as Windows words them).
#pragma once

#include <string_view>

#include "platform/Types.h"

namespace orbel::platform::portable {

// The text of a Win32 error code or an HRESULT, ending in "\r\n"; empty when the
// table has none. An HRESULT of FACILITY_WIN32 has the text of its Win32 code.
std::u16string_view FindSystemMessage(DWORD messageId);

}  // namespace orbel::platform::portable
