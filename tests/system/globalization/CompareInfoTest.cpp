// CompareInfo, SortKey and SortVersion: the ordinal and the culture routes, every
// argument and option rule with its error, search positions, sort keys and versions.
#include "orbel/system/globalization/CompareInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/SortKey.h"
#include "orbel/system/globalization/SortVersion.h"
#include "orbel/system/globalization/TextInfo.h"
#include "platform/Collation.h"
#include "platform/support/Printable.h"
#include "platform/testing/VersionTesting.h"
#include "support/DownlevelLibrary.h"
#include "support/ExpectArgumentError.h"
#include "support/FailureOf.h"

namespace orbel::system::globalization {
namespace {

using O = CompareOptions;
using tests::FailureOf;
using tests::Printable;

// Asks the culture for its comparer, so each test goes through the same lookup as callers do. The
// returned Ref keeps the comparer usable after the temporary culture handle is gone.
Ref<CompareInfo> CompareOf(const char16_t* culture) {
  return CultureInfo::GetCultureInfo(culture)->CompareInfo();
}

// A single bit that Compare, IndexOf, LastIndexOf and GetSortKey reject, while IsPrefix and
// IsSuffix let it through. The tests below use it for both behaviours.
constexpr auto kBadBit = static_cast<O>(0x80);

// On the culture route an absent string sorts before an empty one, and an empty one before text.
// The ordinal route draws no line between absent and empty, so the two halves of this test expect
// different results for the same pair.
TEST(CompareInfoTest, CompareOfAbsentAndEmptyStrings) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  // The rows hold each ordered pair of absent, empty and "a", except "a" with itself. Unequal
  // pairs appear in both directions, so the sign must flip when the arguments are swapped.
  const struct {
    String a, b;
    int32_t expected;
  } cases[] = {
      {String(), String(), 0},      {String(), String(u""), -1}, {String(u""), String(), 1},
      {String(u""), String(u""), 0}, {String(u""), String(u"a"), -1},
      {String(u"a"), String(u""), 1}, {String(), String(u"a"), -1}, {String(u"a"), String(), 1},
  };
  for (const auto& c : cases) {
    // None of these options is ordinal, so the three of them must give the same answer for a row.
    // IgnoreSymbols in particular must not make absent and empty equal.
    for (const O options : {O::None, O::IgnoreCase, O::IgnoreSymbols}) {
      EXPECT_EQ(compare->Compare(c.a, c.b, options), c.expected)
          << Printable(c.a.View()) << " " << Printable(c.b.View()) << " "
          << static_cast<uint32_t>(options);
    }
  }
  // The ordinal routes come first and see an absent string as an empty one.
  EXPECT_EQ(compare->Compare(String(), u"", O::Ordinal), 0);
  EXPECT_EQ(compare->Compare(u"", String(), O::OrdinalIgnoreCase), 0);
  // Absent counts as empty here, and an empty string is a proper prefix of "a", hence -1.
  EXPECT_EQ(compare->Compare(String(), u"a", O::Ordinal), -1);
  // The absent and empty rules look at the whole strings, not at the substrings.
  EXPECT_EQ(compare->Compare(u"abc", 1, 0, u"xyz", 2, 0), 0);
  // Both ranges have length 0, as in the call before, which gives 0. Here the second whole string
  // is empty and the first is not, so the whole-string rule decides and the result is 1.
  EXPECT_EQ(compare->Compare(u"abc", 0, 0, u"", 0, 0), 1);
}

// Results are compared with exactly -1, 0 or 1, so an implementation may not return the raw
// difference of two units: 'a' against 'B' differs by 0x1F, but 1 is expected.
TEST(CompareInfoTest, OrdinalComparesCodeUnits) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  // Ignoring case changes the order as well as equality. For "a" and "B" the raw units give 0x61 >
  // 0x42, hence 1, but in upper case they are 0x41 < 0x42, hence -1. The sharp s stays the single
  // unit 0xDF, and 0xDF > 0x53 ('S') settles that row at the first unit.
  const struct {
    const char16_t* a;
    const char16_t* b;
    O options;
    int32_t expected;
  } cases[] = {
      {u"abc", u"abd", O::Ordinal, -1},
      {u"ab", u"abc", O::Ordinal, -1},
      {u"abc", u"ab", O::Ordinal, 1},
      {u"a", u"B", O::Ordinal, 1},  // 'a' is 0x61, 'B' 0x42
      {u"a", u"B", O::OrdinalIgnoreCase, -1},
      {u"b", u"A", O::OrdinalIgnoreCase, 1},
      {u"ABC", u"abc", O::OrdinalIgnoreCase, 0},
      {u"\u00E9", u"\u00C9", O::OrdinalIgnoreCase, 0},
      {u"\u00E9", u"\u00C9", O::Ordinal, 1},
      {u"\u0131", u"I", O::OrdinalIgnoreCase, 0},  // the invariant upper case of ı is I
      {u"\u00DF", u"SS", O::OrdinalIgnoreCase, 1},  // one unit each, no expansion
      {u"\xD800", u"\xFFFF", O::Ordinal, -1},      // unsigned units, surrogates below U+FFFF
      {u"\uFF21", u"A", O::Ordinal, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compare->Compare(c.a, c.b, c.options), c.expected)
        << Printable(c.a) << " " << Printable(c.b) << " " << static_cast<uint32_t>(c.options);
  }
  // Offset 1 and length 3 cut "abc" out of "xabcx", so both sides hold the same three units.
  EXPECT_EQ(compare->Compare(u"xabcx", 1, 3, u"abc", 0, 3, O::Ordinal), 0);
  // Without lengths each side runs from its offset to the end of its string, so "abcx" is compared
  // with "abcx".
  EXPECT_EQ(compare->Compare(u"xabcx", 1, u"abcx", 0, O::Ordinal), 0);
}

