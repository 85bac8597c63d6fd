#include "internals/number/FormatSpecifier.h"

#include "internals/format/CharClasses.h"

namespace orbel::internals::number {

FormatSpecifier ParseFormatSpecifier(std::u16string_view format) {
  if (format.empty()) return {u'G', -1};
  if (format.size() == 1) return {format[0], -1};
  if (!format::IsCasedLetter(format[0])) return {0, -1};
  // Accumulated with 32-bit wrap-around: a precision that turns negative at any
  // step makes the format custom.
  uint32_t precision = 0;
  for (std::size_t i = 1; i < format.size(); ++i) {
    const char16_t c = format[i];
    if (!format::IsDecimalDigit(c)) return {0, -1};
    precision = precision * 10u + static_cast<uint32_t>(c - u'0');
    if (static_cast<int32_t>(precision) < 0) return {0, -1};
  }
  return {format[0], static_cast<int32_t>(precision)};
}

}  // namespace orbel::internals::number
