// CLDR's mapping between the Windows zone ids of the registry and IANA ids
// ("W. Europe Standard Time" and "Europe/Berlin"), built into the library from ICU's
// copy of the table (WindowsZoneTable.inc) so that it is the same on every target.
#pragma once

#include <optional>
#include <string_view>

namespace orbel::internals::datetime {

struct WindowsZoneEntry {
  std::u16string_view windowsId;
  std::u16string_view territory;  // "001" for the world
  std::u16string_view ianaIds;    // separated by spaces
};

struct IanaAlias {
  std::u16string_view alias;
  std::u16string_view target;  // an id of the table
};

struct IanaMatch {
  std::u16string_view windowsId;
  std::u16string_view ianaId;  // the id as the table spells it
};

// The Windows id of an IANA id, or of an alias of one, comparing ASCII letters
// without regard to case; the first entry of the table that lists it wins.
std::optional<IanaMatch> WindowsIdOfIanaId(std::u16string_view ianaId);

// The first IANA id of the Windows id's entry for territory, or of its world entry
// when it has none for territory (or territory is empty); the Windows id is
// compared without regard to ASCII case.
std::optional<std::u16string_view> IanaIdOfWindowsId(std::u16string_view windowsId,
                                                     std::u16string_view territory);

// Whether a and b are equal when ASCII letters are compared without regard to case.
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

}  // namespace orbel::internals::datetime
