// Testing interface for programs that must not end while a thread is still starting:
// Wine can crash the whole process (SIGSEGV, no exit code) when it exits during the
// start of a thread, which turns a passing test program into a failing one.
#pragma once

namespace orbel::platform::testing {

// Runs action, which starts threads, and returns once at least one thread started
// after the call has been attached to the process (or after a few seconds, so that an
// action that starts none cannot hang the program). Runs action alone where starting
// threads needs no waiting.
void RunAndAwaitThreadStart(void (*action)());

}  // namespace orbel::platform::testing
