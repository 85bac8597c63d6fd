// Whether a DateTime is a local time, a UTC time or neither.
#pragma once

#include <cstdint>

namespace orbel::system {

// Kept in the two top bits of a DateTime. Constructors that take no kind store
// Unspecified.
enum class DateTimeKind : int32_t {
  Unspecified = 0,
  Utc = 1,
  Local = 2,
};

}  // namespace orbel::system
