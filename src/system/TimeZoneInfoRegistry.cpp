// The zones of the system registry.
#include <cstring>
#include <vector>

#include "internals/checked/Checked.h"
#include "internals/datetime/RegistryTimeZones.h"
#include "internals/registry/RegistryKey.h"
#include "internals/registry/RegistryKeyEnumerator.h"
#include "internals/registry/RegistryValues.h"
#include "internals/generics/ArrayAsList.h"
#include "orbel/system/Exceptions.h"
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

Ref<TimeZoneInfo::SystemTimeZones> TimeZoneInfo::GetSystemTimeZones() {
  std::vector<Ref<TimeZoneInfo>> zones;
  reg::RegistryKey key;
  if (reg::OpenSubKey(platform::HKEY_LOCAL_MACHINE, dt::kTimeZonesKey, key)) {
    reg::RegistryKeyEnumerator(key.get()).Visit([&](std::u16string_view name) {
      Ref<TimeZoneInfo> zone;
      if (dt::TryGetTimeZoneByRegistryKey(String(name), zone) == nullptr) {
        zones.push_back(std::move(zone));
      }
      return 0;
    });
  }
  return std::make_shared<SystemTimeZones>(
      std::make_shared<internals::generics::ArrayAsList<Ref<TimeZoneInfo>>>(std::move(zones)));
}

Ref<TimeZoneInfo> TimeZoneInfo::FindSystemTimeZoneById(const String& id) {
  internals::checked::CheckNotNull(id, String(u"id"));
  // No key has an empty name, and a 0 would cut the key path short.
  if (id.empty() || id.View().find(u'\0') != std::u16string_view::npos) {
    throw TimeZoneNotFoundException();
  }
  Ref<TimeZoneInfo> zone;
  if (Ref<Exception> failure = dt::TryGetTimeZoneByRegistryKey(id, zone)) failure->Rethrow();
  return zone;
}

String TimeZoneInfo::FindIdFromTimeZoneInformation(const TIME_ZONE_INFORMATION& zone,
                                                   bool dstDisabled) {
  reg::RegistryKey zones;
  if (!reg::OpenSubKey(platform::HKEY_LOCAL_MACHINE, dt::kTimeZonesKey, zones)) return String();
  const std::u16string_view standardName = NameOf(zone.StandardName);
  String found;
  reg::RegistryKeyEnumerator(zones.get()).Visit([&](std::u16string_view name) {
    reg::RegistryKey key;
    reg::REG_TZI_FORMAT record;
    if (!reg::OpenSubKey(zones.get(), name, key) || !reg::QueryTziValue(key.get(), u"TZI", record)) {
      return 0;
    }
    const bool standardMatches = record.Bias == zone.Bias &&
                                 record.StandardBias == zone.StandardBias &&
                                 record.StandardDate == zone.StandardDate;
    const bool daylightMatches =
        dstDisabled || record.StandardDate == record.DaylightDate ||
        (record.DaylightBias == zone.DaylightBias && record.DaylightDate == zone.DaylightDate);
    String registryName;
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
