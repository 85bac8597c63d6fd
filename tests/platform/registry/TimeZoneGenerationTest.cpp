// The portable backend's generation of the time-zone tree: its records reproduce
// ICU's offsets, except in the years the record format cannot describe, and the
// registry holds exactly those records.
#include <gtest/gtest.h>

#ifndef _WIN32  // the generator exists in the portable backend only

#include <algorithm>
#include <string>

#include "platform/Registry.h"
#include "platform/portable/TimeZoneTree.h"
#include "platform/portable/TimeZoneVerification.h"
#include "platform/registry/RegistryTestSupport.h"

namespace orbel::tests {
namespace {

namespace portable = platform::portable;

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

const portable::GeneratedTimeZone* FindZone(std::u16string_view windowsId) {
  for (const portable::GeneratedTimeZone& zone : portable::GeneratedTimeZoneData().zones) {
    if (zone.windowsId == windowsId) return &zone;
  }
  return nullptr;
}

portable::ZoneYearRecords RecordsOf(const portable::GeneratedTimeZone& zone) {
  return *portable::DeriveZoneYearRecords(zone.icuId, portable::kFirstRecordYear,
                                          portable::kLastRecordYear,
                                          portable::GeneratedTimeZoneData().currentYear);
}

TEST(TimeZoneGeneration, RecordsReproduceIcuOutsideTheApproximatedYears) {
  const auto& zones = portable::GeneratedTimeZoneData().zones;
  EXPECT_GT(zones.size(), 130u);
  size_t approximated = 0;
  for (const portable::GeneratedTimeZone& zone : zones) {
    SCOPED_TRACE(Narrow(zone.windowsId));
    for (int year : portable::YearsNotReproduced(zone.icuId, RecordsOf(zone))) {
      EXPECT_TRUE(std::find(zone.approximateYears.begin(), zone.approximateYears.end(), year) !=
                  zone.approximateYears.end())
          << year;
    }
    approximated += zone.approximateYears.size();
  }
  // A few dozen years of odd history (1992 in Russia, Ramadan in Morocco), no more.
  EXPECT_LT(approximated, 100u);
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
    EXPECT_TRUE(portable::YearsNotReproduced(zone->icuId, RecordsOf(*zone)).empty());
  }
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
    // Readers apply each year's daylight bias to the current offset and refuse
    // anything beyond 14 hours.
    for (const portable::TziRecord& record : records.records) {
      const int32_t offset = -records.Current().bias - record.daylightBias;
      EXPECT_TRUE(!record.HasDaylightTime() || (offset >= -840 && offset <= 840)) << offset;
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

}  // namespace
}  // namespace orbel::tests

#endif  // _WIN32
