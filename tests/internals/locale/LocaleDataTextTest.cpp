// LocaleData's text operations: casing, comparison, search, sort keys, the sort-data
// version and the comparison flags, by name and (below version 6.0) by LCID.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "platform/Collation.h"
#include "platform/support/Differs.h"
#include "platform/support/Printable.h"
#include "platform/testing/VersionTesting.h"
#include "support/DownlevelLibrary.h"

namespace orbel::internals::locale {
namespace {

using platform::testing::ScopedOsVersion;
using system::String;
using tests::Differs;
using tests::LeftOut;
using tests::Printable;
using O = CompareOptions;

// Each test runs by name (10.0) and by LCID (5.1).
class LocaleDataText : public ::testing::TestWithParam<uint32_t> {
 protected:
  // The minor version is 0, so the parameters simulate 10.0 and 5.0. The simulated version lasts
  // as long as the fixture object, so a record made in a test body is both built and used under
  // it.
  LocaleDataText() : simulated_(GetParam(), 0) {}

  // Repeats the rule that versions from 6 address a locale by name: parameter 10 gives true, 5
  // gives false. Tests that ask the platform for their expected value must branch on it, so that
  // both sides use the same addressing.
  bool ByName() const { return GetParam() >= 6; }

 private:
  // Declared before simulated_, so it is built first and outlives the simulated version; swapping
  // the two members would reverse that.
  orbel::testing::DownlevelLibrary nlsdl_;
  ScopedOsVersion simulated_;
};

// Runs every TEST_P of the fixture twice; the generator names the runs Version10 and Version5.
INSTANTIATE_TEST_SUITE_P(Versions, LocaleDataText, ::testing::Values(10u, 5u),
                         [](const auto& info) { return "Version" + std::to_string(info.param); });

TEST_P(LocaleDataText, CasingFollowsTheLocale) {
  const struct {
    const char16_t* locale;
    const char16_t* text;
    const char16_t* upper;
    const char16_t* lower;
    // Marks where the platform's answer is known to deviate; LeftOut decides from it whether the
    // row is skipped.
    Differs differs;
  } cases[] = {
      {u"en-US", u"Hello, World!", u"HELLO, WORLD!", u"hello, world!", Differs::kNowhere},
      {u"en-US", u"i\u0131I\u0130", u"III\u0130", u"i\u0131ii", Differs::kNowhere},
      {u"de-DE", u"stra\u00DFe \u00C4\u00E4", u"STRA\u00DFE \u00C4\u00C4",
       u"stra\u00DFe \u00E4\u00E4", Differs::kNowhere},
      {u"tr-TR", u"i\u0131I\u0130", u"\u0130II\u0130", u"i\u0131\u0131i", Differs::kNowhere},
      {u"el-GR", u"\u03C3\u03C2\u03A3", u"\u03A3\u03A3\u03A3", u"\u03C3\u03C2\u03C3",
       Differs::kNowhere},
      {u"", u"abc\U0001D41A", u"ABC\U0001D41A", u"abc\U0001D41A", Differs::kNowhere},
  };
  for (const auto& c : cases) {
    if (LeftOut(c.differs)) continue;
    SCOPED_TRACE(Printable(c.locale) + " " + Printable(c.text));
    const LocaleData record{String(c.locale), true};
    // Both sides go through Printable, so a mismatch in non-ASCII text or surrogates is reported
    // in readable form.
    EXPECT_EQ(Printable(record.ToUpper(c.text).View()), Printable(c.upper));
    EXPECT_EQ(Printable(record.ToLower(c.text).View()), Printable(c.lower));
  }
  // Empty text must come back as an empty string that is not null, because a null string is how an
  // unavailable mapping is reported, as in the title casing test.
  const LocaleData invariant{String(u""), true};
  EXPECT_EQ(invariant.ToUpper(u""), String(u""));
  EXPECT_FALSE(invariant.ToUpper(u"").IsNull());
}

TEST_P(LocaleDataText, TitleCasingIsThePlatformsFrom61Only) {
  const LocaleData record{String(u"en-US"), true};
  if (ByName()) {
    // Wine's LCMapStringEx does not know LCMAP_TITLECASE (ERROR_INVALID_FLAGS).
    if (LeftOut(Differs::kOnWine)) return;
    // Title casing also lowers the rest of a word: wORLD becomes World, not WORLD.
    EXPECT_EQ(record.ToTitleCase(u"hello wORLD"), String(u"Hello World"));
  } else {
    // Without platform support the result is null, not the text unchanged, so a caller can tell
    // the two apart.
    EXPECT_TRUE(record.ToTitleCase(u"hello wORLD").IsNull());
  }
}

// The results are compared exactly, so Compare must reduce whatever the platform returns to -1, 0
// or 1. The row a against B shows the linguistic order: by code unit, 0x61 is above 0x42 and the
// result would be 1.
TEST_P(LocaleDataText, CompareGivesMinusOneZeroOrOne) {
  const struct {
    const char16_t* a;
    const char16_t* b;
    O options;
    int32_t expected;
  } cases[] = {
      {u"a", u"b", O::None, -1},
      {u"b", u"a", O::None, 1},
      {u"a", u"B", O::None, -1},  // linguistic, not ordinal
      {u"A", u"a", O::None, 1},
      {u"A", u"a", O::IgnoreCase, 0},
      {u"r\u00E9sum\u00E9", u"resume", O::None, 1},
      {u"r\u00E9sum\u00E9", u"resume", O::IgnoreNonSpace, 0},
      {u"a b", u"ab", O::IgnoreSymbols, 0},
      {u"", u"a", O::None, -1},
      {u"", u"", O::None, 0},
      {u"ab", u"abc", O::None, -1},
      {u"abc", u"ab", O::Ordinal | O::IgnoreCase, 1},  // the ordinal bits add nothing
  };
  const LocaleData record{String(u"en-US"), true};
  for (const auto& c : cases) {
    EXPECT_EQ(record.Compare(c.a, c.b, c.options), c.expected)
        << Printable(c.a) << " " << Printable(c.b) << " " << static_cast<uint32_t>(c.options);
  }
  // Absent text compares as empty text.
  EXPECT_EQ(record.Compare(std::u16string_view(), u"", O::None), 0);
}

// Each row puts one pair through all four searches, so their answers must agree: a prefix goes
// with first 0, and a suffix with a last match that ends where the source ends. For bc in abcabc,
// last is 4 and 4 + 2 = 6, the source's length.
TEST_P(LocaleDataText, SearchFindsPositionsOrMinusOne) {
  const struct {
    const char16_t* source;
    const char16_t* value;
    O options;
    // Positions count UTF-16 units from 0 and give the start of the match; -1 means no match. The
    // empty value is last found at 3 in abc, one past the final unit.
    int32_t first, last;
    bool prefix, suffix;
  } cases[] = {
      {u"abcabc", u"bc", O::None, 1, 4, false, true},
      {u"abcabc", u"abc", O::None, 0, 3, true, true},
      {u"ABCabc", u"b", O::IgnoreCase, 1, 4, false, false},
      {u"ABCabc", u"b", O::None, 4, 4, false, false},
      {u"Hello", u"he", O::IgnoreCase, 0, 0, true, false},
      {u"abc", u"x", O::None, -1, -1, false, false},
      {u"abc", u"abcd", O::None, -1, -1, false, false},
      {u"abc", u"", O::None, 0, 3, true, true},  // the empty value matches at once
      {u"", u"a", O::None, -1, -1, false, false},
  };
  const LocaleData record{String(u"en-US"), true};
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.source) + " " + Printable(c.value));
    EXPECT_EQ(record.IndexOf(c.source, c.value, c.options), c.first);
    EXPECT_EQ(record.LastIndexOf(c.source, c.value, c.options), c.last);
    EXPECT_EQ(record.IsPrefix(c.source, c.value, c.options), c.prefix);
    EXPECT_EQ(record.IsSuffix(c.source, c.value, c.options), c.suffix);
  }
}

