// The standard numeric formats (C, D, E, F, G, N, P, R, X), custom pictures, and
// the typed format operations of every numeric type.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "internals/number/Number.h"
#include "internals/number/NumberFormatData.h"
#include "internals/number/TextBuffer.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/String.h"

namespace orbel::internals::number {

// The ten strings written as the digits 0 to 9: the native digits when the digit
// substitution is NativeNational (2), or Context (0) with useContextDigits; "0" to
// "9" otherwise. Null stands for "0" to "9".
const NumberFormatData::Digits* GetDigitStrings(const NumberFormatData& info, bool useContextDigits);

// Writes the symbol of a NaN or infinite record and returns true; false for others.
bool WriteNonFinite(TextBuffer& out, const Number& number, const NumberFormatData& info);

// Writes `number` in the standard format `letter` ("C", "E", "F", "G", "N", "P" in
// either case) with `precision` (-1 for the format's default). NaN and infinities
// give their symbols. Rounds the record. Throws FormatException for any other
// letter, ArgumentOutOfRangeException when group sizes add up past 32 bits.
void NumberToString(TextBuffer& out, Number& number, char16_t letter, int32_t precision,
                    const NumberFormatData& info, bool useContextDigits);

// Writes `number` through the picture `format` (sections, "0", "#", ".", ",", "%",
// "‰", exponents, quotes and escapes). Rounds the record; never fails. `layout`,
// when given, is what CustomDigitLimit found for this format.
struct PictureLayout;
void FormatCustom(TextBuffer& out, Number& number, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits,
                  const PictureLayout* layout = nullptr);

// `letter`, then "+" or "-", then the exponent's magnitude with at least
// `minimumDigits` digits, written with the digit strings (useContextDigits true).
void FormatExponent(TextBuffer& out, int32_t exponent, char16_t letter, int32_t minimumDigits,
                    const NumberFormatData& info);

// The typed operations: `value` in `format` (empty: "G"). Integers add "D" and "X";
// the floating types add "R" and answer NaN and infinities before looking at the
// format. Each throws FormatException for a format letter it does not define.
template <std::integral T>
void FormatInteger(TextBuffer& out, T value, std::u16string_view format,
                   const NumberFormatData& info, bool useContextDigits);
void FormatSingle(TextBuffer& out, float value, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits);
void FormatDouble(TextBuffer& out, double value, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits);
void FormatDecimal(TextBuffer& out, const system::decimal& value, std::u16string_view format,
                   const NumberFormatData& info, bool useContextDigits);

#define ORBEL_NUMBER_EXTERN_FORMAT(T)                                                   \
  extern template void FormatInteger(TextBuffer&, T, std::u16string_view,             \
                                     const NumberFormatData&, bool);
ORBEL_NUMBER_EXTERN_FORMAT(int8_t)
ORBEL_NUMBER_EXTERN_FORMAT(uint8_t)
ORBEL_NUMBER_EXTERN_FORMAT(int16_t)
ORBEL_NUMBER_EXTERN_FORMAT(uint16_t)
ORBEL_NUMBER_EXTERN_FORMAT(int32_t)
ORBEL_NUMBER_EXTERN_FORMAT(uint32_t)
ORBEL_NUMBER_EXTERN_FORMAT(int64_t)
ORBEL_NUMBER_EXTERN_FORMAT(uint64_t)
#undef ORBEL_NUMBER_EXTERN_FORMAT

// The floating formats without their fast paths ("R" from RoundTripDigits, "F",
// "N" and plain pictures from PlainFixed): the reference that the tests hold those
// paths to.
namespace general {
void FormatSingle(TextBuffer& out, float value, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits);
void FormatDouble(TextBuffer& out, double value, std::u16string_view format,
                  const NumberFormatData& info, bool useContextDigits);
}  // namespace general

// The same as new strings.
template <class T>
system::String FormatToString(const T& value, std::u16string_view format,
                              const NumberFormatData& info, bool useContextDigits) {
  TextBuffer out;
  if constexpr (std::is_same_v<T, float>) FormatSingle(out, value, format, info, useContextDigits);
  else if constexpr (std::is_same_v<T, double>) FormatDouble(out, value, format, info, useContextDigits);
  else if constexpr (std::is_same_v<T, system::decimal>) FormatDecimal(out, value, format, info, useContextDigits);
  else FormatInteger(out, value, format, info, useContextDigits);
  return out.ToString();
}

}  // namespace orbel::internals::number
