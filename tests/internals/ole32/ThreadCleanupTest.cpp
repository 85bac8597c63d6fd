// COM is closed at the end of the threads that recorded its initialisation, only there.
#include "internals/ole32/ThreadCleanup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace orbel::internals::ole32 {
namespace {

// Incremented on the ending worker thread and read on the test's thread.
std::atomic<int> uninitializeCalls{0};

// Stands in for the COM call, so the test needs no COM.
void CountUninitialize() { ++uninitializeCalls; }

TEST(ThreadCleanupTest, UninitializesOnlyThreadsWithTheFlag) {
  SetCoUninitializeForTesting(&CountUninitialize);
  const struct {
    bool set;
    bool clearAgain;
    int calls;
  } cases[] = {{false, false, 0}, {true, false, 1}, {true, true, 0}};
  for (const auto& c : cases) {
    uninitializeCalls = 0;
    // The flag belongs to a thread, so each case needs a new one.
    std::thread worker([&c] {
      EXPECT_FALSE(ComInitializedOnThread()) << "false when a thread starts";
      if (c.set) SetComInitializedOnThread(true);
      if (c.clearAgain) SetComInitializedOnThread(false);
    });
    // Cleanup runs as the thread ends; only after join is the count final.
    worker.join();
    EXPECT_EQ(uninitializeCalls.load(), c.calls) << c.set << c.clearAgain;
  }
  // Removes the counter so that later threads do not call it.
  SetCoUninitializeForTesting(nullptr);
}

}  // namespace
}  // namespace orbel::internals::ole32
