// The zero-terminated string helpers of kernel32 that the locale-name conversions use.
#pragma once

#include "platform/Types.h"

namespace orbel::platform {

// Length of a zero-terminated string in code units; 0 for null.
int lstrlenW(LPCWSTR text);

// Compares two zero-terminated strings ignoring case under the user's default
// locale (CompareString with NORM_IGNORECASE): negative, 0 or positive. A null
// string sorts before every other; two nulls are equal.
int lstrcmpiW(LPCWSTR text1, LPCWSTR text2);

}  // namespace orbel::platform
