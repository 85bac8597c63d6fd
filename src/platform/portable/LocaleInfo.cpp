// Locale values, names and identifiers of the portable backend.

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/portable/LocaleDisplayNames.h"
#include "platform/portable/LocaleNames.h"
#include "platform/portable/LocaleRecords.h"
#include "platform/portable/LocaleResults.h"

namespace orbel::platform {
namespace {

using portable::Fail;
using portable::LocaleEntry;
using portable::ReturnText;

// Answers the Windows locale functions from the portable locale table and the values recorded for
// each entry. The exported functions turn a name or an LCID into a table entry, and both value
// queries then share one lookup that reads the text or the number stored for the requested type.
// Conversions between names and LCIDs share a helper that decides whether a neutral locale may be
// returned. Failures go through Fail with an error code, while the two validity checks just return
// false.
constexpr DWORD kValueFlags = LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | LOCALE_RETURN_NUMBER;

int LocaleInfo(const LocaleEntry* locale, LCTYPE type, LPWSTR data, int capacity) {
  if (locale == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  if (capacity < 0 || (capacity > 0 && data == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
  // The record's keys carry no flag bits, so these are cleared before the lookups;
  // LOCALE_RETURN_NUMBER is still read from type itself.
  const LCTYPE value = type & ~kValueFlags;
  const portable::LocaleRecord& record = portable::RecordOf(*locale);
  if ((type & LOCALE_RETURN_NUMBER) != 0) {
    const auto number = record.numbers.find(value);
    // A value recorded only as text, such as LOCALE_SDECIMAL, has no number form and ends here.
    if (number == record.numbers.end()) return Fail(ERROR_INVALID_FLAGS);
    return portable::ReturnNumber(number->second, data, capacity);
  }
  // Unlike the record's values, it depends on the UI language.
  if (value == LOCALE_SLOCALIZEDDISPLAYNAME) {
    return ReturnText(portable::LocalizedDisplayName(*locale), data, capacity);
  }
  const auto text = record.text.find(value);
  if (text == record.text.end()) return Fail(ERROR_INVALID_FLAGS);
  return ReturnText(text->second, data, capacity);
}

// A neutral locale stands for its default specific locale unless neutral names are
// allowed.
const LocaleEntry& Specific(const LocaleEntry& locale, DWORD flags) {
  return (flags & LOCALE_ALLOW_NEUTRAL_NAMES) != 0 ? locale : portable::SpecificLocaleFor(locale);
}

}  // namespace

int GetLocaleInfoEx(LPCWSTR localeName, LCTYPE type, LPWSTR data, int capacity) {
  return LocaleInfo(portable::LocaleByName(localeName), type, data, capacity);
}

int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int capacity) {
  return LocaleInfo(portable::LocaleByLcid(locale), type, data, capacity);
}

BOOL IsValidLocaleName(LPCWSTR localeName) {
  if (localeName == nullptr) return portable::kFalse;
  const std::u16string_view name(localeName);
  // FindLocaleByName would resolve this name to the user default and so report it as valid. The
  // empty name does pass, as the invariant locale.
  if (name == LOCALE_NAME_SYSTEM_DEFAULT) return portable::kFalse;
  return portable::FindLocaleByName(name) != nullptr ? portable::kTrue : portable::kFalse;
}

BOOL IsValidLocale(LCID locale, DWORD flags) {
  if (flags != LCID_INSTALLED && flags != LCID_SUPPORTED) return portable::kFalse;
  return portable::FindLocaleByLcid(locale) != nullptr ? portable::kTrue : portable::kFalse;
}

LCID LocaleNameToLCID(LPCWSTR name, DWORD flags) {
  if ((flags & ~LOCALE_ALLOW_NEUTRAL_NAMES) != 0) return Fail(ERROR_INVALID_FLAGS);
  const LocaleEntry* locale = portable::LocaleByName(name);
  if (locale == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // Without LOCALE_ALLOW_NEUTRAL_NAMES "en" gives 0x0409, with it 0x0009. A locale that has no
  // LCID of its own gives 0x1000.
  return Specific(*locale, flags).lcid;
}

int LCIDToLocaleName(LCID locale, LPWSTR name, int capacity, DWORD flags) {
  if ((flags & ~LOCALE_ALLOW_NEUTRAL_NAMES) != 0) return Fail(ERROR_INVALID_FLAGS);
  // FindLocaleByLcid does not know pseudo-LCIDs such as 0x0400, so they are mapped to the user
  // default's LCID first.
  const LocaleEntry* entry = portable::FindLocaleByLcid(portable::ResolveDefaultLcid(locale));
  if (entry == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  if (capacity < 0 || (capacity > 0 && name == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
  return ReturnText(Specific(*entry, flags).windowsName, name, capacity);
}

int GetUserDefaultLocaleName(LPWSTR name, int capacity) {
  if (capacity < 0 || (capacity > 0 && name == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
  return ReturnText(portable::UserDefaultLocale().windowsName, name, capacity);
}

LCID GetUserDefaultLCID() { return portable::UserDefaultLocale().lcid; }

LCID GetSystemDefaultLCID() { return portable::UserDefaultLocale().lcid; }

}  // namespace orbel::platform
