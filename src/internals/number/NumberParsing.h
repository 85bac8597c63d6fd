// Numeric parsing: the culture-aware front end that rewrites text under NumberStyles
// into canonical ASCII text, and the canonical parsers of every numeric type.
//
// Canonical text: an optional "-", decimal digits, optionally "." and more digits,
// optionally "e"/"E", an optional sign and exponent digits. The integer parsers take
// only an optional "-", digits, and optionally "." followed by one or more "0".
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "internals/number/NumberFormatData.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/Exception.h"
#include "orbel/system/NumberStyles.h"
#include "orbel/system/Ref.h"

namespace orbel::internals::number {

// How a parse failed. Null text is a text view whose data() is null.
enum class ParseError : uint8_t {
  None,
  Format,        // FormatException (default message)
  Overflow,      // OverflowException (default message)
  ArgumentNull,  // ArgumentNullException for parameter "value"
};

// The exception object that describes a failure; null for ParseError::None.
system::Ref<system::Exception> ParseException(ParseError error);
// Throws that exception (nothing for ParseError::None).
void ThrowParseError(ParseError error);

// ---- Canonical parsers ----

// The correctly rounded nearest value. Overflow when the integer digits alone, the
// power 10^exponent or the result is not finite in T; "-0" is negative zero.
ParseError ParseCanonicalDouble(std::string_view text, double& result);
ParseError ParseCanonicalSingle(std::string_view text, float& result);
// The exact value with one decimal place per fraction digit ("1.50" has scale 2).
// Overflow past 96 bits, past 28 fraction digits followed by more text, or when the
// exponent's power or product leaves the decimal range.
ParseError ParseCanonicalDecimal(std::string_view text, system::decimal& result);
// Integers of T's width; an unsigned type refuses a leading "-" (Overflow).
template <std::integral T>
ParseError ParseCanonicalInteger(std::string_view text, T& result);

// The correctly rounded value of well-formed ASCII "digits[.digits][e[+-]digits]"
// (either part of the digits may be empty, not both); out-of-range exponents
// saturate to zero or infinity.
template <class F>
F NearestOf(std::string_view text);
extern template double NearestOf(std::string_view);
extern template float NearestOf(std::string_view);

// The same for the longest prefix of `text` of that form: its length (0 when there
// is none), with its value in `value`.
template <class F>
std::size_t NearestOfPrefix(std::string_view text, F& value);
extern template std::size_t NearestOfPrefix(std::string_view, double&);
extern template std::size_t NearestOfPrefix(std::string_view, float&);

// ---- Front end ----

// Text under `styles` with the settings of `info`; digits are the digit strings of
// GetDigitStrings(info, useContextDigits). The floating types also take the
// culture's NaN and infinity symbols (whole text, exactly). Integers take
// AllowHexSpecifier (hexadecimal digits of T's two's complement, white space only
// around them) and apply an exponent exactly (the result must be integral). The
// caller validates `styles`.
ParseError TryParseDouble(std::u16string_view text, system::NumberStyles styles,
                          const NumberFormatData& info, bool useContextDigits, double& result);
ParseError TryParseSingle(std::u16string_view text, system::NumberStyles styles,
                          const NumberFormatData& info, bool useContextDigits, float& result);
ParseError TryParseDecimal(std::u16string_view text, system::NumberStyles styles,
                           const NumberFormatData& info, bool useContextDigits,
                           system::decimal& result);
template <std::integral T>
ParseError TryParseInteger(std::u16string_view text, system::NumberStyles styles,
                           const NumberFormatData& info, bool useContextDigits, T& result);

// The same front end without its fast paths for plain text: the reference that
// the tests hold those paths to.
namespace general {
ParseError TryParseDouble(std::u16string_view text, system::NumberStyles styles,
                          const NumberFormatData& info, bool useContextDigits, double& result);
ParseError TryParseSingle(std::u16string_view text, system::NumberStyles styles,
                          const NumberFormatData& info, bool useContextDigits, float& result);
template <std::integral T>
ParseError TryParseInteger(std::u16string_view text, system::NumberStyles styles,
                           const NumberFormatData& info, bool useContextDigits, T& result);
}  // namespace general

#define ORBEL_NUMBER_EXTERN_PARSE(T)                                                          \
  extern template ParseError ParseCanonicalInteger(std::string_view, T&);                    \
  extern template ParseError TryParseInteger(std::u16string_view, system::NumberStyles,      \
                                             const NumberFormatData&, bool, T&);             \
  extern template ParseError general::TryParseInteger(std::u16string_view, system::NumberStyles, \
                                                      const NumberFormatData&, bool, T&);
ORBEL_NUMBER_EXTERN_PARSE(int8_t)
ORBEL_NUMBER_EXTERN_PARSE(uint8_t)
ORBEL_NUMBER_EXTERN_PARSE(int16_t)
ORBEL_NUMBER_EXTERN_PARSE(uint16_t)
ORBEL_NUMBER_EXTERN_PARSE(int32_t)
ORBEL_NUMBER_EXTERN_PARSE(uint32_t)
ORBEL_NUMBER_EXTERN_PARSE(int64_t)
ORBEL_NUMBER_EXTERN_PARSE(uint64_t)
#undef ORBEL_NUMBER_EXTERN_PARSE

// The error contract of the library's internal Try routines: with throwOnError the
// failure's exception object is stored in `exception` (not thrown); without it no
// object is made. Returns whether parsing succeeded.
inline bool Report(ParseError error, bool throwOnError, system::Ref<system::Exception>& exception) {
  if (error != ParseError::None && throwOnError) exception = ParseException(error);
  return error == ParseError::None;
}

}  // namespace orbel::internals::number
