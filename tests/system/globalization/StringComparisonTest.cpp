// String's comparison-type and culture-aware operations: the culture and options each
// comparison type means, whole-string comparison, equality, search, prefixes, their
// argument checks, and Char's casing through the current culture.
#include <gtest/gtest.h>

#include <functional>

#include "orbel/system/Char.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "platform/support/Differs.h"
#include "platform/support/Printable.h"
#include "support/FailureOf.h"

namespace orbel::system {
namespace {

using globalization::CompareOptions;
using globalization::CultureInfo;
using globalization::ScopedCurrentCulture;
using tests::FailureOf;
using tests::Printable;
using SC = StringComparison;

constexpr SC kAllTypes[] = {SC::CurrentCulture,   SC::CurrentCultureIgnoreCase,
                            SC::InvariantCulture, SC::InvariantCultureIgnoreCase,
                            SC::Ordinal,          SC::OrdinalIgnoreCase};
// One past the six types above, counted from 0, to be refused by each operation. Equals names the
// parameter "comparison", the others "comparisonType".
constexpr auto kBadType = static_cast<SC>(6);

// Reduces a result to -1, 0 or 1, so that the tests depend on its sign and not its size: for 5 it
// is 1 - 0 = 1, for -5 it is 0 - 1 = -1.
int Sign(int32_t value) { return (value > 0) - (value < 0); }

TEST(StringComparisonTest, WholeStringsAreComparedWhole) {
  // The order holds for all six types: an absent string comes before an empty one, and an empty
  // one before any text. Two absent strings are equal.
  const struct {
    String a, b;
    int expected;
  } cases[] = {
      {String(u"ab"), String(u"abc"), -1},   {String(u"abc"), String(u"ab"), 1},
      {String(u"abc"), String(u"abc"), 0},   {String(u""), String(u"a"), -1},
      {String(u"a"), String(u""), 1},        {String(), String(u"x"), -1},
      {String(u"x"), String(), 1},           {String(), String(), 0},
      {String(), String(u""), -1},           {String(u""), String(), 1},
      {String(u"abd"), String(u"abcd"), 1},  // the first difference decides, not the length
  };
  for (const SC type : kAllTypes) {
    for (const auto& c : cases) {
      EXPECT_EQ(Sign(String::Compare(c.a, c.b, type)), c.expected)
          << Printable(c.a.View()) << " " << Printable(c.b.View()) << " "
          << static_cast<int>(type);
    }
  }
  // Both arguments are the same object here, unlike the equal pair in the table, and the answer
  // must be 0 for each type.
  const String same(u"shared");
  for (const SC type : kAllTypes) EXPECT_EQ(String::Compare(same, same, type), 0);
  // Brief() gives the exception's class and its parameter name joined by a colon, the form in
  // which failures are written throughout these tests.
  EXPECT_EQ(FailureOf([] { String::Compare(u"a", u"b", kBadType); }).Brief(),
            "ArgumentOutOfRangeException:comparisonType");
}

TEST(StringComparisonTest, EachTypeMeansItsCultureAndCase) {
  // Turkish is chosen because its casing of i differs from the invariant one, so a type that used
  // the wrong culture would give a visibly different answer.
  const ScopedCurrentCulture turkish(CultureInfo::GetCultureInfo(u"tr-TR"));
  const struct {
    const char16_t* a;
    const char16_t* b;
    SC type;
    int expected;
  } cases[] = {
      {u"a", u"B", SC::CurrentCulture, -1},
      {u"a", u"B", SC::InvariantCulture, -1},
      {u"a", u"B", SC::Ordinal, 1},  // 0x61 > 0x42
      {u"a", u"B", SC::OrdinalIgnoreCase, -1},
      {u"A", u"a", SC::InvariantCultureIgnoreCase, 0},
      {u"A", u"a", SC::CurrentCultureIgnoreCase, 0},
      {u"A", u"a", SC::OrdinalIgnoreCase, 0},
      // Under tr-TR, I is the capital of the dotless ı, not of i.
      {u"i", u"I", SC::CurrentCultureIgnoreCase, 1},
      {u"i", u"I", SC::InvariantCultureIgnoreCase, 0},
      {u"\u0131", u"I", SC::CurrentCultureIgnoreCase, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sign(String::Compare(c.a, c.b, c.type)), c.expected)
        << Printable(c.a) << " " << Printable(c.b) << " " << static_cast<int>(c.type);
    // Equals has to agree with Compare: it is true exactly for the rows whose expected result is
    // 0.
    EXPECT_EQ(String::Equals(c.a, c.b, c.type), c.expected == 0)
        << Printable(c.a) << " " << Printable(c.b) << " " << static_cast<int>(c.type);
  }
}

TEST(StringComparisonTest, Equality) {
  for (const SC type : kAllTypes) {
    const String s(u"text");
    EXPECT_TRUE(String::Equals(s, s, type));
    EXPECT_TRUE(String::Equals(String(), String(), type));
    // Absent and empty are different values for equality too, whichever side each is on, even
    // under the culture-aware types.
    EXPECT_FALSE(String::Equals(String(), String(u""), type));
    EXPECT_FALSE(String::Equals(String(u""), String(), type));
    EXPECT_TRUE(String::Equals(String(u""), String(u""), type));
    EXPECT_FALSE(String::Equals(u"ab", u"abc", type));
    const bool ignoresCase = type == SC::CurrentCultureIgnoreCase ||
                             type == SC::InvariantCultureIgnoreCase ||
                             type == SC::OrdinalIgnoreCase;
    EXPECT_EQ(String::Equals(u"a", u"A", type), ignoresCase) << static_cast<int>(type);
  }
  // Linguistically equal but different units.
  EXPECT_TRUE(String::Equals(u"e\u0301", u"\u00E9", SC::InvariantCulture));
  // Ordinal looks at the units alone: e followed by U+0301 is two units and U+00E9 is one, so they
  // differ although they read the same.
  EXPECT_FALSE(String::Equals(u"e\u0301", u"\u00E9", SC::Ordinal));
  EXPECT_EQ(FailureOf([] { String::Equals(u"a", u"a", kBadType); }).Brief(),
            "ArgumentOutOfRangeException:comparison");
}

TEST(StringComparisonTest, CompareWithACultureCutsEachRangeAtItsEnd) {
  const Ref<CultureInfo> english = CultureInfo::GetCultureInfo(u"en-US");
  // The length is an upper limit applied to each string separately. From index 1, "xabc" has only
  // three units left, so length 10 compares "abc" with all of "abcd" and gives -1. In the last row
  // the range of "a" is empty, yet the absent string still comes first.
  const struct {
    String a;
    int32_t indexA;
    String b;
    int32_t indexB;
    int32_t length;
    CompareOptions options;
    int expected;
  } cases[] = {
      {u"xabc", 1, u"abc", 0, 3, CompareOptions::None, 0},
      {u"xabc", 1, u"abcd", 0, 10, CompareOptions::None, -1},  // "abc" with "abcd"
      {u"abc", 1, u"bc", 0, 2, CompareOptions::Ordinal, 0},
      {u"ABC", 0, u"abc", 0, 3, CompareOptions::IgnoreCase, 0},
      {u"abc", 0, u"abd", 0, 2, CompareOptions::None, 0},  // only two units each
      {u"abc", 0, u"abd", 0, -1, CompareOptions::None, -1},  // a negative length takes all
      {String(), 0, String(), 0, 0, CompareOptions::None, 0},
      {String(), 0, u"a", 0, 0, CompareOptions::None, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sign(String::Compare(c.a, c.indexA, c.b, c.indexB, c.length, english, c.options)),
              c.expected)
        << Printable(c.a.View()) << " " << Printable(c.b.View()) << " " << c.length;
  }
  // An offset past the end or below zero is refused and names its side, offset1 or offset2. An
  // absent string with offset 0 passes in the table above with length 0 but is refused here with
  // length 1.
  const struct {
    std::function<void()> call;
    const char* failure;
  } errors[] = {
      {[&] { String::Compare(u"a", 0, u"a", 0, 1, nullptr, CompareOptions::None); },
       "ArgumentNullException:culture"},
      {[&] { String::Compare(u"abc", 4, u"a", 0, 1, english, CompareOptions::None); },
       "ArgumentOutOfRangeException:offset1"},
      {[&] { String::Compare(u"abc", -1, u"a", 0, 1, english, CompareOptions::None); },
       "ArgumentOutOfRangeException:offset1"},
      {[&] { String::Compare(u"abc", 0, u"a", 2, 1, english, CompareOptions::None); },
       "ArgumentOutOfRangeException:offset2"},
      {[&] { String::Compare(String(), 0, u"a", 0, 1, english, CompareOptions::None); },
       "ArgumentOutOfRangeException:offset1"},
      {[&] {
         // Each flag is valid alone, so it is the combination that is refused, with
         // ArgumentException naming the options. The bit 0x40 in the next entry gives
         // ArgumentOutOfRangeException instead.
         String::Compare(u"a", 0, u"a", 0, 1, english,
                         CompareOptions::Ordinal | CompareOptions::IgnoreCase);
       },
       "ArgumentException:options"},
      {[&] { String::Compare(u"a", 0, u"a", 0, 1, english, static_cast<CompareOptions>(0x40)); },
       "ArgumentOutOfRangeException:value"},
      {[&] { String::Compare(u"a", 0, u"a", 0, 1, kBadType); },
       "ArgumentOutOfRangeException:comparisonType"},
  };
  for (const auto& e : errors) EXPECT_EQ(FailureOf(e.call).Brief(), e.failure);
  // The overload that takes a comparison type cuts its ranges the same way: index 1 of "xabc" with
  // length 3 is "abc".
  EXPECT_EQ(String::Compare(u"xabc", 1, u"abc", 0, 3, SC::Ordinal), 0);
  EXPECT_EQ(Sign(String::Compare(u"xABC", 1, u"abd", 0, 3, SC::InvariantCultureIgnoreCase)), -1);
}

TEST(StringComparisonTest, IndexOf) {
  for (const SC type : kAllTypes) {
    EXPECT_EQ(String::IndexOf(u"hello world", u"o", type), 4);
    // The result counts from the start of the string and not of the range. Index 5 with count 6
    // reaches exactly to the end of the 11 units and finds the second o at 7; with count 2 the
    // range is only " w", which has none.
    EXPECT_EQ(String::IndexOf(u"hello world", u"o", 5, 6, type), 7);
    EXPECT_EQ(String::IndexOf(u"hello world", u"o", 5, 2, type), -1);
    EXPECT_EQ(String::IndexOf(u"hello", u"xyz", type), -1);
    // An empty value is found at 0 at once, whatever the range says.
    EXPECT_EQ(String::IndexOf(u"abc", u"", 99, -5, type), 0);
    // An absent source is accepted when the value is empty, but the error table below shows it
    // refused for any other value.
    EXPECT_EQ(String::IndexOf(String(), u"", type), 0);
  }
  EXPECT_EQ(String::IndexOf(u"Hello", u"L", SC::Ordinal), -1);
  EXPECT_EQ(String::IndexOf(u"Hello", u"L", SC::OrdinalIgnoreCase), 2);
  EXPECT_EQ(String::IndexOf(u"Hello", u"L", SC::CurrentCultureIgnoreCase), 2);
  // A start index equal to the length is already out of range, as with 3 in "abc". This is why an
  // empty or absent source fails on the index even when the caller gives none: the default 0 is
  // its length. A count of 3 from index 1 would end at 4, past the 3 units.
  const struct {
    std::function<void()> call;
    const char* failure;
  } errors[] = {
      {[] { String::IndexOf(u"abc", String(), SC::Ordinal); }, "ArgumentNullException:value"},
      {[] { String::IndexOf(u"abc", u"a", 3, 0, SC::Ordinal); },
       "ArgumentOutOfRangeException:index"},
      {[] { String::IndexOf(u"abc", u"a", -1, 1, SC::Ordinal); },
       "ArgumentOutOfRangeException:index"},
      {[] { String::IndexOf(u"abc", u"a", 1, 3, SC::Ordinal); },
       "ArgumentOutOfRangeException:count"},
      {[] { String::IndexOf(u"", u"a", SC::CurrentCulture); }, "ArgumentOutOfRangeException:index"},
      {[] { String::IndexOf(String(), u"a", SC::Ordinal); }, "ArgumentOutOfRangeException:index"},
      {[] { String::IndexOf(u"abc", u"a", kBadType); },
       "ArgumentOutOfRangeException:comparisonType"},
      // The range is checked before the comparison type.
      {[] { String::IndexOf(u"abc", u"a", 5, 1, kBadType); }, "ArgumentOutOfRangeException:index"},
  };
  for (const auto& e : errors) EXPECT_EQ(FailureOf(e.call).Brief(), e.failure);
}

TEST(StringComparisonTest, StartsWith) {
  EXPECT_FALSE(String::StartsWith(u"ab", u"abc", SC::Ordinal));
  EXPECT_TRUE(String::StartsWith(u"abc", u"", SC::Ordinal));
  EXPECT_TRUE(String::StartsWith(String(), u"", SC::Ordinal));
  // The ordinal type answers false for an absent source with a non-empty prefix, while the culture
  // type in the error table below throws for the same arguments.
  EXPECT_FALSE(String::StartsWith(String(), u"a", SC::Ordinal));
  EXPECT_TRUE(String::StartsWith(u"abc", u"ab", SC::Ordinal));
  EXPECT_FALSE(String::StartsWith(u"ABC", u"ab", SC::Ordinal));
  EXPECT_TRUE(String::StartsWith(u"ABC", u"ab", SC::OrdinalIgnoreCase));
  EXPECT_TRUE(String::StartsWith(u"ABC", u"ab", SC::CurrentCultureIgnoreCase));
  EXPECT_FALSE(String::StartsWith(u"ABC", u"ab", SC::InvariantCulture));
  // The prefix has two units and matches the single unit U+00E9, so a match may cover a different
  // number of units than the prefix has. Code must not skip the prefix's length in the source.
  EXPECT_TRUE(String::StartsWith(u"\u00E9t\u00E9", u"e\u0301", SC::InvariantCulture));
  EXPECT_TRUE(String::StartsWith(u"abc", u"ab"));
  // The overload without a type respects case, and the error table shows that it throws for an
  // absent source, as the current-culture type does.
  EXPECT_FALSE(String::StartsWith(u"abc", u"AB"));
  {
    const ScopedCurrentCulture turkish(CultureInfo::GetCultureInfo(u"tr-TR"));
    EXPECT_FALSE(String::StartsWith(u"Istanbul", u"i", SC::CurrentCultureIgnoreCase));
    EXPECT_TRUE(String::StartsWith(u"Istanbul", u"i", SC::InvariantCultureIgnoreCase));
  }
  const struct {
    std::function<void()> call;
    const char* failure;
  } errors[] = {
      {[] { String::StartsWith(u"abc", String(), SC::Ordinal); }, "ArgumentNullException:value"},
      {[] { String::StartsWith(u"abc", u"a", kBadType); },
       "ArgumentOutOfRangeException:comparisonType"},
      {[] { String::StartsWith(String(), u"a", SC::CurrentCulture); },
       "ArgumentNullException:source"},
      {[] { String::StartsWith(String(), u"a"); }, "ArgumentNullException:source"},
  };
  for (const auto& e : errors) EXPECT_EQ(FailureOf(e.call).Brief(), e.failure);
}

// Each culture has its own block, so the first scope has restored the thread's culture before the
// second one saves and replaces it.
TEST(StringComparisonTest, CharCasingFollowsTheCurrentCulture) {
  {
    const ScopedCurrentCulture english(CultureInfo::GetCultureInfo(u"en-US"));
    EXPECT_EQ(Char::ToUpper(u'i'), u'I');
    EXPECT_EQ(Char::ToLower(u'I'), u'i');
    // S with comma below has a lower case outside ASCII, so a mapping limited to A to Z would fail
    // here. The digit in the next check has no case and must come back unchanged.
    EXPECT_EQ(Char::ToLower(0x0218), 0x0219);
    EXPECT_EQ(Char::ToUpper(u'1'), u'1');
  }
  {
    const ScopedCurrentCulture turkish(CultureInfo::GetCultureInfo(u"tr-TR"));
    EXPECT_EQ(Char::ToUpper(u'i'), 0x0130);
    EXPECT_EQ(Char::ToLower(u'I'), 0x0131);
    EXPECT_EQ(Char::ToUpperInvariant(u'i'), u'I');  // the invariant form ignores the culture
  }
}

}  // namespace
}  // namespace orbel::system
