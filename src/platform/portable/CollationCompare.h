// Comparison under a configured collator, with the word-sort special weights.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/portable/CollationCache.h"
#include "platform/portable/CollationSpecialWeights.h"

namespace orbel::platform::portable {

namespace detail {

// The last level of word sort, for strings ICU finds equal.
[[gnu::noinline]] inline int CompareEqualStrings(const Collator& c, const char16_t* a,
                                                 int lengthA, const char16_t* b, int lengthB) {
  if (lengthA == lengthB && std::equal(a, a + lengthA, b)) return 0;
  return CompareSpecialWeights(std::u16string_view(a, static_cast<size_t>(lengthA)),
                               std::u16string_view(b, static_cast<size_t>(lengthB)),
                               c.foldWidth);
}

}  // namespace detail

// -1, 0 or 1: ICU's order, and for strings ICU finds equal under word sort the order
// of their hyphens and apostrophes.
inline int CompareWith(const Collator& c, const char16_t* a, int lengthA, const char16_t* b,
                       int lengthB) {
  const UCollationResult result = ucol_strcoll(c.collator, a, lengthA, b, lengthB);
  if (result != UCOL_EQUAL || !c.specialWeights) return static_cast<int>(result);
  return detail::CompareEqualStrings(c, a, lengthA, b, lengthB);
}

}  // namespace orbel::platform::portable
