// The routes from a composite-format argument to its text.
#pragma once

#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/detail/FormatArg.h"

namespace orbel::internals::format {

// The argument's text without a custom formatter: integers through their ToString
// entry points with the item format and provider; strings as they are (the item
// format is ignored, an absent string is empty); objects through IFormattable
// when they implement it, else their toString() text; a null object is empty.
system::String ArgumentText(const system::detail::FormatArg& arg, const system::String& itemFormat,
                            const system::Ref<system::IFormatProvider>& provider);

// The argument as an object for a custom formatter: integers and strings in new
// boxes, objects as they are.
system::Ref<system::Object> ArgumentObject(const system::detail::FormatArg& arg);

}  // namespace orbel::internals::format
