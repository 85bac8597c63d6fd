// Boxes: primitive and date values wrapped as objects with value equality, order,
// hash and text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "orbel/system/IComparable.h"
#include "orbel/system/IEquatable.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/detail/OutOfLineValueRules.h"

namespace orbel::system {

namespace detail {

// The value a T has before anything is stored in it: zero, false, U+0000, the
// empty string, and NaN for the floating types.
template <class T>
T DefaultValueOf() {
  if constexpr (std::is_floating_point_v<T>) {
    return std::numeric_limits<T>::quiet_NaN();
  } else if constexpr (std::is_same_v<T, String>) {
    return String(u"");
  } else {
    return T{};
  }
}

// The per-type rules shared by ValueType<T> and Nullable<T>. Defined in the library
// for each T listed below.
template <class T>
struct ValueRules {
  static bool Equals(const T& a, const T& b);
  // -1, 0 or 1. Throws NotImplementedException for types without an order.
  static int32_t Compare(const T& a, const T& b);
  static int32_t Hash(const T& value);
  static String Text(const T& value);
  // Throws NotImplementedException for types without an order.
  static void CheckOrdered();
};

extern template struct ValueRules<int8_t>;
extern template struct ValueRules<uint8_t>;
extern template struct ValueRules<int16_t>;
extern template struct ValueRules<uint16_t>;
extern template struct ValueRules<int32_t>;
extern template struct ValueRules<uint32_t>;
extern template struct ValueRules<int64_t>;
extern template struct ValueRules<uint64_t>;
extern template struct ValueRules<float>;
extern template struct ValueRules<double>;
extern template struct ValueRules<bool>;
extern template struct ValueRules<char16_t>;
extern template struct ValueRules<String>;
extern template struct ValueRules<std::string>;

}  // namespace detail

// A box of one value of T, stored unchanged.
//
// Equality, order, hash and text follow T's rules: integers and characters by
// value (unsigned types in unsigned order), floating values numerically (NaN
// equals nothing and compares 0 with everything), false before true, strings unit
// by unit (byte by byte for UTF-8) with the shorter first. The text is the value's
// text for numbers, Booleans and characters, and the type's name for strings
// ("String", "string"). CompareTo always gives -1, 0 or 1; for a type whose values
// have no order it throws NotImplementedException. Nothing else throws.
template <class T>
class ValueType : public OrbelObject,
                  public IEquatable<T>,
                  public IComparable<T>,
                  public IEquatable<Ref<Object>>,
                  public IComparable<Ref<Object>>,
                  public detail::BoxInterfaces<T> {
  ORBEL_MEMBERWISE_CLONEABLE(ValueType)
  using Rules = detail::ValueRules<T>;

 public:
  explicit ValueType(T value) : value_(std::move(value)) {}

  const T& Value() const noexcept { return value_; }

  using OrbelObject::Equals;

  // T's equality and order, with this box's value on the left.
  bool Equals(const T& other) const override { return Rules::Equals(value_, other); }
  int32_t CompareTo(const T& other) const override { return Rules::Compare(value_, other); }

  // A box of exactly this T compares by value; anything else (another class,
  // null) is not equal, and is ordered as if it held T's default value.
  bool Equals(const Ref<Object>& other) const override {
    const auto* box = dynamic_cast<const ValueType*>(other.get());
    return box != nullptr && Equals(box->value_);
  }
  int32_t CompareTo(const Ref<Object>& other) const override {
    const auto* box = dynamic_cast<const ValueType*>(other.get());
    return box != nullptr ? CompareTo(box->value_) : CompareTo(detail::DefaultValueOf<T>());
  }

  // The 32-bit hash of the value, zero-extended.
  std::size_t toHash() const override { return static_cast<uint32_t>(Rules::Hash(value_)); }
  int32_t opCmp(const Ref<Object>& other) const override { return CompareTo(other); }
  bool opEquals(const Ref<Object>& other) const override { return Equals(other); }
  String ToString() const override { return Rules::Text(value_); }
  using detail::BoxInterfaces<T>::ToString;

 private:
  T value_;
};

}  // namespace orbel::system
