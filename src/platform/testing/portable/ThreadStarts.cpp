// Threads start and end safely at any point of the process here: nothing to wait for.
#include "platform/testing/ThreadStarts.h"

namespace orbel::platform::testing {

void RunAndAwaitThreadStart(void (*action)()) { action(); }

}  // namespace orbel::platform::testing
