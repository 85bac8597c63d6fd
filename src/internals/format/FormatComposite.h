// The composite formatting engine: "{index[,alignment][:format]}" items filled
// with the text of their arguments.
#pragma once

#include <span>

#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/detail/FormatArg.h"

namespace orbel::internals::format {

// `format` with every item replaced by the text of its argument, padded with
// spaces to the item's alignment (right-justified when positive, left-justified
// when negative). "{{" and "}}" stand for "{" and "}"; a single "}" outside an
// item is text. The provider is asked once for an ICustomFormatter; when it gives
// one, every argument goes through it. A null provider means no custom formatter
// and the current culture's number settings.
//
// A malformed item throws FormatException whose message names the position
// (FormatExpectingDigit, FormatArgIndexOverflow, FormatArgIndexInvalid,
// FormatArgAlignmentOverflow, FormatArgUnterminated). Exceptions from formatting
// an argument pass through unchanged.
system::String FormatComposite(const system::Ref<system::IFormatProvider>& provider,
                               std::u16string_view format,
                               std::span<const system::detail::FormatArg> args);

}  // namespace orbel::internals::format