// Here "a" comes before "B", the reverse of the plain ordinal result above. That pair shows
// whether a call without options reaches the culture's rules.
TEST(CompareInfoTest, CultureRouteOrdersLinguistically) {
  // Each ignoring option has a row where it removes the only difference: case in "ABC", accents in
  // "résumé", the hyphen in "a-b". The last row checks that StringSort may be joined with
  // IgnoreCase.
  const struct {
    const char16_t* culture;
    const char16_t* a;
    const char16_t* b;
    O options;
    int32_t expected;
  } cases[] = {
      {u"en-US", u"a", u"B", O::None, -1},
      {u"en-US", u"B", u"a", O::None, 1},
      {u"en-US", u"ab", u"abc", O::None, -1},
      {u"en-US", u"ABC", u"abc", O::IgnoreCase, 0},
      {u"en-US", u"r\u00E9sum\u00E9", u"resume", O::IgnoreNonSpace, 0},
      {u"en-US", u"a-b", u"ab", O::IgnoreSymbols, 0},
      {u"de-DE", u"\u00E4", u"b", O::None, -1},
      {u"sv-SE", u"\u00E4", u"z", O::None, 1},  // Swedish sorts ä after z
      {u"en-US", u"ABC", u"abc", O::IgnoreCase | O::StringSort, 0},
  };
  for (const auto& c : cases) {
    // The comparer is fetched per row because the order depends on the culture: ä sorts before b
    // in German but after z in Swedish.
    EXPECT_EQ(CompareOf(c.culture)->Compare(c.a, c.b, c.options), c.expected)
        << Printable(c.culture) << " " << Printable(c.a) << " " << Printable(c.b);
  }
  // Substrings are compared by position and length.
  EXPECT_EQ(CompareOf(u"en-US")->Compare(u"xxAbc", 2, 3, u"abcyy", 0, 3, O::IgnoreCase), 0);
}

