// How a late-bound function takes its text.
#pragma once

#include <cstdint>

namespace orbel::system::runtime::interopservices {

enum class Charset : int32_t {
  None = 1,
  Ansi = 2,     // narrow text: entry points with the suffix "A"
  Unicode = 3,  // UTF-16 text: entry points with the suffix "W"
  Auto = 4,
};

}  // namespace orbel::system::runtime::interopservices
