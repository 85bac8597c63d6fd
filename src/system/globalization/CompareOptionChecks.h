// The checks of CompareOptions values shared by the comparison operations.
#pragma once

#include <cstdint>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CompareOptions.h"

namespace orbel::system::globalization {

// Throws ArgumentOutOfRangeException(paramName) for a bit outside the defined flags.
inline void CheckCompareOptions(CompareOptions options, const char16_t* paramName) {
  if ((static_cast<uint32_t>(options) & ~kValidCompareOptions) != 0) {
    detail::ThrowArgumentOutOfRange(paramName);
  }
}

// Whether options hold Ordinal or OrdinalIgnoreCase (alone or with other flags).
inline bool HasOrdinalFlag(CompareOptions options) {
  constexpr uint32_t kOrdinalFlags = static_cast<uint32_t>(CompareOptions::Ordinal) |
                                     static_cast<uint32_t>(CompareOptions::OrdinalIgnoreCase);
  return (static_cast<uint32_t>(options) & kOrdinalFlags) != 0;
}

}  // namespace orbel::system::globalization
