// CultureInfo: the culture's parent, names and kind, and the list of the system's
// cultures.
#include <memory>
#include <vector>

#include "internals/checked/Checked.h"
#include "internals/locale/LocaleData.h"
#include "internals/locale/SystemLocales.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/CultureNotFoundException.h"

namespace orbel::system::globalization {

using internals::locale::LocaleData;

// The chain of parents ends at the invariant culture: it stands in both for an empty parent name
// and for a parent that the system doesn't know. A parent that is found comes from the thread's
// by-name cache.
Ref<CultureInfo> CultureInfo::Parent() const {
  const String name = locale_->ParentName();
  if (name.empty()) return InvariantCulture();
  try {
    return GetCultureInfo(name);
  } catch (const CultureNotFoundException&) {
    return InvariantCulture();
  }
}

String CultureInfo::DisplayName() const { return locale_->LocalizedDisplayName(); }

String CultureInfo::EnglishName() const { return locale_->EnglishDisplayName(); }

String CultureInfo::NativeName() const { return locale_->NativeDisplayName(); }

String CultureInfo::TwoLetterISOLanguageName() const { return locale_->LanguageName(); }

String CultureInfo::ThreeLetterISOLanguageName() const {
  return locale_->ThreeLetterLanguageName();
}

bool CultureInfo::IsNeutralCulture() const { return locale_->IsNeutral(); }

std::vector<Ref<CultureInfo>> CultureInfo::GetCultures(CultureTypes types) {
  // Compares the numeric value with the lowest and highest accepted values, so a combination of
  // flags between them passes.
  internals::checked::CheckRange(static_cast<int32_t>(types),
                                 static_cast<int32_t>(CultureTypes::NeutralCultures),
                                 static_cast<int32_t>(CultureTypes::AllCultures), u"types");
  // InstalledWin32Cultures asks for both kinds at once. With that flag alone, both arguments below
  // are true; with NeutralCultures alone, only the first is.
  const bool all = HasFlag(types, CultureTypes::InstalledWin32Cultures);
  const internals::locale::SystemLocaleList locales = internals::locale::EnumerateSystemLocales(
      all || HasFlag(types, CultureTypes::NeutralCultures),
      all || HasFlag(types, CultureTypes::SpecificCultures));
  std::vector<Ref<CultureInfo>> cultures;
  // Room for both lists, as each name and each LCID adds one culture.
  cultures.reserve(locales.names.size() + locales.lcids.size());
  for (const String& name : locales.names) cultures.push_back(std::make_shared<CultureInfo>(name));
  // Older systems name their locales by LCID alone.
  for (const uint32_t lcid : locales.lcids) {
    Ref<CultureInfo> culture(
        new CultureInfo(std::make_shared<LocaleData>(static_cast<int32_t>(lcid), true)));
    // The constructor from locale data marks its culture read-only; clearing the flag makes these
    // entries writable like those made by name above.
    culture->isReadOnly_ = false;
    cultures.push_back(std::move(culture));
  }
  return cultures;
}

}  // namespace orbel::system::globalization
