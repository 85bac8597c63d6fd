// The portable backend's sort-key tables against ICU's own keys (the general path,
// which they stand in for): byte for byte, for seeded random texts of the characters
// the tables may write and of any characters at all, in locales with contractions,
// prefix mappings, tailored letters and another script order, under the comparison
// flags whose collators allow a table.
#include <gtest/gtest.h>

#ifndef _WIN32  // the tables exist in the portable backend only

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/Collation.h"
#include "platform/portable/CollationCache.h"
#include "platform/portable/CollationKeyTable.h"
#include "platform/support/Printable.h"
#include "platform/support/RandomText.h"

namespace orbel::platform {
namespace {

using portable::SortKeyTable;
using tests::Printable;

const char16_t* const kLocales[] = {
    u"en-US", u"",      u"cs-CZ", u"sk-SK", u"hu-HU", u"cy-GB", u"da-DK", u"sv-SE",
    u"hr-HR", u"lt-LT", u"tr-TR", u"es-ES_tradnl", u"de-DE_phoneb", u"ja-JP", u"vi-VN",
    u"fr-CA", u"fr-FR", u"pl-PL", u"is-IS", u"el-GR", u"ru-RU", u"zh-CN"};

const DWORD kFlagSets[] = {
    0,
    NORM_IGNORECASE,
    NORM_IGNORENONSPACE | NORM_IGNORECASE,
    NORM_IGNOREWIDTH | NORM_IGNOREKANATYPE,
    SORT_STRINGSORT,
    SORT_STRINGSORT | NORM_IGNORECASE,
    NORM_IGNORESYMBOLS,
    LINGUISTIC_IGNORECASE | LINGUISTIC_IGNOREDIACRITIC,
};

std::vector<uint8_t> IcuKey(const UCollator* collator, const std::u16string& text) {
  std::vector<uint8_t> key(4096);
  const int32_t size = ucol_getSortKey(collator, text.data(), static_cast<int32_t>(text.size()),
                                       key.data(), static_cast<int32_t>(key.size()));
  key.resize(static_cast<size_t>(size));
  return key;
}

// Text of units below the tables' limit, with runs of one letter among them, as the
// tables learn and write their keys; or of anything at all.
std::u16string MakeText(std::mt19937& random, tests::RandomText& anything) {
  const auto below = [&random](size_t bound) {
    return std::uniform_int_distribution<size_t>(0, bound - 1)(random);
  };
  if (below(4) == 0) return anything.Next(20);
  const size_t length = 1 + below(below(5) == 0 ? 70 : 12);
  std::u16string text;
  while (text.size() < length) {
    switch (below(4)) {
      case 0:
        text.append(1 + below(length), u"aAeE-' 1"[below(8)]);
        break;
      case 1:
        text += static_cast<char16_t>(1 + below(SortKeyTable::kLimit - 1));
        break;
      default:  // printable ASCII, most of whose characters are simple
        text += static_cast<char16_t>(0x20 + below(0x5F));
        break;
    }
  }
  return text;
}

TEST(SortKeyTableTest, WritesIcusKeys) {
  std::mt19937 random(20261224);
  tests::RandomText anything(19991231);
  for (const char16_t* locale : kLocales) {
    for (const DWORD flags : kFlagSets) {
      SCOPED_TRACE(Printable(locale) + " flags " + std::to_string(flags));
      const portable::Collator collator = portable::CollatorForName(locale, flags);
      ASSERT_NE(collator.collator, nullptr);
      if (!SortKeyTable::Allowed(collator.collator)) continue;
      const std::unique_ptr<SortKeyTable> table = SortKeyTable::Build(collator.collator);
      if (table == nullptr) {
        // Danish and Welsh contract the letter the tables learn from; the others have
        // tables, which this test must see.
        EXPECT_TRUE(std::u16string(locale) == u"da-DK" || std::u16string(locale) == u"cy-GB");
        continue;
      }
      int written = 0;
      for (int round = 0; round < 1500; ++round) {
        const std::u16string text = MakeText(random, anything);
        const int length = static_cast<int>(text.size());
        uint8_t key[2048];
        const int size = table->Write(text.data(), length, key, sizeof key);
        if (size == 0) continue;
        ++written;
        const std::vector<uint8_t> icu = IcuKey(collator.collator, text);
        ASSERT_EQ(std::vector<uint8_t>(key, key + size), icu) << "\"" << Printable(text) << "\"";
        // A buffer one byte short gets nothing, and the size.
        uint8_t short_[2048];
        ASSERT_EQ(table->Write(text.data(), length, short_, size - 1), size);
      }
      // The texts exercise the table, not only ICU.
      EXPECT_GT(written, 150);
    }
  }
}

// Through the platform function, which takes the table once the thread has made enough
// keys with the collator: keys of simple texts are ICU's, with no level after it.
TEST(SortKeyTableTest, PlatformKeysOfSimpleTextsAreIcus) {
  std::mt19937 random(4242);
  tests::RandomText anything(7);
  const auto platformKey = [](const std::u16string& text) {
    std::vector<uint8_t> key(4096);
    const int size = LCMapStringEx(u"en-US", LCMAP_SORTKEY, text.data(),
                                   static_cast<int>(text.size()),
                                   reinterpret_cast<char16_t*>(key.data()),
                                   static_cast<int>(key.size()), nullptr, nullptr, 0);
    key.resize(static_cast<size_t>(std::max(size, 0)));
    return key;
  };
  for (int round = 0; round < portable::kKeysBeforeTable; ++round) platformKey(u"warm-up");
  const portable::Collator collator = portable::CollatorForName(u"en-US", 0);
  const SortKeyTable* table = portable::SortKeyTableFor(collator);
  ASSERT_NE(table, nullptr);
  for (int round = 0; round < 2000; ++round) {
    const std::u16string text = MakeText(random, anything);
    uint8_t written[2048];
    if (table->Write(text.data(), static_cast<int>(text.size()), written, sizeof written) == 0) {
      continue;
    }
    ASSERT_EQ(platformKey(text), IcuKey(collator.collator, text))
        << "\"" << Printable(text) << "\"";
  }
}

// Threads that pass the threshold together race to build the process's tables for
// their tailoring and strength; each gets ICU's keys before and after.
TEST(SortKeyTableTest, ThreadsThatTakeTablesTogetherGetIcusKeys) {
  const DWORD flagSets[] = {0, NORM_IGNORECASE, NORM_IGNORECASE | NORM_IGNORENONSPACE};
  const std::u16string texts[] = {u"apple", u"Banana split", u"x10 y2", u"MIXED case",
                                  u"zebra", u"a", u"Zz", u"Quick Brown Fox 42"};
  std::vector<std::vector<uint8_t>> expected;
  for (const DWORD flags : flagSets) {
    const portable::Collator collator = portable::CollatorForName(u"pl-PL", flags);
    for (const std::u16string& text : texts) expected.push_back(IcuKey(collator.collator, text));
  }
  std::atomic<int> mismatches{0};
  std::atomic<int> withoutTable{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      std::vector<uint8_t> key(256);
      for (int round = 0; round < portable::kKeysBeforeTable / 8 + 100; ++round) {
        size_t i = 0;
        for (const DWORD flags : flagSets) {
          for (const std::u16string& text : texts) {
            const int size = LCMapStringEx(u"pl-PL", LCMAP_SORTKEY | flags, text.data(),
                                           static_cast<int>(text.size()),
                                           reinterpret_cast<char16_t*>(key.data()),
                                           static_cast<int>(key.size()), nullptr, nullptr, 0);
            if (std::vector<uint8_t>(key.begin(), key.begin() + std::max(size, 0)) !=
                expected[i++]) {
              ++mismatches;
            }
          }
        }
      }
      // The keys came from the tables at last.
      for (const DWORD flags : flagSets) {
        if (portable::SortKeyTableFor(portable::CollatorForName(u"pl-PL", flags)) == nullptr) {
          ++withoutTable;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0);
  EXPECT_EQ(withoutTable.load(), 0);
}

}  // namespace
}  // namespace orbel::platform

#endif  // _WIN32
