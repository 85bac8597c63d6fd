// Word sort: hyphens and apostrophes.
//
// Under the default "word sort" of the national-language services, hyphens and
// apostrophes ("co-op", "can't") do not take part in the alphabetic comparison; they
// only decide between strings that are otherwise equal, after case: "coop" < "co-op",
// and a string whose first such character comes earlier is the greater one ("co-op" >
// "coo-p"). The collator is tailored to ignore these characters completely, and these
// functions supply the last, deciding level, in comparisons and in sort keys.
#pragma once

#include <cstdint>
#include <string_view>

namespace orbel::platform::portable {

// ICU tailoring rules that make the special characters completely ignorable.
extern const std::u16string_view kSpecialWeightRules;

bool IsSpecialWeightChar(char16_t c);

// Orders a and b by their special characters alone: -1, 0 or 1. foldWidth treats the
// fullwidth and small forms as their ordinary ones.
int CompareSpecialWeights(std::u16string_view a, std::u16string_view b, bool foldWidth);

// Number of bytes the special characters of s add to a sort key: 0 when s has none.
int SpecialWeightsKeyLength(std::u16string_view s);

// Writes the SpecialWeightsKeyLength(s) bytes of the special level (a level separator
// and the weights) to out. Appended to an ICU sort key in place of its terminating
// zero byte, and followed by a new one, they keep byte order equal to
// CompareSpecialWeights as the last level.
void WriteSpecialWeights(std::u16string_view s, bool foldWidth, uint8_t* out);

}  // namespace orbel::platform::portable
