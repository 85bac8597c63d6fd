// {fmt} support for String, decimal and the numeric boxes, taking the library's own
// format strings after the colon:
//
//   fmt::format("{:N2}", orbel::system::decimal::Parse(u"1234.5"));  // "1,234.50"
//   fmt::format("{:X8}", orbel::system::ValueType<int32_t>(255));     // "000000FF"
//
// Numbers are written under the current culture's settings; strings as UTF-8. A
// malformed library format throws the library's FormatException. Compiles to nothing
// unless {fmt} is available.
#pragma once

#if __has_include(<fmt/format.h>)
#include <fmt/format.h>

#include <algorithm>

#include "orbel/system/detail/LibraryFormatSpec.h"

namespace orbel::system::detail {
template <class T>
struct FmtLibraryFormatter {
  std::string_view format_;
  constexpr auto parse(fmt::format_parse_context& context) {
    return ReadLibraryFormat(context.begin(), context.end(), format_);
  }
  template <class Context>
  auto format(const T& value, Context& context) const {
    const std::string text = LibraryText(value, format_);
    return std::copy(text.begin(), text.end(), context.out());
  }
};
}  // namespace orbel::system::detail

template <>
struct fmt::formatter<orbel::system::String, char>
    : orbel::system::detail::FmtLibraryFormatter<orbel::system::String> {};
template <>
struct fmt::formatter<orbel::system::decimal, char>
    : orbel::system::detail::FmtLibraryFormatter<orbel::system::decimal> {};
template <orbel::system::detail::LibraryNumber T>
struct fmt::formatter<orbel::system::ValueType<T>, char>
    : orbel::system::detail::FmtLibraryFormatter<orbel::system::ValueType<T>> {};
#endif
