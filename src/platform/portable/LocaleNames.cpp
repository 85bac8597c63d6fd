// The portable locale table, built once from ICU's list of available locales.
#include "platform/portable/LocaleNames.h"

#include <unicode/uloc.h>

#include <cstdlib>
#include <utility>
#include <unordered_map>

#include "platform/TestingSeam.h"
#include "platform/portable/IcuIds.h"

namespace orbel::platform::portable {
namespace {

std::u16string LowerAscii(std::u16string_view s) {
  std::u16string result(s);
  for (char16_t& c : result) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return result;
}

bool HasRegion(const std::string& icuId) {
  char region[ULOC_COUNTRY_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  return uloc_getCountry(icuId.c_str(), region, sizeof region, &status) > 0 && U_SUCCESS(status);
}

// ICU ids whose Windows names differ from the id with '_' turned into '-'.
struct NameOverride {
  const char* icuId;
  const char* windowsName;
};
constexpr NameOverride kNameOverrides[] = {
    {"zh_Hans_CN", "zh-CN"},       {"zh_Hans_SG", "zh-SG"},       {"zh_Hant_TW", "zh-TW"},
    {"zh_Hant_HK", "zh-HK"},       {"zh_Hant_MO", "zh-MO"},       {"pa_Guru_IN", "pa-IN"},
    {"ha_NG", "ha-Latn-NG"},       {"ha_GH", "ha-Latn-GH"},       {"ha_NE", "ha-Latn-NE"},
    {"tg_TJ", "tg-Cyrl-TJ"},       {"iu_CA", "iu-Cans-CA"},       {"ckb_IQ", "ku-Arab-IQ"},
    {"ckb_IR", "ku-Arab-IR"},      {"mni_Beng_IN", "mni-IN"},     {"chr_US", "chr-Cher-US"},
    {"tzm_MA", "tzm-Latn-MA"},
};

// Specific LCIDs that ICU's table lacks or gives the neutral value for.
struct LcidOverride {
  const char* icuId;
  LCID lcid;
};
constexpr LcidOverride kLcidOverrides[] = {
    {"mni_Beng_IN", 0x0458}, {"ckb_IQ", 0x0492}, {"ha_NG", 0x0468},  {"pa_Guru_IN", 0x0446},
    {"tg_TJ", 0x0428},       {"iu_CA", 0x045D},  {"chr_US", 0x045C}, {"sd_Arab_PK", 0x0859},
    {"pa_Arab", 0x7C46},     {"sd_Arab", 0x7C59}, {"ff_Latn", 0x7C67}, {"ff_Latn_SN", 0x0867},
    {"pa_Arab_PK", 0x0846},  {"ks_Deva_IN", 0x0860},
};

// Windows neutral names with a script that ICU keeps without one, locales that ICU
// knows by their LCID but lists no data for (Valencian, which has the data of ca_ES),
// and the sort variants, which Windows addresses by name and by LCID (sort id in bits
// 16-19).
struct ExtraLocale {
  const char* windowsName;
  const char* icuId;
  LCID lcid;
};
constexpr ExtraLocale kExtraLocales[] = {
    {"ha-Latn", "ha", 0x7C68},
    {"tg-Cyrl", "tg", 0x7C28},
    {"iu-Cans", "iu", 0x785D},
    {"ku-Arab", "ckb", 0x7C92},
    {"chr-Cher", "chr", 0x7C5C},
    {"tzm-Latn", "tzm", 0x7C5F},
    {"mn-Cyrl", "mn", 0x7850},
    {"ca-ES-valencia", "ca_ES_VALENCIA", 0x0803},
    {"de-DE_phoneb", "de_DE@collation=phonebook", 0x10407},
    {"es-ES_tradnl", "es_ES@collation=traditional", 0x040A},
    {"hu-HU_technl", "hu_HU", 0x1040E},
    {"ka-GE_modern", "ka_GE", 0x10437},
    {"zh-CN_stroke", "zh_Hans_CN@collation=stroke", 0x20804},
    {"zh-SG_stroke", "zh_Hans_SG@collation=stroke", 0x21004},
    {"zh-MO_stroke", "zh_Hant_MO@collation=stroke", 0x21404},
    {"zh-TW_pronun", "zh_Hant_TW@collation=zhuyin", 0x30404},
    {"zh-TW_radstr", "zh_Hant_TW@collation=unihan", 0x40404},
    {"ja-JP_radstr", "ja_JP@collation=unihan", 0x40411},
    {"zh-HK_radstr", "zh_Hant_HK@collation=unihan", 0x40C04},
    {"zh-MO_radstr", "zh_Hant_MO@collation=unihan", 0x41404},
};

constexpr std::pair<std::u16string_view, LCID> kNeutralDefaults[] = {
    {u"zh-Hant", 0x0C04}, {u"sr", 0x241A}, {u"bs", 0x141A}};

bool SameScript(const std::string& a, const std::string& b) {
  char scriptA[ULOC_SCRIPT_CAPACITY];
  char scriptB[ULOC_SCRIPT_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_getScript(a.c_str(), scriptA, sizeof scriptA, &status);
  uloc_getScript(b.c_str(), scriptB, sizeof scriptB, &status);
  return U_SUCCESS(status) && std::string_view(scriptA) == std::string_view(scriptB);
}

class LocaleTable {
 public:
  LocaleTable() {
    entries_.push_back({u"", "root", "root", kLocaleInvariant, true, true});
    const int32_t count = uloc_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
      const std::string id = uloc_getAvailable(i);
      if (id == "en_US_POSIX") continue;  // ICU's stand-in for the C locale
      entries_.push_back(MakeEntry(id));
    }
    for (const ExtraLocale& extra : kExtraLocales) {
      const std::string icuId = extra.icuId;
      const std::string dataId = Subtag(uloc_getBaseName, icuId);
      entries_.push_back({Ascii16(extra.windowsName), icuId, dataId, extra.lcid,
                          !HasRegion(dataId), false});
    }
    entries_.push_back({u"x-IV_mathan", "root", "root", 0x1007F, true, true});

    for (size_t i = 0; i < entries_.size(); ++i) {
      const LocaleEntry& e = entries_[i];
      byName_.emplace(LowerAscii(e.windowsName), i);
      byIcuId_.emplace(e.icuId, i);
      if (e.lcid != kLocaleCustomUnspecified) byLcid_.emplace(e.lcid, i);
    }
    // ICU-style spellings of overridden names ("zh-Hans-CN", "ha-NG") as aliases.
    for (const NameOverride& o : kNameOverrides) {
      std::u16string alias = Ascii16(o.icuId);
      for (char16_t& c : alias) {
        if (c == u'_') c = u'-';
      }
      const auto it = byIcuId_.find(o.icuId);
      if (it != byIcuId_.end()) byName_.emplace(LowerAscii(alias), it->second);
    }
  }

  std::vector<LocaleEntry> entries_;
  std::unordered_map<std::u16string, size_t> byName_;
  std::unordered_map<std::string, size_t> byIcuId_;
  std::unordered_map<LCID, size_t> byLcid_;

 private:
  static LocaleEntry MakeEntry(const std::string& id) {
    std::u16string name;
    for (const NameOverride& o : kNameOverrides) {
      if (id == o.icuId) name = Ascii16(o.windowsName);
    }
    if (name.empty()) {
      name = Ascii16(id);
      for (char16_t& c : name) {
        if (c == u'_') c = u'-';
      }
    }
    const bool neutral = !HasRegion(id);
    return {name, id, id, LcidOf(id, neutral), neutral, false};
  }

  // ICU answers a locale missing from its LCID table with the LCID of a relative
  // ("en_AS" gets en-US's, "hi_Latn" hi's); Windows gives such locales
  // LOCALE_CUSTOM_UNSPECIFIED. An LCID counts only when ICU maps it back to the
  // same locale (compared in maximized form: "zh_CN" is "zh_Hans_CN").
  static LCID LcidOf(const std::string& id, bool neutral) {
    for (const LcidOverride& o : kLcidOverrides) {
      if (id == o.icuId) return o.lcid;
    }
    const LCID lcid = uloc_getLCID(id.c_str());
    if (lcid == 0 || (!neutral && (lcid & 0xFC00) == 0)) return kLocaleCustomUnspecified;
    char back[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLocaleForLCID(lcid, back, sizeof back, &status);
    if (U_FAILURE(status)) return kLocaleCustomUnspecified;
    const std::string mine = Subtag(uloc_addLikelySubtags, id);
    const std::string theirs = Subtag(uloc_addLikelySubtags, back);
    return !mine.empty() && mine == theirs ? lcid : kLocaleCustomUnspecified;
  }
};

const LocaleTable& Table() {
  static const LocaleTable table;
  return table;
}

// Locale name from a POSIX locale setting such as "de_DE.UTF-8@euro" or "sr_RS@latin".
const LocaleEntry* FromPosixSetting(const char* value) {
  if (value == nullptr || *value == '\0') return nullptr;
  std::string setting = value;
  std::string modifier;
  if (const size_t at = setting.find('@'); at != std::string::npos) {
    modifier = setting.substr(at + 1);
    setting.resize(at);
  }
  if (const size_t dot = setting.find('.'); dot != std::string::npos) setting.resize(dot);
  if (setting.empty() || setting == "C" || setting == "POSIX") return nullptr;
  if (modifier == "latin" || modifier == "cyrillic") {
    const size_t underscore = setting.find('_');
    const std::string script = modifier == "latin" ? "_Latn" : "_Cyrl";
    setting.insert(underscore == std::string::npos ? setting.size() : underscore, script);
  }
  std::u16string name = Ascii16(setting);
  for (char16_t& c : name) {
    if (c == u'_') c = u'-';
  }
  const auto& byName = Table().byName_;
  const auto it = byName.find(LowerAscii(name));
  if (it == byName.end()) return nullptr;
  return &SpecificLocaleFor(Table().entries_[it->second]);
}

const LocaleEntry& EnUs() { return Table().entries_[Table().byLcid_.at(0x0409)]; }

}  // namespace

const LocaleEntry* FindLocaleByName(std::u16string_view windowsName) {
  const std::u16string key = LowerAscii(windowsName);
  if (key == u"!x-sys-default-locale") return &UserDefaultLocale();
  const auto& byName = Table().byName_;
  const auto it = byName.find(key);
  return it == byName.end() ? nullptr : &Table().entries_[it->second];
}

const LocaleEntry* FindLocaleByLcid(LCID lcid) {
  const auto& byLcid = Table().byLcid_;
  const auto it = byLcid.find(lcid);
  return it == byLcid.end() ? nullptr : &Table().entries_[it->second];
}

LCID ResolveDefaultLcid(LCID lcid) {
  switch (lcid) {
    case 0x0000:  // LOCALE_NEUTRAL
    case 0x0400:  // LOCALE_USER_DEFAULT
    case 0x0800:  // LOCALE_SYSTEM_DEFAULT
    case 0x0C00:  // LOCALE_CUSTOM_DEFAULT
    case 0x1400:  // LOCALE_CUSTOM_UI_DEFAULT
      return UserDefaultLocale().lcid;
    default:
      return lcid;
  }
}

const LocaleEntry& SpecificLocaleFor(const LocaleEntry& entry) {
  if (!entry.neutral || entry.invariant) return entry;
  const LocaleTable& table = Table();
  // Neutral locales whose Windows default is not the one ICU's likely subtags give:
  // Traditional Chinese stands for Hong Kong (as its legacy LCID 0x7C04 always has),
  // Serbian and Bosnian for their Latin forms.
  for (const auto& [neutral, specificLcid] : kNeutralDefaults) {
    if (entry.windowsName == neutral) {
      if (const LocaleEntry* specific = FindLocaleByLcid(specificLcid)) return *specific;
    }
  }
  const std::string maximized = Subtag(uloc_addLikelySubtags, entry.dataIcuId);
  // A neutral LCID stands for its default sublanguage (SUBLANG_DEFAULT, 1): 0x09 is
  // 0x0409, 0x01 is 0x0401; the specific locale must be written in the same script
  // (0x04, zh-Hans, is not 0x0404, zh-TW).
  if (entry.lcid < 0x400) {
    const LocaleEntry* specific = FindLocaleByLcid(0x400 | entry.lcid);
    if (specific != nullptr && SameScript(maximized, Subtag(uloc_addLikelySubtags, specific->dataIcuId))) {
      return *specific;
    }
  }
  if (maximized.empty()) return entry;
  for (const std::string& candidate : {maximized, Subtag(uloc_minimizeSubtags, maximized)}) {
    const auto it = table.byIcuId_.find(candidate);
    if (it != table.byIcuId_.end() && !table.entries_[it->second].neutral) {
      return table.entries_[it->second];
    }
  }
  // "sr_Latn" maximizes to "sr_Latn_RS", "zh_Hant" to "zh_Hant_TW": both listed above;
  // languages whose maximized id keeps a script ICU drops from the region id
  // ("az_Latn_AZ" is listed, "ha_Latn_NG" is "ha_NG") are tried without the script.
  char language[ULOC_LANG_CAPACITY];
  char region[ULOC_COUNTRY_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLanguage(maximized.c_str(), language, sizeof language, &status);
  uloc_getCountry(maximized.c_str(), region, sizeof region, &status);
  if (U_SUCCESS(status)) {
    const auto it = table.byIcuId_.find(std::string(language) + "_" + region);
    if (it != table.byIcuId_.end()) return table.entries_[it->second];
  }
  return entry;
}

const std::vector<LocaleEntry>& AllLocales() { return Table().entries_; }

std::string IcuLocaleIdFor(std::u16string_view windowsName, bool& known) {
  const LocaleEntry* entry = FindLocaleByName(windowsName);
  known = entry != nullptr;
  return entry ? entry->icuId : std::string();
}

std::u16string WindowsNameForIcuId(std::string_view icuId, bool& known) {
  const auto& byIcuId = Table().byIcuId_;
  auto it = byIcuId.find(std::string(icuId));
  if (it == byIcuId.end() && (icuId.empty() || icuId == "und")) it = byIcuId.find("root");
  known = it != byIcuId.end();
  return known ? Table().entries_[it->second].windowsName : std::u16string();
}

const LocaleEntry& UserDefaultLocale() {
  if (const auto name = CurrentTestingHooks().UserDefaultLocale()) {
    const auto& byName = Table().byName_;
    const auto it = byName.find(LowerAscii(*name));
    return it == byName.end() ? EnUs() : Table().entries_[it->second];
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const LocaleEntry* entry = FromPosixSetting(value);
    return entry ? *entry : EnUs();
  }
  return EnUs();
}

}  // namespace orbel::platform::portable
