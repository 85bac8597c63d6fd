// Message-table texts with their placeholders filled by the composite formatter.
#pragma once

#include <string_view>

#include "internals/resources/StringResources.h"
#include "orbel/system/String.h"

namespace orbel::internals::resources {

// The text of `key` formatted with `args`. There is no current culture yet, so no
// format provider is passed (integers use the invariant number settings).
template <class... Args>
system::String GetString(std::u16string_view key, const Args&... args) {
  static_assert(sizeof...(Args) > 0);
  return system::String::Format(system::String(GetString(key)), args...);
}

}  // namespace orbel::internals::resources
