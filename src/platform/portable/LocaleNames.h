// The portable backend's table of locales: Windows-style locale names, the ICU locale
// ids behind them and their locale identifiers (LCIDs).
//
// A Windows name is language[-Script][-REGION][-variant][_sort] ("en-US", "sr-Latn-RS",
// "de-DE_phoneb"); "" is the invariant locale. Names are matched ignoring ASCII case.
// The table holds every locale ICU has data for, plus the Windows-only sort variants
// and the few neutral names that Windows spells with a script ICU leaves out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace orbel::platform::portable {

inline constexpr LCID kLocaleInvariant = 0x007F;
inline constexpr LCID kLocaleCustomUnspecified = 0x1000;

struct LocaleEntry {
  std::u16string windowsName;  // canonical spelling, as LOCALE_SNAME gives it
  std::string icuId;           // ICU locale id, with @collation=... for sort variants
  std::string dataIcuId;       // ICU locale id of the locale data (no keywords)
  LCID lcid;                   // kLocaleCustomUnspecified when the locale has none
  bool neutral;                // no region: a language (and script) only
  bool invariant;              // the invariant locale (also its mathematical sort)
};

// The entry of a Windows locale name, ignoring ASCII case; nullptr when unknown.
// "!x-sys-default-locale" names the system default locale (the user default here).
const LocaleEntry* FindLocaleByName(std::u16string_view windowsName);

// The entry of an LCID (sort bits included); nullptr when no locale has it. The
// pseudo-LCIDs LOCALE_USER_DEFAULT (0x400), LOCALE_SYSTEM_DEFAULT (0x800) and
// LOCALE_NEUTRAL (0) are not resolved here; see ResolveDefaultLcid.
const LocaleEntry* FindLocaleByLcid(LCID lcid);

// Maps 0, 0x400 and 0x800 (and their custom forms 0xC00, 0x1400) to the user
// default LCID; other values unchanged.
LCID ResolveDefaultLcid(LCID lcid);

// The specific locale a neutral one stands for when neutral names are not allowed
// ("en" -> "en-US"); the entry itself when it is not neutral or has no such locale.
const LocaleEntry& SpecificLocaleFor(const LocaleEntry& entry);

// Every locale of the table, in a stable order (invariant first).
const std::vector<LocaleEntry>& AllLocales();

// ICU locale id for a Windows locale name: "en-US" -> "en_US", "" -> "root",
// "de-DE_phoneb" -> "de_DE@collation=phonebook". known is false (and the result
// empty) when the name is not a locale of the table.
std::string IcuLocaleIdFor(std::u16string_view windowsName, bool& known);

// Windows locale name for an ICU locale id ("zh_Hans_CN" -> "zh-CN", "root" -> "");
// known is false when no locale of the table has that id.
std::u16string WindowsNameForIcuId(std::string_view icuId, bool& known);

// The user's default locale: the testing override when one is set, otherwise the
// process environment (LC_ALL, LC_MESSAGES, LANG); "C", "POSIX", unset or unknown
// settings give en-US.
const LocaleEntry& UserDefaultLocale();

}  // namespace orbel::platform::portable
