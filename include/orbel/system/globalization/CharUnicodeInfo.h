// Character classification and numeric values from the library's Unicode 7.0 table.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/UnicodeCategory.h"

namespace orbel::system::globalization {

// Static queries on the built-in Unicode 7.0 character data. They never consult the
// operating system and are safe to call from any thread.
class ORBEL_API CharUnicodeInfo {
 public:
  CharUnicodeInfo() = delete;

  // The general category of the UTF-16 code unit `ch` (a surrogate unit gives Surrogate).
  static UnicodeCategory GetUnicodeCategory(char16_t ch);
  // The general category of the code point that starts at s[index], a surrogate pair
  // counting as one supplementary code point. Throws ArgumentNullException ("s") for an
  // absent string, ArgumentOutOfRangeException ("index") unless 0 <= index < Length(),
  // and ArgumentOutOfRangeException ("s") at a surrogate that is not part of a pair.
  static UnicodeCategory GetUnicodeCategory(const String& s, int32_t index);

  // The numeric value of `ch` (8.0 for '8', 0.25 for U+00BC), or -1.0 when it has none.
  static double GetNumericValue(char16_t ch);
};

}  // namespace orbel::system::globalization
