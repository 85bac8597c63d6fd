// The portable backend's first-difference tables against ICU's comparison (the general
// path, which they stand in for): pairs of seeded random texts that agree up to a
// random point, in locales with contractions, prefix mappings, reorderings and
// tailored letters, under the comparison flags whose collators use the tables.
#include <gtest/gtest.h>

#ifndef _WIN32  // the tables exist in the portable backend only

#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "platform/Collation.h"
#include "platform/portable/CollationCache.h"
#include "platform/portable/CollationCompare.h"
#include "platform/portable/CollationFirstDifference.h"
#include "platform/support/Printable.h"
#include "platform/support/RandomText.h"

namespace orbel::platform {
namespace {

using portable::FirstDifferenceTable;
using portable::kUndecided;
using tests::Printable;

const char16_t* const kLocales[] = {
    u"en-US", u"",      u"cs-CZ", u"sk-SK", u"hu-HU",        u"cy-GB", u"da-DK",
    u"sv-SE", u"hr-HR", u"lt-LT", u"tr-TR", u"es-ES_tradnl", u"de-DE_phoneb",
    u"ja-JP", u"vi-VN", u"fr-CA", u"pl-PL", u"is-IS",        u"lv-LV", u"sq-AL"};

// The flag sets whose collators use the tables: every flag but NORM_IGNORESYMBOLS and
// SORT_DIGITSASNUMBERS, alone and combined.
constexpr DWORD kFlagSets[] = {
    0,
    NORM_IGNORECASE,
    NORM_IGNORENONSPACE,
    NORM_IGNORENONSPACE | NORM_IGNORECASE,
    NORM_IGNOREWIDTH,
    NORM_IGNOREKANATYPE,
    NORM_IGNOREWIDTH | NORM_IGNOREKANATYPE,
    SORT_STRINGSORT,
    SORT_STRINGSORT | NORM_IGNORECASE,
    SORT_STRINGSORT | NORM_IGNORENONSPACE | NORM_IGNOREWIDTH,
    LINGUISTIC_IGNORECASE,
    LINGUISTIC_IGNORECASE | LINGUISTIC_IGNOREDIACRITIC,
    NORM_LINGUISTIC_CASING | NORM_IGNORECASE | NORM_IGNOREWIDTH,
    NORM_LINGUISTIC_CASING | NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNOREKANATYPE |
        NORM_IGNOREWIDTH | SORT_STRINGSORT,
};

// Pieces that contractions, prefix mappings and tailorings of the locales above are
// made of, so that the random pairs agree up to them or differ inside them.
const char16_t* const kPieces[] = {
    u"ch", u"Ch", u"CH", u"cH", u"ll", u"Ll", u"LL", u"dz", u"dzs", u"DZS", u"cs", u"gy",
    u"ly", u"ny", u"sz", u"ty", u"zs", u"aa", u"Aa", u"AA", u"lj", u"nj", u"d\u017E",
    u"ng", u"rh", u"th", u"ph", u"ff", u"dd", u"l\u00B7", u"L\u00B7", u"ij", u"IJ", u"ae",
    u"oe", u"ue", u"ss", u"\u00DF", u"\u00E5", u"\u00E4", u"\u00F6", u"\u00FC", u"\u00F8",
    u"\u00E6", u"\u00F0", u"\u00FE", u"\u0131", u"\u0130", u"i\u0307", u"\u30FC",
    u"\u30A2\u30FC", u"\u30AB\u30FC", u"\uFF76\uFF9E", u"a\u0308", u"a\u030A", u"c\u030C",
    u"o\u0308\u0323", u"\u0323", u"\u0301", u"e\u0301", u"y", u"x", u"q", u"w", u"v",
    u"\u01C6", u"\u01C5", u"-", u"'", u" ", u"1", u"10", u"\u00C5", u"\u0111", u"\u0142",
};

class PairMaker {
 public:
  explicit PairMaker(uint32_t seed) : random_(seed) {}

  // Text of random code points and pieces.
  std::u16string Text() {
    std::u16string text;
    const size_t parts = random_.Below(7);
    for (size_t i = 0; i < parts; ++i) AppendPart(text);
    return text;
  }

