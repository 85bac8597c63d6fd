/*
 * Builds and throws the parser's exceptions, with messages from the resource table.
 * ThrowIndexInvalid wraps a range error and passes it on to ThrowFormatError, where both paths
 * end.
 */
#include "internals/format/FormatErrors.h"

#include <memory>

#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/Exceptions.h"

namespace orbel::internals::format {

void ThrowFormatError(std::u16string_view key, int32_t position,
                      system::Ref<system::Exception> inner) {
  throw system::FormatException(resources::GetString(key, position), std::move(inner));
}

void ThrowIndexInvalid(int32_t position, int32_t argumentCount) {
  // Both bounds are inclusive: three arguments give 0 and 2, none gives 0 and -1.
  const system::String range =
      resources::GetString(resources::kArgumentOutOfRange, 0, argumentCount - 1);
  ThrowFormatError(resources::kFormatArgIndexInvalid, position,
                   std::make_shared<system::ArgumentOutOfRangeException>(
                       range, system::SourceLocation::Current()));
}

}  // namespace orbel::internals::format
