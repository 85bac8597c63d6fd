// The zones of the default registry: on Linux the tree generated from ICU's data, on
// Windows the system's (Wine's under Wine), whose W. Europe and Pacific zones hold
// the same records as Windows'.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "internals/registry/RegistryKey.h"
#include "internals/registry/RegistryKeyEnumerator.h"
#include "internals/registry/RegistryValues.h"
#include "orbel/system/TimeZoneInfo.h"
#include "platform/Registry.h"
#include "platform/testing/RegistryTesting.h"

namespace orbel::system {
namespace {

namespace reg = internals::registry;
using AdjustmentRule = TimeZoneInfo::AdjustmentRule;

// Checks the default registry's zones against its keys and against known daylight saving dates.
// DaylightPeriod does most of the date work: it looks a zone up, lets RuleFor pick the rule for a
// year and turns that rule into two dates. Later tests go from a Win32 record to a zone, and from
// a raw resource reference to a name. The last one replaces the registry for a while, so it has to
// restore the default and clear the zone cache on each way out.
constexpr char16_t kTimeZonesKey[] = u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

// The rule of zone that covers January 1 of year.
Ref<AdjustmentRule> RuleFor(const TimeZoneInfo& zone, int32_t year) {
  const DateTime day(year, 1, 1);
  for (const Ref<AdjustmentRule>& rule : zone.GetAdjustmentRules()) {
    // Both ends belong to the rule. One that ends on 2006-12-31 is therefore not taken for 2007,
    // whose first day lies after it.
    if (rule->DateStart() <= day && day <= rule->DateEnd()) return rule;
  }
  return nullptr;
}

// The transitions of one calendar year in the zone's clock time. South of the equator start lies
// after end.
struct Period {
  DateTime start, end;
};

Period DaylightPeriod(const char16_t* id, int32_t year) {
  const Ref<TimeZoneInfo> zone = TimeZoneInfo::FindSystemTimeZoneById(String(id));
  const Ref<AdjustmentRule> rule = RuleFor(*zone, year);
  if (rule == nullptr) {
    // Records the failure and returns default dates, so that the null rule is not used below.
    ADD_FAILURE() << "no rule for " << year;
    return {};
  }
  const Ref<globalization::DaylightTime> period = TimeZoneInfo::GetDaylightTime(year, rule);
  return {period->Start(), period->End()};
}

TEST(SystemTimeZonesTest, EveryListedZoneIsValid) {
  const Ref<TimeZoneInfo::SystemTimeZones> zones = TimeZoneInfo::GetSystemTimeZones();
  // Only a lower bound, as the number depends on the registry in use; the exact count is compared
  // with the keys below.
  EXPECT_GT(zones->Count(), 130);
  // No key is left out: every zone of the registry is valid.
  reg::RegistryKey key;
  ASSERT_TRUE(reg::OpenSubKey(platform::HKEY_LOCAL_MACHINE, kTimeZonesKey, key));
  int32_t keys = 0;
  // The comma expression counts the key and returns 0, with which the enumeration goes on to the
  // next one.
  reg::RegistryKeyEnumerator(key.get()).Visit([&](std::u16string_view) { return ++keys, 0; });
  EXPECT_EQ(zones->Count(), keys);
  EXPECT_TRUE(zones->IsReadOnly());
  for (const Ref<TimeZoneInfo>& zone : *zones) {
    SCOPED_TRACE(zone->Id());
    EXPECT_FALSE(zone->Id().empty());
    EXPECT_FALSE(zone->DisplayName().empty());
    EXPECT_FALSE(zone->StandardName().empty());
    const TimeZoneInfo::AdjustmentRules rules = zone->GetAdjustmentRules();
    // Rules alone do not make a zone one with daylight saving time; at least one of them has to
    // have it.
    const bool daylightSaving = std::any_of(rules.begin(), rules.end(), [](const auto& rule) {
      return rule->HasDaylightSaving();
    });
    EXPECT_EQ(zone->SupportsDaylightSavingTime(), daylightSaving);
    // Validation works out the same answer from the id, offset and rules, so it must agree with
    // what the zone reports.
    EXPECT_EQ(TimeZoneInfo::ValidateTimeZoneInfo(zone->Id(), zone->BaseUtcOffset(), rules),
              daylightSaving);
    // Looked up by its id, the zone reads the same.
    EXPECT_TRUE(Equals(zone, TimeZoneInfo::FindSystemTimeZoneById(zone->Id())));
  }
}

TEST(SystemTimeZonesTest, DaylightSavingTimeSince2000) {
  const struct {
    const char16_t* id;
    bool daylight;
  } cases[] = {
      // No daylight saving time since 2000, although China's records once had it.
      {u"China Standard Time", false},
      {u"Korea Standard Time", false},
      {u"Taipei Standard Time", false},
      {u"Singapore Standard Time", false},
      {u"Nepal Standard Time", false},
      {u"India Standard Time", false},
      {u"UTC", false},
      {u"W. Europe Standard Time", true},
      {u"AUS Eastern Standard Time", true},
      {u"Russian Standard Time", true},  // until 2011
  };
  for (const auto& c : cases) {
    // The answer covers all rules of a zone, not the present year: Russian Standard Time still
    // gives true for its years before the change.
    EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById(String(c.id))->SupportsDaylightSavingTime(), c.daylight)
        << String(c.id);
  }
}

TEST(SystemTimeZonesTest, WestEurope) {
  const Ref<TimeZoneInfo> zone =
      TimeZoneInfo::FindSystemTimeZoneById(String(u"W. Europe Standard Time"));
  EXPECT_EQ(zone->BaseUtcOffset(), TimeSpan(1, 0, 0));
  EXPECT_TRUE(zone->SupportsDaylightSavingTime());
  // Only the offset at the front is compared; the text after it is left open.
  EXPECT_TRUE(zone->DisplayName().View().starts_with(u"(UTC+01:00) ")) << zone->DisplayName();
  // The names come from the string resources of tzres.dll.
  EXPECT_EQ(zone->StandardName(), String(u"W. Europe Standard Time"));
  EXPECT_EQ(zone->DaylightName(), String(u"W. Europe Daylight Time"));
  const Period period = DaylightPeriod(u"W. Europe Standard Time", 2024);
  EXPECT_EQ(period.start.Ticks(), DateTime(2024, 3, 31, 2, 0, 0, 0).Ticks());
  // The end is given in daylight time: 03:00 on the last Sunday of October, when clocks go back to
  // 02:00.
  EXPECT_EQ(period.end.Ticks(), DateTime(2024, 10, 27, 3, 0, 0, 0).Ticks());
  EXPECT_EQ(RuleFor(*zone, 2024)->DaylightDelta(), TimeSpan(1, 0, 0));
}

TEST(SystemTimeZonesTest, PacificWithTheChangeOf2007) {
  const Ref<TimeZoneInfo> zone = TimeZoneInfo::FindSystemTimeZoneById(String(u"Pacific Standard Time"));
  EXPECT_EQ(zone->BaseUtcOffset(), TimeSpan(-8, 0, 0));
  const Period before = DaylightPeriod(u"Pacific Standard Time", 2006);
  EXPECT_EQ(before.start.Ticks(), DateTime(2006, 4, 2, 2, 0, 0, 0).Ticks());
  EXPECT_EQ(before.end.Ticks(), DateTime(2006, 10, 29, 2, 0, 0, 0).Ticks());
  // The same zone needs another rule for 2010: second Sunday of March, the 14th, to first Sunday
  // of November, the 7th. With the rule for 2006 it would be 4 April to 31 October.
  const Period after = DaylightPeriod(u"Pacific Standard Time", 2010);
  EXPECT_EQ(after.start.Ticks(), DateTime(2010, 3, 14, 2, 0, 0, 0).Ticks());
  EXPECT_EQ(after.end.Ticks(), DateTime(2010, 11, 7, 2, 0, 0, 0).Ticks());
}

TEST(SystemTimeZonesTest, SydneyInTheSouthernHemisphere) {
  const Period period = DaylightPeriod(u"AUS Eastern Standard Time", 2024);
  EXPECT_EQ(period.start.Ticks(), DateTime(2024, 10, 6, 2, 0, 0, 0).Ticks());
  EXPECT_EQ(period.end.Ticks(), DateTime(2024, 4, 7, 3, 0, 0, 0).Ticks());
  // With start in October and end in April the period runs over the new year. 25 December lies
  // after the start and counts as daylight time; 1 June lies between end and start and does not.
  EXPECT_TRUE(TimeZoneInfo::CheckIsDst(period.start, DateTime(2024, 12, 25), period.end));
  EXPECT_FALSE(TimeZoneInfo::CheckIsDst(period.start, DateTime(2024, 6, 1), period.end));
}

// The W. Europe record as GetTimeZoneInformation reports it.
TIME_ZONE_INFORMATION WestEuropeRecord() {
  TIME_ZONE_INFORMATION zone;
  zone.Bias = -60;
  std::u16string(u"W. Europe Standard Time").copy(zone.StandardName, 32);
  std::u16string(u"W. Europe Daylight Time").copy(zone.DaylightName, 32);
  // Year 0 makes the date recur, and day 5 with weekday 0 means the last Sunday of the month, here
  // October at 03:00.
  zone.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
  zone.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
  zone.DaylightBias = -60;
  return zone;
}

TEST(SystemTimeZonesTest, LocalZoneAndItsRegistryId) {
  EXPECT_EQ(TimeZoneInfo::FindIdFromTimeZoneInformation(WestEuropeRecord(), false),
            String(u"W. Europe Standard Time"));
  const Ref<TimeZoneInfo> local = TimeZoneInfo::GetLocalTimeZoneFromWin32Data(WestEuropeRecord(), false);
  EXPECT_EQ(local->Id(), String(u"W. Europe Standard Time"));
  EXPECT_TRUE(local->SupportsDaylightSavingTime());
  const Ref<globalization::DaylightTime> period =
      TimeZoneInfo::GetDaylightTime(2024, local->GetAdjustmentRules()[0]);
  EXPECT_EQ(period->Start().Ticks(), DateTime(2024, 3, 31, 2, 0, 0, 0).Ticks());
}

// The raw "MUI_Std" text of a zone of the default registry ("@tzres.dll,-N").
std::u16string RawMuiStd(const char16_t* id) {
  reg::RegistryKey key;
  // A missing key or value gives an empty text, which the caller's check of the prefix turns into
  // a failure.
  if (!reg::OpenSubKey(platform::HKEY_LOCAL_MACHINE, std::u16string(kTimeZonesKey) + u"\\" + id,
                       key)) {
    return u"";
  }
  std::u16string text(256, u'\0');
  platform::DWORD type = 0;
  // The size is in bytes, two for each character: 512 for the buffer of 256.
  auto size = static_cast<platform::DWORD>(text.size() * 2);
  // Reads the value as stored, so the reference to the resource is not replaced by the name it
  // stands for.
  if (platform::RegQueryValueExW(key.get(), u"MUI_Std", nullptr, &type,
                                 reinterpret_cast<platform::BYTE*>(text.data()), &size) != 0) {
    return u"";
  }
  // The call has set size to the bytes it wrote, which may include a terminating null; the loop
  // below removes it.
  text.resize(size / 2);
  while (!text.empty() && text.back() == u'\0') text.pop_back();
  return text;
}

// UTF-8 text, for messages and for std::stoull, which does not take UTF-16 strings.
std::string Narrow(std::u16string_view text) { return String(text).ToUtf8(); }

TEST(SystemTimeZonesTest, ResourceNamesInALoadedRegistry) {
  // The string number of a real resource, and the same number beyond 32 bits.
  const std::u16string resource = RawMuiStd(u"W. Europe Standard Time");
  // The prefix has 12 characters. The check has to stop the test, because substr(12) throws on a
  // shorter text.
  ASSERT_EQ(resource.substr(0, 12), u"@tzres.dll,-") << Narrow(resource);
  const uint64_t number = std::stoull(Narrow(resource.substr(12)));
  // Adding 2 to the power of 32 leaves the lower 32 bits as they were: 1 would become 4294967297.
  // A reader that cut the number to 32 bits would find a real name instead of rejecting it.
  const std::string tooLarge = "@tzres.dll,-" + std::to_string(number + (uint64_t{1} << 32));
  const std::string text =
      "Windows Registry Editor Version 5.00\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\"
      "Resource Standard Time]\n"
      "\"Display\"=\"(UTC+01:00) Resource Time\"\n"
      "\"MUI_Std\"=\"" + Narrow(resource) + "\"\n"
      "\"Std\"=\"Plain Standard Name\"\n"
      "\"MUI_Dlt\"=\"" + tooLarge + "\"\n"
      "\"Dlt\"=\"Plain Daylight Name\"\n"
      "\"TZI\"=hex:c4,ff,ff,ff,00,00,00,00,c4,ff,ff,ff,00,00,0a,00,00,00,05,00,03,00,00,00,"
      "00,00,00,00,00,00,03,00,00,00,05,00,02,00,00,00,00,00,00,00\n";
  platform::testing::LoadRegistryFromRegText(text, "resource names");
  // Zones kept from the default registry have to go before the loaded one is read.
  TimeZoneInfo::ClearCachedData();
  Ref<TimeZoneInfo> zone;
  try {
    zone = TimeZoneInfo::FindSystemTimeZoneById(String(u"Resource Standard Time"));
  } catch (...) {
    // Restores the registry before the exception goes on; otherwise later tests would run on this
    // one-zone registry.
    platform::testing::RestoreDefaultRegistry();
    TimeZoneInfo::ClearCachedData();
    throw;
  }
  platform::testing::RestoreDefaultRegistry();
  // Drops the zone read from the loaded text, which the default registry does not have. The local
  // Ref still holds it for the checks below.
  TimeZoneInfo::ClearCachedData();
  EXPECT_EQ(zone->StandardName(), String(u"W. Europe Standard Time"));
  // The reference that does not resolve is kept as written, and the plain "Dlt" name does not take
  // its place.
  EXPECT_EQ(zone->DaylightName().ToUtf8(), tooLarge);
}

}  // namespace
}  // namespace orbel::system
