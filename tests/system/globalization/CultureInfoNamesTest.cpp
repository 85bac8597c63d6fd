// CultureInfo: parents, names, ISO codes, neutral cultures and the list of the
// system's cultures.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "platform/support/Differs.h"
#include "platform/support/Printable.h"
#include "platform/testing/LocaleTesting.h"
#include "platform/testing/VersionTesting.h"
#include "support/DownlevelLibrary.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system::globalization {
namespace {

using platform::testing::ScopedOsVersion;
using tests::Printable;

// Windows' answers (as Wine, which carries Windows' forms over CLDR's names, gives
// them too).
TEST(CultureInfoNamesTest, NamesInWindowsForms) {
  // The parent drops the region but keeps the script, so zh-CN leads to zh-Hans and sr-Latn-RS to
  // sr-Latn. An alternate sort is no level of its own: de-DE_phoneb has the parent de and the same
  // names as German (Germany). The rows for neutral cultures have no region in their names. The
  // invariant culture is not neutral, although its name is empty.
  const struct {
    const char16_t* name;
    const char16_t* parent;
    const char16_t* english;
    const char16_t* native;
    const char16_t* twoLetter;
    const char16_t* threeLetter;
    bool neutral;
  } cases[] = {
      {u"en-US", u"en", u"English (United States)", u"English (United States)", u"en", u"eng",
       false},
      {u"de-CH", u"de", u"German (Switzerland)", u"Deutsch (Schweiz)", u"de", u"deu", false},
      {u"de", u"", u"German", u"Deutsch", u"de", u"deu", true},
      {u"fr-CA", u"fr", u"French (Canada)", u"fran\u00E7ais (Canada)", u"fr", u"fra", false},
      {u"zh-CN", u"zh-Hans", u"Chinese (Simplified, China)",
       u"\u4E2D\u6587 (\u7B80\u4F53, \u4E2D\u56FD)", u"zh", u"zho", false},
      {u"zh-Hant", u"zh", u"Chinese (Traditional)", u"\u4E2D\u6587 (\u7E41\u9AD4)", u"zh", u"zho",
       true},
      {u"sr-Latn-RS", u"sr-Latn", u"Serbian (Latin, Serbia)", u"srpski (latinica, Srbija)", u"sr",
       u"srp", false},
      {u"sr-Latn", u"sr", u"Serbian (Latin)", u"srpski (latinica)", u"sr", u"srp", true},
      {u"nb-NO", u"nb", u"Norwegian Bokm\u00E5l (Norway)", u"norsk bokm\u00E5l (Norge)", u"nb",
       u"nob", false},
      {u"ja-JP", u"ja", u"Japanese (Japan)", u"\u65E5\u672C\u8A9E (\u65E5\u672C)", u"ja", u"jpn",
       false},
      {u"de-DE_phoneb", u"de", u"German (Germany)", u"Deutsch (Deutschland)", u"de", u"deu", false},
      {u"", u"", u"Invariant Language (Invariant Country)",
       u"Invariant Language (Invariant Country)", u"iv", u"ivl", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.name));
    const Ref<CultureInfo> culture = CultureInfo::GetCultureInfo(c.name);
    EXPECT_EQ(culture->Parent()->Name(), String(c.parent));
    EXPECT_EQ(culture->EnglishName(), String(c.english));
    // Wine says "Invariant Region" in the invariant culture's native name.
    if (c.name[0] != u'\0' || !tests::RunningUnderWine()) {
      // The native name is skipped only for the invariant culture under Wine. The other columns of
      // that row are still checked there.
      EXPECT_EQ(culture->NativeName(), String(c.native));
    }
    EXPECT_EQ(culture->TwoLetterISOLanguageName(), String(c.twoLetter));
    EXPECT_EQ(culture->ThreeLetterISOLanguageName(), String(c.threeLetter));
    EXPECT_EQ(culture->IsNeutralCulture(), c.neutral);
  }
}

TEST(CultureInfoNamesTest, ParentsEndAtTheInvariantCultureWhichIsItsOwnParent) {
  const Ref<CultureInfo> invariant = CultureInfo::InvariantCulture();
  EXPECT_EQ(invariant->Parent(), invariant);
  // Even a separately constructed invariant culture has the shared one as its parent, so a walk up
  // the parents can end on an identity check.
  EXPECT_EQ(CultureInfo(u"", false).Parent(), invariant);

  std::vector<std::u16string> chain;
  // The loop compares handles, not names, so it ends only if the chain reaches the shared
  // invariant object.
  for (Ref<CultureInfo> culture = CultureInfo::GetCultureInfo(u"zh-TW"); culture != invariant;
       culture = culture->Parent()) {
    chain.push_back(culture->Name().ToU16String());
    // Stops the test if the chain never reaches the invariant culture, which would otherwise loop
    // for ever. The expected chain has three entries.
    ASSERT_LT(chain.size(), 5u);
  }
  EXPECT_EQ(chain, (std::vector<std::u16string>{u"zh-TW", u"zh-Hant", u"zh"}));

  // A parent is looked up as GetCultureInfo looks up cultures: the thread's one.
  const Ref<CultureInfo> german = CultureInfo::GetCultureInfo(u"de-AT");
  EXPECT_EQ(german->Parent(), german->Parent());
  EXPECT_EQ(german->Parent(), CultureInfo::GetCultureInfo(u"de"));
}

