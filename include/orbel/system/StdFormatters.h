// std::format support for String, decimal and the numeric boxes, taking the
// library's own format strings after the colon:
//
//   std::format("{:N2}", orbel::system::decimal::Parse(u"1234.5"));  // "1,234.50"
//   std::format("[{}]", orbel::system::String(u"caf\u00E9"));         // "[café]" (UTF-8)
//
// Numbers are written under the current culture's settings. A malformed library
// format throws the library's FormatException from std::format. Compiles to nothing
// where the standard library has no <format>.
#pragma once

#include <version>

#if defined(__cpp_lib_format)
#include <algorithm>
#include <format>
#include <memory>

#include "orbel/system/detail/LibraryFormatSpec.h"

namespace orbel::system::detail {
template <class T>
struct StdLibraryFormatter {
  std::string_view format;
  constexpr auto parse(std::format_parse_context& context) {
    return ReadLibraryFormat(std::to_address(context.begin()), std::to_address(context.end()), format);
  }
  template <class Context>
  auto format(const T& value, Context& context) const {
    const std::string text = LibraryText(value, format);
    return std::copy(text.begin(), text.end(), context.out());
  }
};
}  // namespace orbel::system::detail

template <>
struct std::formatter<orbel::system::String, char>
    : orbel::system::detail::StdLibraryFormatter<orbel::system::String> {};
template <>
struct std::formatter<orbel::system::decimal, char>
    : orbel::system::detail::StdLibraryFormatter<orbel::system::decimal> {};
template <orbel::system::detail::LibraryNumber T>
struct std::formatter<orbel::system::ValueType<T>, char>
    : orbel::system::detail::StdLibraryFormatter<orbel::system::ValueType<T>> {};
#endif
