// IANA ids: CLDR's mapping to Windows ids and back, and zones found by IANA id.
#include <gtest/gtest.h>

#include <string>

#include "orbel/system/TimeZoneInfo.h"
#include "support/FailureOf.h"

#ifndef _WIN32
#include "platform/portable/TimeZoneTree.h"
#endif

namespace orbel::system {
namespace {

using tests::FailureOf;

// Runs tables of ids through both conversions, then compares a zone found under an IANA id with
// the zone of the mapped Windows id. The lookup tests work on the zone cache that TimeZoneInfo
// keeps, and ClearCachedData ends what was kept there. The last tests walk whole lists: each
// system zone has to reach an IANA id and come back unchanged, and outside Windows each generated
// zone has to carry the IANA id that the conversion gives.
TEST(IanaIdsTest, IanaToWindows) {
  const struct {
    const char16_t* iana;
    const char16_t* windows;  // null: none
  } cases[] = {
      {u"Europe/Berlin", u"W. Europe Standard Time"},
      {u"Europe/Zurich", u"W. Europe Standard Time"},
      {u"europe/zurich", u"W. Europe Standard Time"},
      {u"America/Los_Angeles", u"Pacific Standard Time"},
      {u"Asia/Calcutta", u"India Standard Time"},
      // Aliases of the table's ids.
      {u"Asia/Kolkata", u"India Standard Time"},
      {u"US/Pacific", u"Pacific Standard Time"},
      {u"Europe/Kyiv", u"FLE Standard Time"},
      {u"Etc/UTC", u"UTC"},
      {u"Etc/GMT+12", u"Dateline Standard Time"},
      {u"Nowhere/Else", nullptr},
      {u"", nullptr},
      {u"W. Europe Standard Time", nullptr},
  };
  for (const auto& c : cases) {
    // Starting from a non-empty text shows that a failed conversion overwrites the result: for
    // "Nowhere/Else" it must equal String(), not "untouched".
    String windows(u"untouched");
    EXPECT_EQ(TimeZoneInfo::TryConvertIanaIdToWindowsId(String(c.iana), windows), c.windows != nullptr)
        << String(c.iana);
    EXPECT_EQ(windows, c.windows == nullptr ? String() : String(c.windows)) << String(c.iana);
  }
  String windows;
  // The table has the empty id; this is the null one, which must give false too instead of
  // throwing.
  EXPECT_FALSE(TimeZoneInfo::TryConvertIanaIdToWindowsId(String(), windows));
}

TEST(IanaIdsTest, WindowsToIana) {
  const struct {
    const char16_t* windows;
    const char16_t* region;
    const char16_t* iana;  // null: none
  } cases[] = {
      {u"W. Europe Standard Time", nullptr, u"Europe/Berlin"},
      {u"W. Europe Standard Time", u"CH", u"Europe/Zurich"},
      {u"W. Europe Standard Time", u"ch", u"Europe/Zurich"},
      // A region without an entry of its own: the world's zone.
      {u"W. Europe Standard Time", u"JP", u"Europe/Berlin"},
      {u"pacific standard time", nullptr, u"America/Los_Angeles"},
      {u"India Standard Time", nullptr, u"Asia/Calcutta"},
      {u"UTC", nullptr, u"Etc/UTC"},
      {u"Eastern Standard Time", u"CA", u"America/Toronto"},
      {u"No Such Standard Time", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    String iana(u"untouched");
    // A null region selects the overload without one. For W. Europe that gives Europe/Berlin,
    // while region "CH" gives Europe/Zurich.
    const bool found =
        c.region == nullptr
            ? TimeZoneInfo::TryConvertWindowsIdToIanaId(String(c.windows), iana)
            : TimeZoneInfo::TryConvertWindowsIdToIanaId(String(c.windows), String(c.region), iana);
    EXPECT_EQ(found, c.iana != nullptr) << String(c.windows);
    EXPECT_EQ(iana, c.iana == nullptr ? String() : String(c.iana)) << String(c.windows);
  }
}

TEST(IanaIdsTest, ZonesFoundByIanaId) {
  const Ref<TimeZoneInfo> windows =
      TimeZoneInfo::FindSystemTimeZoneById(String(u"W. Europe Standard Time"));
  const Ref<TimeZoneInfo> berlin = TimeZoneInfo::FindSystemTimeZoneById(String(u"Europe/Berlin"));
  // The zone carries the id it was asked for, while its offset, names and rules must equal those
  // of the Windows zone.
  EXPECT_EQ(berlin->Id(), String(u"Europe/Berlin"));
  EXPECT_EQ(berlin->BaseUtcOffset(), windows->BaseUtcOffset());
  EXPECT_EQ(berlin->StandardName(), windows->StandardName());
  EXPECT_EQ(berlin->DisplayName(), windows->DisplayName());
  const TimeZoneInfo::AdjustmentRules a = berlin->GetAdjustmentRules();
  const TimeZoneInfo::AdjustmentRules b = windows->GetAdjustmentRules();
  // Has to stop the test on a mismatch, because the loop below indexes b by the size of a.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i]->Equals(b[i])) << i;
  // Kept, and found again in any letter case.
  EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById(String(u"Europe/Berlin")), berlin);
  // Refs compare by object here, so this expects the very zone kept for the first spelling and not
  // just an equal one.
  EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById(String(u"EUROPE/BERLIN")), berlin);
  EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById(String(u"w. europe standard time")), windows);
  // An alias keeps its own spelling.
  EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById(String(u"Asia/Kolkata"))->Id(), String(u"Asia/Kolkata"));
  EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById(String(u"Asia/Kolkata"))->BaseUtcOffset(),
            TimeSpan(5, 30, 0));

  // 09:30 in Berlin on 1 July 2024 is 00:30 in Los Angeles.
  const DateTime losAngeles = TimeZoneInfo::ConvertTimeBySystemTimeZoneId(
      DateTime(2024, 7, 1, 9, 30, 0, 0), u"Europe/Berlin", u"America/Los_Angeles");
  // Berlin is at UTC+2 in July and Los Angeles at UTC-7, so 09:30 is 07:30 UTC and then 00:30 on
  // the same day.
  EXPECT_EQ(losAngeles.Ticks(), DateTime(2024, 7, 1, 0, 30, 0, 0).Ticks());
  EXPECT_EQ(losAngeles.Kind(), DateTimeKind::Unspecified);

  EXPECT_EQ(FailureOf([] { TimeZoneInfo::FindSystemTimeZoneById(String(u"Nowhere/Else")); }).Brief(),
            "TimeZoneNotFoundException");
  TimeZoneInfo::ClearCachedData();
  // berlin still holds the old zone, so the new object cannot get its address and compare equal by
  // chance.
  EXPECT_NE(TimeZoneInfo::FindSystemTimeZoneById(String(u"Europe/Berlin")), berlin);
}

