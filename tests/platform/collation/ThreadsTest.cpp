// The collation functions on several threads at once: each thread gets the answers
// a single thread gets.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/Collation.h"

namespace orbel::platform {
namespace {

// Takes the answers once on the main thread, then lets four threads repeat the same calls three
// times each and count the rounds that differ.
TEST(CollationThreadsTest, AnswerAlikeOnEveryThread) {
  const char16_t* const locales[] = {u"en-US", u"sv-SE", u"de-DE", u"tr-TR"};
  const DWORD flagSets[] = {0, NORM_IGNORECASE, SORT_STRINGSORT, NORM_IGNORESYMBOLS};
  const char16_t* const strings[] = {u"co-op", u"coop", u"\u00E4r", u"Zebra", u"i", u"I"};

  // Collects results in a fixed loop order, so two vectors are equal only if each call gave the
  // same answer. The captured arrays are only read, which lets the threads share them.
  auto answers = [&] {
    std::vector<int> out;
    for (const char16_t* locale : locales) {
      for (const DWORD flags : flagSets) {
        for (const char16_t* a : strings) {
          for (const char16_t* b : strings) {
            out.push_back(CompareStringEx(locale, flags, a, -1, b, -1, nullptr, nullptr, 0));
          }
          // Only the size of the key is compared, not its bytes.
          out.push_back(LCMapStringEx(locale, LCMAP_SORTKEY | flags, a, -1, nullptr, 0, nullptr,
                                      nullptr, 0));
          int found = 0;
          out.push_back(FindNLSStringEx(locale, FIND_FROMEND | flags, a, -1, u"o", -1, &found,
                                        nullptr, nullptr, 0));
        }
      }
    }
    return out;
  };

  // Must be complete before the first thread starts, since the threads read it without a lock.
  const std::vector<int> expected = answers();
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int round = 0; round < 3; ++round) {
        if (answers() != expected) ++mismatches;
      }
    });
  }
  // Joining first makes the final count complete and keeps the captured locals alive while threads
  // use them.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace orbel::platform
