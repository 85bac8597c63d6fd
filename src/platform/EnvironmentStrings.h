// Expansion of environment-variable references ("%SystemRoot%\system32") in text.
#pragma once

#include "platform/Types.h"

namespace orbel::platform {

// Replaces every %NAME% in source by the value of the environment variable NAME
// (names are case-insensitive) and writes the zero-terminated result to destination,
// whose capacity is size characters. A reference to a variable that is not set stays
// as written, and so does a lone '%'. Returns the length of the result in characters
// including the terminator; when that exceeds size, nothing is written past
// destination's size (the portable backend writes nothing at all). A null source
// gives 0 with the last error ERROR_INVALID_PARAMETER.
DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size);

}  // namespace orbel::platform
