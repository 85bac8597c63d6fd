// Locale names and identifiers: LocaleNameToLCID, LCIDToLocaleName, the validity
// tests and the locale enumerations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"

namespace orbel::platform {
namespace {

using tests::Differs;
using tests::LeftOut;
using tests::Printable;

// Enumeration callbacks; they keep what they see in these variables.
std::vector<LCID> enumeratedLcids;
// Shared by both stopping callbacks, so a test must set it to 0 before each enumeration.
int callbackCalls;
// Each name is kept with the flags passed beside it, which tell neutral locales from specific
// ones.
std::vector<std::pair<std::u16string, DWORD>> enumeratedNames;

// The LCID arrives as text of eight hexadecimal digits, and exactly eight units are read:
// "00000409" becomes 0x0409. This callback has no parameter for caller data, which is why the
// results go to a variable outside it.
BOOL ORBEL_WINAPI CollectLcid(LPWSTR text) {
  enumeratedLcids.push_back(static_cast<LCID>(std::stoul(std::string(text, text + 8), nullptr, 16)));
  return 1;
}

// Returns true for calls one and two and false for the third, so a correct enumeration leaves the
// counter at 3.
BOOL ORBEL_WINAPI StopAfterThree(LPWSTR) { return ++callbackCalls < 3; }

BOOL ORBEL_WINAPI StopAfterTwo(LPWSTR, DWORD, LPARAM) { return ++callbackCalls < 2; }

// The value 42 must be the one the test passes to EnumSystemLocalesEx, which proves that the
// caller's parameter reaches the callback. Returning 1 keeps the enumeration going.
BOOL ORBEL_WINAPI CollectName(LPWSTR name, DWORD kind, LPARAM param) {
  EXPECT_EQ(param, 42);
  enumeratedNames.emplace_back(name, kind);
  return 1;
}

// The flag decides what a language without a country gives. With LOCALE_ALLOW_NEUTRAL_NAMES "en"
// keeps its own identifier 0x0009; without it the name resolves to a specific locale, 0x0409.
// Names that already are specific give the same LCID either way, as ca-ES-valencia shows.
TEST(LocaleNamesTest, NameToLcid) {
  const struct {
    const char16_t* name;
    DWORD flags;
    LCID expected;
  } cases[] = {
      {u"en-US", 0, 0x0409},
      {u"EN-us", 0, 0x0409},
      {u"", 0, LOCALE_INVARIANT},
      {u"de-DE", 0, 0x0407},
      {u"ja-JP", 0, 0x0411},
      {u"zh-CN", 0, 0x0804},
      {u"zh-TW", 0, 0x0404},
      {u"sr-Latn-RS", 0, 0x241A},
      {u"sr-Cyrl-RS", 0, 0x281A},
      {u"es-ES", 0, 0x0C0A},
      {u"es-ES_tradnl", 0, 0x040A},
      {u"de-DE_phoneb", 0, 0x10407},
      {u"ja-JP_radstr", 0, 0x40411},
      {u"ca-ES-valencia", 0, 0x0803},
      {u"CA-es-VALENCIA", LOCALE_ALLOW_NEUTRAL_NAMES, 0x0803},
      {u"en", LOCALE_ALLOW_NEUTRAL_NAMES, 0x0009},
      {u"en", 0, 0x0409},
      {u"zh-Hans", LOCALE_ALLOW_NEUTRAL_NAMES, 0x0004},
      {u"zh-Hans", 0, 0x0804},
      {u"zh-Hant", LOCALE_ALLOW_NEUTRAL_NAMES, 0x7C04},
      {u"sr-Latn", LOCALE_ALLOW_NEUTRAL_NAMES, 0x701A},
      {u"nb", LOCALE_ALLOW_NEUTRAL_NAMES, 0x7C14},
      {u"ar", 0, 0x0401},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocaleNameToLCID(c.name, c.flags), c.expected) << Printable(c.name) << " " << c.flags;
  }
  for (const char16_t* name : {u"xx-XX", u"en-", u"-US", u"english", u"en-US-x"}) {
    SetLastError(0);
    // 0 is the failure result, so the last error is needed to tell why; malformed and unknown
    // names share one error.
    EXPECT_EQ(LocaleNameToLCID(name, 0), 0u) << Printable(name);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << Printable(name);
  }
}

// Mirrors the flag rule of the other direction: 0x7C1A is "sr" when neutral names are allowed and
// "sr-Latn-RS" when they are not.
TEST(LocaleNamesTest, LcidToName) {
  const struct {
    LCID lcid;
    DWORD flags;
    const char16_t* expected;
  } cases[] = {
      {0x0409, 0, u"en-US"},
      {LOCALE_INVARIANT, 0, u""},
      {0x0407, 0, u"de-DE"},
      {0x0C0A, 0, u"es-ES"},
      {0x040A, 0, u"es-ES_tradnl"},
      {0x10407, 0, u"de-DE_phoneb"},
      {0x0404, 0, u"zh-TW"},
      {0x0804, 0, u"zh-CN"},
      {0x241A, 0, u"sr-Latn-RS"},
      {0x0803, 0, u"ca-ES-valencia"},
      {0x0803, LOCALE_ALLOW_NEUTRAL_NAMES, u"ca-ES-valencia"},
      {0x0009, LOCALE_ALLOW_NEUTRAL_NAMES, u"en"},
      {0x0009, 0, u"en-US"},
      {0x7C04, LOCALE_ALLOW_NEUTRAL_NAMES, u"zh-Hant"},
      {0x0004, LOCALE_ALLOW_NEUTRAL_NAMES, u"zh-Hans"},
      {0x7C1A, LOCALE_ALLOW_NEUTRAL_NAMES, u"sr"},
      {0x7C1A, 0, u"sr-Latn-RS"},
  };
  for (const auto& c : cases) {
    char16_t buffer[LOCALE_NAME_MAX_LENGTH];
    const int n = LCIDToLocaleName(c.lcid, buffer, LOCALE_NAME_MAX_LENGTH, c.flags);
    // Stops the test on failure, since the buffer is not initialized and would otherwise be read
    // below.
    ASSERT_GT(n, 0) << std::hex << c.lcid;
    EXPECT_EQ(n, static_cast<int>(std::char_traits<char16_t>::length(c.expected)) + 1);
    EXPECT_EQ(Printable(buffer), Printable(c.expected)) << std::hex << c.lcid;
  }
  // 0x10409 pairs a valid language with a sort it does not have, and must not be answered with
  // plain en-US.
  for (LCID lcid : {LCID{0x12345}, LCID{0x7F7F}, LCID{0x10409}}) {
    char16_t buffer[LOCALE_NAME_MAX_LENGTH];
    SetLastError(0);
    EXPECT_EQ(LCIDToLocaleName(lcid, buffer, LOCALE_NAME_MAX_LENGTH, 0), 0) << std::hex << lcid;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << std::hex << lcid;
  }
}

TEST(LocaleNamesTest, LcidToNameBufferContract) {
  EXPECT_EQ(LCIDToLocaleName(0x0409, nullptr, 0, 0), 6);
  char16_t buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  SetLastError(0);
  // "en-US" fits in 5 units only without its terminator, so the call must fail. The array has 8
  // units, and the last three must keep their marks.
  EXPECT_EQ(LCIDToLocaleName(0x0409, buffer, 5, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  for (int i = 5; i < 8; ++i) EXPECT_EQ(buffer[i], u'#');
  EXPECT_EQ(LCIDToLocaleName(0x0409, buffer, 6, 0), 6);
  EXPECT_EQ(std::u16string_view(buffer), u"en-US");
}

TEST(LocaleNamesTest, RoundTripsForEveryEnumeratedLocale) {
  // Every LCID the system enumerates has a name that leads back to it.
  enumeratedLcids.clear();
  ASSERT_TRUE(EnumSystemLocalesW(CollectLcid, LCID_SUPPORTED));
  const std::vector<LCID>& lcids = enumeratedLcids;
  // Guards the loop below, which would pass without checking anything if the enumeration came back
  // empty.
  ASSERT_GT(lcids.size(), 100u);
  EXPECT_NE(std::find(lcids.begin(), lcids.end(), LCID{0x0409}), lcids.end());
  for (LCID lcid : lcids) {
    char16_t name[LOCALE_NAME_MAX_LENGTH];
    // No neutral names are allowed here, so a neutral LCID in the list would break the round trip:
    // 0x0009 would become "en-US" and come back as 0x0409.
    ASSERT_GT(LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0), 0) << std::hex << lcid;
    EXPECT_EQ(LocaleNameToLCID(name, 0), lcid) << Printable(name);
    EXPECT_TRUE(IsValidLocale(lcid, LCID_SUPPORTED)) << std::hex << lcid;
  }
}

TEST(LocaleNamesTest, EnumerationsStopWhenTheCallbackSaysSo) {
  callbackCalls = 0;
  // Stopping early by the callback's choice is not a failure, so the enumeration still returns
  // true.
  EXPECT_TRUE(EnumSystemLocalesW(StopAfterThree, LCID_SUPPORTED));
  EXPECT_EQ(callbackCalls, 3);
  // The counter still holds 3 from the first enumeration and would stop the second one at its
  // first call.
  callbackCalls = 0;
  EXPECT_TRUE(EnumSystemLocalesEx(StopAfterTwo, LOCALE_ALL, 0, nullptr));
  EXPECT_EQ(callbackCalls, 2);
}

TEST(LocaleNamesTest, EnumSystemLocalesExGivesNamesAndKinds) {
  enumeratedNames.clear();
  ASSERT_TRUE(EnumSystemLocalesEx(CollectName, LOCALE_ALL, 42, nullptr));
  // Finds the flags recorded for a name by a linear search; 0xFFFFFFFF stands for a name that was
  // not enumerated.
  auto kindOf = [](std::u16string_view name) -> DWORD {
    for (const auto& [n, k] : enumeratedNames) {
      if (n == name) return k;
    }
    return 0xFFFFFFFF;
  };
  // The kind is a set of flags, so single bits are tested and not the whole value.
  EXPECT_NE(kindOf(u"en-US") & LOCALE_SPECIFICDATA, 0u);
  EXPECT_NE(kindOf(u"en") & LOCALE_NEUTRALDATA, 0u);
  EXPECT_NE(kindOf(u"de-DE"), 0xFFFFFFFFu);
}

TEST(LocaleNamesTest, Validity) {
  const struct {
    const char16_t* name;
    BOOL valid;
    Differs differs = Differs::kNowhere;
    const char* reason = nullptr;
  } names[] = {
      {u"en-US", 1}, {u"EN-us", 1}, {u"", 1},         {u"en", 1},       {u"sr-Latn-RS", 1},
      {u"zh-Hans", 1}, {u"de-DE_phoneb", 1}, {u"xx-XX", 0}, {u"english", 0}, {u"en-", 0},
      {u"en-US-x", 0}, {u"ca-ES-valencia", 1}, {u"ca-es-VALENCIA", 1}, {u"ca-ES-x", 0},
  };
  for (const auto& c : names) {
    if (LeftOut(c.differs)) continue;
    // The result is compared with 1 or 0 exactly, not just for being nonzero.
    EXPECT_EQ(IsValidLocaleName(c.name), c.valid) << Printable(c.name);
  }
  // A null name is invalid, unlike the empty name, which is the invariant locale and valid in the
  // table above.
  EXPECT_FALSE(IsValidLocaleName(nullptr));
  // The list covers the invariant locale, 0x007F, and a sort variant, 0x10407, besides ordinary
  // languages.
  for (LCID lcid : {LCID{0x0409}, LCID{0x0407}, LCID{0x007F}, LCID{0x10407}, LCID{0x0803}}) {
    EXPECT_TRUE(IsValidLocale(lcid, LCID_SUPPORTED)) << std::hex << lcid;
  }
  for (LCID lcid : {LCID{0x12345}, LCID{0x7F7F}}) {
    EXPECT_FALSE(IsValidLocale(lcid, LCID_SUPPORTED)) << std::hex << lcid;
  }
}

}  // namespace
}  // namespace orbel::platform
