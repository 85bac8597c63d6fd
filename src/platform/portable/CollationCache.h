// ICU collators configured for a locale and a set of comparison flags.
//
// Opening and configuring a collator costs far more than a comparison, so each thread
// keeps the collators it has used, one per locale and effective flag set. A thread
// uses only its own collators, so no collator is shared between threads; the word-sort
// tailorings they are cloned from are built once per process.
#pragma once

#include <unicode/ucol.h>

#include "platform/Types.h"
#include "platform/portable/LocaleNames.h"

namespace orbel::platform::portable {

// The comparison flags the collation functions accept.
extern const DWORD kComparisonFlags;

// A collator of the calling thread's cache, valid until the thread ends.
struct Collator {
  UCollator* collator = nullptr;  // nullptr when ICU could not open one
  bool specialWeights = false;    // word sort: hyphens and apostrophes decide last
  bool foldWidth = false;         // NORM_IGNOREWIDTH, for the special weights
};

// The collator for the locale under the comparison flags (bits outside
// kComparisonFlags are ignored).
//
// Flags map onto ICU settings as closely as ICU allows:
// - NORM_IGNORECASE, LINGUISTIC_IGNORECASE: secondary strength; ICU's tertiary level
//   also holds width and kana differences, so those are ignored as well.
// - NORM_IGNORENONSPACE, LINGUISTIC_IGNOREDIACRITIC: primary strength, with the case
//   level on unless case is ignored too.
// - NORM_IGNOREWIDTH, NORM_IGNOREKANATYPE: secondary strength with the case level on,
//   so case still counts while width and kana differences (and the other tertiary
//   differences) do not.
// - NORM_IGNORESYMBOLS: spaces, punctuation, symbols and currency signs are shifted to
//   the quaternary level, which the strengths used here never compare.
// - SORT_DIGITSASNUMBERS: numeric collation.
// - SORT_STRINGSORT: hyphens and apostrophes are ordinary punctuation; without it
//   (word sort) they take the special weights of CollationSpecialWeights.h.
// - NORM_LINGUISTIC_CASING: no effect; ICU's comparisons follow the locale's rules.
Collator CollatorFor(const LocaleEntry& locale, DWORD flags);

// The same for a Windows locale name (null: the user's default); no collator when the
// name is unknown. Remembers the last name and flags of the thread, which most calls
// repeat, so that they skip the locale lookup.
Collator CollatorForName(LPCWSTR localeName, DWORD flags);

}  // namespace orbel::platform::portable
