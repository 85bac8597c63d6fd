// The backend's tailoring rules and script order.
#include "platform/portable/CollationRules.h"

#include <unicode/ucol.h>
#include <unicode/uscript.h>

#include <string>

#include "platform/portable/CollationLocale.h"
#include "platform/portable/CollationSpecialWeights.h"
#include "platform/portable/CollationSupplementary.h"
#include "platform/portable/CollationText.h"

namespace orbel::platform::portable {
namespace {

// Rules every locale gets before its own (which take precedence): the ligatures and
// the letters that stand for two sort as those two on every level ("\u00DF" is "ss",
// "\uFB01" is "fi", "\u00E6" is "ae"), and the halfwidth voiced sound marks, which do
// not take the weights of the combining ones (FormRules), weigh a little more.
constexpr std::u16string_view kExpansionRules =
    u"&ss=\u00DF&SS=\u1E9E&ff=\uFB00&fi=\uFB01&fl=\uFB02&ffi=\uFB03&ffl=\uFB04&st=\uFB06"
    u"&ae=\u00E6&AE=\u00C6&oe=\u0153&OE=\u0152&ij=\u0133&IJ=\u0132"
    u"&d\u017E=\u01C6&D\u017E=\u01C5&D\u017D=\u01C4&lj=\u01C9&Lj=\u01C8&LJ=\u01C7"
    u"&nj=\u01CC&Nj=\u01CB&NJ=\u01CA&dz=\u01F3&Dz=\u01F2&DZ=\u01F1"
    u"&\u3099<<\uFF9E&\u309A<<\uFF9F";

// The order of the combining diacritics of the national-language services, lightest
// first; marks of one weight are equal. ICU's order differs ("\u00E5" < "\u00E4" there,
// the ring above weighing less than the diaeresis). ICU's rule syntax reads the C++
// escapes as the marks themselves; precomposed letters follow their marks.
constexpr std::u16string_view kDiacriticRules =
    u"&[before 2]\u0301<<\u030D"
    u"&\u0301<<\u0300<<\u0307<<\u0302<<\u0308<<\u030C<<\u0306<<\u035D<<\u0304=\u035E=\u035F"
    u"<<\u0303=\u0360<<\u030A<<\u0328<<\u0327<<\u030B<<\u0335=\u0336<<\u0337<<\u0338=\u0358"
    u"<<\u0359<<\u035A<<\u035B<<\u0362<<\u035C<<\u0305<<\u0309<<\u030E<<\u030F<<\u0310"
    u"<<\u0311=\u0361<<\u0312<<\u0313<<\u0314<<\u0315<<\u0316<<\u0317<<\u0318<<\u0319<<\u031A"
    u"<<\u031B<<\u031C<<\u031D<<\u031E<<\u031F<<\u0320<<\u0321=\u0350<<\u0322=\u0351"
    u"<<\u0323=\u0352<<\u0324=\u0353<<\u0325=\u0354<<\u0326=\u0355<<\u0329=\u0356"
    u"<<\u032A=\u0357<<\u032B=\u0349<<\u032C=\u034A<<\u032D=\u034B<<\u032E=\u034C"
    u"<<\u032F=\u034D<<\u0330=\u034E<<\u0331<<\u0332<<\u0333<<\u0334<<\u0339<<\u033A"
    u"<<\u033B<<\u033C<<\u033D<<\u033E<<\u033F<<\u0346<<\u0347<<\u0348<<\u0342<<\u0345";

// Outside Turkish and Azerbaijani, the dotless i sorts as an i with a mark lighter
// than every diacritic (the lightest is U+030D): "i" < "I" < "\u0131" < "\u00ED" <
// "\u0130" (I with the dot above).
constexpr std::u16string_view kDotlessIRules = u"&[before 2]i\u030D<<\u0131";

// Rules of single languages that follow the locale's own, where the locale's sort
// on Windows departs from ICU's.
struct LanguageRules {
  std::string_view language;  // of the locale's data
  std::u16string_view rules;
};

constexpr LanguageRules kLanguageRules[] = {
    // The diaeresis is the lightest mark ("\u00E4" < "\u00E1"), and the dotted
    // capital I weighs as the dotless i: "\u0131" and "\u0130" differ in case only.
    {"cs", u"&\u030D=\u0308&\u0131<<<\u0130"},
    {"sk", u"&\u0131<<<\u0130"},
    // "aa" is "\u00E5" with a diacritic, not in case only: ignoring case keeps them apart.
    {"da", u"&\u00E5<<aa<<<Aa<<<AA"},
};

std::u16string_view RulesOfLanguage(const LocaleEntry& locale) {
  for (const LanguageRules& entry : kLanguageRules) {
    if (IsOfLanguage(locale, entry.language)) return entry.rules;
  }
  return {};
}

// The German phone-book sort spells the umlauts out: "\u00E4" is "ae" on every level.
constexpr std::u16string_view kPhonebookRules =
    u"&ae=\u00E4&AE=\u00C4&oe=\u00F6&OE=\u00D6&ue=\u00FC&UE=\u00DC";

// String sort: apostrophes, then hyphens and dashes, before every other symbol
// ("a'b" < "a-b" < "a b"). ICU's rule syntax quotes the apostrophe as '' and the
// hyphen-minus as '-'. Their fullwidth forms follow them through FormRules.
constexpr std::u16string_view kStringSortRules =
    u"&[before 1][first variable]<''<'-'<<<\uFE63<\u2212<\u2010<\u058A<\u2011<\u2012<\u2013"
    u"<\u2014<<<\uFE58<\u2015";

// The scripts in the order of the first weights the national-language services give
// their letters, as far as ICU can reorder them (it has lead bytes for some twenty
// groups moved on their own): Latin, Greek, Coptic, Cyrillic, Armenian, Georgian,
// Glagolitic, kana, Hebrew, Arabic, Syriac, Thaana, the Brahmic scripts of India and
// Sri Lanka, Thai; then every script not listed, in ICU's order
// (UCOL_REORDER_CODE_OTHERS); Hangul and the ideographs last.
constexpr int32_t kScriptOrder[] = {
    USCRIPT_LATIN,      USCRIPT_GREEK,    USCRIPT_COPTIC,   USCRIPT_CYRILLIC,
    USCRIPT_ARMENIAN,   USCRIPT_GEORGIAN, USCRIPT_GLAGOLITIC, USCRIPT_KATAKANA,
    USCRIPT_HEBREW,     USCRIPT_ARABIC,   USCRIPT_SYRIAC,   USCRIPT_THAANA,
    USCRIPT_DEVANAGARI, USCRIPT_BENGALI,  USCRIPT_GURMUKHI, USCRIPT_GUJARATI,
    USCRIPT_ORIYA,      USCRIPT_TAMIL,    USCRIPT_TELUGU,   USCRIPT_KANNADA,
    USCRIPT_MALAYALAM,  USCRIPT_SINHALA,  USCRIPT_THAI,     UCOL_REORDER_CODE_OTHERS,
    USCRIPT_HANGUL,     USCRIPT_HAN,
};

// When a locale's tailoring leaves ICU too few primary lead bytes for the whole order
// (U_BUFFER_OVERFLOW_ERROR), the scripts that matter most keep their places.
constexpr int32_t kShortScriptOrder[] = {UCOL_REORDER_CODE_OTHERS, USCRIPT_HANGUL, USCRIPT_HAN};

}  // namespace

std::u16string TailoringRules(const LocaleEntry& locale, std::u16string_view localeRules,
                              bool wordSort) {
  std::u16string rules(kDiacriticRules);
  rules.append(kExpansionRules);
  if (!HasTurkicCasing(locale)) rules.append(kDotlessIRules);
  rules.append(SupplementarySymbolRules());
  rules.append(localeRules);
  rules.append(RulesOfLanguage(locale));
  if (locale.icuId.find("collation=phonebook") != std::string::npos) {
    rules.append(kPhonebookRules);
  }
  rules.append(wordSort ? kSpecialWeightRules : kStringSortRules);
  // Last, so that the forms take the weights their ordinary forms have in the end.
  rules.append(FormRules());
  return rules;
}

std::span<const int32_t> ScriptOrder() { return kScriptOrder; }

std::span<const int32_t> ShortScriptOrder() { return kShortScriptOrder; }

}  // namespace orbel::platform::portable
