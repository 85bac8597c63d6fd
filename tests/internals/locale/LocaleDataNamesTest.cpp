// LocaleData's names of a locale and whether it is neutral: the platform's values
// from the versions that have them, and what older platforms get instead.
#include <gtest/gtest.h>

#include <string>

#include "internals/locale/LocaleData.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"
#include "platform/testing/VersionTesting.h"
#include "support/DownlevelLibrary.h"

namespace orbel::internals::locale {
namespace {

using platform::testing::ScopedOsVersion;
using system::String;

// Compares the names a locale record gives with the platform's text for the matching locale type,
// then with literal names at simulated versions 6.0 and 5.1. The first test walks a table of
// member pointers, so one loop serves ten accessors and six locales. The second builds a new
// record after each version change, because a record settles at construction whether it addresses
// its locale by name or by LCID. It ends with neutral locales, which have a language but no
// country to put in a display name.
TEST(LocaleDataNamesTest, NamesAskTheirLocaleTypes) {
  using namespace platform;
  const struct {
    String (LocaleData::*value)() const;
    LCTYPE type;
  } names[] = {
      {&LocaleData::ParentName, LOCALE_SPARENT},
      {&LocaleData::LocalizedDisplayName, LOCALE_SLOCALIZEDDISPLAYNAME},
      {&LocaleData::EnglishDisplayName, LOCALE_SENGLISHDISPLAYNAME},
      {&LocaleData::NativeDisplayName, LOCALE_SNATIVEDISPLAYNAME},
      {&LocaleData::EnglishLanguageName, LOCALE_SENGLISHLANGUAGENAME},
      {&LocaleData::NativeLanguageName, LOCALE_SNATIVELANGUAGENAME},
      {&LocaleData::EnglishCountryName, LOCALE_SENGLISHCOUNTRYNAME},
      {&LocaleData::NativeCountryName, LOCALE_SNATIVECOUNTRYNAME},
      {&LocaleData::ThreeLetterLanguageName, LOCALE_SISO639LANGNAME2},
      {&LocaleData::ThreeLetterCountryName, LOCALE_SISO3166CTRYNAME2},
  };
  for (const char16_t* locale : {u"en-US", u"de-CH", u"zh-TW", u"sr-Latn", u"de-DE_phoneb", u""}) {
    SCOPED_TRACE(tests::Printable(locale));
    const LocaleData record{String(locale), false};
    for (const auto& n : names) {
      EXPECT_EQ((record.*n.value)().ToU16String(),
                tests::LocaleText(locale, n.type | LOCALE_NOUSEROVERRIDE))
          << std::hex << n.type;
    }
    EXPECT_EQ(record.IsNeutral() ? u"1" : u"0",
              tests::LocaleText(locale, LOCALE_INEUTRAL | LOCALE_NOUSEROVERRIDE));
  }
}

// Below version 6.1 the display names are made of the language and country names;
// below 6.0 the parent is the language code, neutrality comes from the LCID, and the
// three-letter codes are absent.
TEST(LocaleDataNamesTest, OlderPlatformsComposeOrGoWithout) {
  const testing::DownlevelLibrary nlsdl;
  // The two parent columns differ where a script is involved: zh-CN has the parent zh-Hans at 6.0
  // but zh at 5.1, since below 6.0 only the language code is used. For de-DE both give de.
  const struct {
    const char16_t* name;
    const char16_t* english;
    const char16_t* native;
    const char16_t* parent60;  // from version 6.0
    const char16_t* parent;    // below
    bool neutral;
  } cases[] = {
      {u"de-DE", u"German (Germany)", u"Deutsch (Deutschland)", u"de", u"de", false},
      {u"zh-CN", u"Chinese (Simplified, China)", u"\u4E2D\u6587 (\u7B80\u4F53, \u4E2D\u56FD)",
       u"zh-Hans", u"zh", false},
      {u"sr-Latn-RS", u"Serbian (Latin, Serbia)", u"srpski (latinica, Srbija)", u"sr-Latn", u"sr",
       false},
      {u"de-DE_phoneb", u"German (Germany)", u"Deutsch (Deutschland)", u"de", u"de", false},
      {u"", u"Invariant Language (Invariant Country)", u"Invariant Language (Invariant Country)",
       u"", u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(tests::Printable(c.name));
    {
      // Lives only to the end of this block, so the 6.0 simulation is over before the 5.1 one
      // below begins.
      const ScopedOsVersion simulated(6, 0);
      const LocaleData record{String(c.name), true};
      EXPECT_EQ(record.EnglishDisplayName(), String(c.english));
      EXPECT_EQ(record.NativeDisplayName(), String(c.native));
      EXPECT_EQ(record.ParentName(), String(c.parent60));
      EXPECT_EQ(record.IsNeutral(), c.neutral);
      // At 6.0 the three-letter codes still come from the platform; at 5.1 the same accessor gives
      // a null String.
      EXPECT_FALSE(record.ThreeLetterLanguageName().IsNull());
    }
    const ScopedOsVersion simulated(5, 1);
    // A second record is needed because the one above was set up to address its locale by name,
    // which does not apply at 5.1.
    const LocaleData record{String(c.name), true};
    EXPECT_EQ(record.EnglishDisplayName(), String(c.english));
    EXPECT_EQ(record.ParentName(), String(c.parent));
    EXPECT_EQ(record.IsNeutral(), c.neutral);
    EXPECT_TRUE(record.ThreeLetterLanguageName().IsNull());
    EXPECT_TRUE(record.ThreeLetterCountryName().IsNull());
  }
  // Neutral locales, by name at 6.0 and by their primary-language LCID below.
  {
    // The block ends this simulation before the one for 5.1 further down.
    const ScopedOsVersion simulated(6, 0);
    const LocaleData german{String(u"de"), true};
    EXPECT_TRUE(german.IsNeutral());
    // With no country there is nothing to put in parentheses, so the language name stands alone.
    // For zh-Hant the parentheses hold the script instead.
    EXPECT_EQ(german.EnglishDisplayName(), String(u"German"));
    EXPECT_EQ(german.NativeDisplayName(), String(u"Deutsch"));
    EXPECT_EQ(LocaleData(String(u"zh-Hant"), true).EnglishDisplayName(),
              String(u"Chinese (Traditional)"));
  }
  const ScopedOsVersion simulated(5, 1);
  // The int32_t picks the constructor that takes an LCID. 0x07 is the language part of 0x0407
  // without its sublanguage bits (0x0400), which is what makes it neutral.
  const LocaleData german{int32_t{0x07}, true};
  EXPECT_TRUE(german.IsNeutral());
  // A bare language has no further part to drop, so its parent is the invariant locale's empty
  // name.
  EXPECT_EQ(german.ParentName(), String(u""));
  EXPECT_EQ(german.EnglishDisplayName(), String(u"German"));
}

}  // namespace
}  // namespace orbel::internals::locale