  // A text that agrees with text up to a random point and then differs, or ends.
  std::u16string Variant(const std::u16string& text) {
    const size_t at = random_.Below(text.size() + 1);
    std::u16string variant = text.substr(0, at);
    switch (random_.Below(4)) {
      case 0:  // one code point or piece in place of the rest
        AppendPart(variant);
        variant += text.substr(std::min(text.size(), at + 1));
        break;
      case 1:  // cut short
        break;
      case 2:  // something inserted
        AppendPart(variant);
        variant += text.substr(at);
        break;
      default:  // another ending
        while (random_.Below(2) == 0) AppendPart(variant);
        break;
    }
    return variant;
  }

 private:
  void AppendPart(std::u16string& text) {
    if (random_.Below(3) == 0) {
      text += kPieces[random_.Below(std::size(kPieces))];
    } else {
      tests::RandomText::Append(text, random_.NextCodePoint());
    }
  }

  tests::RandomText random_;
};

TEST(FirstDifferenceTest, DecidesAsIcuDoes) {
  PairMaker pairs(19750101);
  // As in the backend, one table for each tailoring, built from the first of its
  // collators.
  std::map<const UCollator*, std::unique_ptr<FirstDifferenceTable>> tables;
  for (const char16_t* locale : kLocales) {
    for (const DWORD flags : kFlagSets) {
      SCOPED_TRACE(Printable(locale) + " flags " + std::to_string(flags));
      const portable::Collator collator = portable::CollatorForName(locale, flags);
      ASSERT_NE(collator.collator, nullptr);
      ASSERT_FALSE(collator.byKeys || collator.text.ignoreSymbols);
      ASSERT_NE(collator.tailoring, nullptr);
      std::unique_ptr<FirstDifferenceTable>& table = tables[collator.tailoring];
      if (table == nullptr) table = FirstDifferenceTable::Build(collator.collator);
      ASSERT_NE(table, nullptr);
      int decided = 0;
      for (int round = 0; round < 1000; ++round) {
        const std::u16string a = pairs.Text();
        const std::u16string b = round % 4 == 0 ? pairs.Text() : pairs.Variant(a);
        const int na = static_cast<int>(a.size());
        const int nb = static_cast<int>(b.size());
        const int icu = portable::detail::CompareThroughIcu(collator, a.data(), na, b.data(), nb);
        const int decision = table->Decide(a.data(), na, b.data(), nb);
        if (decision != kUndecided) {
          ++decided;
          ASSERT_EQ(decision, icu) << "\"" << Printable(a) << "\" and \"" << Printable(b) << "\"";
        }
        // The public function, which takes the tables once the thread has used the
        // collator often enough, says the same.
        ASSERT_EQ(CompareStringEx(locale, flags, a.data(), na, b.data(), nb, nullptr, nullptr, 0),
                  CSTR_EQUAL + icu)
            << "\"" << Printable(a) << "\" and \"" << Printable(b) << "\"";
      }
      // The pairs exercise the tables, not only ICU.
      EXPECT_GT(decided, 60);
    }
  }
}

// Collators that compare by keys or without symbols never reach the tables; those
// that do get one (the comparisons above hold them against ICU).
TEST(FirstDifferenceTest, TablesServeThePlainComparisonsOnly) {
  for (const DWORD flags : {DWORD{NORM_IGNORESYMBOLS}, DWORD{SORT_DIGITSASNUMBERS}}) {
    const portable::Collator collator = portable::CollatorForName(u"en-US", flags);
    ASSERT_NE(collator.collator, nullptr);
    EXPECT_TRUE(collator.byKeys || collator.text.ignoreSymbols) << flags;
  }
  // Numeric collation orders digits by the numbers they make, which one unit cannot
  // decide: such a collator gets no table.
  const portable::Collator numeric = portable::CollatorForName(u"en-US", SORT_DIGITSASNUMBERS);
  EXPECT_EQ(FirstDifferenceTable::Build(numeric.collator), nullptr);
}

}  // namespace
}  // namespace orbel::platform

#endif  // _WIN32