TEST(IanaIdsTest, EverySystemZoneHasAnIanaId) {
  const Ref<TimeZoneInfo::SystemTimeZones> zones = TimeZoneInfo::GetSystemTimeZones();
  for (const Ref<TimeZoneInfo>& zone : *zones) {
    String iana;
    String back;
    // Asserted, not just expected, because the way back needs the id found here.
    ASSERT_TRUE(TimeZoneInfo::TryConvertWindowsIdToIanaId(zone->Id(), iana)) << zone->Id();
    ASSERT_TRUE(TimeZoneInfo::TryConvertIanaIdToWindowsId(iana, back)) << iana;
    // For example, India Standard Time goes to Asia/Calcutta and back. An IANA id that mapped to a
    // second Windows zone would show up here.
    EXPECT_EQ(back, zone->Id()) << iana;
  }
}

#ifndef _WIN32
// The table built into the library is the one ICU has, from which the portable
// registry takes its zones.
TEST(IanaIdsTest, TableMatchesIcu) {
  for (const platform::portable::GeneratedTimeZone& zone :
       platform::portable::GeneratedTimeZoneData().zones) {
    String iana;
    EXPECT_TRUE(TimeZoneInfo::TryConvertWindowsIdToIanaId(String(zone.windowsId), iana));
    EXPECT_EQ(iana, String(zone.ianaId));
  }
}
#endif

}  // namespace
}  // namespace orbel::system
