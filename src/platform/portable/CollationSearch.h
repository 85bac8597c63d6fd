// Collation-aware search for FindNLSString* in the portable backend.
#pragma once

#include "platform/portable/CollationCache.h"

namespace orbel::platform::portable {

enum class FindMode { kFromStart, kFromEnd, kStartsWith, kEndsWith };

struct FindResult {
  int position = -1;  // -1: no match
  int length = 0;     // matched units of the source
  bool failed = false;
};

// Finds value in source as FindNLSString* does: a match is a section of source that
// compares equal to value (CompareWith), and ICU's string search proposes the
// candidates. Ignorable characters next to a candidate may join it: a match starts
// as early as it can ("x-abc" holds "abc" at 1, length 4, when symbols are ignored),
// and ends as early as it can. A wholly ignorable value matches nowhere.
FindResult FindWith(const Collator& collator, FindMode mode, const char16_t* source,
                    int sourceLength, const char16_t* value, int valueLength);

}  // namespace orbel::platform::portable
