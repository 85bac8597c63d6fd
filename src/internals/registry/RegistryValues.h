// Reading keys and values of the registry. Failures are results, never exceptions:
// each function returns false and leaves its out argument empty or unchanged.
#pragma once

#include <cstdint>
#include <string_view>

#include "internals/registry/RegTziFormat.h"
#include "internals/registry/RegistryKey.h"
#include "orbel/system/String.h"
#include "platform/Registry.h"

namespace orbel::internals::registry {

// Opens the subkey path (keys separated by backslashes) of parent for reading.
// key holds the new key, or no key when it fails.
bool OpenSubKey(platform::HKEY parent, std::u16string_view path, RegistryKey& key);

// A REG_SZ or REG_EXPAND_SZ value, without its terminator; REG_EXPAND_SZ text has
// its environment variables expanded. A value of the form "@module,-id" names
// string resource id of module: when the module loads and has that string, the
// result is the string; otherwise the text as read.
bool QueryStringValue(platform::HKEY key, const char16_t* name, system::String& value);

// A REG_DWORD or REG_DWORD_BIG_ENDIAN value, its bytes taken as stored.
bool QueryDwordValue(platform::HKEY key, const char16_t* name, uint32_t& value);

// A REG_BINARY value of exactly 44 bytes, decoded.
bool QueryTziValue(platform::HKEY key, const char16_t* name, REG_TZI_FORMAT& value);

// The string a "@module,-id" reference names, when the text is one whose module
// loads for its resources and has that string resource. The module is mapped for its
// resources only (no code of it runs) and released again; on the portable backend
// only the built-in "tzres.dll" loads that way.
bool ResolveResourceString(std::u16string_view text, system::String& value);

}  // namespace orbel::internals::registry
