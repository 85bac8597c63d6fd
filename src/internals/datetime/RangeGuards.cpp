/*
 * Formats the inclusive limits into the message and throws; the parameter name becomes a String
 * only here, once a check has failed.
 */
#include "internals/datetime/RangeGuards.h"

#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/Exceptions.h"

namespace orbel::internals::datetime {

void ThrowOutOfRange(const char16_t* paramName, int64_t min, int64_t max) {
  system::detail::ThrowArgumentOutOfRange(
      system::String(paramName), resources::GetString(resources::kArgumentOutOfRange, min, max));
}

}  // namespace orbel::internals::datetime
