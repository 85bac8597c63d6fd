// Cultures on many threads at once: each thread sets its own current culture and
// compares, case-maps and looks cultures up under it while the others do the same;
// comparers shared between threads fill their lazy members safely; and threads that
// start, use cultures and end in numbers leave nothing behind (their per-thread
// state is deleted at thread end, also on the Windows target).
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "orbel/system/Char.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/SortKey.h"
#include "orbel/system/globalization/SortVersion.h"
#include "orbel/system/globalization/TextInfo.h"

namespace orbel::system::globalization {
namespace {

// What each culture answers, so that a thread can tell that it works under its own.
struct Expected {
  const char16_t* name;
  int32_t aUmlautVersusZ;  // Compare(ä, z): Swedish sorts ä after z
  char16_t upperI;         // Char::ToUpper('i'): Turkish gives U+0130
  const char16_t* listSeparator;
};

constexpr Expected kCultures[] = {
    {u"en-US", -1, u'I', u","},
    {u"sv-SE", 1, u'I', u";"},
    {u"tr-TR", -1, 0x0130, u";"},
    {u"de-DE", -1, u'I', u";"},
};

int Sign(int32_t value) { return (value > 0) - (value < 0); }

TEST(CultureThreadsTest, ThreadsWorkUnderTheirOwnCurrentCultures) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 150;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &failures] {
      for (int round = 0; round < kRounds; ++round) {
        const Expected& mine = kCultures[(t + round) % std::size(kCultures)];
        const ScopedCurrentCulture scope(CultureInfo::GetCultureInfo(mine.name));
        bool ok = CultureInfo::CurrentCulture()->Name() == String(mine.name);
        ok = ok && Sign(String::Compare(u"\u00E4", u"z", StringComparison::CurrentCulture)) ==
                       mine.aUmlautVersusZ;
        ok = ok && String::Compare(u"\u00E4", u"z", StringComparison::InvariantCulture) < 0;
        ok = ok && Char::ToUpper(u'i') == mine.upperI;
        ok = ok && CultureInfo::CurrentCulture()->TextInfo()->ListSeparator() ==
                       String(mine.listSeparator);
        ok = ok && String::Equals(u"ABC", u"abc", StringComparison::CurrentCultureIgnoreCase);
        // Lookups by another form of the name find the thread's cached culture.
        const std::u16string upper = [&] {
          std::u16string s(mine.name);
          for (char16_t& c : s) c = Char::ToUpperInvariant(c);
          return s;
        }();
        ok = ok && CultureInfo::GetCultureInfo(upper) == CultureInfo::GetCultureInfo(mine.name);
        if (!ok) ++failures;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
}

TEST(CultureThreadsTest, SharedComparersAndCasingFillTheirLazyMembersSafely) {
  const Ref<CultureInfo> culture = CultureInfo::GetCultureInfo(u"fr-FR");
  const Ref<CompareInfo> compare = culture->CompareInfo();
  const Ref<TextInfo> text = culture->TextInfo();
  const Ref<SortKey> key = compare->GetSortKey(u"\u00E9t\u00E9", CompareOptions::IgnoreCase);
  const std::vector<uint8_t> expectedKey = compare->GetSortKey(u"\u00E9t\u00E9")->KeyData();

  constexpr int kThreads = 8;
  std::atomic<int> failures{0};
  std::vector<Ref<SortVersion>> versions(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      versions[static_cast<size_t>(t)] = compare->Version();
      bool ok = !key->KeyData().empty();
      ok = ok && text->ANSICodePage() == 1252 && text->OEMCodePage() == 850;
      ok = ok && text->ListSeparator() == String(u";") && !text->IsRightToLeft();
      for (int round = 0; round < 100; ++round) {
        ok = ok && compare->Compare(u"c\u00F4te", u"cote", CompareOptions::IgnoreNonSpace) == 0;
        ok =
            ok && compare->IndexOf(u"d\u00E9j\u00E0 vu", u"VU", 0, CompareOptions::IgnoreCase) == 5;
        ok = ok && text->ToUpper(u"\u00E9t\u00E9") == String(u"\u00C9T\u00C9");
        ok = ok && compare->GetSortKey(u"\u00E9t\u00E9")->KeyData() == expectedKey;
      }
      if (!ok) ++failures;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  for (const Ref<SortVersion>& version : versions) EXPECT_EQ(version, compare->Version());
}

TEST(CultureThreadsTest, ManyThreadsStartUseCulturesAndEnd) {
  constexpr int kWaves = 6;
  constexpr int kThreadsPerWave = 24;
  std::atomic<int> failures{0};
  for (int wave = 0; wave < kWaves; ++wave) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreadsPerWave; ++t) {
      threads.emplace_back([t, &failures] {
        const Expected& mine = kCultures[t % std::size(kCultures)];
        bool ok = CultureInfo::InvariantCulture()->LCID() == 0x7F;
        ok = ok && CultureInfo::CurrentCulture()->IsReadOnly();
        const Ref<CultureInfo> culture = CultureInfo::GetCultureInfo(mine.name);
        CultureInfo::CurrentCulture(culture);
        ok = ok && Char::ToUpper(u'i') == mine.upperI;
        ok = ok && String::StartsWith(u"Hello", u"hE", StringComparison::CurrentCultureIgnoreCase);
        ok = ok && culture->CompareInfo()->Version() != nullptr;
        if (!ok) ++failures;
      });
    }
    for (std::thread& thread : threads) thread.join();
  }
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace orbel::system::globalization
