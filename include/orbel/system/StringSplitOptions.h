// Options of String::Split.
#pragma once

#include <cstdint>

namespace orbel::system {

// None keeps every piece, empty ones included; RemoveEmptyEntries drops empty pieces.
enum class StringSplitOptions : int32_t {
  None = 0,
  RemoveEmptyEntries = 1,
};

}  // namespace orbel::system
