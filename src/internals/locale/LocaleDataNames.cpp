// LocaleData: the names of a locale and whether it is neutral, with what older
// platforms, which lack some of these values, use instead.
#include <string_view>

#include "internals/locale/LocaleData.h"
#include "internals/locale/OsVersion.h"
#include "platform/Locale.h"

namespace orbel::internals::locale {
namespace {

using namespace platform;

constexpr uint32_t kPrimaryLanguageMask = 0x3FF;

// "language (country)", or the language alone for a neutral locale. A language name
// with its script in parentheses takes the country into them: "Chinese (Simplified,
// China)".
String Composed(const String& language, const String& country, bool neutral) {
  if (neutral) return language;
  const std::u16string_view text = language.View();
  if (!text.empty() && text.back() == u')') {
    return String::Concat({text.substr(0, text.size() - 1), u", ", country, u")"});
  }
  return String::Concat({text, u" (", country, u")"});
}

}  // namespace

String LocaleData::ParentName() const {
  if (IsOsAtLeast60()) return GetLocaleString(LOCALE_SPARENT, true);
  // The invariant LCID is a primary language of its own: its parent is itself.
  const bool language = (static_cast<uint32_t>(lcid_) & kPrimaryLanguageMask) ==
                        static_cast<uint32_t>(lcid_);
  return language ? String(u"") : LanguageName();
}

bool LocaleData::IsNeutral() const {
  if (IsOsAtLeast60()) return GetLocaleInt(LOCALE_INEUTRAL) != 0;
  const auto lcid = static_cast<uint32_t>(lcid_);
  return lcid != LOCALE_INVARIANT && (lcid & kPrimaryLanguageMask) == lcid;
}

String LocaleData::LocalizedDisplayName() const {
  return GetLocaleString(LOCALE_SLOCALIZEDDISPLAYNAME, true);
}

String LocaleData::EnglishDisplayName() const {
  if (IsOsAtLeast61()) return GetLocaleString(LOCALE_SENGLISHDISPLAYNAME, true);
  return Composed(EnglishLanguageName(), EnglishCountryName(), IsNeutral());
}

String LocaleData::NativeDisplayName() const {
  if (IsOsAtLeast61()) return GetLocaleString(LOCALE_SNATIVEDISPLAYNAME, true);
  return Composed(NativeLanguageName(), NativeCountryName(), IsNeutral());
}

String LocaleData::EnglishLanguageName() const {
  return GetLocaleString(LOCALE_SENGLISHLANGUAGENAME, true);
}
String LocaleData::NativeLanguageName() const {
  return GetLocaleString(LOCALE_SNATIVELANGUAGENAME, true);
}
String LocaleData::EnglishCountryName() const {
  return GetLocaleString(LOCALE_SENGLISHCOUNTRYNAME, true);
}
String LocaleData::NativeCountryName() const {
  return GetLocaleString(LOCALE_SNATIVECOUNTRYNAME, true);
}

String LocaleData::ThreeLetterLanguageName() const {
  return IsOsAtLeast60() ? GetLocaleString(LOCALE_SISO639LANGNAME2, true) : String();
}
String LocaleData::ThreeLetterCountryName() const {
  return IsOsAtLeast60() ? GetLocaleString(LOCALE_SISO3166CTRYNAME2, true) : String();
}

}  // namespace orbel::internals::locale
