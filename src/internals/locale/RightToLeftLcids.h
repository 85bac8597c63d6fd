// The LCIDs of the locales written right to left, for platforms below version 6.1,
// which cannot report a locale's reading layout.
#pragma once

#include <cstdint>

namespace orbel::internals::locale {

// True when lcid is in the table (binary search).
bool IsRightToLeftLcid(uint32_t lcid);

}  // namespace orbel::internals::locale
