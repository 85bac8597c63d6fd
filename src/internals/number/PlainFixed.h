// Doubles in "F", "N" and plain custom pictures without the digit record: the value
// scaled and rounded to an integer exactly, its digits written in bulk. FloatFormat
// tries these first; they give the general routes' text or write nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "internals/number/NumberFormatData.h"
#include "internals/number/TextBuffer.h"

namespace orbel::internals::number {

// |value| x 10^places rounded half away from zero, for places from 0 to 19: true with
// the result in `rounded` when it is below 2^64. `value` is finite.
bool RoundScaled(double value, int32_t places, uint64_t& rounded) noexcept;

// "F" (`letter` 'F' or 'f') or "N" ('N', 'n') with `decimals`: false, with nothing
// written, when the settings' digits are not "0" to "9" or the value is too large.
bool WriteFixedPlainly(TextBuffer& out, double value, char16_t letter, int32_t decimals,
                       const NumberFormatData& info, bool useContextDigits);

// The custom picture `format` when the sections the value takes are plain (see
// CompiledPicture): false, with nothing written, otherwise.
bool WritePicturePlainly(TextBuffer& out, double value, std::u16string_view format,
                         const NumberFormatData& info, bool useContextDigits);

}  // namespace orbel::internals::number
