// Generation of the "Time Zones" tree: one key per Windows zone id that ICU's
// windowsZones data maps, each made from the zone it names for the world ("001")
// region, read from the system's TZif file of that zone (or of one of its aliases)
// or from ICU. Names come from ICU's English zone names.
#include "platform/portable/TimeZoneTree.h"

#include <sys/stat.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/ures.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include "platform/Registry.h"
#include "platform/Tzif.h"
#include "platform/portable/TimeZoneSources.h"

namespace orbel::platform::portable {
namespace {

struct ResourceCloser {
  void operator()(UResourceBundle* bundle) const { ures_close(bundle); }
};
using Resource = std::unique_ptr<UResourceBundle, ResourceCloser>;

using ZoneMapping = WindowsZoneMapping;

std::string Utf8(std::u16string_view text) {
  std::string out;
  icu::UnicodeString(false, text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
  return out;
}

bool IsDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Where the system keeps its TZif files.
std::string TzDirectory() {
  const char* dir = std::getenv("TZDIR");
  return dir != nullptr && *dir != '\0' ? std::string(dir) : std::string("/usr/share/zoneinfo");
}

// The version line of tzdata.zi ("# version 2025b"), else the +VERSION file.
std::string TzVersion(const std::string& dir) {
  std::string line;
  std::ifstream zi(dir + "/tzdata.zi");
  if (std::getline(zi, line) && line.rfind("# version ", 0) == 0) return line.substr(10);
  std::ifstream version(dir + "/+VERSION");
  if (std::getline(version, line)) return line;
  return std::string();
}

// A file's bytes; nothing when it cannot be read or is larger than any TZif file
// has reason to be.
std::optional<std::vector<uint8_t>> ReadSmallFile(const std::string& path) {
  constexpr std::streamoff kLimit = 1 << 20;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  const std::streamoff size = file.tellg();
  if (size < 0 || size > kLimit) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

// The TZif file of the zone or of one of ICU's aliases of it, if there is one.
std::string TzifPathOf(const std::string& dir, std::u16string_view ianaId) {
  const icu::UnicodeString id(false, ianaId.data(), static_cast<int32_t>(ianaId.size()));
  std::vector<std::string> names = {Utf8(ianaId)};
  for (int32_t i = 0; i < icu::TimeZone::countEquivalentIDs(id); ++i) {
    const icu::UnicodeString alias = icu::TimeZone::getEquivalentID(id, i);
    names.push_back(Utf8(std::u16string_view(alias.getBuffer(), static_cast<size_t>(alias.length()))));
  }
  for (const std::string& name : names) {
    // Names that leave the folder are not names of zones.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) continue;
    const std::string path = dir + "/" + name;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return path;
  }
  return std::string();
}

// The changes of a zone's TZif file, or nothing for a file that is not sound.
std::optional<ZoneChanges> ChangesFromFile(const std::string& path) {
  const std::optional<std::vector<uint8_t>> bytes = ReadSmallFile(path);
  if (!bytes) return std::nullopt;
  const std::optional<tzif::TzifData> data = tzif::ParseTzif(bytes->data(), bytes->size());
  if (!data) return std::nullopt;
  return ChangesFromTzif(*data, kFirstRecordYear, kLastRecordYear);
}

}  // namespace

// The Windows ids of ICU's windowsZones table with their world-region zone.
std::vector<WindowsZoneMapping> WindowsZoneMappings() {
  std::vector<ZoneMapping> mappings;
  UErrorCode status = U_ZERO_ERROR;
  Resource table(ures_openDirect(nullptr, "windowsZones", &status));
  Resource map(ures_getByKey(table.get(), "mapTimezones", nullptr, &status));
  if (U_FAILURE(status)) {
    return mappings;
  }
  while (ures_hasNext(map.get())) {
    UErrorCode entryStatus = U_ZERO_ERROR;
    Resource entry(ures_getNextResource(map.get(), nullptr, &entryStatus));
    Resource world(ures_getByKey(entry.get(), "001", nullptr, &entryStatus));
    int32_t length = 0;
    const UChar* zone = ures_getString(world.get(), &length, &entryStatus);
    if (U_FAILURE(entryStatus)) {
      continue;
    }
    const char* key = ures_getKey(entry.get());
    mappings.push_back({std::u16string(key, key + std::char_traits<char>::length(key)),
                        std::u16string(zone, static_cast<size_t>(length))});
  }
  return mappings;
}

namespace {

std::u16string ToU16(const icu::UnicodeString& text) {
  return std::u16string(text.getBuffer(), static_cast<size_t>(text.length()));
}

bool IsOffsetName(std::u16string_view name) { return name.empty() || name.starts_with(u"GMT"); }

// "(UTC-08:00) " for a bias of 480 minutes.
std::u16string OffsetPrefix(int32_t bias) {
  const int32_t offset = -bias;
  const int32_t minutes = std::abs(offset);
  const int hours = minutes / 60;
  const int rest = minutes % 60;
  std::u16string prefix = u"(UTC";
  prefix += offset < 0 ? u'-' : u'+';
  for (int value : {hours, rest}) {
    prefix += static_cast<char16_t>(u'0' + value / 10);
    prefix += static_cast<char16_t>(u'0' + value % 10);
    prefix += u':';
  }
  prefix.back() = u')';
  prefix += u' ';
  return prefix;
}

struct ZoneNames {
  std::u16string display;
  std::u16string standard;
  std::u16string daylight;
};

// Display "(UTC-08:00) Pacific Time (Los Angeles)": the zone's generic English name
// and its exemplar city. The standard name is the Windows id and the daylight name
// the id with "Standard Time" turned into "Daylight Time", as on Windows (where ICU
// says "Summer Time", Windows still says "Daylight Time"). The zone "UTC" has
// Windows' names for it.
ZoneNames NamesOf(const ZoneMapping& mapping, const icu::TimeZoneNames* names, int32_t bias) {
  if (mapping.windowsId == u"UTC") {
    const std::u16string name = u"Coordinated Universal Time";
    return {u"(UTC) " + name, name, name};
  }
  const icu::UnicodeString icuId(false, mapping.ianaId.data(),
                                 static_cast<int32_t>(mapping.ianaId.size()));
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icuId));
  const icu::Locale& english = icu::Locale::getUS();
  icu::UnicodeString text;
  std::u16string generic =
      ToU16(zone->getDisplayName(false, icu::TimeZone::LONG_GENERIC, english, text));
  const std::u16string standard =
      ToU16(zone->getDisplayName(false, icu::TimeZone::LONG, english, text));
  if (IsOffsetName(generic)) {
    generic = IsOffsetName(standard) ? mapping.windowsId : standard;
  }

  ZoneNames result;
  result.display = OffsetPrefix(bias) + generic;
  if (names != nullptr) {
    icu::UnicodeString canonical;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(icuId, canonical, status);
    icu::UnicodeString city;
    names->getExemplarLocationName(U_SUCCESS(status) ? canonical : icuId, city);
    const std::u16string exemplar = ToU16(city);
    if (!exemplar.empty() && generic.find(exemplar) == std::u16string::npos) {
      result.display += u" (" + exemplar + u")";
    }
  }

  result.standard = mapping.windowsId;
  result.daylight = mapping.windowsId;
  const size_t at = result.daylight.rfind(u"Standard Time");
  if (at != std::u16string::npos) {
    result.daylight.replace(at, 8, u"Daylight");
  }
  return result;
}

std::vector<uint8_t> TziBytes(const TziRecord& record) {
  const std::array<uint8_t, 44> bytes = record.ToBytes();
  return {bytes.begin(), bytes.end()};
}

std::u16string DecimalText(uint32_t value) {
  std::u16string text;
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value != 0);
  return text;
}

int CurrentYear() {
  using namespace std::chrono;
  return static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
}

// Values "Dynamic DST" needs: a record for each year from the one before the first
// change of record to the last change.
void AddDynamicDst(RegistryKey& zoneKey, const ZoneYearRecords& records) {
  int firstChange = 0;
  int lastChange = 0;
  for (size_t i = 1; i < records.records.size(); ++i) {
    if (records.records[i] != records.records[i - 1]) {
      const int year = records.firstYear + static_cast<int>(i);
      firstChange = firstChange == 0 ? year : firstChange;
      lastChange = year;
    }
  }
  if (firstChange == 0) {
    return;  // one rule for all years: "TZI" says it all
  }
  RegistryKey& dynamic = zoneKey.AddSubKey(u"Dynamic DST");
  const int firstEntry = firstChange - 1;
  dynamic.SetDword(u"FirstEntry", static_cast<DWORD>(firstEntry));
  dynamic.SetDword(u"LastEntry", static_cast<DWORD>(lastChange));
  for (int year = firstEntry; year <= lastChange; ++year) {
    dynamic.SetValue(DecimalText(static_cast<uint32_t>(year)), REG_BINARY,
                     TziBytes(records.ForYear(year)));
  }
}

// Ids of the tzres.dll strings of zone number index: display, standard, daylight.
constexpr uint16_t kFirstStringId = 100;
constexpr uint16_t StringId(size_t index, int which) {
  return static_cast<uint16_t>(kFirstStringId + 10 * index + static_cast<size_t>(which));
}

std::u16string MuiValue(uint16_t id) { return u"@tzres.dll,-" + DecimalText(id); }

}  // namespace

