// The portable backend's generation of the time-zone tree: its zones come from the
// system's TZif files (ICU's data where a zone has none), its records reproduce
// their source except in the years the record format cannot describe, and the
// registry holds exactly those records.
#include <gtest/gtest.h>

#ifndef _WIN32  // the generator exists in the portable backend only

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Registry.h"
#include "platform/portable/TimeZoneTree.h"
#include "platform/portable/TimeZoneVerification.h"
#include "platform/registry/RegistryTestSupport.h"

namespace orbel::tests {
namespace {

namespace portable = platform::portable;
namespace fs = std::filesystem;

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

const portable::GeneratedTimeZone* FindZone(const portable::GeneratedTimeZones& data,
                                            std::u16string_view windowsId) {
  for (const portable::GeneratedTimeZone& zone : data.zones) {
    if (zone.windowsId == windowsId) return &zone;
  }
  return nullptr;
}

const portable::GeneratedTimeZone* FindZone(std::u16string_view windowsId) {
  return FindZone(portable::GeneratedTimeZoneData(), windowsId);
}

portable::ZoneYearRecords RecordsOf(const portable::GeneratedTimeZone& zone) {
  return portable::DeriveZoneYearRecords(*portable::SourceChanges(zone), portable::kFirstRecordYear,
                                         portable::kLastRecordYear,
                                         portable::GeneratedTimeZoneData().currentYear,
                                         portable::RecordOptionsFor(zone.ianaId));
}

TEST(TimeZoneGeneration, ZonesComeFromTheSystemsTzDatabase) {
  const portable::GeneratedTimeZones& data = portable::GeneratedTimeZoneData();
  if (!fs::is_directory(data.tzDirectory)) GTEST_SKIP() << "no tz database at " << data.tzDirectory;
  EXPECT_FALSE(data.tzVersion.empty());
  size_t fromFiles = 0;
  for (const portable::GeneratedTimeZone& zone : data.zones) {
    if (!zone.tzifPath.empty()) ++fromFiles;
  }
  // Every zone of CLDR's table has a file (under its own name or an alias's).
  EXPECT_EQ(fromFiles, data.zones.size());
  const portable::GeneratedTimeZone* india = FindZone(u"India Standard Time");
  ASSERT_NE(india, nullptr);
  EXPECT_EQ(india->ianaId, u"Asia/Calcutta");
  EXPECT_TRUE(india->tzifPath.ends_with("/Asia/Calcutta") || india->tzifPath.ends_with("/Asia/Kolkata"))
      << india->tzifPath;
}

TEST(TimeZoneGeneration, RecordsReproduceTheirSourceOutsideTheApproximatedYears) {
  const auto& zones = portable::GeneratedTimeZoneData().zones;
  EXPECT_GT(zones.size(), 130u);
  size_t approximated = 0;
  for (const portable::GeneratedTimeZone& zone : zones) {
    SCOPED_TRACE(Narrow(zone.windowsId));
    const std::optional<portable::ZoneChanges> changes = portable::SourceChanges(zone);
    ASSERT_TRUE(changes);
    for (int year : portable::YearsNotReproduced(*changes, RecordsOf(zone))) {
      EXPECT_TRUE(std::find(zone.approximateYears.begin(), zone.approximateYears.end(), year) !=
                  zone.approximateYears.end())
          << year;
    }
    approximated += zone.approximateYears.size();
  }
  // A few dozen years of odd history (1992 in Russia, Ramadan in Morocco and Egypt),
  // no more.
  EXPECT_LT(approximated, 150u);
}

TEST(TimeZoneGeneration, ZonesWithoutApproximations) {
  // Including zones whose rules fall on weekdays the record cannot name directly
  // (Chile's "Sunday on or after the 2nd at 00:00" is the first Saturday at
  // 23:59:59.999) or not at all (Israel's Friday on or after the 23rd: one record
  // per year instead).
  for (const char16_t* id :
       {u"Pacific Standard Time", u"W. Europe Standard Time", u"AUS Eastern Standard Time",
        u"New Zealand Standard Time", u"Pacific SA Standard Time", u"Israel Standard Time",
        u"Paraguay Standard Time", u"Greenland Standard Time", u"GMT Standard Time"}) {
    SCOPED_TRACE(Narrow(id));
    const portable::GeneratedTimeZone* zone = FindZone(id);
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->approximateYears.empty());
    EXPECT_TRUE(portable::YearsNotReproduced(*portable::SourceChanges(*zone), RecordsOf(*zone)).empty());
  }
}

TEST(TimeZoneGeneration, ZonesWithoutDaylightTimeSince2000HaveNone) {
  // China had daylight time until 1991, Korea until 1988: the records keep only
  // the standard offsets, as Windows' do. Singapore keeps its change of 1982.
  for (const char16_t* id : {u"China Standard Time", u"Korea Standard Time", u"Taipei Standard Time",
                             u"Singapore Standard Time", u"Nepal Standard Time"}) {
    SCOPED_TRACE(Narrow(id));
    const portable::GeneratedTimeZone* zone = FindZone(id);
    ASSERT_NE(zone, nullptr);
    for (const portable::TziRecord& record : RecordsOf(*zone).records) {
      EXPECT_FALSE(record.HasDaylightTime());
    }
  }
  const portable::ZoneYearRecords singapore = RecordsOf(*FindZone(u"Singapore Standard Time"));
  EXPECT_EQ(singapore.ForYear(1981).bias, -450);
  EXPECT_EQ(singapore.ForYear(1983).bias, -480);
}

TEST(TimeZoneGeneration, RegistryHoldsTheRecords) {
  OpenKey zones(platform::HKEY_LOCAL_MACHINE, kTimeZonesPath);
  ASSERT_TRUE(zones);
  size_t checked = 0;
  for (const portable::GeneratedTimeZone& zone : portable::GeneratedTimeZoneData().zones) {
    SCOPED_TRACE(Narrow(zone.windowsId));
    const portable::ZoneYearRecords records = RecordsOf(zone);
    OpenKey key(zones.get(), zone.windowsId.c_str());
    const std::optional<RawValue> tzi = ReadValue(key.get(), u"TZI");
    ASSERT_TRUE(tzi);
    const std::array<uint8_t, 44> current = records.Current().ToBytes();
    EXPECT_TRUE(std::equal(tzi->data.begin(), tzi->data.end(), current.begin(), current.end()));
    // Every year's offsets lie within 14 hours.
    for (const portable::TziRecord& record : records.records) {
      EXPECT_LE(std::abs(record.bias), 840);
      EXPECT_TRUE(!record.HasDaylightTime() || std::abs(record.bias + record.daylightBias) <= 840);
    }
    OpenKey dynamic(zones.get(), (zone.windowsId + u"\\Dynamic DST").c_str());
    if (!dynamic) continue;
    const uint32_t first = *ReadDword(dynamic.get(), u"FirstEntry");
    const uint32_t last = *ReadDword(dynamic.get(), u"LastEntry");
    for (uint32_t year = first; year <= last; ++year) {
      const std::string digits = std::to_string(year);
      const std::optional<RawValue> value =
          ReadValue(dynamic.get(), std::u16string(digits.begin(), digits.end()).c_str());
      ASSERT_TRUE(value);
      const std::array<uint8_t, 44> expected = records.ForYear(static_cast<int>(year)).ToBytes();
      EXPECT_TRUE(
          std::equal(value->data.begin(), value->data.end(), expected.begin(), expected.end()))
          << year;
    }
    // The first record stands for every earlier year, the last for every later one.
    EXPECT_TRUE(records.ForYear(portable::kFirstRecordYear) ==
                records.ForYear(static_cast<int>(first)));
    EXPECT_TRUE(records.ForYear(portable::kLastRecordYear) ==
                records.ForYear(static_cast<int>(last)));
    ++checked;
  }
  EXPECT_GT(checked, 100u);
}

// A tz folder of the test's own: a good file, a malformed one, and no others.
TEST(TimeZoneGeneration, MalformedFilesLeaveTheirZoneOut) {
  const std::string system = portable::GeneratedTimeZoneData().tzDirectory;
  if (!fs::is_regular_file(system + "/Europe/Berlin")) GTEST_SKIP() << "no tz database";
  const fs::path dir = fs::temp_directory_path() / ("orbel-tzdir-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Europe");
  fs::create_directories(dir / "America");
  fs::copy_file(system + "/Europe/Berlin", dir / "Europe/Berlin", fs::copy_options::overwrite_existing);
  {
    // A real file cut short: the footer and part of the data are missing.
    std::ifstream in(system + "/America/Los_Angeles", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(dir / "America/Los_Angeles", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  const portable::GeneratedTimeZones data = portable::GenerateTimeZones(dir.string());
  fs::remove_all(dir);
  const portable::GeneratedTimeZone* berlin = FindZone(data, u"W. Europe Standard Time");
  ASSERT_NE(berlin, nullptr);
  EXPECT_FALSE(berlin->tzifPath.empty());
  EXPECT_EQ(FindZone(data, u"Pacific Standard Time"), nullptr);
  const portable::GeneratedTimeZone* tokyo = FindZone(data, u"Tokyo Standard Time");
  ASSERT_NE(tokyo, nullptr);
  EXPECT_TRUE(tokyo->tzifPath.empty());  // from ICU
  // Without any tz folder, every zone comes from ICU.
  const portable::GeneratedTimeZones icu = portable::GenerateTimeZones((dir / "absent").string());
  EXPECT_EQ(icu.zones.size(), portable::GeneratedTimeZoneData().zones.size());
  EXPECT_TRUE(std::all_of(icu.zones.begin(), icu.zones.end(),
                          [](const auto& zone) { return zone.tzifPath.empty(); }));
}

}  // namespace
}  // namespace orbel::tests

#endif  // _WIN32
