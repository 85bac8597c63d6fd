// Cultures and date settings shared between threads: the first uses of a culture's
// lazily created members (number and date settings, casing, comparer, calendar) and
// the first reads of a read-only DateTimeFormatInfo's names and patterns happen on
// several threads at once. The thread sanitizer build reports unguarded creation; the
// other builds check that every thread got the same members and the culture's texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "orbel/system/DateTime.h"
#include "orbel/system/DayOfWeek.h"
#include "orbel/system/Double.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/Calendar.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/NumberFormatInfo.h"
#include "orbel/system/globalization/TextInfo.h"
#include "platform/testing/LocaleTesting.h"

namespace orbel::system::globalization {
namespace {

constexpr std::size_t kThreads = 6;
constexpr int kRounds = 8;

// 2024-12-15 (a Sunday) 14:07:09: two-digit day and month, which every short date
// pattern of the cultures below writes alike.
const DateTime kWhen(2024, 12, 15, 14, 7, 9, 0);

const struct CultureCase {
  const char16_t* name;
  const char16_t* longDate;   // "D"
  const char16_t* general;    // "G"
  const char16_t* longDatePattern;
  const char16_t* december;
  const char16_t* sunday;
  const char16_t* n2;         // 1234.5 with "N2"
  const char16_t* upper;      // u"\u00E4bc" upper-cased
} kCases[] = {
    {u"de-DE", u"Sonntag, 15. Dezember 2024", u"15.12.2024 14:07:09", u"dddd, d. MMMM yyyy", u"Dezember",
     u"Sonntag", u"1.234,50", u"\u00C4BC"},
    {u"", u"Sunday, 15 December 2024", u"12/15/2024 14:07:09", u"dddd, dd MMMM yyyy", u"December",
     u"Sunday", u"1,234.50", u"\u00C4BC"},
};

// Cultures no thread has used yet, one per case: the read-only current culture of a
// thread of their own (de-DE, by the user-default override) and a writable
// invariant culture built by name; none of their members is created here.
std::vector<Ref<CultureInfo>> FreshCultures() {
  const platform::testing::ScopedUserDefaultLocale user(u"de-DE");
  Ref<CultureInfo> current;
  std::thread([&] { current = CultureInfo::CurrentCulture(); }).join();
  return {current, std::make_shared<CultureInfo>(String(u""), false)};
}

// Adds "got, wanted; " to failures when got is not wanted.
void Note(std::string& failures, const String& got, const char16_t* wanted) {
  if (got != String(wanted)) failures += got.ToUtf8() + " (wanted " + String(wanted).ToUtf8() + "); ";
}

// What one thread got from a shared culture.
struct Members {
  Ref<NumberFormatInfo> number;
  Ref<DateTimeFormatInfo> date;
  Ref<TextInfo> text;
  Ref<CompareInfo> compare;
  Ref<Calendar> calendar;
};

TEST(CultureMembersThreadsTest, FirstUsesOfASharedCulture) {
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<Ref<CultureInfo>> cultures = FreshCultures();
    ASSERT_EQ(cultures.size(), std::size(kCases));
    ASSERT_TRUE(cultures[0]->IsReadOnly());
    std::latch start(kThreads);
    std::vector<std::string> mismatches(kThreads);
    std::vector<std::vector<Members>> got(kThreads, std::vector<Members>(cultures.size()));
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        try {
          for (std::size_t i = 0; i < cultures.size(); ++i) {
            // Each thread takes the cultures and the members in another order, so
            // that first uses of different members meet.
            const std::size_t c = (i + t) % cultures.size();
            const CultureInfo& culture = *cultures[c];
            Members& m = got[t][c];
            if (t % 2 == 0) {
              m.number = culture.NumberFormat();
              m.date = culture.DateTimeFormat();
              m.text = culture.TextInfo();
              m.compare = culture.CompareInfo();
              m.calendar = culture.Calendar();
            } else {
              m.calendar = culture.Calendar();
              m.compare = culture.CompareInfo();
              m.text = culture.TextInfo();
              m.date = culture.DateTimeFormat();
              m.number = culture.NumberFormat();
            }
            const CultureCase& expected = kCases[c];
            const String texts[] = {
                kWhen.ToString(u"D", cultures[c]),
                kWhen.ToString(u"G", cultures[c]),
                Double::ToString(1234.5, u"N2", cultures[c]),
                m.text->ToUpper(String(u"\u00E4bc")),
            };
            const char16_t* wanted[] = {expected.longDate, expected.general, expected.n2, expected.upper};
            for (std::size_t k = 0; k < std::size(texts); ++k) Note(mismatches[t], texts[k], wanted[k]);
            if (m.compare->Compare(String(u"a"), String(u"B"), CompareOptions::None) >= 0)
              mismatches[t] += "a >= B; ";
          }
        } catch (const std::exception& e) {
          mismatches[t] += e.what();
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t t = 0; t < kThreads; ++t) {
      EXPECT_EQ(mismatches[t], "") << "round " << round << ", thread " << t;
      // Every thread was handed the one member the culture keeps.
      for (std::size_t c = 0; c < cultures.size(); ++c) {
        const Members& m = got[t][c];
        const Members& first = got[0][c];
        EXPECT_TRUE(m.number == first.number && m.date == first.date && m.text == first.text &&
                    m.compare == first.compare && m.calendar == first.calendar)
            << "round " << round << ", thread " << t << ", culture " << c;
        EXPECT_EQ(m.date->Calendar(), m.calendar) << "round " << round << ", culture " << c;
      }
    }
  }
}

TEST(CultureMembersThreadsTest, FirstReadsOfASharedReadOnlyDateTimeFormatInfo) {
  for (int round = 0; round < kRounds; ++round) {
    std::vector<Ref<DateTimeFormatInfo>> infos;
    for (const CultureCase& c : kCases) {
      infos.push_back(DateTimeFormatInfo::ReadOnly(
          std::make_shared<CultureInfo>(String(c.name), false)->DateTimeFormat()));
    }
    std::latch start(kThreads);
    std::vector<std::string> mismatches(kThreads);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        try {
          for (std::size_t i = 0; i < infos.size(); ++i) {
            const std::size_t c = (i + t) % infos.size();
            const DateTimeFormatInfo& info = *infos[c];
            const CultureCase& expected = kCases[c];
            // Half the threads start with the names, half with the patterns.
            String texts[5];
            if (t % 2 == 0) {
              texts[0] = info.GetMonthName(12);
              texts[1] = info.GetDayName(DayOfWeek::Sunday);
              texts[2] = info.LongDatePattern();
            } else {
              texts[2] = info.LongDatePattern();
              texts[0] = info.MonthNames()[11];
              texts[1] = info.DayNames()[0];
            }
            texts[3] = kWhen.ToString(u"D", infos[c]);
            texts[4] = kWhen.ToString(u"G", infos[c]);
            const char16_t* wanted[] = {expected.december, expected.sunday, expected.longDatePattern,
                                        expected.longDate, expected.general};
            for (std::size_t k = 0; k < std::size(texts); ++k) Note(mismatches[t], texts[k], wanted[k]);
          }
        } catch (const std::exception& e) {
          mismatches[t] += e.what();
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], "") << "round " << round << ", thread " << t;
  }
}

}  // namespace
}  // namespace orbel::system::globalization
