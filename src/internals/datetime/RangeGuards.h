// Range and enumeration guards for the hot paths of the date arithmetic: they build
// the parameter name (a String) only when the check fails, then throw exactly what
// the guards of internals/checked throw.
#pragma once

#include <cstdint>

#include "internals/checked/Checked.h"
#include "internals/traits/EnumTraits.h"
#include "orbel/system/String.h"

namespace orbel::internals::datetime {

// ArgumentOutOfRangeException(paramName) with "Valid values are between {min} and
// {max}, inclusive."; for values that CheckRange cannot be handed (NaN, values
// beyond 64 bits).
[[noreturn]] void ThrowOutOfRange(const char16_t* paramName, int64_t min, int64_t max);

// checked::CheckRange for integers of one signedness.
template <class V, class B>
inline void CheckInRange(V value, B min, B max, const char16_t* paramName) {
  if (value < min || value > max) [[unlikely]] {
    checked::CheckRange(value, min, max, system::String(paramName));
  }
}

// traits::CheckEnum.
template <class E>
inline void CheckEnumMember(E value, const char16_t* paramName) {
  if (!traits::IsEnumMember(value)) [[unlikely]] {
    traits::CheckEnum(value, system::String(paramName));
  }
}

}  // namespace orbel::internals::datetime
