// Box rules for value types declared outside ValueType.h (TimeSpan, DateTime, ...).
//
// ValueType<T> and Nullable<T> take T's equality, order, hash and text from
// detail::ValueRules<T>. A value type with a header of its own specialises it there,
// right after the type, as
//   template <> struct ValueRules<T> : OutOfLineValueRules<T> {};
// so that the specialisation is seen wherever T is complete; the library defines
// the members (src/system/DateValueRules.cpp) and instantiates them for each such T.
#pragma once

#include <cstdint>

#include "orbel/Export.h"

namespace orbel::system {
class String;
}

namespace orbel::system::detail {

// Defined in ValueType.h.
template <class T>
struct ValueRules;

template <class T>
struct ORBEL_API OutOfLineValueRules {
  static bool Equals(const T& a, const T& b);
  // -1, 0 or 1. Throws NotImplementedException for types without an order.
  static int32_t Compare(const T& a, const T& b);
  static int32_t Hash(const T& value);
  static String Text(const T& value);
  // Throws NotImplementedException for types without an order.
  static void CheckOrdered();
};

// Further interfaces that a box of T implements: none, unless the header of T
// specialises this (the DateTime and TimeSpan boxes are IFormattable). The deleted
// ToString lets ValueType name the ToString of every such base.
template <class T>
struct BoxInterfaces {
  struct None {};
  void ToString(None) const = delete;
};

}  // namespace orbel::system::detail
