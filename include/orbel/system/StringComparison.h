// Which culture and which case rule a string comparison uses.
#pragma once

#include <cstdint>

namespace orbel::system {

// CurrentCulture and InvariantCulture compare linguistically under the calling
// thread's current culture or the invariant culture; Ordinal compares UTF-16 code
// units; the IgnoreCase forms ignore case (OrdinalIgnoreCase by simple upper-casing).
enum class StringComparison : int32_t {
  CurrentCulture = 0,
  CurrentCultureIgnoreCase = 1,
  InvariantCulture = 2,
  InvariantCultureIgnoreCase = 3,
  Ordinal = 4,
  OrdinalIgnoreCase = 5,
};

}  // namespace orbel::system
