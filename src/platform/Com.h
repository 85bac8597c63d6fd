// The COM services the library uses.
#pragma once

namespace orbel::platform {

// Closes COM on the calling thread (one call per successful initialisation). The
// portable backend has no COM: there it does nothing.
void CoUninitialize();

}  // namespace orbel::platform
