// Locale names from ICU's display-name data, composed the way Windows writes them.
#include "platform/portable/LocaleDisplayNames.h"

#include <unicode/uldnames.h>
#include <unicode/uloc.h>

#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/Locale.h"
#include "platform/portable/IcuIds.h"

namespace orbel::platform::portable {
namespace {

// ICU's names of languages, scripts and regions in one display language; empty where
// the language has none.
class NameSource {
 public:
  explicit NameSource(const std::string& displayLocale)
      : english_(Subtag(uloc_getLanguage, displayLocale) == "en") {
    UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, UDISPCTX_NO_SUBSTITUTE};
    UErrorCode status = U_ZERO_ERROR;
    names_.reset(uldn_openForContext(displayLocale.c_str(), contexts, 2, &status));
    if (U_FAILURE(status)) names_.reset();
  }

  std::u16string Language(const std::string& code) const {
    return Name(uldn_languageDisplayName, code);
  }
  // The form used inside a locale's name ("Simplified", not "Simplified Han").
  std::u16string Script(const std::string& code) const { return Name(uldn_scriptDisplayName, code); }
  std::u16string Region(const std::string& code) const {
    // Windows keeps the English name Korea has always had there.
    if (english_ && code == "KR") return u"Korea";
    return Name(uldn_regionDisplayName, code);
  }

 private:
  struct Closer {
    void operator()(ULocaleDisplayNames* names) const { uldn_close(names); }
  };
  using Lookup = int32_t (*)(const ULocaleDisplayNames*, const char*, UChar*, int32_t, UErrorCode*);

  std::u16string Name(Lookup lookup, const std::string& code) const {
    if (code.empty() || names_ == nullptr) return {};
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = lookup(names_.get(), code.c_str(), buffer, 256, &status);
    if (U_FAILURE(status) || n <= 0 || n > 256) return {};
    return std::u16string(buffer, static_cast<size_t>(n));
  }

  bool english_;
  std::unique_ptr<ULocaleDisplayNames, Closer> names_;
};

// The names of one display language, with English names (and finally the codes) for
// the languages and regions it has no name of. A script without a name is left out.
class Names {
 public:
  Names(const NameSource& own, const NameSource& english) : own_(own), english_(english) {}

  std::u16string Language(const std::string& code) const {
    return Either(own_.Language(code), english_.Language(code), code);
  }
  std::u16string Script(const std::string& code) const { return own_.Script(code); }
  std::u16string Region(const std::string& code) const {
    return Either(own_.Region(code), english_.Region(code), code);
  }

 private:
  static std::u16string Either(std::u16string first, std::u16string second, const std::string& code) {
    if (!first.empty()) return first;
    if (!second.empty()) return second;
    return Ascii16(code);
  }

  const NameSource& own_;
  const NameSource& english_;
};

// "name (first, second)", or the name alone when there is nothing to add.
std::u16string WithDetails(std::u16string name, const std::u16string& first,
                           const std::u16string& second = {}) {
  std::u16string details = first;
  if (!second.empty()) details += (details.empty() ? u"" : u", ") + second;
  if (!details.empty()) name += u" (" + details + u")";
  return name;
}

// The subtags of a locale that its names show: the language, the script that the
// locale's ICU id or its Windows name spells out (zh_Hans_CN, sr_Latn, ha-Latn-NG),
// and the region of a specific locale. Variants and sorts are not shown.
struct Subtags {
  std::string language;
  std::string script;
  std::string region;
};

// The script subtag of a Windows name ("ha-Latn-NG": "Latn"), or "".
std::string NameScript(const std::u16string& name) {
  const size_t first = name.find(u'-');
  if (first == std::u16string::npos) return {};
  const size_t end = name.find_first_of(u"-_", first + 1);
  const std::u16string_view subtag =
      std::u16string_view(name).substr(first + 1, end == std::u16string::npos ? end : end - first - 1);
  if (subtag.size() != 4 || subtag[0] < u'A' || subtag[0] > u'Z') return {};
  return std::string(subtag.begin(), subtag.end());
}

Subtags SubtagsOf(const LocaleEntry& entry) {
  std::string script = Subtag(uloc_getScript, entry.dataIcuId);
  if (script.empty()) script = NameScript(entry.windowsName);
  return {Subtag(uloc_getLanguage, entry.dataIcuId), script, Subtag(uloc_getCountry, entry.dataIcuId)};
}

std::u16string LanguageName(const Names& names, const Subtags& tags) {
  return WithDetails(names.Language(tags.language), names.Script(tags.script));
}

std::u16string DisplayName(const Names& names, const Subtags& tags) {
  return WithDetails(names.Language(tags.language), names.Script(tags.script),
                     names.Region(tags.region));
}

// Parents of Windows' own: the two written forms of Norwegian under "no", Lower under
// Upper Sorbian, the Sami languages under Northern Sami, Mongolian of Mongolia under
// its Cyrillic form, Manipuri of India under the language without its script.
constexpr std::pair<std::u16string_view, std::u16string_view> kParentOverrides[] = {
    {u"nb", u"no"},       {u"nn", u"no"},           {u"dsb", u"hsb"},  {u"smn", u"se"},
    {u"sma", u"se"},      {u"smj", u"se"},          {u"sms", u"se"},   {u"mn-MN", u"mn-Cyrl"},
    {u"mni-IN", u"mni"},
};

// The locale one level up: the language (and script) of a specific locale, the
// language of a neutral one with a script, the invariant locale for a language. A
// sort variant has the parent of its locale ("de-DE_phoneb" that of "de-DE"). Where
// the locale's data id spells a script its name leaves out (zh-CN is zh_Hans_CN),
// the parent keeps it ("zh-Hans").
std::u16string ParentName(const LocaleEntry& entry) {
  std::u16string name = entry.windowsName;
  if (const size_t sort = name.find(u'_'); sort != std::u16string::npos) name.resize(sort);
  for (const auto& [child, parent] : kParentOverrides) {
    if (name == child) return std::u16string(parent);
  }
  const Subtags tags = SubtagsOf(entry);
  if (!tags.script.empty() && !tags.region.empty() &&
      name.find(u'-') == name.rfind(u'-')) {
    bool known = false;
    std::u16string parent = WindowsNameForIcuId(tags.language + "_" + tags.script, known);
    if (known) return parent;
  }
  while (true) {
    const size_t dash = name.rfind(u'-');
    if (dash == std::u16string::npos) return u"";
    name.resize(dash);
    if (FindLocaleByName(name) != nullptr) return name;
  }
}

// ISO 3166 alpha-3 of a region code, or the code itself where it has none (the
// UN M.49 regions such as "419").
std::u16string Iso3Region(const std::u16string& region) {
  const std::string code(region.begin(), region.end());
  const std::string iso3 = uloc_getISO3Country(("und_" + code).c_str());
  return Ascii16(iso3.empty() ? code : iso3);
}

// LOCALE_INEUTRAL, as a number and as text.
void SetNeutral(LocaleRecord& record, bool neutral) {
  record.numbers[LOCALE_INEUTRAL] = neutral ? 1 : 0;
  record.text[LOCALE_INEUTRAL] = neutral ? u"1" : u"0";
}

}  // namespace

