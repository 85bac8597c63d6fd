// ICU collators configured for a locale and a set of comparison flags.
//
// Opening and configuring a collator costs far more than a comparison, so each thread
// keeps the collators it has used, one per locale and effective flag set. A thread
// uses only its own collators, so no collator is shared between threads; the
// tailorings they are cloned from are built once per process.
#pragma once

#include <unicode/ucol.h>
#include <unicode/uset.h>

#include <cstddef>

#include "platform/Collation.h"
#include "platform/Locale.h"
#include "platform/Types.h"
#include "platform/portable/CollationText.h"
#include "platform/portable/LocaleNames.h"

namespace orbel::platform::portable {

// The comparison flags the collation functions accept.
inline constexpr DWORD kComparisonFlags =
    NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS | SORT_DIGITSASNUMBERS |
    LINGUISTIC_IGNORECASE | LINGUISTIC_IGNOREDIACRITIC | SORT_STRINGSORT | NORM_IGNOREKANATYPE |
    NORM_IGNOREWIDTH | NORM_LINGUISTIC_CASING;

// The comparison flags that select a collator: NORM_LINGUISTIC_CASING changes nothing.
inline constexpr DWORD kCollatorFlags = kComparisonFlags & ~NORM_LINGUISTIC_CASING;

// A collator of the calling thread's cache, valid until the thread ends, with the
// rules of the comparison that ICU does not apply itself.
struct Collator {
  UCollator* collator = nullptr;  // nullptr when ICU could not open one
  TextRules text;                 // symbols to drop, width and kana forms that count
  bool specialWeights = false;    // word sort: hyphens and apostrophes decide last
  bool foldWidth = false;         // NORM_IGNOREWIDTH, for the special weights
  bool byKeys = false;            // compare sort keys: ICU's numeric comparison does not
                                  // always order as its keys do
  const UCollator* tailoring = nullptr;  // the process's tailoring it is cloned from
};

// The collator for the locale under the comparison flags (bits outside
// kComparisonFlags are ignored).
//
// ICU gives the width and kana forms the weights of their ordinary forms
// (CollationText.h); the flags map onto its settings and onto the levels the backend
// adds:
// - NORM_IGNORECASE, LINGUISTIC_IGNORECASE: secondary strength.
// - NORM_IGNORENONSPACE, LINGUISTIC_IGNOREDIACRITIC: primary strength, with the case
//   level on unless case is ignored too.
// - NORM_IGNOREWIDTH, NORM_IGNOREKANATYPE: the forms level leaves out the width or
//   the kana type; without them it tells every form apart.
// - NORM_IGNORESYMBOLS: spaces, punctuation and symbols are dropped from the texts.
// - SORT_DIGITSASNUMBERS: numeric collation; comparisons then compare sort keys.
// - SORT_STRINGSORT: hyphens and apostrophes are punctuation that sorts before the
//   other symbols; without it (word sort) they take the special weights of
//   CollationSpecialWeights.h.
// - NORM_LINGUISTIC_CASING: no effect; ICU's comparisons follow the locale's rules.
// Every locale sorts lower case first, "\u00DF" as "ss", and (except Turkish and
// Azerbaijani) the dotless i as an i with a mark; every locale has the same script
// order, with the supplementary symbols after the letters (CollationRules.h).
Collator CollatorFor(const LocaleEntry& locale, DWORD flags);

// The characters of the collator's tailoring after which appended text may change
// their collation elements (ICU's unsafe set: those that begin or continue a
// contraction, or take part in canonical reordering, and the surrogates); nullptr
// when the collator has no tailoring of the backend's or ICU fails. Computed once per
// process and tailoring (some milliseconds), then shared; thread-safe.
const USet* UnsafeSetOf(const Collator& collator);

namespace detail {

// The last locale name and flags a thread asked a collator for, with that collator.
// Trivially destructible, so that reaching it costs no per-thread initialisation check.
// Names of LOCALE_NAME_MAX_LENGTH units or more are invalid and never remembered.
struct LastNamedCollator {
  char16_t name[LOCALE_NAME_MAX_LENGTH];  // zero-terminated
  DWORD flags;
  Collator collator;
};

extern thread_local constinit LastNamedCollator lastNamedCollator;

Collator LookUpCollatorForName(LPCWSTR localeName, DWORD flags);

}  // namespace detail

// The same for a Windows locale name (null: the user's default); no collator when the
// name is unknown. Most calls repeat the thread's last name and flags and skip the
// locale lookup.
inline Collator CollatorForName(LPCWSTR localeName, DWORD flags) {
  flags &= kCollatorFlags;
  const detail::LastNamedCollator& last = detail::lastNamedCollator;
  if (localeName != nullptr && last.collator.collator != nullptr && last.flags == flags) {
    // last.name is zero-terminated: the loop stops at the first difference or at the
    // end of both names.
    for (size_t i = 0; localeName[i] == last.name[i]; ++i) {
      if (localeName[i] == u'\0') return last.collator;
    }
  }
  return detail::LookUpCollatorForName(localeName, flags);
}

}  // namespace orbel::platform::portable