// The display name is in the language of the user interface: English under Wine, and
// on Linux the language of the user's locale.
TEST(CultureInfoNamesTest, DisplayNameIsInTheUiLanguage) {
  // A real Windows system may use any display language, so no fixed text can be expected there.
  if (tests::kWindowsTarget && !tests::RunningUnderWine()) {
    GTEST_SKIP() << "this system's UI language is not known";
  }
  // With English as the user's language, the display name must equal the English name, so the loop
  // needs no table of expected texts.
  const platform::testing::ScopedUserDefaultLocale english(u"en-US");
  for (const char16_t* name : {u"de-DE", u"zh-Hans", u"sr-Latn-RS", u""}) {
    const Ref<CultureInfo> culture = CultureInfo::GetCultureInfo(name);
    EXPECT_EQ(culture->DisplayName(), culture->EnglishName()) << Printable(name);
  }
  if (tests::kWindowsTarget) return;
  // This scope is nested in the English one and is undone first. The cultures checked below are
  // not the ones whose display names were read under English.
  const platform::testing::ScopedUserDefaultLocale german(u"de-DE");
  EXPECT_EQ(CultureInfo::GetCultureInfo(u"en-US")->DisplayName(),
            String(u"Englisch (Vereinigte Staaten)"));
  EXPECT_EQ(CultureInfo::GetCultureInfo(u"fr")->DisplayName(), String(u"Franz\u00F6sisch"));
}

// The set merges equal names, so comparing its size with that of the list reveals duplicates.
std::set<std::u16string> NamesOf(const std::vector<Ref<CultureInfo>>& cultures) {
  std::set<std::u16string> names;
  for (const Ref<CultureInfo>& culture : cultures) names.insert(culture->Name().ToU16String());
  return names;
}

// The sizes depend on the system's data, so only lower limits are checked. Relations between the
// lists must hold exactly: neutral and specific together make up all cultures, with no culture in
// both or in neither.
TEST(CultureInfoNamesTest, GetCulturesListsTheSystemsCulturesOfEachKind) {
  const auto neutral = CultureInfo::GetCultures(CultureTypes::NeutralCultures);
  const auto specific = CultureInfo::GetCultures(CultureTypes::SpecificCultures);
  const auto all = CultureInfo::GetCultures(CultureTypes::AllCultures);
  EXPECT_GT(neutral.size(), 100u);
  EXPECT_GT(specific.size(), 200u);
  EXPECT_EQ(all.size(), neutral.size() + specific.size());
  // InstalledWin32Cultures by itself selects as many cultures as AllCultures, and so does the
  // combination of the neutral and specific flags.
  EXPECT_EQ(CultureInfo::GetCultures(CultureTypes::InstalledWin32Cultures).size(), all.size());
  EXPECT_EQ(CultureInfo::GetCultures(CultureTypes::NeutralCultures | CultureTypes::SpecificCultures)
                .size(),
            all.size());
  for (const Ref<CultureInfo>& culture : neutral) {
    EXPECT_TRUE(culture->IsNeutralCulture()) << culture->Name();
  }
  for (const Ref<CultureInfo>& culture : specific) {
    EXPECT_FALSE(culture->IsNeutralCulture()) << culture->Name();
    // Listed cultures can be changed by the caller, unlike the invariant culture that the class
    // hands out itself.
    EXPECT_FALSE(culture->IsReadOnly());
  }
  const std::set<std::u16string> neutralNames = NamesOf(neutral);
  const std::set<std::u16string> specificNames = NamesOf(specific);
  EXPECT_EQ(neutralNames.size(), neutral.size());  // each culture once
  for (const char16_t* name : {u"de", u"en", u"zh-Hans", u"zh-Hant", u"sr-Latn"}) {
    EXPECT_EQ(neutralNames.count(name), 1u) << Printable(name);
  }
  // The system lists the invariant locale among the specific ones; sorts are left out.
  for (const char16_t* name : {u"de-DE", u"en-US", u"zh-CN", u"sr-Latn-RS", u"ca-ES-valencia", u""}) {
    EXPECT_EQ(specificNames.count(name), 1u) << Printable(name);
  }
  // "de" is in this list because a neutral culture must not turn up among the specific ones. The
  // other two are alternate sorts.
  for (const char16_t* name : {u"de-DE_phoneb", u"es-ES_tradnl", u"de"}) {
    EXPECT_EQ(specificNames.count(name), 0u) << Printable(name);
  }
}

TEST(CultureInfoNamesTest, BelowVersion60GetCulturesListsTheSpecificCulturesByLcid) {
  const orbel::testing::DownlevelLibrary nlsdl;
  const ScopedOsVersion simulated(5, 1);
  // Neutral cultures are not available on this route. The result is an empty list, not an error,
  // and AllCultures then yields specific ones only.
  EXPECT_TRUE(CultureInfo::GetCultures(CultureTypes::NeutralCultures).empty());
  const auto specific = CultureInfo::GetCultures(CultureTypes::AllCultures);
  EXPECT_GT(specific.size(), 200u);
  bool german = false;
  for (const Ref<CultureInfo>& culture : specific) {
    EXPECT_FALSE(culture->IsNeutralCulture()) << std::hex << culture->LCID();
    EXPECT_FALSE(culture->IsReadOnly());
    // The LCID and the name must match on the same culture, which shows that an entry found by its
    // number also gets its proper name.
    german = german || (culture->LCID() == 0x0407 && culture->Name() == String(u"de-DE"));
  }
  EXPECT_TRUE(german);
}

TEST(CultureInfoNamesTest, GetCulturesRejectsOtherKinds) {
  // Zero selects nothing and is refused. 15 contains the bit of 8, which is refused on its own, so
  // accepted bits beside it do not help. -1 has all bits set, and 0x40 is a lone unknown bit.
  for (int32_t types : {0, 8, 15, -1, 0x40}) {
    orbel::testing::ExpectOutOfRange(
        [&] { CultureInfo::GetCultures(static_cast<CultureTypes>(types)); }, u"types");
  }
}

}  // namespace
}  // namespace orbel::system::globalization
