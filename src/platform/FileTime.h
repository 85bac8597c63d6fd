// FILETIME: a point in time as 100-nanosecond intervals since 1601-01-01 UTC, split
// into two 32-bit halves as the Windows structure is.
#pragma once

#include "platform/Types.h"

namespace orbel::platform {

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

static_assert(sizeof(FILETIME) == 8);

}  // namespace orbel::platform
