// The registry key of the Japanese eras, as Windows keeps it, built from ICU's
// Japanese calendar for the portable backend's HKEY_LOCAL_MACHINE.
#pragma once

#include "platform/portable/RegistryTree.h"

namespace orbel::platform::portable {

// Where Windows lists the eras below HKEY_LOCAL_MACHINE: one REG_SZ value per era,
// named after its first day ("1989 01 08") and holding its names
// ("平成_平_Heisei_H": name, abbreviation, English name, English abbreviation).
inline constexpr char16_t kJapaneseErasPath[] =
    u"SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras";

// Adds the key, with the eras from Meiji on that ICU knows, below localMachine.
// Keys on the path that localMachine shares with another tree are copied first.
void AddJapaneseEraKey(RegistryKey& localMachine);

}  // namespace orbel::platform::portable