// The key is the platform's key less its final zero byte, whatever its length.
TEST_P(LocaleDataText, SortKeysAreThePlatformsKeysWithoutTheirTerminator) {
  using namespace platform;
  const LocaleData record{String(u"en-US"), true};
  // Accented capitals take several weights each: a key longer than the buffer the
  // key is first made in.
  const std::u16string longText = std::u16string(200, u'\u00C0') + std::u16string(10, u'\uFDFA');
  for (const std::u16string& text :
       {std::u16string(u"a"), std::u16string(u"Hello World"), std::u16string(u"r\u00E9sum\u00E9"),
        longText}) {
    for (const O options : {O::None, O::IgnoreCase, O::StringSort}) {
      // The expected key uses the library's own flag conversion, so this test checks only how the
      // key is made; the flag values themselves are fixed by the ToNlsFlags test.
      const DWORD flags = LCMAP_SORTKEY | LocaleData::ToNlsFlags(options);
      // Large enough for the longest text here, so one call suffices and no size query is needed
      // on this side.
      std::vector<uint8_t> expected(4096);
      // With LCMAP_SORTKEY the platform writes bytes, not characters: the capacity and the result
      // count bytes, and the cast only satisfies the parameter type. The text's length is passed
      // explicitly, so no terminator of the text enters the key.
      const int n = ByName()
                        ? LCMapStringEx(u"en-US", flags, text.data(), static_cast<int>(text.size()),
                                        reinterpret_cast<LPWSTR>(expected.data()), 4096, nullptr,
                                        nullptr, 0)
                        : LCMapStringW(0x0409, flags, text.data(), static_cast<int>(text.size()),
                                       reinterpret_cast<LPWSTR>(expected.data()), 4096);
      // A failed call returns 0, which would make the index n - 1 below wrap around; the assertion
      // has to come first.
      ASSERT_GT(n, 1);
      ASSERT_EQ(expected[static_cast<size_t>(n - 1)], 0);
      // Drops the final zero byte and the unused tail, so that the vectors compare equal only if
      // length and content both match.
      expected.resize(static_cast<size_t>(n - 1));
      EXPECT_EQ(record.GetSortKey(text, options), expected) << Printable(text);
    }
  }
  // The long text's key does not fit a first buffer of 256 bytes; the size query ran too.
  EXPECT_GT(record.GetSortKey(longText, O::None).size(), 256u);
  // Kept out of the loop, which demands a platform key of more than one byte. Empty text gives no
  // key bytes at all.
  EXPECT_TRUE(record.GetSortKey(u"", O::None).empty());
}

