// Membership tests for the library's enumerations.
#pragma once

#include <type_traits>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"

namespace orbel::internals::traits {

// Specialise for each enumeration that CheckEnum accepts:
//   ordinary enumerations:  static constexpr bool kFlags = false; kMin, kMax (underlying values)
//   flag enumerations:      static constexpr bool kFlags = true;  kMask (union of the members' bits)
template <class E>
struct EnumMembers;

template <class E>
constexpr bool IsEnumMember(E value) {
  using U = std::underlying_type_t<E>;
  const U v = static_cast<U>(value);
  if constexpr (EnumMembers<E>::kFlags) {
    return (v & ~static_cast<U>(EnumMembers<E>::kMask)) == 0;
  } else {
    return v >= static_cast<U>(EnumMembers<E>::kMin) && v <= static_cast<U>(EnumMembers<E>::kMax);
  }
}

// Throws ArgumentOutOfRangeException(paramName) when value is not a member of its
// enumeration (for flags: has a bit outside the members' bits). The parameter name
// is passed on unchanged.
template <class E>
void CheckEnum(E value, const system::String& paramName) {
  if (!IsEnumMember(value)) system::detail::ThrowArgumentOutOfRange(paramName);
}

}  // namespace orbel::internals::traits
