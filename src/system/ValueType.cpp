/*
 * Gives a fixed set of value types one common way to be compared, hashed, turned into text and
 * boxed as objects. The rules hand each operation to the traits of the type, and types without an
 * order get an exception where an order is asked for. The box functions pick the type by overload
 * and wrap the value in a shared object.
 */
#include "orbel/system/ValueType.h"

#include "internals/traits/ValueTraits.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::detail {

template <class T>
bool ValueRules<T>::Equals(const T& a, const T& b) {
  return internals::traits::ValueTraits<T>::Equals(a, b);
}

template <class T>
int32_t ValueRules<T>::Compare(const T& a, const T& b) {
  // The branch is chosen at compile time, so an unordered type needs no Compare in its traits:
  // that call is never instantiated for it.
  if constexpr (internals::traits::ValueTraits<T>::kOrdered) {
    return internals::traits::ValueTraits<T>::Compare(a, b);
  } else {
    throw NotImplementedException();
  }
}

template <class T>
int32_t ValueRules<T>::Hash(const T& value) {
  return internals::traits::ValueTraits<T>::Hash(value);
}

template <class T>
String ValueRules<T>::Text(const T& value) {
  return internals::traits::ValueTraits<T>::Text(value);
}

// Reports a type without an order before there are two values to compare, with the same exception
// that Compare throws. For an ordered type the body is empty.
template <class T>
void ValueRules<T>::CheckOrdered() {
  if constexpr (!internals::traits::ValueTraits<T>::kOrdered) throw NotImplementedException();
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here. A further type that relies on these definitions needs its own line.
template struct ValueRules<int8_t>;
template struct ValueRules<uint8_t>;
template struct ValueRules<int16_t>;
template struct ValueRules<uint16_t>;
template struct ValueRules<int32_t>;
template struct ValueRules<uint32_t>;
template struct ValueRules<int64_t>;
template struct ValueRules<uint64_t>;
template struct ValueRules<float>;
template struct ValueRules<double>;
template struct ValueRules<bool>;
template struct ValueRules<char16_t>;
template struct ValueRules<String>;
template struct ValueRules<std::string>;

// T is deduced from the parameter type of the calling BoxOf overload, so an int8_t is boxed as
// ValueType<int8_t> and is not widened to int32_t.
template <class T>
Ref<Object> MakeBox(const T& value) {
  return std::make_shared<ValueType<T>>(value);
}
Ref<Object> BoxOf(int8_t value) { return MakeBox(value); }
Ref<Object> BoxOf(uint8_t value) { return MakeBox(value); }
Ref<Object> BoxOf(int16_t value) { return MakeBox(value); }
Ref<Object> BoxOf(uint16_t value) { return MakeBox(value); }
Ref<Object> BoxOf(int32_t value) { return MakeBox(value); }
Ref<Object> BoxOf(uint32_t value) { return MakeBox(value); }
Ref<Object> BoxOf(int64_t value) { return MakeBox(value); }
Ref<Object> BoxOf(uint64_t value) { return MakeBox(value); }
Ref<Object> BoxOf(float value) { return MakeBox(value); }
Ref<Object> BoxOf(double value) { return MakeBox(value); }
Ref<Object> BoxOf(const decimal& value) { return MakeBox(value); }
Ref<Object> BoxOf(bool value) { return MakeBox(value); }
Ref<Object> BoxOf(char16_t value) { return MakeBox(value); }
Ref<Object> BoxOf(const String& value) { return MakeBox(value); }
Ref<Object> BoxOf(const std::string& value) { return MakeBox(value); }

}  // namespace orbel::system::detail
