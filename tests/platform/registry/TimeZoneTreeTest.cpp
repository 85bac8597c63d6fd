// The time zones under HKEY_LOCAL_MACHINE as the registry functions read them: the
// portable backend's generated tree, or the system's on Windows (and Wine), and a
// time-zone tree loaded from tests/data/registry/time-zones.reg.
#include <gtest/gtest.h>

#include <string>

#include "platform/Modules.h"
#include "platform/Registry.h"
#include "platform/StringResources.h"
#include "platform/registry/RegistryTestSupport.h"
#include "platform/support/RunningUnderWine.h"
#include "platform/testing/RegistryTesting.h"

namespace orbel::tests {
namespace {

using platform::HKEY_LOCAL_MACHINE;

// Transition dates: year, month, day of week, day (the week for floating dates),
// hour, minute, second, milliseconds.
constexpr TziDate kNone = {0, 0, 0, 0, 0, 0, 0, 0};
// Year 0 makes this a rule for every year instead of a single date: month 3, day of week 0
// (Sunday), second week, 02:00. The digit ending these names is the hour.
constexpr TziDate kSecondSundayMarch2 = {0, 3, 0, 2, 2, 0, 0, 0};
constexpr TziDate kFirstSundayNovember2 = {0, 11, 0, 1, 2, 0, 0, 0};
constexpr TziDate kFirstSundayApril2 = {0, 4, 0, 1, 2, 0, 0, 0};
// Week 5 means the last such weekday of the month, also in months that have only four of them.
constexpr TziDate kLastSundayOctober2 = {0, 10, 0, 5, 2, 0, 0, 0};
constexpr TziDate kLastSundayMarch2 = {0, 3, 0, 5, 2, 0, 0, 0};
constexpr TziDate kLastSundayOctober3 = {0, 10, 0, 5, 3, 0, 0, 0};

// Units outside ASCII become "?", a surrogate pair two of them, so the result suits trace messages
// and digits but not comparisons of names.
std::string Narrow(std::u16string_view text) {
  std::string narrow;
  for (char16_t unit : text) narrow += unit < 0x80 ? static_cast<char>(unit) : '?';
  return narrow;
}

// Biases are minutes to add to local time to get UTC: 480 is UTC-8, and a daylight bias of -60
// makes it 420, UTC-7, in summer. The standard bias must be 0 for every zone checked here. A
// missing record ends only this helper, not the test that called it.
void ExpectTzi(const std::optional<Tzi>& tzi, int32_t bias, int32_t daylightBias,
               const TziDate& standardDate, const TziDate& daylightDate) {
  ASSERT_TRUE(tzi);
  EXPECT_EQ(tzi->bias, bias);
  EXPECT_EQ(tzi->standardBias, 0);
  EXPECT_EQ(tzi->daylightBias, daylightBias);
  EXPECT_EQ(tzi->standardDate, standardDate);
  EXPECT_EQ(tzi->daylightDate, daylightDate);
}

// The yearly records under "Dynamic DST" are values named by the year in decimal, such as "2007".
std::u16string Decimal(uint32_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// The text of a "@module,-number" string resource, or nothing.
std::optional<std::u16string> ResolveResource(const std::u16string& value) {
  const size_t comma = value.find(u",-");
  // Plain text is turned away here, before any library is loaded or number parsed.
  if (value.empty() || value[0] != u'@' || comma == std::u16string::npos) return std::nullopt;
  const std::u16string module = value.substr(1, comma - 1);
  const platform::UINT id =
      static_cast<platform::UINT>(std::stoul(Narrow(value.substr(comma + 2))));
  const platform::HMODULE handle = platform::LoadLibraryW(module.c_str());
  // An unknown module yields nothing instead of a test failure, so callers can also expect a
  // reference not to resolve.
  if (handle == nullptr) return std::nullopt;
  const char16_t* text = nullptr;
  // Size 0 asks for a pointer to the resource text instead of a copy, so no buffer length has to
  // be guessed; the returned length then bounds the string built below.
  const int length = platform::LoadStringW(handle, id, reinterpret_cast<char16_t*>(&text), 0);
  if (length <= 0 || text == nullptr) return std::nullopt;
  return std::u16string(text, static_cast<size_t>(length));
}

// The transition dates of a record with daylight time name a valid date rule.
void ExpectValidTransitions(const Tzi& tzi) {
  // Month 0 in the standard date marks a record without daylight time; its other fields are not
  // checked.
  if (tzi.standardDate[1] == 0) return;  // no daylight saving time
  for (const TziDate& date : {tzi.standardDate, tzi.daylightDate}) {
    EXPECT_TRUE(date[1] >= 1 && date[1] <= 12) << "month " << date[1];
    EXPECT_LE(date[2], 6) << "day of week";
    // The day field has two meanings: with year 0 it is a week from 1 to 5, with a real year a day
    // of the month from 1 to 31.
    EXPECT_TRUE(date[3] >= 1 && date[3] <= (date[0] == 0 ? 5 : 31)) << "day " << date[3];
    // Midnight at the end of a day cannot be written as 24:00; 23:59:59.999 is the latest time
    // accepted.
    EXPECT_TRUE(date[4] < 24 && date[5] < 60 && date[6] < 60 && date[7] < 1000) << "time";
  }
  // Equal dates would leave no span between the start and the end of daylight time.
  EXPECT_NE(tzi.standardDate, tzi.daylightDate);
}

// Walks every zone key and checks form only: value types, record sizes and date ranges. The tests
// after it check the actual rules of single zones.
TEST(TimeZoneTree, HasAWellFormedKeyPerZone) {
  OpenKey zones(HKEY_LOCAL_MACHINE, kTimeZonesPath);
  ASSERT_TRUE(zones);
  const std::vector<std::u16string> names = SubKeyNames(zones.get());
  // ICU maps 139 Windows zones (ICU 72); Wine's tree has about as many.
  EXPECT_GT(names.size(), 130u);
  for (const std::u16string& name : names) {
    SCOPED_TRACE(Narrow(name));
    OpenKey zone(zones.get(), name.c_str());
    ASSERT_TRUE(zone);
    const std::optional<Tzi> tzi = ReadTzi(zone.get(), u"TZI");
    ASSERT_TRUE(tzi);
    ExpectValidTransitions(*tzi);
    const std::optional<std::u16string> display = ReadString(zone.get(), u"Display");
    ASSERT_TRUE(display);
    // The shared prefix covers both "(UTC)" and forms with an offset such as "(UTC-08:00)".
    EXPECT_EQ(display->substr(0, 4), u"(UTC");
    EXPECT_TRUE(ReadString(zone.get(), u"Std"));
    EXPECT_TRUE(ReadString(zone.get(), u"Dlt"));
    for (const char16_t* mui : {u"MUI_Display", u"MUI_Std", u"MUI_Dlt"}) {
      const std::optional<std::u16string> value = ReadString(zone.get(), mui);
      // Only the generated tree has to carry all three resource names; on a system's own registry
      // a missing one is passed over, but one that is present must still resolve.
      if (!value && !platform::testing::DefaultRegistryIsGenerated()) continue;
      ASSERT_TRUE(value);
      EXPECT_TRUE(ResolveResource(*value)) << Narrow(*value);
    }
    OpenKey dynamic(zone.get(), u"Dynamic DST");
    // The subkey is optional: a zone without it has the single record in "TZI".
    if (!dynamic) continue;
    const std::optional<uint32_t> first = ReadDword(dynamic.get(), u"FirstEntry");
    const std::optional<uint32_t> last = ReadDword(dynamic.get(), u"LastEntry");
    ASSERT_TRUE(first && last);
    EXPECT_LE(*first, *last);
    // Both ends are included and no year in between may be missing, since readers look up a record
    // by its year.
    for (uint32_t year = *first; year <= *last; ++year) {
      const std::optional<Tzi> record = ReadTzi(dynamic.get(), Decimal(year).c_str());
      ASSERT_TRUE(record) << year;
      ExpectValidTransitions(*record);
    }
  }
}

TEST(TimeZoneTree, PacificStandardTime) {
  OpenKey zone(HKEY_LOCAL_MACHINE,
               (std::u16string(kTimeZonesPath) + u"\\Pacific Standard Time").c_str());
  ASSERT_TRUE(zone);
  // The current rule of the zone, which must equal its record for 2007 below.
  ExpectTzi(ReadTzi(zone.get(), u"TZI"), 480, -60, kFirstSundayNovember2, kSecondSundayMarch2);
  EXPECT_EQ(ReadString(zone.get(), u"Std"), u"Pacific Standard Time");
  EXPECT_EQ(ReadString(zone.get(), u"Dlt"), u"Pacific Daylight Time");
  // Only the 12 units of the offset are compared, as the text after them depends on where the tree
  // comes from.
  EXPECT_EQ(ReadString(zone.get(), u"Display")->substr(0, 12), u"(UTC-08:00) ");

  // The 2007 change of the US rules.
  OpenKey dynamic(zone.get(), u"Dynamic DST");
  ASSERT_TRUE(dynamic);
  EXPECT_LE(ReadDword(dynamic.get(), u"FirstEntry"), 2006u);
  EXPECT_GE(ReadDword(dynamic.get(), u"LastEntry"), 2007u);
  // The old rule ran from the first Sunday of April to the last Sunday of October; the new one
  // starts in March and ends in November.
  ExpectTzi(ReadTzi(dynamic.get(), u"2006"), 480, -60, kLastSundayOctober2, kFirstSundayApril2);
  ExpectTzi(ReadTzi(dynamic.get(), u"2007"), 480, -60, kFirstSundayNovember2, kSecondSundayMarch2);
}

TEST(TimeZoneTree, WestEuropeStandardTime) {
  OpenKey zone(HKEY_LOCAL_MACHINE,
               (std::u16string(kTimeZonesPath) + u"\\W. Europe Standard Time").c_str());
  ASSERT_TRUE(zone);
  // Each date is in the local time in force before the change: 02:00 at UTC+1 and 03:00 at UTC+2
  // are both 01:00 UTC.
  ExpectTzi(ReadTzi(zone.get(), u"TZI"), -60, -60, kLastSundayOctober3, kLastSundayMarch2);
  EXPECT_EQ(ReadString(zone.get(), u"Std"), u"W. Europe Standard Time");
  EXPECT_EQ(ReadString(zone.get(), u"Display")->substr(0, 12), u"(UTC+01:00) ");
}

// The fixed-offset zones as Windows has them (and Wine copies): "UTC" with its full
// name, no daylight bias except at the date line.
TEST(TimeZoneTree, FixedOffsetZones) {
  // The sign of a bias is opposite to that in the zone's name: "UTC-11" has 660 and "UTC+12" has
  // -720.
  const struct {
    const char16_t* id;
    const char16_t* standardName;
    int32_t bias, daylightBias;
  } cases[] = {
      {u"UTC", u"Coordinated Universal Time", 0, 0},
      {u"Dateline Standard Time", u"Dateline Standard Time", 720, -60},
      {u"UTC-11", u"UTC-11", 660, 0},
      {u"UTC+12", u"UTC+12", -720, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.id));
    OpenKey zone(HKEY_LOCAL_MACHINE, (std::u16string(kTimeZonesPath) + u"\\" + c.id).c_str());
    ASSERT_TRUE(zone);
    // Neither record has transition dates, so the date line's daylight bias of -60 never takes
    // effect.
    ExpectTzi(ReadTzi(zone.get(), u"TZI"), c.bias, c.daylightBias, kNone, kNone);
    EXPECT_EQ(ReadString(zone.get(), u"Std"), c.standardName);
  }
  OpenKey utc(HKEY_LOCAL_MACHINE, (std::u16string(kTimeZonesPath) + u"\\UTC").c_str());
  EXPECT_EQ(ReadString(utc.get(), u"Dlt"), u"Coordinated Universal Time");
  // The display name of UTC carries no offset, so the prefix is 6 units here, not 12.
  EXPECT_EQ(ReadString(utc.get(), u"Display")->substr(0, 6), u"(UTC) ");
}

TEST(TimeZoneTree, GeneratedNamesAndTheirResources) {
  if (!platform::testing::DefaultRegistryIsGenerated()) {
    GTEST_SKIP() << "the names of the generated tree (the system's differ)";
  }
  OpenKey zone(HKEY_LOCAL_MACHINE,
               (std::u16string(kTimeZonesPath) + u"\\Pacific Standard Time").c_str());
  ASSERT_TRUE(zone);
  EXPECT_EQ(ReadString(zone.get(), u"Display"), u"(UTC-08:00) Pacific Time (Los Angeles)");
  const struct {
    const char16_t* mui;
    const char16_t* plain;
  } pairs[] = {{u"MUI_Display", u"Display"}, {u"MUI_Std", u"Std"}, {u"MUI_Dlt", u"Dlt"}};
  for (const auto& pair : pairs) {
    const std::optional<std::u16string> mui = ReadString(zone.get(), pair.mui);
    ASSERT_TRUE(mui);
    EXPECT_EQ(mui->substr(0, 12), u"@tzres.dll,-");
    // The resource and the plain value have to give the same text, so a reader may use either one.
    EXPECT_EQ(ResolveResource(*mui), ReadString(zone.get(), pair.plain));
  }
  // A zone without daylight saving time has no "Dynamic DST" and no daylight dates.
  OpenKey india(HKEY_LOCAL_MACHINE,
                (std::u16string(kTimeZonesPath) + u"\\India Standard Time").c_str());
  ASSERT_TRUE(india);
  // -330 is UTC+5:30. The daylight bias is -60 although no dates put it to use.
  ExpectTzi(ReadTzi(india.get(), u"TZI"), -330, -60, kNone, kNone);
  EXPECT_EQ(OpenKey(india.get(), u"Dynamic DST").code(), 2);
}

// The keys are declared after the scoped registry, so they are closed before it is destroyed; keep
// that order when adding more.
TEST(TimeZoneTree, LoadedFromARegFile) {
  platform::testing::ScopedRegistry scoped(RegistryData("time-zones.reg"));
  OpenKey zones(HKEY_LOCAL_MACHINE, kTimeZonesPath);
  ASSERT_TRUE(zones);
  // The list is complete and in enumeration order, so a zone added to the .reg file has to be
  // added here too.
  EXPECT_EQ(
      SubKeyNames(zones.get()),
      (std::vector<std::u16string>{u"Central Fixture Standard Time", u"Fixture Standard Time",
                                   u"Missing Year Standard Time", u"No Daylight Standard Time",
                                   u"Resource Names Standard Time", u"Short TZI Standard Time",
                                   u"Text TZI Standard Time"}));
  // One open goes down two levels, through the zone to its subkey.
  OpenKey dynamic(zones.get(), u"Fixture Standard Time\\Dynamic DST");
  ASSERT_TRUE(dynamic);
  EXPECT_EQ(ReadDword(dynamic.get(), u"FirstEntry"), 2006u);
  EXPECT_EQ(ReadDword(dynamic.get(), u"LastEntry"), 2008u);
  ExpectTzi(ReadTzi(dynamic.get(), u"2006"), 480, -60, kLastSundayOctober2, kFirstSundayApril2);
  ExpectTzi(ReadTzi(dynamic.get(), u"2007"), 480, -60, kFirstSundayNovember2, kSecondSundayMarch2);

  OpenKey shortTzi(zones.get(), u"Short TZI Standard Time");
  ASSERT_TRUE(shortTzi);
  // One byte short of the 44 that ReadTzi demands, so it is read raw here to show that the fixture
  // holds the malformed value.
  EXPECT_EQ(ReadValue(shortTzi.get(), u"TZI")->data.size(), 43u);
  OpenKey textTzi(zones.get(), u"Text TZI Standard Time");
  ASSERT_TRUE(textTzi);
  EXPECT_EQ(ReadValue(textTzi.get(), u"TZI")->type, platform::REG_SZ);
  OpenKey resources(zones.get(), u"Resource Names Standard Time");
  ASSERT_TRUE(resources);
  // The values must exist as strings, since the reads are dereferenced; only resolving them has to
  // fail.
  EXPECT_FALSE(ResolveResource(*ReadString(resources.get(), u"MUI_Std")));
  EXPECT_FALSE(ResolveResource(*ReadString(resources.get(), u"MUI_Dlt")));
}

}  // namespace
}  // namespace orbel::tests
