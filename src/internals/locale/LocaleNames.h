// Conversion between locale names ("en-US", "sr-Latn", "de-DE_phoneb") and locale
// identifiers (LCIDs), with three levels: the platform's own conversion (version 6.0
// and later), the down-level library Nlsdl.dll bound late on older systems, and,
// when both fail, the library's own converters below.
//
// The conversions never throw for names or LCIDs the platform does not know; they
// answer with no name or with 0.
#pragma once

#include <cstdint>

#include "orbel/system/String.h"

namespace orbel::internals::locale {

// The locale name of lcid: "" for LCID 0 (without asking the platform); the absent
// string when every level fails or yields the empty name (as LOCALE_INVARIANT does).
system::String LcidToName(uint32_t lcid);

// The LCID of name: 0x7F for the empty (or absent) name; 0 when every level fails.
uint32_t NameToLcid(const system::String& name);

// Composes the name of lcid from its ISO 639 and ISO 3166 codes, a script subtag,
// the "-valencia" variant and a sort suffix where the LCID has them, into buffer.
// Returns the count written with the terminator, or 0 with the thread's last error
// set: ERROR_INSUFFICIENT_BUFFER when the name does not fit (nothing is truncated),
// ERROR_INVALID_PARAMETER for a neutral LCID unless flags holds
// LOCALE_ALLOW_NEUTRAL_NAMES, or the platform's error of a failing ISO query.
// LOCALE_USER_DEFAULT and LOCALE_SYSTEM_DEFAULT stand for those locales.
int32_t BuildNameFromLcid(uint32_t lcid, char16_t* buffer, int32_t capacity, uint32_t flags);

// The LCID of name from the library's own knowledge: the user's default LCID for the
// absent name, the system's for "!x-sys-default-locale", 0x7F for "", then a table
// of neutral and script names, then the system's locales whose composed name (or
// whose neutral LCID's composed name) matches, ignoring letter case. 0 when nothing
// matches.
uint32_t FindLcidForName(const system::String& name);

// The LCID of the hexadecimal text ("00000409") that EnumSystemLocalesW passes its
// callback, upper- or lower-case digits alike.
uint32_t ParseHexLcid(const char16_t* text);

}  // namespace orbel::internals::locale
