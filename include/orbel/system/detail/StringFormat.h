// Definitions of String::Format (included at the end of String.h).
#pragma once

#include <array>
#include <tuple>
#include <memory>
#include <type_traits>

#include "orbel/system/String.h"
#include "orbel/system/detail/FormatArg.h"

namespace orbel::system {

namespace detail {

// Object arguments of any class arrive as Ref<Derived>; they are formatted as
// Ref<Object>, so the converted references must outlive the engine call.
template <class T>
struct FormatHold {
  const T& value;
  const T& get() const { return value; }
};
template <class T>
  requires std::is_convertible_v<T, Ref<Object>> && (!std::is_same_v<T, Ref<Object>>)
struct FormatHold<T> {
  Ref<Object> value;
  const Ref<Object>& get() const { return value; }
};
template <>
struct FormatHold<std::nullptr_t> {
  Ref<Object> value;
  const Ref<Object>& get() const { return value; }
};

template <class... Args>
String FormatWith(const Ref<IFormatProvider>& provider, const String& format,
                  const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatComposite(provider, format, {});
  } else {
    const std::tuple<FormatHold<Args>...> held{FormatHold<Args>{args}...};
    const std::array<FormatArg, sizeof...(Args)> erased = std::apply(
        [](const auto&... h) { return std::array<FormatArg, sizeof...(Args)>{MakeFormatArg(h.get())...}; },
        held);
    return FormatComposite(provider, format, erased);
  }
}

}  // namespace detail

template <class... Args>
String String::Format(const String& format, const Args&... args) {
  return detail::FormatWith(Ref<IFormatProvider>(), format, args...);
}

template <class... Args>
String String::Format(const Ref<IFormatProvider>& provider, const String& format,
                      const Args&... args) {
  return detail::FormatWith(provider, format, args...);
}

}  // namespace orbel::system
