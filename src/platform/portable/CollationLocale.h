// Which locale a collation or casing call of the portable backend addresses.
#pragma once

#include <string_view>

#include "platform/Types.h"
#include "platform/portable/LocaleNames.h"

namespace orbel::platform::portable {

// The locale of a Windows locale name: null is the user's default, "" the invariant
// locale. nullptr when the name is unknown.
const LocaleEntry* CollationLocaleByName(LPCWSTR localeName);

// The locale of an LCID; LOCALE_USER_DEFAULT and the other default LCIDs give the
// user's default. nullptr when no locale has the LCID.
const LocaleEntry* CollationLocaleByLcid(LCID locale);

// Whether the locale's data is of the language ("cs": cs-CZ, not csb).
bool IsOfLanguage(const LocaleEntry& locale, std::string_view language);

// Whether the locale's linguistic casing maps i to U+0130 and I to U+0131 (Turkish
// and Azerbaijani).
bool HasTurkicCasing(const LocaleEntry& locale);

}  // namespace orbel::platform::portable