// Options are checked first, then the first range, then the second. A bad range is reported under
// its offset parameter even when the length is at fault, as with length -1.
TEST(CompareInfoTest, CompareRejectsBadRangesAndOptions) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  // Each call is stored and run later inside FailureOf, which captures its exception. Offset 2
  // with length 5 ends at 7, past the 6 units of "abcdef". Offset 0x7FFFFFFF with length 2 would
  // overflow a signed 32-bit sum, so the range check must not depend on that sum. An ordinal flag
  // joined with another flag is an ArgumentException, while an unknown bit is out of range. Index
  // 7 is read again after the loop, so a row inserted before it would shift that check.
  const struct {
    std::function<void()> call;
    const char* failure;
  } cases[] = {
      {[&] { compare->Compare(u"abcdef", 2, 5, u"x", 0, 1, O::None); },
       "ArgumentOutOfRangeException:offset1"},
      {[&] { compare->Compare(u"abc", 0, -1, u"x", 0, 1, O::None); },
       "ArgumentOutOfRangeException:offset1"},
      {[&] { compare->Compare(u"abc", -1, 1, u"x", 0, 1, O::None); },
       "ArgumentOutOfRangeException:offset1"},
      {[&] { compare->Compare(String(), 0, 1, u"x", 0, 1, O::None); },
       "ArgumentOutOfRangeException:offset1"},
      {[&] { compare->Compare(u"abc", 0, 1, u"x", 1, 1, O::None); },
       "ArgumentOutOfRangeException:offset2"},
      {[&] { compare->Compare(u"abc", 4, u"x", 0); }, "ArgumentOutOfRangeException:offset1"},
      {[&] { compare->Compare(u"abc", 0x7FFFFFFF, 2, u"x", 0, 1, O::None); },
       "ArgumentOutOfRangeException:offset1"},
      {[&] { compare->Compare(u"a", u"b", O::Ordinal | O::IgnoreCase); },
       "ArgumentException:options"},
      {[&] { compare->Compare(u"a", u"b", O::OrdinalIgnoreCase | O::IgnoreWidth); },
       "ArgumentException:options"},
      {[&] { compare->Compare(u"a", u"b", O::Ordinal | O::OrdinalIgnoreCase); },
       "ArgumentException:options"},
      {[&] { compare->Compare(u"a", u"b", kBadBit); }, "ArgumentOutOfRangeException:value"},
      {[&] { compare->Compare(u"a", u"b", static_cast<O>(0x80000000)); },
       "ArgumentOutOfRangeException:value"},
      // The option check comes first.
      {[&] { compare->Compare(u"abc", 9, 1, u"x", 0, 1, kBadBit); },
       "ArgumentOutOfRangeException:value"},
  };
  for (const auto& c : cases) EXPECT_EQ(FailureOf(c.call).Brief(), c.failure);
  // "no message": the message is the generic one and the parameter line.
  EXPECT_EQ(FailureOf(cases[7].call).message,
            "An exception of type system.ArgumentException was thrown.\r\n"
            "Parameter name: 'options'.");
}

