// Number settings shared between threads: a read-only culture handed to several
// threads, whose first formatting and parsing (and clones of its settings) read its
// settings from the locale at the same time. The thread sanitizer build reports unguarded first reads; the other
// builds check every text against the culture's known settings.
#include <gtest/gtest.h>

#include <cstddef>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "orbel/system/Double.h"
#include "orbel/system/Int32.h"
#include "orbel/system/NumberStyles.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/NumberFormatInfo.h"
#include "platform/testing/LocaleTesting.h"

namespace orbel::system::globalization {
namespace {

// The read-only cultures of a thread of their own, which no other thread has used:
// its current culture (de-DE, by the user-default override) and its invariant
// culture. Their number settings are created here but not read: the threads of the
// test make the first reads.
std::vector<Ref<CultureInfo>> FreshReadOnlyCultures() {
  const platform::testing::ScopedUserDefaultLocale user(u"de-DE");
  std::vector<Ref<CultureInfo>> cultures;
  std::thread([&] {
    cultures = {CultureInfo::CurrentCulture(), CultureInfo::InvariantCulture()};
    for (const Ref<CultureInfo>& culture : cultures) culture->NumberFormat();
  }).join();
  return cultures;
}

TEST(NumberSettingsThreadsTest, FirstReadsOfASharedReadOnlyCulture) {
  const struct {
    const char16_t* name;
    const char16_t* n2;       // 1234567.891 with "N2"
    const char16_t* currency; // 1234567.891 with "C"
    const char16_t* picture;  // -1234.5 with "#,##0.00;(#,##0.00)"
    const char16_t* n0;       // Int32 -1234567 with "N0"
    const char16_t* parsed;   // the text that Double::Parse reads as -1234.5
  } cases[] = {
      {u"de-DE", u"1.234.567,89", u"1.234.567,89 \u20AC", u"(1.234,50)", u"-1.234.567", u"-1.234,5"},
      {u"", u"1,234,567.89", u"\u00A41,234,567.89", u"(1,234.50)", u"-1,234,567", u"-1,234.5"},
  };
  constexpr std::size_t kThreads = 6;
  for (int round = 0; round < 8; ++round) {
    const std::vector<Ref<CultureInfo>> cultures = FreshReadOnlyCultures();
    ASSERT_EQ(cultures.size(), std::size(cases));
    for (std::size_t c = 0; c < cultures.size(); ++c) {
      ASSERT_EQ(cultures[c]->Name(), String(cases[c].name));
      ASSERT_TRUE(cultures[c]->IsReadOnly());
      ASSERT_TRUE(cultures[c]->NumberFormat()->IsReadOnly());
    }
    std::latch start(kThreads);
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        try {
          // Each thread takes the cultures and the formats in another order, so
          // that first reads of different settings meet; every third thread
          // formats with a clone of the settings, made while the others read them.
          for (std::size_t i = 0; i < cultures.size(); ++i) {
            const std::size_t c = (i + t) % cultures.size();
            const Ref<IFormatProvider> culture =
                t % 3 == 2 ? std::dynamic_pointer_cast<IFormatProvider>(cultures[c]->NumberFormat()->Clone())
                           : Ref<IFormatProvider>(cultures[c]);
            const char16_t* first = t % 2 ? u"C" : u"N2";
            const char16_t* second = t % 2 ? u"N2" : u"C";
            const String texts[] = {
                Double::ToString(1234567.891, first, culture),
                Double::ToString(1234567.891, second, culture),
                Double::ToString(-1234.5, u"#,##0.00;(#,##0.00)", culture),
                Int32::ToString(-1234567, u"N0", culture),
            };
            const char16_t* expected[] = {t % 2 ? cases[c].currency : cases[c].n2,
                                          t % 2 ? cases[c].n2 : cases[c].currency, cases[c].picture,
                                          cases[c].n0};
            for (std::size_t k = 0; k < std::size(texts); ++k)
              if (texts[k] != String(expected[k])) ++mismatches[t];
            const double parsed =
                Double::Parse(cases[c].parsed, NumberStyles::Float | NumberStyles::AllowThousands, culture);
            if (parsed != -1234.5) ++mismatches[t];
          }
        } catch (...) {
          ++mismatches[t];
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "round " << round << ", thread " << t;
  }
}

}  // namespace
}  // namespace orbel::system::globalization
