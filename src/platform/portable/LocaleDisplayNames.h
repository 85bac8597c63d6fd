// The names of a locale in the portable backend: its parent, its language and country
// names and display names in English, in its own language and in the UI language,
// and its three-letter ISO codes, in the forms Windows gives them.
//
// Windows writes a display name as the language followed by the script and the
// country in parentheses, separated by ", " ("Chinese (Simplified, China)",
// "Deutsch (Deutschland)"), whatever the language's own punctuation; a neutral
// locale's display name is its language name ("German", "Serbian (Latin)").
#pragma once

#include <string>

#include "platform/portable/LocaleNames.h"
#include "platform/portable/LocaleRecords.h"

namespace orbel::platform::portable {

// Adds the name values to the record of `entry`: LOCALE_SPARENT, LOCALE_INEUTRAL
// (1 for a neutral locale, 0 for a specific one and the invariant locale), the English and
// native display, language and country names, LOCALE_SISO639LANGNAME2 and
// LOCALE_SISO3166CTRYNAME2. The country names are those of the record's
// LOCALE_SISO3166CTRYNAME, which must be set already (a neutral locale has the
// country of the specific locale it stands for).
void AddNameValues(const LocaleEntry& entry, LocaleRecord& record);

// The same values for the invariant locale.
void AddInvariantNameValues(LocaleRecord& record);

// LOCALE_SLOCALIZEDDISPLAYNAME: the display name in the UI language, which is the
// language of the user's default locale (LC_ALL, LC_MESSAGES, LANG). Thread-safe.
std::u16string LocalizedDisplayName(const LocaleEntry& entry);

}  // namespace orbel::platform::portable
