// The portable registry's default HKEY_LOCAL_MACHINE: the time zones of Windows,
// generated once from ICU's time-zone data, with the "tzres.dll" strings their
// MUI_ values name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/portable/RegistryTree.h"

namespace orbel::platform::portable {

// Where the zones live below HKEY_LOCAL_MACHINE.
inline constexpr char16_t kTimeZonesPath[] =
    u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

// The years the generated records cover. "Dynamic DST" holds a record for every
// year from the one before the first change to the last change; the first record
// also stands for all earlier years, the last one for all later years.
inline constexpr int kFirstRecordYear = 1970;
inline constexpr int kLastRecordYear = 2100;

struct GeneratedTimeZone {
  std::u16string windowsId;  // the key name, "Pacific Standard Time"
  std::u16string icuId;      // the zone it is made from, "America/Los_Angeles"
  std::vector<int> approximateYears;
};

struct GeneratedTimeZones {
  int currentYear = 0;  // the year whose records are the zones' "TZI" values
  std::shared_ptr<const RegistryKey> localMachine;
  std::map<uint16_t, std::u16string> tzresStrings;  // string resources by id
  std::vector<GeneratedTimeZone> zones;             // in the order of their string ids
};

// Generated on first use; safe to call from any thread.
const GeneratedTimeZones& GeneratedTimeZoneData();

}  // namespace orbel::platform::portable
