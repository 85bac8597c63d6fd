// A value of T or nothing.
#pragma once

#include <cstdint>
#include <utility>

#include "orbel/Export.h"
#include "orbel/system/String.h"
#include "orbel/system/ValueType.h"

namespace orbel::system {

// Either holds a T or is empty. An empty Nullable keeps T's default value (see
// ValueType.h). The comparisons use T's rules: two empty ones are equal, an empty
// one is less than any present one, and an empty one hashes to 0.
// T must be one of the types that ValueType<T> supports; any other T fails to compile.
template <class T>
class ORBEL_TEMPLATE_API Nullable {
  static_assert(detail::kBoxable<T>, ORBEL_DETAIL_BOXABLE_TYPES);

 public:
  Nullable() = default;
  explicit Nullable(T value) : hasValue_(true), value_(std::move(value)) {}

  bool HasValue() const noexcept { return hasValue_; }
  // The stored value; T's default value when empty.
  const T& Value() const noexcept { return value_; }

  bool Equals(const Nullable& other) const {
    if (hasValue_ != other.hasValue_) return false;
    return !hasValue_ || detail::ValueRules<T>::Equals(value_, other.value_);
  }
  // -1, 0 or 1. Throws NotImplementedException when T has no order, whatever the values.
  int32_t CompareTo(const Nullable& other) const {
    detail::ValueRules<T>::CheckOrdered();
    if (hasValue_ && other.hasValue_) return detail::ValueRules<T>::Compare(value_, other.value_);
    return static_cast<int32_t>(hasValue_) - static_cast<int32_t>(other.hasValue_);
  }
  int32_t GetHashCode() const { return hasValue_ ? detail::ValueRules<T>::Hash(value_) : 0; }
  // The value's text (as its box gives it), or the empty string when empty.
  String ToString() const { return hasValue_ ? detail::ValueRules<T>::Text(value_) : String(u""); }

  friend bool operator==(const Nullable& a, const Nullable& b) { return a.Equals(b); }

 private:
  bool hasValue_ = false;
  T value_ = detail::DefaultValueOf<T>();
};

}  // namespace orbel::system
