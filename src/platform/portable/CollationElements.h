// What ICU's tailoring data says about single characters: their collation elements
// and their parts in contractions and prefix mappings.
#pragma once

#include <unicode/ucol.h>

#include <cstdint>
#include <vector>

namespace orbel::platform::portable {

// The parts a unit plays in the contractions and prefix mappings of a collator.
enum ContractionRole : uint8_t {
  kStartsContraction = 1,  // the first character of one (a prefix mapping counts as the
                           // prefix followed by the character)
  kContinuesContraction = 2,  // a later character of one
};

// The ContractionRole bits of every unit below limit; false when ICU fails.
bool ContractionRoles(const UCollator* collator, char16_t limit, std::vector<uint8_t>& roles);

// Whether c alone gives exactly one collation element, with a primary weight.
bool HasOnePrimaryElement(const UCollator* collator, char16_t c, UErrorCode& status);

}  // namespace orbel::platform::portable
