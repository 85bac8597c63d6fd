// The name values of GetLocaleInfoEx and GetLocaleInfoW: parents, neutrality, display, language
// and country names in English, in the locale's own language and in the UI language,
// and the three-letter ISO codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"
#include "platform/testing/LocaleTesting.h"

namespace orbel::platform {
namespace {

using tests::Differs;
using tests::LocaleText;
using tests::Printable;
using tests::ValueCase;

const ValueCase kNameCases[] = {
    // Parents: a specific locale's language, with the script its data is written in;
    // a language's the invariant locale; a sort variant's that of its locale.
    {u"en-US", LOCALE_SPARENT, u"en"},
    {u"en", LOCALE_SPARENT, u""},
    {u"", LOCALE_SPARENT, u""},
    {u"sr-Latn-RS", LOCALE_SPARENT, u"sr-Latn"},
    {u"sr-Latn", LOCALE_SPARENT, u"sr"},
    {u"zh-CN", LOCALE_SPARENT, u"zh-Hans"},
    {u"zh-TW", LOCALE_SPARENT, u"zh-Hant"},
    {u"zh-Hant", LOCALE_SPARENT, u"zh"},
    {u"ca-ES-valencia", LOCALE_SPARENT, u"ca-ES"},
    {u"de-DE_phoneb", LOCALE_SPARENT, u"de"},
    {u"es-ES_tradnl", LOCALE_SPARENT, u"es"},
    {u"nb-NO", LOCALE_SPARENT, u"nb"},
    {u"nb", LOCALE_SPARENT, u"no"},
    {u"mn-MN", LOCALE_SPARENT, u"mn-Cyrl"},
    // Neutral locales: a language, with its script where it has several.
    {u"en", LOCALE_INEUTRAL, u"1"},
    {u"zh-Hant", LOCALE_INEUTRAL, u"1"},
    {u"sr-Latn", LOCALE_INEUTRAL, u"1"},
    {u"en-US", LOCALE_INEUTRAL, u"0"},
    {u"de-DE_phoneb", LOCALE_INEUTRAL, u"0"},
    {u"", LOCALE_INEUTRAL, u"0"},
    // Display names: language (script, country), in English and natively.
    {u"en-US", LOCALE_SENGLISHDISPLAYNAME, u"English (United States)"},
    {u"EN-us", LOCALE_SNATIVEDISPLAYNAME, u"English (United States)"},
    {u"de-DE", LOCALE_SENGLISHDISPLAYNAME, u"German (Germany)"},
    {u"de-DE", LOCALE_SNATIVEDISPLAYNAME, u"Deutsch (Deutschland)"},
    {u"de-DE_phoneb", LOCALE_SNATIVEDISPLAYNAME, u"Deutsch (Deutschland)"},
    {u"fr-CA", LOCALE_SNATIVEDISPLAYNAME, u"fran\u00E7ais (Canada)"},
    {u"ko-KR", LOCALE_SENGLISHDISPLAYNAME, u"Korean (Korea)"},
    {u"ja-JP", LOCALE_SNATIVEDISPLAYNAME, u"\u65E5\u672C\u8A9E (\u65E5\u672C)"},
    {u"zh-CN", LOCALE_SENGLISHDISPLAYNAME, u"Chinese (Simplified, China)"},
    // Windows' comma and parentheses, not the language's own full-width ones.
    {u"zh-TW", LOCALE_SNATIVEDISPLAYNAME, u"\u4E2D\u6587 (\u7E41\u9AD4, \u53F0\u7063)"},
    {u"sr-Latn-RS", LOCALE_SENGLISHDISPLAYNAME, u"Serbian (Latin, Serbia)"},
    {u"sr-Cyrl-RS", LOCALE_SNATIVEDISPLAYNAME,
     u"\u0441\u0440\u043F\u0441\u043A\u0438 (\u045B\u0438\u0440\u0438\u043B\u0438\u0446\u0430, "
     u"\u0421\u0440\u0431\u0438\u0458\u0430)"},
    // The script of the name where the data's id has none.
    {u"ha-Latn-NG", LOCALE_SENGLISHDISPLAYNAME, u"Hausa (Latin, Nigeria)"},
    {u"ar-SA", LOCALE_SNATIVEDISPLAYNAME,
     u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629 (\u0627\u0644\u0645\u0645\u0644\u0643\u0629 "
     u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629 \u0627\u0644\u0633\u0639\u0648\u062F\u064A\u0629)"},
    // A neutral locale's display name is its language's.
    {u"de", LOCALE_SENGLISHDISPLAYNAME, u"German"},
    {u"de", LOCALE_SNATIVEDISPLAYNAME, u"Deutsch"},
    {u"zh-Hans", LOCALE_SENGLISHDISPLAYNAME, u"Chinese (Simplified)"},
    {u"sr-Latn", LOCALE_SNATIVEDISPLAYNAME, u"srpski (latinica)"},
    // Language and country names.
    {u"de-CH", LOCALE_SENGLISHLANGUAGENAME, u"German"},
    {u"de-CH", LOCALE_SNATIVELANGUAGENAME, u"Deutsch"},
    {u"de-CH", LOCALE_SENGLISHCOUNTRYNAME, u"Switzerland"},
    {u"de-CH", LOCALE_SNATIVECOUNTRYNAME, u"Schweiz"},
    {u"zh-CN", LOCALE_SENGLISHLANGUAGENAME, u"Chinese (Simplified)"},
    {u"sr-Latn-RS", LOCALE_SNATIVELANGUAGENAME, u"srpski (latinica)"},
    {u"nb-NO", LOCALE_SENGLISHLANGUAGENAME, u"Norwegian Bokm\u00E5l"},
    {u"cs-CZ", LOCALE_SNATIVECOUNTRYNAME, u"\u010Cesko"},
    // Three-letter codes.
    {u"en-US", LOCALE_SISO639LANGNAME2, u"eng"},
    {u"en-US", LOCALE_SISO3166CTRYNAME2, u"USA"},
    {u"de-CH", LOCALE_SISO639LANGNAME2, u"deu"},
    {u"de-CH", LOCALE_SISO3166CTRYNAME2, u"CHE"},
    {u"nb-NO", LOCALE_SISO639LANGNAME2, u"nob"},
    {u"zh-TW", LOCALE_SISO639LANGNAME2, u"zho"},
    {u"zh-TW", LOCALE_SISO3166CTRYNAME2, u"TWN"},
    // The invariant locale.
    {u"", LOCALE_SENGLISHDISPLAYNAME, u"Invariant Language (Invariant Country)"},
    {u"", LOCALE_SNATIVEDISPLAYNAME, u"Invariant Language (Invariant Country)", Differs::kOnWine,
     "Wine says Invariant Region in the native display name"},
    {u"", LOCALE_SLOCALIZEDDISPLAYNAME, u"Invariant Language (Invariant Country)"},
    {u"", LOCALE_SENGLISHLANGUAGENAME, u"Invariant Language"},
    {u"", LOCALE_SNATIVELANGUAGENAME, u"Invariant Language"},
    {u"", LOCALE_SENGLISHCOUNTRYNAME, u"Invariant Country"},
    {u"", LOCALE_SNATIVECOUNTRYNAME, u"Invariant Country"},
    {u"", LOCALE_SISO639LANGNAME2, u"ivl"},
    {u"", LOCALE_SISO3166CTRYNAME2, u"ivc", Differs::kOnWine,
     "Wine gives the invariant locale no three-letter country code"},
};

TEST(LocaleDisplayNamesTest, ValuesInWindowsForms) {
  tests::ExpectLocaleValues(kNameCases);
}

std::vector<std::u16string>& CollectedNames() {
  static std::vector<std::u16string> names;
  return names;
}

BOOL ORBEL_WINAPI CollectName(LPWSTR name, DWORD, LPARAM) {
  CollectedNames().emplace_back(name);
  return 1;
}

// Every parent is a locale, and every chain of parents ends at the invariant locale.
TEST(LocaleDisplayNamesTest, ParentChainsEndAtTheInvariantLocale) {
  CollectedNames().clear();
  ASSERT_TRUE(EnumSystemLocalesEx(CollectName, LOCALE_ALL, 0, nullptr));
  ASSERT_GT(CollectedNames().size(), 200u);
  for (const std::u16string& name : CollectedNames()) {
    std::u16string current = name;
    for (int steps = 0; !current.empty() && steps < 5; ++steps) {
      const std::u16string parent = LocaleText(current.c_str(), LOCALE_SPARENT);
      ASSERT_TRUE(IsValidLocaleName(parent.c_str()))
          << Printable(name) << " -> " << Printable(parent);
      current = parent;
    }
    EXPECT_TRUE(current.empty()) << Printable(name);
  }
}

// The localized display name is in the UI language. The portable backend takes the
// language of the user's default locale for it; Wine always answers in English.
TEST(LocaleDisplayNamesTest, LocalizedNameIsInTheUiLanguage) {
  if (tests::kWindowsTarget) {
    if (!tests::RunningUnderWine()) GTEST_SKIP() << "this system's UI language is not known";
    for (const char16_t* locale : {u"de-DE", u"zh-CN", u"sr-Latn", u"en"}) {
      EXPECT_EQ(Printable(LocaleText(locale, LOCALE_SLOCALIZEDDISPLAYNAME)),
                Printable(LocaleText(locale, LOCALE_SENGLISHDISPLAYNAME)))
          << Printable(locale);
    }
    return;
  }
  const struct {
    const char16_t* ui;
    const char16_t* locale;
    const char16_t* expected;
  } cases[] = {
      {u"en-US", u"de-DE", u"German (Germany)"},
      {u"en-GB", u"zh-TW", u"Chinese (Traditional, Taiwan)"},
      {u"de-DE", u"en-US", u"Englisch (Vereinigte Staaten)"},
      {u"de-AT", u"de-CH", u"Deutsch (Schweiz)"},
      {u"de-DE", u"", u"Invariant Language (Invariant Country)"},
  };
  for (const auto& c : cases) {
    testing::ScopedUserDefaultLocale ui(c.ui);
    EXPECT_EQ(Printable(LocaleText(c.locale, LOCALE_SLOCALIZEDDISPLAYNAME)), Printable(c.expected))
        << Printable(c.ui) << " " << Printable(c.locale);
  }
}

}  // namespace
}  // namespace orbel::platform