// A found position is counted from the start of the whole source, not from the start index, and -1
// means not found. For both IndexOf and LastIndexOf, start and count describe a forward range: the
// units from start up to, but not including, start + count.
TEST(CompareInfoTest, SearchFindsPositionsInTheWholeSource) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  EXPECT_EQ(compare->IndexOf(u"abc", u"c", 0, O::Ordinal), 2);
  EXPECT_EQ(compare->IndexOf(u"abc", u"abc", 0, 3, O::Ordinal), 0);
  // The range covers units 1 to 5, "bcabc". The match is at 2 within it, which is 3 in the source.
  EXPECT_EQ(compare->IndexOf(u"abcabc", u"abc", 1, 5, O::Ordinal), 3);
  // One unit fewer leaves "bcab". The match at 3 would need unit 5, which lies outside the range,
  // so a match must fit in it completely.
  EXPECT_EQ(compare->IndexOf(u"abcabc", u"abc", 1, 4, O::Ordinal), -1);
  EXPECT_EQ(compare->IndexOf(u"abc", u"", 0, O::Ordinal), 0);
  // An empty value matches at once, at the start index itself.
  EXPECT_EQ(compare->IndexOf(u"abc", u"", 2, O::Ordinal), 2);
  EXPECT_EQ(compare->IndexOf(u"aBcAbC", u"abc", 1, O::OrdinalIgnoreCase), 3);
  EXPECT_EQ(compare->IndexOf(u"abcabc", u'c'), 2);
  EXPECT_EQ(compare->IndexOf(u"abcabc", u'c', 3), 5);
  EXPECT_EQ(compare->LastIndexOf(u"abcabc", u"abc", 0, 6, O::Ordinal), 3);
  EXPECT_EQ(compare->LastIndexOf(u"abcabc", u"x", 0, 6, O::Ordinal), -1);
  // The range "abcab" cuts off the second "abc", so the search falls back to the first one at 0.
  EXPECT_EQ(compare->LastIndexOf(u"abcabc", u"abc", 0, 5, O::Ordinal), 0);
  // An empty value searched from the back matches at the end of the range: 1 + 4 = 5.
  EXPECT_EQ(compare->LastIndexOf(u"abcabc", u"", 1, 4, O::Ordinal), 5);
  EXPECT_EQ(compare->LastIndexOf(u"abcabc", u'a'), 3);

  // The culture route counts from the start of the source too.
  EXPECT_EQ(compare->IndexOf(u"abcabc", u"b", 2), 4);
  // Units 2 and 3 are "ca", so the "b" at 4 is out of reach, although the call before finds it
  // without a count.
  EXPECT_EQ(compare->IndexOf(u"abcabc", u"b", 2, 2), -1);
  // The next three calls separate the effect of the start from that of the options: 'B' at 1
  // counts when case is ignored, starting at 2 skips it, and without IgnoreCase only the small "b"
  // at 4 matches.
  EXPECT_EQ(compare->IndexOf(u"ABCabc", u"b", 1, O::IgnoreCase), 1);
  EXPECT_EQ(compare->IndexOf(u"ABCabc", u"b", 2, O::IgnoreCase), 4);
  EXPECT_EQ(compare->IndexOf(u"ABCabc", u"b", 1, O::None), 4);
  // With the accent ignored, the é at index 1 matches a plain "e".
  EXPECT_EQ(compare->IndexOf(u"r\u00E9sum\u00E9", u"e", 0, O::IgnoreNonSpace), 1);
  EXPECT_EQ(compare->LastIndexOf(u"abcabc", u"b", 0, 6, O::None), 4);
  // The range covers units 1 to 3, "bca", and its first unit matches "B" when case is ignored.
  EXPECT_EQ(compare->LastIndexOf(u"abcabc", u"B", 1, 3, O::IgnoreCase), 1);
  EXPECT_EQ(compare->IndexOf(u"abc", u"", 1, O::None), 1);
  // Combined ordinal flags go to the culture route, where they add nothing.
  EXPECT_EQ(compare->IndexOf(u"ABC", u"b", 0, O::Ordinal | O::IgnoreCase), 1);
}

// A start equal to the length is already out of range, so an empty source fails even with the
// default start. Absent strings are reported by their own parameter names, and bad options are
// named "options" here, whereas Compare names them "value".
TEST(CompareInfoTest, SearchRejectsBadArguments) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  // For a source of length 3, start 1 leaves room for at most 2 units, so count 3 is refused, as
  // is a negative count. LastIndexOf from 0 likewise refuses count 4.
  const struct {
    std::function<void()> call;
    const char* failure;
  } cases[] = {
      {[&] { compare->IndexOf(String(), u"a"); }, "ArgumentNullException:source"},
      {[&] { compare->IndexOf(u"a", String()); }, "ArgumentNullException:value"},
      {[&] { compare->IndexOf(u"abc", u"a", 3); }, "ArgumentOutOfRangeException:startIndex"},
      {[&] { compare->IndexOf(u"abc", u"a", -1, 1); }, "ArgumentOutOfRangeException:startIndex"},
      {[&] { compare->IndexOf(u"abc", u"a", 1, 3); }, "ArgumentOutOfRangeException:count"},
      {[&] { compare->IndexOf(u"abc", u"a", 1, -1); }, "ArgumentOutOfRangeException:count"},
      {[&] { compare->IndexOf(u"", u"a"); }, "ArgumentOutOfRangeException:startIndex"},
      {[&] { compare->IndexOf(u"abc", u"a", 0, 3, kBadBit); },
       "ArgumentOutOfRangeException:options"},
      {[&] { compare->LastIndexOf(String(), u'a'); }, "ArgumentNullException:source"},
      {[&] { compare->LastIndexOf(u"abc", String(), 0, 1, O::None); },
       "ArgumentNullException:value"},
      {[&] { compare->LastIndexOf(u"abc", u"a", 0, 4); }, "ArgumentOutOfRangeException:count"},
      {[&] { compare->LastIndexOf(u"abc", u"a", 0, 3, kBadBit); },
       "ArgumentOutOfRangeException:options"},
  };
  for (const auto& c : cases) EXPECT_EQ(FailureOf(c.call).Brief(), c.failure);
}

