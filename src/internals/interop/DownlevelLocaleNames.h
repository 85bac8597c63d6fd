// The two functions of the down-level locale-name library (Nlsdl.dll), bound late:
// the library exists only on some systems older than version 6.0.
//
// Each call throws DLLNotFoundException when the library is missing (on the first
// and on every later call, without loading it again) and EntryPointNotFoundException
// when it lacks the function; callers that treat the library as optional catch
// exactly these two.
#pragma once

#include <cstdint>

namespace orbel::internals::interop {

// The locale name of lcid into buffer (capacity in characters, terminator included);
// returns the count written with the terminator, 0 on failure. flags: 0.
int32_t DownlevelLCIDToLocaleName(uint32_t lcid, char16_t* buffer, int32_t capacity,
                                  uint32_t flags);

// The LCID of the zero-terminated locale name, 0 on failure. flags: 0.
uint32_t DownlevelLocaleNameToLCID(const char16_t* name, uint32_t flags);

}  // namespace orbel::internals::interop
