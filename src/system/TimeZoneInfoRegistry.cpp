// The registry key of a TIME_ZONE_INFORMATION record.
#include <cstring>
#include <vector>

#include "internals/datetime/RegistryTimeZones.h"
#include "internals/registry/RegistryKey.h"
#include "internals/registry/RegistryKeyEnumerator.h"
#include "internals/registry/RegistryValues.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {

namespace dt = internals::datetime;
namespace reg = internals::registry;

namespace {

// A record's name up to its first 0, at most 32 units.
std::u16string_view NameOf(const char16_t (&name)[32]) {
  std::size_t length = 0;
  while (length < 32 && name[length] != u'\0') ++length;
  return std::u16string_view(name, length);
}

}  // namespace

// Walks the subkeys of the time zones key and returns the name of one whose TZI record and MUI_Std
// text both agree with zone. The result is an empty String when the parent key cannot be opened or
// no subkey matches.
String TimeZoneInfo::FindIdFromTimeZoneInformation(const TIME_ZONE_INFORMATION& zone,
                                                   bool dstDisabled) {
  reg::RegistryKey zones;
  if (!reg::OpenSubKey(platform::HKEY_LOCAL_MACHINE, dt::kTimeZonesKey, zones)) return String();
  const std::u16string_view standardName = NameOf(zone.StandardName);
  String found;
  reg::RegistryKeyEnumerator(zones.get()).Visit([&](std::u16string_view name) {
    reg::RegistryKey key;
    reg::REG_TZI_FORMAT record;
    // A subkey that cannot be opened or has no readable TZI value is passed over, so one bad entry
    // does not end the search.
    if (!reg::OpenSubKey(zones.get(), name, key) || !reg::QueryTziValue(key.get(), u"TZI", record)) {
      return 0;
    }
    const bool standardMatches = record.Bias == zone.Bias &&
                                 record.StandardBias == zone.StandardBias &&
                                 record.StandardDate == zone.StandardDate;
    // The daylight fields count only if daylight saving is on and the registry record has two
    // different dates. With equal dates the record describes no daylight period, so a differing
    // DaylightBias in zone is ignored.
    const bool daylightMatches =
        dstDisabled || record.StandardDate == record.DaylightDate ||
        (record.DaylightBias == zone.DaylightBias && record.DaylightDate == zone.DaylightDate);
    String registryName;
    // Zones can share every bias and date, so the standard name decides between them. It is read
    // last, only for records whose numbers already match.
    if (!standardMatches || !daylightMatches ||
        !reg::QueryStringValue(key.get(), u"MUI_Std", registryName) ||
        registryName.View() != standardName) {
      return 0;
    }
    found = String(name);
    return 1;
  });
  return found;
}

}  // namespace orbel::system
