// Locale lookup for the collation functions, with a one-entry cache per thread: code
// that compares or maps many strings passes the same locale name each time.
#include "platform/portable/CollationLocale.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/Locale.h"

namespace orbel::platform::portable {
namespace {

// Trivially destructible, so that reaching it costs no per-thread initialisation
// check. Names of LOCALE_NAME_MAX_LENGTH units or more are not valid anyway.
struct LastLookup {
  char16_t name[LOCALE_NAME_MAX_LENGTH];
  size_t length;
  const LocaleEntry* entry;
};

thread_local LastLookup lastLookup{};

bool IsLastName(const LastLookup& last, LPCWSTR name) {
  for (size_t i = 0; i < last.length; ++i) {
    if (name[i] != last.name[i]) return false;
  }
  return name[last.length] == u'\0';
}

}  // namespace

const LocaleEntry* CollationLocaleByName(LPCWSTR localeName) {
  if (localeName == nullptr) return &UserDefaultLocale();
  LastLookup& last = lastLookup;
  if (last.entry != nullptr && IsLastName(last, localeName)) return last.entry;
  const std::u16string_view name(localeName);
  const LocaleEntry* entry = FindLocaleByName(name);
  // Names of the default locale ("!x-sys-default-locale") follow the user's settings
  // and are looked up each time.
  if (entry != nullptr && !name.starts_with(u'!') && name.size() < std::size(last.name)) {
    std::copy(name.begin(), name.end(), last.name);
    last.length = name.size();
    last.entry = entry;
  }
  return entry;
}

const LocaleEntry* CollationLocaleByLcid(LCID locale) {
  return FindLocaleByLcid(ResolveDefaultLcid(locale));
}

bool IsOfLanguage(const LocaleEntry& locale, std::string_view language) {
  const std::string_view id = locale.dataIcuId;
  return id.starts_with(language) && (id.size() == language.size() || id[language.size()] == '_');
}

bool HasTurkicCasing(const LocaleEntry& locale) {
  return IsOfLanguage(locale, "tr") || IsOfLanguage(locale, "az");
}

}  // namespace orbel::platform::portable
