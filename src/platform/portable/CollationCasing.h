// Case mapping of LCMapString* in the portable backend.
//
// Like the national-language services, every code point maps to one code point of the
// same UTF-16 length (ICU's simple case mappings), so the result has the length of
// the source: "straße" upper-cases to "STRAßE", and a final sigma stays U+03C3.
// Without linguistic casing only the mappings that round-trip apply: U+0130, U+0131,
// the titlecase digraphs such as U+01C5 and letters such as the Kelvin sign keep
// their case. Linguistic casing maps them, and adds the locale's own rules, which
// ICU's simple mappings do not hold: the dotted and dotless i of Turkish and
// Azerbaijani.
#pragma once

#include "platform/portable/LocaleNames.h"

namespace orbel::platform::portable {

enum class CaseMapping { kLower, kUpper, kTitle };

// Maps length units of source to destination (length units; the two may be the same
// buffer but must not overlap otherwise). Title case upper-cases (title-cases) the
// first cased letter of each word, found by ICU's word boundaries for the locale, and
// lower-cases the rest of the word. Returns false when ICU fails.
//
// Units outside the surrogates map through per-process tables of each unit's mapping,
// built block by block from the code-point mappings on first use; surrogates map one
// code point at a time.
bool MapCase(CaseMapping mapping, bool linguistic, const LocaleEntry& locale,
             const char16_t* source, int length, char16_t* destination);

namespace detail {

// The same mapping made one code point at a time, without the tables: what the tables
// are built from, so that tests can hold the two against each other.
bool MapCaseByCodePoint(CaseMapping mapping, bool linguistic, const LocaleEntry& locale,
                        const char16_t* source, int length, char16_t* destination);

}  // namespace detail

}  // namespace orbel::platform::portable