TEST_P(LocaleDataText, SortVersionComesFromTheVersionQueryOfTheAddressing) {
  using namespace platform;
  const LocaleData record{String(u"en-US"), true};
  if (ByName()) {
    NLSVERSIONINFOEX info{};
    // The platform reads the size to learn which structure it was handed, so it must be set before
    // the call.
    info.dwNLSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetNLSVersionEx(COMPARE_STRING, u"en-US", &info));
    EXPECT_EQ(record.NlsVersion(), info.dwNLSVersion);
    // Only the query by name fills the effective id. By LCID the record reports 0, and the custom
    // version is the default Guid.
    EXPECT_EQ(record.EffectiveId(), 0x0409u);
  } else {
    NLSVERSIONINFO info{};
    info.dwNLSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetNLSVersion(COMPARE_STRING, 0x0409, &info));
    EXPECT_EQ(record.NlsVersion(), info.dwNLSVersion);
    EXPECT_EQ(record.EffectiveId(), 0u);
    EXPECT_EQ(record.CustomVersion(), system::Guid());
  }
}

// A plain TEST, since the conversion is static and needs neither a record nor a simulated version.
// Every row expects NORM_LINGUISTIC_CASING, even for None, and the ordinal options add no flag.
// The last row combines options in one value: 0x08031007 is the union of the flags expected in the
// rows above it.
TEST(LocaleDataFlags, ToNlsFlags) {
  using namespace platform;
  const struct {
    O options;
    DWORD flags;
  } cases[] = {
      {O::None, NORM_LINGUISTIC_CASING},
      {O::IgnoreCase, NORM_LINGUISTIC_CASING | NORM_IGNORECASE},
      {O::IgnoreNonSpace, NORM_LINGUISTIC_CASING | NORM_IGNORENONSPACE},
      {O::IgnoreSymbols, NORM_LINGUISTIC_CASING | NORM_IGNORESYMBOLS},
      {O::IgnoreKanaType, NORM_LINGUISTIC_CASING | NORM_IGNOREKANATYPE},
      {O::IgnoreWidth, NORM_LINGUISTIC_CASING | NORM_IGNOREWIDTH},
      {O::StringSort, NORM_LINGUISTIC_CASING | SORT_STRINGSORT},
      {O::Ordinal, NORM_LINGUISTIC_CASING},
      {O::OrdinalIgnoreCase | O::IgnoreCase, NORM_LINGUISTIC_CASING | NORM_IGNORECASE},
      {static_cast<O>(0x7000001F), 0x08031007},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocaleData::ToNlsFlags(c.options), c.flags) << static_cast<uint32_t>(c.options);
  }
}

}  // namespace
}  // namespace orbel::internals::locale
