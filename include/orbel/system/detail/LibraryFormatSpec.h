// What the std::format and {fmt} adapters share: the library's own format string
// after the colon ("{:N2}", "{:#,##0.00;(#,##0.00)}"), and the UTF-8 text of a value
// in it.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "orbel/system/Decimal.h"
#include "orbel/system/String.h"
#include "orbel/system/ValueType.h"
#include "orbel/system/detail/NumberEntryPoints.h"

namespace orbel::system::detail {

// The text up to the closing "}" (not consumed), as UTF-8. The view points into the
// format string, which outlives the formatting. Usable in constant evaluation, where
// the format strings are checked.
constexpr const char* ReadLibraryFormat(const char* begin, const char* end, std::string_view& format) {
  const char* it = begin;
  while (it != end && *it != '}') ++it;
  format = std::string_view(begin, static_cast<std::size_t>(it - begin));
  return it;
}

template <class T>
concept LibraryNumber = std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t> ||
                        std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                        std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
                        std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> ||
                        std::is_same_v<T, float> || std::is_same_v<T, double> ||
                        std::is_same_v<T, decimal>;

// The value's text in `format` under the current culture's settings, as UTF-8:
// numbers through their ToString, strings as they are (the format is ignored).
inline std::string LibraryText(const String& value, std::string_view) { return value.ToUtf8(); }
template <LibraryNumber T>
std::string LibraryText(const T& value, std::string_view format) {
  return FormatNumber(value, String::FromUtf8(format).View(), nullptr).ToUtf8();
}
template <LibraryNumber T>
std::string LibraryText(const ValueType<T>& box, std::string_view format) {
  return LibraryText(box.Value(), format);
}

}  // namespace orbel::system::detail
