// Integer text in the standard formats "D" (decimal) and "X" (hexadecimal).
#pragma once

#include <concepts>
#include <cstdint>

#include "internals/number/NumberSymbols.h"
#include "orbel/system/String.h"

namespace orbel::internals::number {

// `value` in `format`: "D"/"d" with an optional minimum digit count, "X"/"x" with
// an optional minimum digit count (the two's-complement bits of T's own width, so
// -1 as int16_t is "FFFF"; "x" writes lower-case digits). The empty or absent
// format is "D". A negative decimal value starts with symbols.negativeSign.
//
// Throws FormatException (default message) for every other format; the general,
// fixed, number, currency, percent, scientific and custom formats do not exist yet.
// A result beyond the string length limit throws OutOfMemoryException.
template <std::integral T>
system::String FormatInteger(T value, const system::String& format, const NumberSymbols& symbols);

extern template system::String FormatInteger(int8_t, const system::String&, const NumberSymbols&);
extern template system::String FormatInteger(uint8_t, const system::String&, const NumberSymbols&);
extern template system::String FormatInteger(int16_t, const system::String&, const NumberSymbols&);
extern template system::String FormatInteger(uint16_t, const system::String&, const NumberSymbols&);
extern template system::String FormatInteger(int32_t, const system::String&, const NumberSymbols&);
extern template system::String FormatInteger(uint32_t, const system::String&, const NumberSymbols&);
extern template system::String FormatInteger(int64_t, const system::String&, const NumberSymbols&);
extern template system::String FormatInteger(uint64_t, const system::String&, const NumberSymbols&);

}  // namespace orbel::internals::number
