// The system's locales as the platform enumerates them, for the list of cultures.
#pragma once

#include <cstdint>
#include <vector>

#include "orbel/system/String.h"

namespace orbel::internals::locale {

// The locales of one enumeration: by name from version 6.0 on, by LCID below.
struct SystemLocaleList {
  std::vector<system::String> names;
  std::vector<uint32_t> lcids;
};

// The system's neutral locales (languages, with their script where they have
// several), its specific ones (with a country; the invariant locale is among them as
// the platform lists it), or both, in the platform's order; alternative sorts are
// left out. Below version 6.0 the platform lists specific locales only, by LCID.
// Throws the platform's error when the enumeration fails.
SystemLocaleList EnumerateSystemLocales(bool neutral, bool specific);

}  // namespace orbel::internals::locale
