// How collections compare their elements: references through the library-wide
// Equals, values with ==.
#pragma once

#include <type_traits>

#include "orbel/system/Object.h"

namespace orbel::system::collections::generic {

template <class T>
bool ElementEquals(const T& a, const T& b) {
  if constexpr (std::is_convertible_v<T, Ref<Object>>) {
    return system::Equals(a, b);
  } else {
    return a == b;
  }
}

}  // namespace orbel::system::collections::generic
