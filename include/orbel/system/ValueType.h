// Boxes: primitive and date values wrapped as objects with value equality, order,
// hash and text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "orbel/Export.h"
#include "orbel/system/IComparable.h"
#include "orbel/system/IEquatable.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/detail/OutOfLineValueRules.h"

namespace orbel::system {

template <class T>
class Nullable;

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
struct ORBEL_API ValueRules {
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

// True for the types that ValueType<T> and Nullable<T> support: those listed above, and
// the value types whose own headers give them rules (see OutOfLineValueRules.h).
template <class T>
inline constexpr bool kBoxable =
    std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
    std::is_same_v<T, uint16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
    std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, String> || std::is_same_v<T, std::string> ||
    std::is_base_of_v<OutOfLineValueRules<T>, ValueRules<T>>;

#define ORBEL_DETAIL_BOXABLE_TYPES                                                             \
  "ValueType<T> and Nullable<T> support int8_t, uint8_t, int16_t, uint16_t, int32_t, "         \
  "uint32_t, int64_t, uint64_t, float, double, bool, char16_t, String, std::string, TimeSpan, " \
  "DateTime, TimeZoneInfo::TransitionTime, Nullable<TimeSpan> and "                            \
  "Nullable<TimeZoneInfo::TransitionTime>"

template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<Nullable<T>> : std::true_type {
  using ValueType = T;
};

// The library's own name of a supported type, the same on every platform
// ("system.Int32", "system.Nullable<system.TimeSpan>"; "string" for UTF-8 text).
template <class T>
std::string BoxedTypeName() {
  if constexpr (std::is_same_v<T, int8_t>) return "system.SByte";
  else if constexpr (std::is_same_v<T, uint8_t>) return "system.Byte";
  else if constexpr (std::is_same_v<T, int16_t>) return "system.Int16";
  else if constexpr (std::is_same_v<T, uint16_t>) return "system.UInt16";
  else if constexpr (std::is_same_v<T, int32_t>) return "system.Int32";
  else if constexpr (std::is_same_v<T, uint32_t>) return "system.UInt32";
  else if constexpr (std::is_same_v<T, int64_t>) return "system.Int64";
  else if constexpr (std::is_same_v<T, uint64_t>) return "system.UInt64";
  else if constexpr (std::is_same_v<T, float>) return "system.Single";
  else if constexpr (std::is_same_v<T, double>) return "system.Double";
  else if constexpr (std::is_same_v<T, bool>) return "system.Boolean";
  else if constexpr (std::is_same_v<T, char16_t>) return "system.Char";
  else if constexpr (std::is_same_v<T, String>) return "system.String";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else if constexpr (IsNullable<T>::value)
    return "system.Nullable<" + BoxedTypeName<typename IsNullable<T>::ValueType>() + ">";
  else return QualifiedNameOf(typeid(T));  // a library class: "system.DateTime"
}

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
//
// Its class name is built from the library's names of T, the same on every platform:
// "system.ValueType<system.Int32>", "system.ValueType<system.String>".
// T must be one of the supported types; any other T fails to compile.
template <class T>
class ValueType : public OrbelObject,
                  public IEquatable<T>,
                  public IComparable<T>,
                  public IEquatable<Ref<Object>>,
                  public IComparable<Ref<Object>>,
                  public detail::BoxInterfaces<T> {
  static_assert(detail::kBoxable<T>, ORBEL_DETAIL_BOXABLE_TYPES);
  ORBEL_MEMBERWISE_CLONEABLE(ValueType)
  using Rules = detail::ValueRules<T>;

 public:
  explicit ValueType(T value) : value_(std::move(value)) {}

  // "system.ValueType<" + the library's name of T + ">".
  std::string QualifiedClassName() const override {
    return "system.ValueType<" + detail::BoxedTypeName<T>() + ">";
  }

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
