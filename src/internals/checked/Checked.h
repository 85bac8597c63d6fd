// Overflow-checked arithmetic and argument guards.
//
// The arithmetic throws OverflowException instead of wrapping; the guards throw
// ArgumentNullException or ArgumentOutOfRangeException naming the parameter (the
// default name when the caller passes an empty one).
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"

namespace orbel::internals::checked {

using system::String;

// ----- Checked arithmetic -----

template <std::integral T>
T CheckedAdd(T a, T b) {
  constexpr T kMax = std::numeric_limits<T>::max();
  constexpr T kMin = std::numeric_limits<T>::min();
  if constexpr (std::is_signed_v<T>) {
    if ((b > 0 && a > 0 && kMax - b < a) || (b < 0 && a < 0 && kMin - b > a))
      system::detail::ThrowOverflow();
  } else {
    if (a != 0 && b != 0 && kMax - b < a) system::detail::ThrowOverflow();
  }
  return static_cast<T>(a + b);
}

template <std::integral T>
T CheckedMultiply(T a, T b) {
  if constexpr (sizeof(T) < sizeof(int32_t)) {
    // Narrow types: the product of the widened values is exact.
    const int64_t product = int64_t{a} * int64_t{b};
    if (product < std::numeric_limits<T>::min() || product > std::numeric_limits<T>::max())
      system::detail::ThrowOverflow();
    return static_cast<T>(product);
  } else {
    T product;
    if (__builtin_mul_overflow(a, b, &product)) system::detail::ThrowOverflow();
    return product;
  }
}

template <std::floating_point T>
T CheckedAdd(T a, T b) {
  const T sum = a + b;
  if (!std::isfinite(sum)) system::detail::ThrowOverflow();
  return sum;
}

template <std::floating_point T>
T CheckedMultiply(T a, T b) {
  const T product = a * b;
  if (!std::isfinite(product)) system::detail::ThrowOverflow();
  return product;
}

// a raised to the power b, computed in extended precision and then rounded to T.
template <std::floating_point T>
T CheckedPower(T a, T b) {
  const T power = static_cast<T>(std::pow(static_cast<long double>(a), static_cast<long double>(b)));
  if (!std::isfinite(power)) system::detail::ThrowOverflow();
  return power;
}

// ----- Argument guards -----

inline String NameOr(const String& name, const char16_t* fallback) {
  return name.empty() ? String(fallback) : name;
}

// Throws ArgumentNullException when the reference is null; strings and other
// values with IsNull() count as null only when absent (an empty one passes).
template <class T>
void CheckNotNull(const T& value, const String& paramName = String()) {
  bool isNull;
  if constexpr (requires { value.IsNull(); }) {
    isNull = value.IsNull();
  } else {
    isNull = value == nullptr;
  }
  if (isNull) system::detail::ThrowArgumentNull(NameOr(paramName, u"value"));
}

template <class Sized>
std::size_t LengthOf(const Sized& array) {
  return static_cast<std::size_t>(array.size());
}

// Throws ArgumentOutOfRangeException unless 0 <= index < length of the array.
template <class Sized, std::integral Index>
void CheckIndex(const Sized& array, Index index, const String& paramName = String()) {
  bool bad;
  if constexpr (std::is_signed_v<Index>) {
    bad = index < 0 || static_cast<std::make_unsigned_t<Index>>(index) >= LengthOf(array);
  } else {
    bad = index >= LengthOf(array);
  }
  if (bad) system::detail::ThrowArgumentOutOfRange(NameOr(paramName, u"index"));
}

// The CheckIndex test for indexName, then ArgumentOutOfRangeException for countName
// when count is negative or index + count passes the end.
template <class Sized, std::integral Index, std::integral Count>
void CheckIndexCount(const Sized& array, Index index, Count count,
                     const String& indexName = String(), const String& countName = String()) {
  CheckIndex(array, index, indexName);
  bool bad;
  if constexpr (std::is_signed_v<Count>) {
    bad = count < 0;
  } else {
    bad = false;
  }
  if (!bad) {
    const auto remaining = LengthOf(array) - static_cast<std::size_t>(index);
    bad = static_cast<uint64_t>(count) > remaining;
  }
  if (bad) system::detail::ThrowArgumentOutOfRange(NameOr(countName, u"count"));
}

// Throws ArgumentOutOfRangeException with "Valid values are between {min} and
// {max}, inclusive." when value < min or value > max (NaN passes). The bounds are
// formatted in their own types.
template <class V, class Min, class Max>
void CheckRange(V value, Min min, Max max, const String& paramName = String()) {
  using Wide = std::common_type_t<V, Min, Max>;
  if (static_cast<Wide>(value) < static_cast<Wide>(min) ||
      static_cast<Wide>(value) > static_cast<Wide>(max)) {
    system::detail::ThrowArgumentOutOfRange(
        NameOr(paramName, u"value"), resources::GetString(resources::kArgumentOutOfRange, min, max));
  }
}

}  // namespace orbel::internals::checked
