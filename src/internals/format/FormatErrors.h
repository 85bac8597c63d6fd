// The failures of composite format parsing.
#pragma once

#include <cstdint>
#include <string_view>

#include "orbel/system/Exception.h"
#include "orbel/system/Ref.h"

namespace orbel::internals::format {

// Throws FormatException with the message of `key` (one of the FormatArg... and
// FormatExpectingDigit keys) filled with `position`, and `inner` as its inner
// exception.
[[noreturn]] void ThrowFormatError(std::u16string_view key, int32_t position,
                                   system::Ref<system::Exception> inner = nullptr);

// FormatArgIndexInvalid at `position`; the inner ArgumentOutOfRangeException names
// the valid range 0 to argumentCount - 1 as its parameter.
[[noreturn]] void ThrowIndexInvalid(int32_t position, int32_t argumentCount);

}  // namespace orbel::internals::format
