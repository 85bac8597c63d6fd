// The main function of every test program.
//
// On Windows the test framework watches each thread that uses its per-thread state
// (scoped traces, failure reporters) from a thread of its own, started on first use.
// A program whose first use comes at its very end (a trace in its last test) would
// exit while that watcher starts, which Wine sometimes answers with a crash of the
// whole process after every test has passed. Starting the main thread's watcher here,
// and waiting until it runs, keeps that start away from the exit.
#include <gtest/gtest.h>

#include "platform/testing/ThreadStarts.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  orbel::platform::testing::RunAndAwaitThreadStart([] { SCOPED_TRACE("start of the test program"); });
  return RUN_ALL_TESTS();
}
