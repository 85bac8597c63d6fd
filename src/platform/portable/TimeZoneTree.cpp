// Generation of the "Time Zones" tree from ICU: one key per Windows zone id that
// ICU's windowsZones data maps, each made from the zone ICU names for the world
// ("001") region.
#include "platform/portable/TimeZoneTree.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/ures.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/Registry.h"
#include "platform/portable/TimeZoneYearRules.h"

namespace orbel::platform::portable {
namespace {

struct ResourceCloser {
  void operator()(UResourceBundle* bundle) const { ures_close(bundle); }
};
using Resource = std::unique_ptr<UResourceBundle, ResourceCloser>;

struct ZoneMapping {
  std::u16string windowsId;
  std::u16string icuId;
};

// The Windows ids of ICU's windowsZones table with their world-region zone.
std::vector<ZoneMapping> WindowsZoneMappings() {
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
// says "Summer Time", Windows still says "Daylight Time").
ZoneNames NamesOf(const ZoneMapping& mapping, const icu::TimeZoneNames* names, int32_t bias) {
  const icu::UnicodeString icuId(false, mapping.icuId.data(),
                                 static_cast<int32_t>(mapping.icuId.size()));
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

GeneratedTimeZones Generate() {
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
  std::vector<ZoneMapping> mappings = WindowsZoneMappings();
  for (const ZoneMapping& mapping : mappings) {
    const std::optional<ZoneYearRecords> records =
        DeriveZoneYearRecords(mapping.icuId, kFirstRecordYear, kLastRecordYear, result.currentYear);
    if (!records) {
      continue;
    }
    const size_t index = result.zones.size();
    const TziRecord& current = records->Current();
    const ZoneNames zoneNames = NamesOf(mapping, names.get(), current.bias);

    RegistryKey& zoneKey = timeZones->AddSubKey(mapping.windowsId);
    zoneKey.SetString(u"Display", zoneNames.display);
    zoneKey.SetString(u"Std", zoneNames.standard);
    zoneKey.SetString(u"Dlt", zoneNames.daylight);
    zoneKey.SetString(u"MUI_Display", MuiValue(StringId(index, 0)));
    zoneKey.SetString(u"MUI_Std", MuiValue(StringId(index, 1)));
    zoneKey.SetString(u"MUI_Dlt", MuiValue(StringId(index, 2)));
    zoneKey.SetValue(u"TZI", REG_BINARY, TziBytes(current));
    AddDynamicDst(zoneKey, *records);

    result.tzresStrings[StringId(index, 0)] = zoneNames.display;
    result.tzresStrings[StringId(index, 1)] = zoneNames.standard;
    result.tzresStrings[StringId(index, 2)] = zoneNames.daylight;
    result.zones.push_back({mapping.windowsId, mapping.icuId, records->approximateYears});
  }
  result.localMachine = std::move(localMachine);
  return result;
}

}  // namespace

const GeneratedTimeZones& GeneratedTimeZoneData() {
  static const GeneratedTimeZones data = Generate();
  return data;
}

}  // namespace orbel::platform::portable
