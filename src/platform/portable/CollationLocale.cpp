// Locale lookup for the collation functions, with a one-entry cache per thread: code
// that compares or maps many strings passes the same locale name each time.
#include "platform/portable/CollationLocale.h"

#include <string>
#include <string_view>

namespace orbel::platform::portable {
namespace {

struct LastLookup {
  std::u16string name;
  const LocaleEntry* entry = nullptr;
};

thread_local LastLookup lastLookup;

bool EqualsZeroTerminated(const std::u16string& cached, LPCWSTR name) {
  size_t i = 0;
  for (; i < cached.size(); ++i) {
    if (name[i] != cached[i]) return false;
  }
  return name[i] == u'\0';
}

}  // namespace

const LocaleEntry* CollationLocaleByName(LPCWSTR localeName) {
  if (localeName == nullptr) return &UserDefaultLocale();
  LastLookup& last = lastLookup;
  if (last.entry != nullptr && EqualsZeroTerminated(last.name, localeName)) return last.entry;
  const std::u16string_view name(localeName);
  const LocaleEntry* entry = FindLocaleByName(name);
  // Names of the default locale ("!x-sys-default-locale") follow the user's settings
  // and are looked up each time.
  if (entry != nullptr && !name.starts_with(u'!')) {
    last.name.assign(name);
    last.entry = entry;
  }
  return entry;
}

const LocaleEntry* CollationLocaleByLcid(LCID locale) {
  return FindLocaleByLcid(ResolveDefaultLcid(locale));
}

bool HasTurkicCasing(const LocaleEntry& locale) {
  const std::string_view id = locale.dataIcuId;
  for (const std::string_view language : {"tr", "az"}) {
    if (id.starts_with(language) && (id.size() == language.size() || id[language.size()] == '_')) {
      return true;
    }
  }
  return false;
}

}  // namespace orbel::platform::portable
