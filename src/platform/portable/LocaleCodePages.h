// The legacy code pages of a locale (ANSI, OEM, Mac, EBCDIC), by language and script.
#pragma once

#include <string_view>

namespace orbel::platform::portable {

struct CodePages {
  int ansi;
  int oem;
  int mac;
  int ebcdic;
};

// The code pages of a locale given by its ICU language, script and region codes
// ("sr", "Latn", "RS"). Languages written only in Unicode get ANSI 0, OEM 1 and
// Mac 2 (CP_ACP, CP_OEMCP, CP_MACCP) with EBCDIC 500.
CodePages CodePagesFor(std::string_view language, std::string_view script, std::string_view region);

// The invariant locale's code pages.
inline constexpr CodePages kInvariantCodePages = {1252, 437, 10000, 37};

}  // namespace orbel::platform::portable
