// Comparison under a configured collator: ICU's levels over the prepared texts, then
// the width and kana level and the word-sort special weights.
#pragma once

#include <unicode/coll.h>
#include <unicode/ucol.h>

#include <cstdint>

#include "platform/portable/CollationCache.h"
#include "platform/portable/CollationFirstDifference.h"

namespace orbel::platform::portable {

namespace detail {

// The levels after ICU's, for texts ICU finds equal.
int CompareAfterIcu(const Collator& c, const char16_t* a, int lengthA, const char16_t* b,
                    int lengthB);

// The whole comparison, for texts whose symbols are dropped.
int ComparePrepared(const Collator& c, const char16_t* a, int lengthA, const char16_t* b,
                    int lengthB);

// The comparison of the two sort keys.
int CompareByKeys(const Collator& c, const char16_t* a, int lengthA, const char16_t* b,
                  int lengthB);

}  // namespace detail

namespace detail {

// ICU's comparison, then the levels after ICU's: CompareWith for a collator that
// compares neither by keys nor without symbols, short of the first-difference table.
inline int CompareThroughIcu(const Collator& c, const char16_t* a, int lengthA,
                             const char16_t* b, int lengthB) {
  // ucol_strcoll without its wrapper: the collator's own comparison.
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      icu::Collator::fromUCollator(c.collator)->compare(a, lengthA, b, lengthB, status);
  if (result != UCOL_EQUAL) return static_cast<int>(result);
  return CompareAfterIcu(c, a, lengthA, b, lengthB);
}

}  // namespace detail

// -1, 0 or 1. Texts whose first difference decides their order
// (CollationFirstDifference.h) are ordered without ICU.
inline int CompareWith(const Collator& c, const char16_t* a, int lengthA, const char16_t* b,
                       int lengthB) {
  if (c.byKeys) return detail::CompareByKeys(c, a, lengthA, b, lengthB);
  if (c.text.ignoreSymbols) return detail::ComparePrepared(c, a, lengthA, b, lengthB);
  if (const FirstDifferenceTable* table = FirstDifferenceTableFor(c)) {
    const int decided = table->Decide(a, lengthA, b, lengthB);
    if (decided != kUndecided) return decided;
  }
  return detail::CompareThroughIcu(c, a, lengthA, b, lengthB);
}

// The sort key of text: ICU's key of the prepared text, whose terminating zero byte
// gives way to the levels after ICU's, and a terminating zero byte. Byte order of two
// keys is the order of CompareWith. Writes the key to out when it fits in capacity
// bytes (capacity 0: out may be null); returns its size, 0 when ICU fails.
int MakeSortKey(const Collator& c, const char16_t* text, int length, uint8_t* out,
                int capacity);

}  // namespace orbel::platform::portable
