// Collation-aware search for FindNLSString* in the portable backend.
#pragma once

#include "platform/portable/CollationCache.h"

namespace orbel::platform::portable {

enum class FindMode { kFromStart, kFromEnd, kStartsWith, kEndsWith };

struct FindResult {
  int position = -1;  // -1: no match
  int length = 0;     // matched units of the source
};

// Finds value in source as FindNLSString* does: a match is a section of source that
// compares equal to value (CompareWith). Sections begin and end on code point
// boundaries, also inside a combining sequence ("e" occurs in "e\u0301"). From the
// start, the earliest match wins, taking in the ignorable code points in front of it
// ("x-abc" holds "abc" at 1, length 4, when symbols are ignored); from the end, the
// latest one, without them. Either way a match ends as early as it can. A wholly
// ignorable value matches nowhere. The work is bounded by the source length times the
// length of the value: every loop ends. In long searches, sections that cannot equal
// the value (by their first primary weight, or because they already compare greater)
// are ruled out without comparing them, which changes no answer.
FindResult FindWith(const Collator& collator, FindMode mode, const char16_t* source,
                    int sourceLength, const char16_t* value, int valueLength);

}  // namespace orbel::platform::portable
