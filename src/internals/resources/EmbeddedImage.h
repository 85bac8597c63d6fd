// The message table image built into the library. Its definition is generated at
// build time by tools/resgen/resgen.py from data/strings.txt.
#pragma once

#include <cstdint>
#include <span>

namespace orbel::internals::resources {

// The bytes of the embedded strings.resources image; constant for the process.
std::span<const std::uint8_t> EmbeddedStringsImage();

}  // namespace orbel::internals::resources