void AddNameValues(const LocaleEntry& entry, LocaleRecord& record) {
  auto& text = record.text;
  const Subtags tags = SubtagsOf(entry);
  const std::u16string& region = text[LOCALE_SISO3166CTRYNAME];
  const std::string regionCode(region.begin(), region.end());

  const NameSource englishSource("en");
  const NameSource nativeSource(entry.dataIcuId);
  const Names english(englishSource, englishSource);
  const Names native(nativeSource, englishSource);
  text[LOCALE_SPARENT] = ParentName(entry);
  SetNeutral(record, entry.neutral);
  text[LOCALE_SENGLISHDISPLAYNAME] = DisplayName(english, tags);
  text[LOCALE_SNATIVEDISPLAYNAME] = DisplayName(native, tags);
  text[LOCALE_SENGLISHLANGUAGENAME] = LanguageName(english, tags);
  text[LOCALE_SNATIVELANGUAGENAME] = LanguageName(native, tags);
  text[LOCALE_SENGLISHCOUNTRYNAME] = english.Region(regionCode);
  text[LOCALE_SNATIVECOUNTRYNAME] = native.Region(regionCode);
  const std::string iso3 = uloc_getISO3Language(tags.language.c_str());
  text[LOCALE_SISO639LANGNAME2] = Ascii16(iso3.empty() ? tags.language : iso3);
  text[LOCALE_SISO3166CTRYNAME2] = Iso3Region(region);
}

void AddInvariantNameValues(LocaleRecord& record) {
  auto& text = record.text;
  text[LOCALE_SPARENT] = u"";
  SetNeutral(record, false);
  text[LOCALE_SENGLISHDISPLAYNAME] = u"Invariant Language (Invariant Country)";
  text[LOCALE_SNATIVEDISPLAYNAME] = u"Invariant Language (Invariant Country)";
  text[LOCALE_SENGLISHLANGUAGENAME] = u"Invariant Language";
  text[LOCALE_SNATIVELANGUAGENAME] = u"Invariant Language";
  text[LOCALE_SENGLISHCOUNTRYNAME] = u"Invariant Country";
  text[LOCALE_SNATIVECOUNTRYNAME] = u"Invariant Country";
  text[LOCALE_SISO639LANGNAME2] = u"ivl";
  text[LOCALE_SISO3166CTRYNAME2] = u"ivc";
}

std::u16string LocalizedDisplayName(const LocaleEntry& entry) {
  if (entry.invariant) return u"Invariant Language (Invariant Country)";
  const LocaleEntry& ui = UserDefaultLocale();
  static std::mutex mutex;
  static std::map<std::pair<const LocaleEntry*, const LocaleEntry*>, std::u16string> cache;
  const auto key = std::make_pair(&entry, &ui);
  {
    std::lock_guard lock(mutex);
    const auto it = cache.find(key);
    if (it != cache.end()) return it->second;
  }
  const NameSource own(ui.dataIcuId);
  const NameSource english("en");
  std::u16string name = DisplayName(Names(own, english), SubtagsOf(entry));
  std::lock_guard lock(mutex);
  return cache.emplace(key, std::move(name)).first->second;
}

}  // namespace orbel::platform::portable
