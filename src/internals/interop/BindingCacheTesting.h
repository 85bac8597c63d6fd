// For tests only: forgets every module and entry point the late bindings remembered,
// so that a test can make a module present or missing (platform/testing/ModuleTesting.h)
// and see the bindings load it afresh. Modules loaded so far stay loaded.
#pragma once

namespace orbel::internals::interop {

void ResetBindingCachesForTesting();

}  // namespace orbel::internals::interop
