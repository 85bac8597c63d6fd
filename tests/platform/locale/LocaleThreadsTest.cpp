// Locale queries and enumerations from several threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"

namespace orbel::platform {
namespace {

// Checks that six threads asking at once get the same locale text as one thread did beforehand,
// and that each can enumerate time formats meanwhile. The enumeration callback takes no context
// argument, so it counts in a variable of which each thread has its own copy.
thread_local int timeFormats;

BOOL ORBEL_WINAPI CountTimeFormat(LPWSTR) {
  ++timeFormats;
  return 1;
}

TEST(LocaleThreadsTest, ConcurrentQueriesGiveTheSameAnswers) {
  const char16_t* const locales[] = {u"en-US", u"de-DE", u"ja-JP", u"ar-SA", u"th-TH", u"fr-CA"};
  std::vector<std::u16string> expected;
  for (const char16_t* locale : locales) expected.push_back(tests::LocaleText(locale, LOCALE_SLONGDATE));
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        // In any one round the threads ask for different locales: in round 0, thread 1 takes de-DE
        // and thread 2 ja-JP.
        const size_t i = static_cast<size_t>(t + round) % std::size(locales);
        if (tests::LocaleText(locales[i], LOCALE_SLONGDATE) != expected[i]) ++mismatches;
        timeFormats = 0;
        if (!EnumTimeFormatsW(CountTimeFormat, 0x0409, 0) || timeFormats == 0) ++mismatches;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace orbel::platform
