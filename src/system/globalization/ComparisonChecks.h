// The argument checks of the comparison and search operations. The parameter names
// are plain literals, made into strings only when a check fails: the checks run on
// every comparison.
#pragma once

#include <cstdint>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CompareOptions.h"

namespace orbel::system::globalization {

// Throws ArgumentNullException(paramName) for an absent string.
inline void CheckPresent(const String& s, const char16_t* paramName) {
  if (s.IsNull()) [[unlikely]] detail::ThrowArgumentNull(paramName);
}

// Throws ArgumentOutOfRangeException(indexName) unless 0 <= index < s.Length(), then
// (countName) when count is negative or index + count passes the end.
inline void CheckSection(const String& s, int32_t index, int32_t count, const char16_t* indexName,
                         const char16_t* countName) {
  if (index < 0 || index >= s.Length()) [[unlikely]] detail::ThrowArgumentOutOfRange(indexName);
  if (count < 0 || count > s.Length() - index) [[unlikely]] {
    detail::ThrowArgumentOutOfRange(countName);
  }
}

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