TEST(CompareInfoTest, PrefixAndSuffix) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  // One row drives both functions, so a part found at only one end must be refused at the other.
  // An empty part is both prefix and suffix, even of an empty source, and a part longer than the
  // source is neither.
  const struct {
    const char16_t* source;
    const char16_t* part;
    O options;
    bool prefix, suffix;
  } cases[] = {
      {u"abc", u"", O::None, true, true},
      {u"", u"", O::Ordinal, true, true},
      {u"abc", u"bc", O::Ordinal, false, true},
      {u"abc", u"ab", O::Ordinal, true, false},
      {u"ab", u"abc", O::Ordinal, false, false},
      {u"ABC", u"ab", O::OrdinalIgnoreCase, true, false},
      {u"ABC", u"ab", O::Ordinal, false, false},
      {u"Hello", u"he", O::IgnoreCase, true, false},
      {u"Hello", u"LO", O::IgnoreCase, false, true},
      {u"Hello", u"he", O::None, false, false},
      {u"r\u00E9sum\u00E9", u"re", O::IgnoreNonSpace, true, false},
      {u"", u"a", O::None, false, false},
      // No option check here: other bits go to the culture route, where they add nothing.
      {u"Hello", u"he", O::IgnoreCase | kBadBit, true, false},
      {u"Hello", u"he", O::Ordinal | O::IgnoreCase, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.source) + " " + Printable(c.part));
    EXPECT_EQ(compare->IsPrefix(c.source, c.part, c.options), c.prefix);
    EXPECT_EQ(compare->IsSuffix(c.source, c.part, c.options), c.suffix);
  }
  // The absent argument is reported under its own name: "source" for the text, "prefix" or
  // "suffix" for the part.
  EXPECT_EQ(FailureOf([&] { compare->IsPrefix(String(), u"a"); }).Brief(),
            "ArgumentNullException:source");
  EXPECT_EQ(FailureOf([&] { compare->IsPrefix(u"a", String()); }).Brief(),
            "ArgumentNullException:prefix");
  EXPECT_EQ(FailureOf([&] { compare->IsSuffix(u"a", String()); }).Brief(),
            "ArgumentNullException:suffix");
}

// The promise checked here is that comparing two keys byte by byte gives the same sign as
// comparing their strings, provided that both use the same options.
TEST(CompareInfoTest, SortKeysOrderAsTheComparisonDoes) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  // Groups of words differ in just one respect, such as case, accents, a hyphen or a space, so
  // each option tried has some pair it can affect. The twelve words give 144 ordered pairs per
  // option.
  const std::vector<String> words = {u"apple", u"Apple", u"APPLE", u"banana", u"r\u00E9sum\u00E9",
                                     u"resume", u"co-op", u"coop", u"x10", u"x9", u"a b", u"ab"};
  for (const O options : {O::None, O::IgnoreCase, O::IgnoreNonSpace, O::StringSort}) {
    for (const String& a : words) {
      const std::vector<uint8_t> keyA = compare->GetSortKey(a, options)->KeyData();
      // No word is empty, so an empty key means failure. Stopping here keeps two empty keys from
      // passing as equal.
      ASSERT_FALSE(keyA.empty());
      for (const String& b : words) {
        const std::vector<uint8_t> keyB = compare->GetSortKey(b, options)->KeyData();
        // Equality is tested first, since lexicographical_compare only answers "less than". The
        // bytes are unsigned, so 0x80 and above sort after the smaller ones. The result is mapped
        // to -1, 0 or 1 to match Compare.
        const int keyOrder =
            keyA == keyB ? 0
                         : (std::lexicographical_compare(keyA.begin(), keyA.end(), keyB.begin(),
                                                         keyB.end())
                                ? -1
                                : 1);
        EXPECT_EQ(keyOrder, compare->Compare(a, b, options))
            << Printable(a.View()) << " " << Printable(b.View()) << " "
            << static_cast<uint32_t>(options);
      }
    }
  }
}

