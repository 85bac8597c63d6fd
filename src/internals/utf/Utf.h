// The library's own UTF-8 <-> UTF-16 converters.
//
// They never fail: every unit or byte that cannot be converted becomes one '?'.
// Empty input gives an empty result (the String overloads give an absent string,
// so absent and empty are not told apart after a round trip).
#pragma once

#include <string>
#include <string_view>

#include "orbel/system/String.h"

namespace orbel::internals::utf {

// UTF-16 -> UTF-8. A high surrogate without its low surrogate becomes '?'; a lone
// low surrogate is encoded as the three-byte form of its unit.
std::string ToUtf8(std::u16string_view s);

// UTF-8 -> UTF-16. Each byte that starts no valid sequence costs one '?', and
// decoding resumes at the byte after it. Encoded surrogates (ED A0 80) are accepted.
std::u16string ToUtf16(std::string_view s);

// UTF-8 -> UTF-16 as a String: absent for empty input.
system::String ToUtf16String(std::string_view s);

// ToUtf16 followed by one U+0000, for system calls that take zero-terminated text.
std::u16string ToUtf16z(std::string_view s);

}  // namespace orbel::internals::utf
