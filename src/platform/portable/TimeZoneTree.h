// The portable registry's default HKEY_LOCAL_MACHINE: the time zones of Windows,
// generated once from the system's tz database (the TZif files under TZDIR, else
// /usr/share/zoneinfo) or, for a zone that has no file there, from ICU's built-in
// data, with the "tzres.dll" strings their MUI_ values name. Which Windows zones
// there are, and which IANA zone each is made from, is CLDR's windowsZones table as
// ICU has it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/portable/RegistryTree.h"
#include "platform/portable/TimeZoneYearRules.h"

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
  std::u16string ianaId;     // the zone it is made from, "America/Los_Angeles"
  std::string tzifPath;      // the TZif file it was read from; empty: from ICU
  std::vector<int> approximateYears;
};

struct GeneratedTimeZones {
  int currentYear = 0;  // the year whose records are the zones' "TZI" values
  std::string tzDirectory;  // where the TZif files were looked for
  std::string tzVersion;    // the tz database's version ("2025b"), or "" when unknown
  std::shared_ptr<const RegistryKey> localMachine;
  std::map<uint16_t, std::u16string> tzresStrings;  // string resources by id
  std::vector<GeneratedTimeZone> zones;             // in the order of their string ids
};

// Generated on first use from the folder TZDIR names (else /usr/share/zoneinfo);
// safe to call from any thread.
const GeneratedTimeZones& GeneratedTimeZoneData();

// The tree made from the TZif files below tzDirectory (none when it is not a
// folder) and, for zones without a file, ICU's data. A zone whose file is not
// sound is left out.
GeneratedTimeZones GenerateTimeZones(const std::string& tzDirectory);

// The offset changes a generated zone was made from, read again from its source,
// over the years of its records.
std::optional<ZoneChanges> SourceChanges(const GeneratedTimeZone& zone);

// How the records of the zone mapped from ianaId are derived.
YearRecordOptions RecordOptionsFor(std::u16string_view ianaId);

// The world ("001") entries of CLDR's windowsZones table as ICU has it.
struct WindowsZoneMapping {
  std::u16string windowsId;
  std::u16string ianaId;
};
std::vector<WindowsZoneMapping> WindowsZoneMappings();

}  // namespace orbel::platform::portable