TEST(CompareInfoTest, SortKeyKeepsItsSourceAndHandsOutCopies) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  const Ref<SortKey> key = compare->GetSortKey(u"Hello", O::IgnoreCase);
  EXPECT_EQ(key->SourceString(), String(u"Hello"));
  EXPECT_EQ(key->Options(), O::IgnoreCase);
  // This copy is left non-const so that it can be changed below. The second copy stays as the
  // reference value.
  std::vector<uint8_t> first = key->KeyData();
  const std::vector<uint8_t> second = key->KeyData();
  EXPECT_EQ(first, second);
  first.clear();  // the stored key is not touched
  EXPECT_EQ(key->KeyData(), second);
  // The hash is built from the source text, with its lowest bit set, so it is odd and cannot be 0.
  // The options have no part in it.
  EXPECT_EQ(key->toHash(), (String::GetStringHash(u"Hello") | 1u));
  // Two keys made from the same text and options are still unequal objects. Code that wants to
  // compare keys has to compare their KeyData.
  EXPECT_FALSE(OrbelObject::Equals(key, compare->GetSortKey(u"Hello", O::IgnoreCase)));
  // An empty source is allowed and gives an empty key, whereas an absent source is an error, as
  // the next check shows.
  EXPECT_TRUE(compare->GetSortKey(u"")->KeyData().empty());

  EXPECT_EQ(FailureOf([&] { compare->GetSortKey(String()); }).Brief(),
            "ArgumentNullException:source");
  EXPECT_EQ(FailureOf([&] { compare->GetSortKey(u"a", kBadBit); }).Brief(),
            "ArgumentOutOfRangeException:options");
}

// Keys of every length, stored in the object or beside it, are the platform's bytes
// without its terminating zero byte, on the first read, on later reads and in a copy.
TEST(CompareInfoTest, SortKeysOfEveryLengthAreThePlatformsBytes) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  // The words alternate between 5 and 8 units, so the texts have 5, 26, 78 and 260 units and their
  // keys grow from short to long.
  for (const size_t words : {1u, 4u, 12u, 40u}) {
    std::u16string text;
    for (size_t i = 0; i < words; ++i) text += i % 2 == 0 ? u"Caf\u00E9 " : u"co-op's ";
    const String source(text);
    // With LCMAP_SORTKEY the platform counts the destination in bytes, not in characters. That is
    // why sizeof buffer, 4096, is passed rather than 2048.
    char16_t buffer[2048];
    const int count = platform::LCMapStringEx(
        u"en-US", platform::LCMAP_SORTKEY | platform::NORM_LINGUISTIC_CASING, text.data(),
        static_cast<int>(text.size()), buffer, sizeof buffer, nullptr, nullptr, 0);
    // A count of 0 means the call failed, and 1 would be the terminator alone. Either would make
    // the expected bytes below meaningless.
    ASSERT_GT(count, 1) << words;
    const auto* bytes = reinterpret_cast<const uint8_t*>(buffer);
    // The returned count includes the terminating zero, so the range ends one byte early.
    const std::vector<uint8_t> expected(bytes, bytes + count - 1);
    const Ref<SortKey> key = compare->GetSortKey(source);
    EXPECT_EQ(key->KeyData(), expected) << words;
    // The repeated check is deliberate: the first read must not change what the second one
    // returns.
    EXPECT_EQ(key->KeyData(), expected) << words;
    // This copy is made from a key that has already been read, while the last check copies one
    // that has not.
    const SortKey copy(*key);
    EXPECT_EQ(copy.KeyData(), expected) << words;
    EXPECT_EQ(SortKey(*compare->GetSortKey(source)).KeyData(), expected) << words;
  }
}

