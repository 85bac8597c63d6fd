// The box rules of the date and time values, declared with their types through
// detail::OutOfLineValueRules.
#include "internals/traits/DateValueTraits.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::detail {

template <class T>
bool OutOfLineValueRules<T>::Equals(const T& a, const T& b) {
  return internals::traits::ValueTraits<T>::Equals(a, b);
}

template <class T>
int32_t OutOfLineValueRules<T>::Compare(const T& a, const T& b) {
  // The check comes first, so a type without an order throws NotImplementedException before its
  // traits are asked. The call below must still compile for such a type, because explicit
  // instantiation covers it too.
  CheckOrdered();
  return internals::traits::ValueTraits<T>::Compare(a, b);
}

template <class T>
int32_t OutOfLineValueRules<T>::Hash(const T& value) {
  return internals::traits::ValueTraits<T>::Hash(value);
}

template <class T>
String OutOfLineValueRules<T>::Text(const T& value) {
  return internals::traits::ValueTraits<T>::Text(value);
}

template <class T>
void OutOfLineValueRules<T>::CheckOrdered() {
  // For an ordered type the condition is false at compile time and the body is empty.
  if constexpr (!internals::traits::ValueTraits<T>::kOrdered) throw NotImplementedException();
}

// The member templates are defined here, so a further type needs its own instantiation line or its
// users fail to link.
template struct OutOfLineValueRules<TimeSpan>;
template struct OutOfLineValueRules<DateTime>;
template struct OutOfLineValueRules<TimeZoneInfo::TransitionTime>;
template struct OutOfLineValueRules<Nullable<TimeSpan>>;
template struct OutOfLineValueRules<Nullable<TimeZoneInfo::TransitionTime>>;

}  // namespace orbel::system::detail
