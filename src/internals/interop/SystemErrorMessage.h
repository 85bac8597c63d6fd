// The operating system's text for a Windows error code or an HRESULT.
#pragma once

#include <cstdint>

#include "orbel/system/String.h"

namespace orbel::internals::interop {

// The system's text for errorCode, less its final line feed (so it ends with the
// carriage return); "System error <errorCode>." (in decimal, negative for failure
// HRESULTs) when the system has none. Never fails for lack of a text.
system::String SystemErrorMessage(int32_t errorCode);

}  // namespace orbel::internals::interop
