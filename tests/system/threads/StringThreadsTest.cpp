// Strings shared between threads: copies of one String made, read and dropped on
// several threads at once. This test has a program of its own, so that the Strings
// are made while the process still has one thread, as a program's constants are; the
// thread sanitizer build runs it.
#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <utility>
#include <vector>

#include "orbel/system/String.h"

namespace orbel::system {
namespace {

// Copies of one String are made, read and dropped on several threads at once; the
// count of the shared storage's owners stays right (the sanitizer builds report a
// storage freed early or twice).
TEST(StringThreadsTest, CopiesAcrossThreads) {
  const String longText(u"a text long enough to be shared between its copies");
  const String shortText(u"short");
  std::vector<std::thread> threads;
  std::vector<int> mismatches(4, 0);
  for (std::size_t t = 0; t < mismatches.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20000; ++i) {
        std::vector<String> copies(4, longText);
        copies.push_back(shortText);
        copies.push_back(longText.Slice(2, 4));
        String moved = std::move(copies[static_cast<std::size_t>(i) % 4]);
        if (moved != longText || copies[4] != shortText || copies[5] != String(u"text")) ++mismatches[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int count : mismatches) EXPECT_EQ(count, 0);
  EXPECT_EQ(longText, String(u"a text long enough to be shared between its copies"));
}

// The last owners of a long text are threads other than the one that made it: the
// storage goes once, after every thread has read it.
TEST(StringThreadsTest, LastOwnerOnAnotherThread) {
  for (int round = 0; round < 200; ++round) {
    String made(u"a long text whose last owners are the threads it was handed to");
    std::vector<std::thread> threads;
    std::vector<int> mismatches(3, 0);
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
      threads.emplace_back([copy = made, &mismatches, t]() mutable {
        const String slice = copy.Slice(2, 4);
        copy = String();
        if (slice != String(u"long")) ++mismatches[t];
      });
    }
    made = String();
    for (std::thread& thread : threads) thread.join();
    for (int count : mismatches) EXPECT_EQ(count, 0);
  }
}

}  // namespace
}  // namespace orbel::system
