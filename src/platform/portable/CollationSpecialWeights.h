// Word sort: hyphens and apostrophes.
//
// Under the default "word sort" of the national-language services, hyphens and
// apostrophes ("co-op", "can't") do not take part in the alphabetic comparison; they
// only decide between strings that are otherwise equal, after case: "coop" < "co-op",
// and a string whose first such character comes earlier is the greater one ("co-op" >
// "coo-p"). The collator is tailored to ignore these characters completely, and the
// comparison adds their weights as the last, deciding level (CollationCompare.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace orbel::platform::portable {

// ICU tailoring rules that make the special characters completely ignorable.
extern const std::u16string_view kSpecialWeightRules;

bool IsSpecialWeightChar(char16_t c);

// The special character c's weight (foldWidth gives the fullwidth and small forms
// the weights of their ordinary ones); false when c is not one.
bool SpecialWeightOf(char16_t c, bool foldWidth, uint8_t& weight);

}  // namespace orbel::platform::portable
