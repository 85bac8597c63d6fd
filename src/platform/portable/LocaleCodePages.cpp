// Code page table. Windows assigns code pages by writing system: one ANSI/OEM/Mac
// triple per script family, with EBCDIC pages for the languages IBM had national
// variants for.
#include "platform/portable/LocaleCodePages.h"

namespace orbel::platform::portable {
namespace {

// The four values stand in the order ANSI, OEM, Mac, EBCDIC, here and in every row below. A row
// that departs from its family in a single page has to spell out all four.
constexpr CodePages kWestern = {1252, 850, 10000, 500};
constexpr CodePages kCentral = {1250, 852, 10029, 500};
constexpr CodePages kCyrillic = {1251, 866, 10007, 500};
constexpr CodePages kTurkic = {1254, 857, 10029, 500};
constexpr CodePages kArabic = {1256, 720, 10004, 20420};
constexpr CodePages kBaltic = {1257, 775, 10029, 500};
// Also the answer of CodePagesFor for a language that has no row.
constexpr CodePages kUnicodeOnly = {0, 1, 2, 500};

struct LanguageCodePages {
  // Script keys must be spelled exactly as here, with a hyphen and a capitalized script
  // ("sr-Latn"), because the lookup compares case-sensitively.
  std::string_view language;  // language, or language-Script
  CodePages pages;
};

// Languages written in several scripts have a plain row as well, for calls without a script: "sr"
// repeats the Cyrillic pages and "az" the Latin ones. Rows are searched from the top and the first
// match wins, so a second row with the same key would never be reached.
constexpr LanguageCodePages kLanguages[] = {
    // Western European (1252)
    {"af", kWestern}, {"br", kWestern}, {"ca", kWestern}, {"co", kWestern}, {"cy", kWestern},
    {"da", {1252, 850, 10000, 20277}}, {"de", {1252, 850, 10000, 20273}}, {"en", kWestern},
    {"es", {1252, 850, 10000, 20284}}, {"eu", kWestern}, {"fi", {1252, 850, 10000, 20278}},
    {"fil", {1252, 437, 10000, 500}}, {"fo", kWestern}, {"fr", {1252, 850, 10000, 20297}},
    {"fy", kWestern}, {"ga", kWestern}, {"gd", kWestern}, {"gl", kWestern},
    {"ha", {1252, 437, 10000, 37}}, {"id", kWestern}, {"ig", {1252, 437, 10000, 37}},
    {"is", {1252, 850, 10079, 20871}}, {"it", {1252, 850, 10000, 20280}}, {"kl", kWestern},
    {"lb", kWestern}, {"moh", kWestern}, {"ms", kWestern}, {"nb", {1252, 850, 10000, 20277}},
    {"nl", kWestern}, {"nn", {1252, 850, 10000, 20277}}, {"no", {1252, 850, 10000, 20277}},
    {"nso", kWestern}, {"oc", kWestern}, {"pt", kWestern}, {"rm", kWestern}, {"rw", kWestern},
    {"se", kWestern}, {"sma", kWestern}, {"smj", kWestern}, {"smn", kWestern}, {"sms", kWestern},
    {"st", kWestern}, {"sv", {1252, 850, 10000, 20278}}, {"sw", {1252, 437, 10000, 500}},
    {"tn", kWestern}, {"wo", kWestern}, {"xh", kWestern}, {"yo", {1252, 437, 10000, 37}},
    {"zu", kWestern},
    // Central European (1250)
    {"bs", kCentral}, {"bs-Latn", kCentral}, {"cs", kCentral}, {"dsb", kCentral},
    {"hr", {1250, 852, 10082, 500}}, {"hsb", kCentral}, {"hu", kCentral}, {"pl", {1250, 852, 10029, 20880}},
    {"ro", {1250, 852, 10029, 20880}}, {"sk", {1250, 852, 10029, 20880}}, {"sl", kCentral}, {"sq", kCentral},
    {"sr-Latn", kCentral},
    // Cyrillic (1251)
    {"az-Cyrl", kCyrillic}, {"ba", kCyrillic}, {"be", kCyrillic}, {"bg", {1251, 866, 10007, 21025}},
    {"bs-Cyrl", {1251, 855, 10007, 500}}, {"kk", kCyrillic}, {"ky", kCyrillic},
    {"mk", kCyrillic}, {"mn", kCyrillic}, {"ru", {1251, 866, 10007, 20880}},
    {"sah", kCyrillic}, {"sr", {1251, 855, 10007, 21025}}, {"sr-Cyrl", {1251, 855, 10007, 21025}},
    {"tg", kCyrillic}, {"tt", kCyrillic}, {"uk", {1251, 866, 10017, 500}}, {"uz-Cyrl", kCyrillic},
    // Greek, Turkic, Hebrew, Arabic, Baltic, Vietnamese, Thai, East Asian
    {"el", {1253, 737, 10006, 20273}}, {"tr", {1254, 857, 10081, 20905}}, {"az", kTurkic},
    {"az-Latn", kTurkic}, {"uz", kTurkic}, {"uz-Latn", kTurkic}, {"tk", kTurkic},
    {"he", {1255, 862, 10005, 500}}, {"yi", {1255, 862, 10005, 500}}, {"ar", kArabic},
    {"fa", kArabic}, {"ur", kArabic}, {"ps", kUnicodeOnly}, {"ug", kArabic}, {"ckb", kArabic},
    {"et", kBaltic}, {"lt", kBaltic}, {"lv", kBaltic}, {"vi", {1258, 1258, 10000, 500}},
    {"th", {874, 874, 10021, 20838}}, {"ja", {932, 932, 10001, 20290}},
    {"ko", {949, 949, 10003, 20833}}, {"zh", {936, 936, 10008, 500}},
    {"zh-Hans", {936, 936, 10008, 500}}, {"zh-Hant", {950, 950, 10002, 500}},
};

// Regions whose pages differ from their language's.
struct RegionCodePages {
  // Only a plain language belongs here, since the lookup compares this field with the language
  // alone and ignores the script.
  std::string_view language;
  std::string_view region;
  CodePages pages;
};

// A row replaces the language's pages as a whole: en with US gets OEM 437 and EBCDIC 37 in place
// of 850 and 500.
constexpr RegionCodePages kRegions[] = {
    {"en", "US", {1252, 437, 10000, 37}},    {"en", "GB", {1252, 850, 10000, 20285}},
    {"en", "IN", {1252, 437, 10000, 37}},    {"en", "CA", {1252, 850, 10000, 37}},
    {"en", "ZA", {1252, 437, 10000, 500}},   {"en", "PH", {1252, 437, 10000, 500}},
    {"pt", "PT", {1252, 850, 10000, 500}},   {"zh", "HK", {950, 950, 10002, 500}},
    {"zh", "MO", {950, 950, 10002, 500}},    {"zh", "TW", {950, 950, 10002, 500}},
};

}  // namespace

// Searches from the most specific key to the least: region, language with script, language alone,
// then kUnicodeOnly. For "sr", "Latn", "RS" no region row exists and "sr-Latn" gives 1250; without
// the script, "sr" gives 1251. Because regions come first, "zh" with "HK" gives 950 even when the
// script is "Hans".
CodePages CodePagesFor(std::string_view language, std::string_view script, std::string_view region) {
  for (const RegionCodePages& r : kRegions) {
    if (r.language == language && r.region == region) return r.pages;
  }
  if (!script.empty()) {
    for (const LanguageCodePages& l : kLanguages) {
      const std::string_view name = l.language;
      // Matches "language-Script" piece by piece without building a string. The length test must
      // come first: it rules out longer keys and keeps the index of the hyphen in range. For "bs"
      // and "Latn" it requires 2 + 1 + 4 = 7 characters.
      if (name.size() == language.size() + 1 + script.size() && name.starts_with(language) &&
          name[language.size()] == '-' && name.ends_with(script)) {
        return l.pages;
      }
    }
  }
  // Also reached when a script was given but has no row of its own: "de" with "Latn" ends at the
  // "de" row. The comparison is for the whole key, so "fi" does not match "fil".
  for (const LanguageCodePages& l : kLanguages) {
    if (l.language == language) return l.pages;
  }
  return kUnicodeOnly;
}

}  // namespace orbel::platform::portable
