// Word sort: hyphens and apostrophes.
//
// Under the default "word sort" of the national-language services, hyphens and
// apostrophes ("co-op", "can't") do not take part in the alphabetic comparison; they
// only decide between strings that are otherwise equal, after case: "coop" < "co-op",
// and a string whose first such character comes earlier is the greater one ("co-op" >
// "coo-p"). The collator is tailored to ignore these characters completely, and these
// functions supply the last, deciding level, in comparisons and in sort keys.
#pragma once

#include <string_view>

#include "platform/portable/CollationSparseLevel.h"

namespace orbel::platform::portable {

// ICU tailoring rules that make the special characters completely ignorable.
extern const std::u16string_view kSpecialWeightRules;

bool IsSpecialWeightChar(char16_t c);

// The special characters of s with their positions (units from the start) and
// weights, as a level that decides last. foldWidth gives the fullwidth and small
// forms the weights of their ordinary ones.
LevelEntries SpecialWeights(std::u16string_view s, bool foldWidth);

}  // namespace orbel::platform::portable
