// The process-wide message table over the embedded strings.resources image.
#pragma once

#include <string_view>

#include "internals/resources/InternalResource.h"
#include "internals/resources/ResourceStatus.h"
#include "orbel/system/String.h"

namespace orbel::internals::resources {

// The reader over the embedded image, opened on first use. A malformed image stops
// the program through ResourceCheckFailed.
const InternalResource& StringResources();

// The text stored under `key` (one of the constants of ResourceKeys.h), as a new
// string. A key that is not in the table, or a malformed entry, stops the program
// through ResourceCheckFailed; it is not an exception.
system::String GetString(std::u16string_view key);

// The internal assertion failure of this module: writes
// "internals/resources: <what>[: <key>]" to standard error and aborts.
[[noreturn]] void ResourceCheckFailed(ResourceStatus status, std::u16string_view key = {});

}  // namespace orbel::internals::resources