TEST(CompareInfoTest, NameIsTheSortLocaleAndIdentifiesTheComparer) {
  const Ref<CompareInfo> phonebook = CompareOf(u"de-DE_phoneb");
  EXPECT_EQ(phonebook->Name(), String(u"de-DE_phoneb"));
  // The LCID carries the sort order above the language: 0x10000 for the phone book sort plus
  // 0x0407 for German (Germany).
  EXPECT_EQ(phonebook->LCID(), 0x10407);
  EXPECT_EQ(phonebook->ToString(), String(u"CompareInfo - de-DE_phoneb"));
  // The two comparers are separate objects, from cultures that differ in the case of the name and
  // in the second constructor argument. They must still be equal and have the same hash.
  const auto a = std::make_shared<CompareInfo>(CultureInfo(u"en-US", true).Locale());
  const auto b = std::make_shared<CompareInfo>(CultureInfo(u"EN-US", false).Locale());
  EXPECT_TRUE(OrbelObject::Equals(a, b));
  EXPECT_EQ(a->toHash(), b->toHash());
  EXPECT_FALSE(OrbelObject::Equals(a, phonebook));
  // An object of another type compares unequal instead of raising an error.
  EXPECT_FALSE(OrbelObject::Equals(a, CultureInfo::InvariantCulture()->TextInfo()));
}

TEST(CompareInfoTest, SortVersionNamesTheSortData) {
  const Ref<CompareInfo> compare = CompareOf(u"en-US");
  const Ref<SortVersion> version = compare->Version();
  // Handles are compared here, so a repeated call must return the same SortVersion object, not
  // just an equal one.
  EXPECT_EQ(compare->Version(), version);
  const Guid custom = compare->Version()->SortId();
  // Without a custom version the identifier carries the effective LCID.
  if (CultureInfo::GetCultureInfo(u"en-US")->Locale()->CustomVersion() == Guid()) {
    // The last four bytes spell the LCID with the highest byte first: 00 00 04 09 is 0x0409, the
    // LCID of en-US.
    EXPECT_EQ(custom, Guid(0, 0, 0, {0, 0, 0, 0, 0x00, 0x00, 0x04, 0x09}));
  }
  const auto same = std::make_shared<SortVersion>(version->FullVersion(), version->SortId());
  // Only the full version differs from the original, which shows that a matching SortId is not
  // enough for equality.
  const auto other = std::make_shared<SortVersion>(version->FullVersion() + 1, version->SortId());
  EXPECT_TRUE(version->Equals(same));
  EXPECT_TRUE(OrbelObject::Equals(version, same));
  EXPECT_EQ(version->toHash(), same->toHash());
  EXPECT_FALSE(version->Equals(other));
  EXPECT_FALSE(version->Equals(nullptr));
  EXPECT_FALSE(OrbelObject::Equals(version, compare));
  // The hash is a bitwise OR of both parts, so different versions can share a hash and Equals has
  // to decide.
  EXPECT_EQ(version->toHash(),
            static_cast<uint32_t>(version->SortId().GetHashCode()) | version->FullVersion());

  // By LCID below version 6.0 there is no effective identifier.
  const orbel::testing::DownlevelLibrary nlsdl;
  // The simulated version holds until the end of the test, so checks that need the real system
  // have to stay above this line.
  const platform::testing::ScopedOsVersion simulated(5, 1);
  // A new comparer is needed because the one above has already handed out its version and returns
  // that same object again.
  const CompareInfo byLcid(CultureInfo(u"en-US", true).Locale());
  EXPECT_EQ(byLcid.Version()->SortId(), Guid());
  EXPECT_EQ(byLcid.Name(), String(u"en-US"));
}

}  // namespace
}  // namespace orbel::system::globalization