GeneratedTimeZones GenerateTimeZones(const std::string& tzDirectory) {
  GeneratedTimeZones result;
  auto localMachine = std::make_shared<RegistryKey>(u"HKEY_LOCAL_MACHINE");
  RegistryKey* timeZones = localMachine.get();
  std::u16string_view path = kTimeZonesPath;
  while (!path.empty()) {
    const size_t slash = path.find(u'\\');
    timeZones = &timeZones->AddSubKey(path.substr(0, slash));
    path = slash == std::u16string_view::npos ? std::u16string_view() : path.substr(slash + 1);
  }

  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::TimeZoneNames> names(
      icu::TimeZoneNames::createInstance(icu::Locale::getUS(), status));
  if (U_FAILURE(status)) {
    names.reset();
  }
  result.currentYear = CurrentYear();
  result.tzDirectory = tzDirectory;
  const bool haveTzDatabase = IsDirectory(result.tzDirectory);
  if (haveTzDatabase) {
    result.tzVersion = TzVersion(result.tzDirectory);
  }
  std::vector<ZoneMapping> mappings = WindowsZoneMappings();
  for (const ZoneMapping& mapping : mappings) {
    GeneratedTimeZone zone{mapping.windowsId, mapping.ianaId, std::string(), {}};
    if (haveTzDatabase) {
      zone.tzifPath = TzifPathOf(result.tzDirectory, mapping.ianaId);
    }
    // A zone whose file is malformed is left out; one without a file comes from ICU.
    const std::optional<ZoneChanges> changes = SourceChanges(zone);
    if (!changes) {
      continue;
    }
    const ZoneYearRecords records =
        DeriveZoneYearRecords(*changes, kFirstRecordYear, kLastRecordYear, result.currentYear,
                              RecordOptionsFor(mapping.ianaId));
    const size_t index = result.zones.size();
    const TziRecord& current = records.Current();
    const ZoneNames zoneNames = NamesOf(mapping, names.get(), current.bias);

    RegistryKey& zoneKey = timeZones->AddSubKey(mapping.windowsId);
    zoneKey.SetString(u"Display", zoneNames.display);
    zoneKey.SetString(u"Std", zoneNames.standard);
    zoneKey.SetString(u"Dlt", zoneNames.daylight);
    zoneKey.SetString(u"MUI_Display", MuiValue(StringId(index, 0)));
    zoneKey.SetString(u"MUI_Std", MuiValue(StringId(index, 1)));
    zoneKey.SetString(u"MUI_Dlt", MuiValue(StringId(index, 2)));
    zoneKey.SetValue(u"TZI", REG_BINARY, TziBytes(current));
    AddDynamicDst(zoneKey, records);

    result.tzresStrings[StringId(index, 0)] = zoneNames.display;
    result.tzresStrings[StringId(index, 1)] = zoneNames.standard;
    result.tzresStrings[StringId(index, 2)] = zoneNames.daylight;
    zone.approximateYears = records.approximateYears;
    result.zones.push_back(std::move(zone));
  }
  result.localMachine = std::move(localMachine);
  return result;
}

const GeneratedTimeZones& GeneratedTimeZoneData() {
  static const GeneratedTimeZones data = GenerateTimeZones(TzDirectory());
  return data;
}

std::optional<ZoneChanges> SourceChanges(const GeneratedTimeZone& zone) {
  if (!zone.tzifPath.empty()) {
    return ChangesFromFile(zone.tzifPath);
  }
  return ChangesFromIcu(zone.ianaId, kFirstRecordYear, kLastRecordYear);
}

YearRecordOptions RecordOptionsFor(std::u16string_view ianaId) {
  YearRecordOptions options;
  // As in Windows' own records: the daylight bias of a record without daylight time
  // is the usual -60, except in the zones of one fixed offset ("UTC", "UTC-11") other
  // than the one at the date line.
  if (ianaId.starts_with(u"Etc/") && ianaId != u"Etc/GMT+12") {
    options.noDaylightBias = 0;
  }
  return options;
}

}  // namespace orbel::platform::portable
