// The platform version tests on which the globalization code branches: the name-based
// national-language functions arrived with version 6.0, neutral names, reading
// layout, percent data, title casing and short-time patterns with 6.1.
//
// Each test asks the platform on every call (nothing is cached), so that a version
// simulated by a test takes effect at once.
#pragma once

#include <cstdint>

namespace orbel::internals::locale {

// True when the running system's major version, minor version and service-pack major
// version are at least the given ones (VerifyVersionInfoW with greater-or-equal
// conditions on the three fields).
bool IsOsAtLeast(uint32_t major, uint32_t minor, uint16_t servicePackMajor);

inline bool IsOsAtLeast60() { return IsOsAtLeast(6, 0, 0); }
inline bool IsOsAtLeast61() { return IsOsAtLeast(6, 1, 0); }

}  // namespace orbel::internals::locale
