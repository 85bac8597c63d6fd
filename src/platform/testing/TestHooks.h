// The testing target's hooks: what the testing interfaces of this folder set, served
// to the backends through the seam of platform/TestingSeam.h.
#pragma once

namespace orbel::platform::testing {

// Puts the testing target's hooks in force, once for the process. Every testing
// interface calls it before it changes or reads its state, and it also runs when the
// program starts.
void InstallTestHooks();

}  // namespace orbel::platform::testing
