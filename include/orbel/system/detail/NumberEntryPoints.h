// The text entry points that every numeric type shares: ToString, TryFormat,
// Parse and TryParse, over one out-of-line formatter and parser per type.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "orbel/Export.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/NumberStyles.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system::detail {

#define ORBEL_NUMBER_TEXT_DECLARATIONS(T)                                                       \
  ORBEL_API String FormatNumber(T value, std::u16string_view format,                          \
                                const Ref<IFormatProvider>& provider);                        \
  ORBEL_API bool TryFormatNumber(T value, std::span<char16_t> destination,                    \
                                 int32_t& charsWritten, std::u16string_view format,           \
                                 const Ref<IFormatProvider>& provider);                       \
  ORBEL_API bool ParseNumber(std::u16string_view text, NumberStyles style,                    \
                             const Ref<IFormatProvider>& provider, bool throwOnError, T& result);
ORBEL_NUMBER_TEXT_DECLARATIONS(int8_t)
ORBEL_NUMBER_TEXT_DECLARATIONS(uint8_t)
ORBEL_NUMBER_TEXT_DECLARATIONS(int16_t)
ORBEL_NUMBER_TEXT_DECLARATIONS(uint16_t)
ORBEL_NUMBER_TEXT_DECLARATIONS(int32_t)
ORBEL_NUMBER_TEXT_DECLARATIONS(uint32_t)
ORBEL_NUMBER_TEXT_DECLARATIONS(int64_t)
ORBEL_NUMBER_TEXT_DECLARATIONS(uint64_t)
ORBEL_NUMBER_TEXT_DECLARATIONS(float)
ORBEL_NUMBER_TEXT_DECLARATIONS(double)
ORBEL_NUMBER_TEXT_DECLARATIONS(decimal)
#undef ORBEL_NUMBER_TEXT_DECLARATIONS

// The entry points of the numeric type T, whose Parse takes kDefaultStyle when no
// style is given.
//
// Formats: "C", "D" (integers), "E", "F", "G", "N", "P", "R" (floating types), "X"
// (integers), each with an optional precision ("N2", "X8"), or a custom picture
// ("#,##0.00;(#,##0.00)"). The empty or absent format is "G". A null provider means
// the current culture's number settings. FormatException for a letter the type does
// not define.
//
// Parsing: white space, signs, parentheses, separators, exponent and currency symbol
// as `style` allows, with the provider's symbols (null: the current culture's).
// Parse throws FormatException for text that does not fit, OverflowException for a
// value outside T, ArgumentNullException ("value") for an absent string (a String
// converts to a view with a null data()), and ArgumentException ("style") for an
// invalid style; TryParse returns false instead (except for an invalid style) and
// leaves 0 in `result` (NaN for the floating types). (The members say `inline` so
// that the export check sees them as header-only in every instantiation.)
template <class T, NumberStyles kDefaultStyle>
class NumberEntryPoints {
 public:
  inline static String ToString(T value) { return FormatNumber(value, {}, nullptr); }
  inline static String ToString(T value, const String& format) {
    return FormatNumber(value, format.View(), nullptr);
  }
  inline static String ToString(T value, const Ref<IFormatProvider>& provider) {
    return FormatNumber(value, {}, provider);
  }
  inline static String ToString(T value, const String& format, const Ref<IFormatProvider>& provider) {
    return FormatNumber(value, format.View(), provider);
  }
  // Writes the text of ToString into `destination`: false, with charsWritten 0, when
  // it does not fit.
  inline static bool TryFormat(T value, std::span<char16_t> destination, int32_t& charsWritten,
                        std::u16string_view format = {},
                        const Ref<IFormatProvider>& provider = nullptr) {
    return TryFormatNumber(value, destination, charsWritten, format, provider);
  }

  inline static T Parse(std::u16string_view s) { return Parse(s, kDefaultStyle, nullptr); }
  inline static T Parse(std::u16string_view s, NumberStyles style) { return Parse(s, style, nullptr); }
  inline static T Parse(std::u16string_view s, const Ref<IFormatProvider>& provider) {
    return Parse(s, kDefaultStyle, provider);
  }
  inline static T Parse(std::u16string_view s, NumberStyles style, const Ref<IFormatProvider>& provider) {
    T result{};
    ParseNumber(s, style, provider, true, result);
    return result;
  }
  inline static bool TryParse(std::u16string_view s, T& result) {
    return ParseNumber(s, kDefaultStyle, nullptr, false, result);
  }
  inline static bool TryParse(std::u16string_view s, NumberStyles style,
                       const Ref<IFormatProvider>& provider, T& result) {
    return ParseNumber(s, style, provider, false, result);
  }
};

}  // namespace orbel::system::detail
