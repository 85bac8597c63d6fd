// The local zone: which zone the system's current one is (on Linux the IANA name
// of TZ or /etc/localtime through CLDR's mapping), how Local times convert, and how
// a Local time remembers the side of a repeated hour it came from.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "orbel/system/TimeZoneInfo.h"
#include "support/FailureOf.h"
#include "support/ScopedLocalZone.h"

namespace orbel::system {
namespace {

using tests::FailureOf;
using tests::ScopedLocalZone;

TEST(LocalZoneTest, IsARegistryZoneKeptUntilCleared) {
  const Ref<TimeZoneInfo> local = TimeZoneInfo::Local();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(TimeZoneInfo::Local(), local);
  if (local != TimeZoneInfo::Utc()) {
    EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById(local->Id()), local);
  }
  // Any instant goes to local time and back.
  const DateTime utc = DateTime::UtcNow();
  EXPECT_EQ(utc.ToLocalTime().ToUniversalTime().Ticks(), utc.Ticks());
  EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
  EXPECT_EQ(utc.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(TimeZoneInfo::ConvertTimeToUtc(utc).Ticks(), utc.Ticks());
  TimeZoneInfo::ClearCachedData();
  EXPECT_EQ(TimeZoneInfo::Local()->Id(), local->Id());
}

#ifndef _WIN32
TEST(LocalZoneTest, FollowsTzOnLinux) {
  const struct {
    const char* tz;
    const char16_t* id;
  } cases[] = {
      {"Europe/Berlin", u"W. Europe Standard Time"},
      {":America/New_York", u"Eastern Standard Time"},
      {"/usr/share/zoneinfo/Asia/Tokyo", u"Tokyo Standard Time"},
      {"Asia/Kolkata", u"India Standard Time"},
      {"Etc/UTC", u"UTC"},
      {"", u"UTC"},
      // What cannot be named gives the UTC zone.
      {"Nowhere/Else", u"UTC"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", u"UTC"},
  };
  for (const auto& c : cases) {
    ScopedLocalZone zone(c.tz);
    EXPECT_EQ(TimeZoneInfo::Local()->Id(), String(c.id)) << c.tz;
    if (String(c.id) == String(u"UTC")) {
      EXPECT_EQ(TimeZoneInfo::Local(), TimeZoneInfo::Utc()) << c.tz;
    }
  }
}
#endif

std::string Text(DateTime time) {
  std::ostringstream out;
  out << time;
  return out.str();
}

TEST(LocalZoneTest, LocalTimesRememberTheSideOfARepeatedHour) {
  ScopedLocalZone zone("Europe/Berlin");
  const Ref<TimeZoneInfo> local = TimeZoneInfo::Local();
  if (!ScopedLocalZone::Follows() && local->Id() != String(u"W. Europe Standard Time")) {
    GTEST_SKIP() << "needs Berlin as the system's zone; it is " << local->Id();
  }
  // 00:30 and 01:30 UTC on 2024-10-27 are both 02:30 in Berlin.
  const DateTime first = DateTime(2024, 10, 27, 0, 30, 0, 0, DateTimeKind::Utc).ToLocalTime();
  const DateTime second = DateTime(2024, 10, 27, 1, 30, 0, 0, DateTimeKind::Utc).ToLocalTime();
  EXPECT_EQ(first.Ticks(), second.Ticks());
  EXPECT_EQ(first.Hour(), 2);
  EXPECT_EQ(first.Kind(), DateTimeKind::Local);
  EXPECT_EQ(second.Kind(), DateTimeKind::Local);
  EXPECT_EQ(first.ToUniversalTime().Hour(), 0);
  EXPECT_EQ(second.ToUniversalTime().Hour(), 1);
  EXPECT_TRUE(local->IsDaylightSavingTime(first));
  EXPECT_FALSE(local->IsDaylightSavingTime(second));
  EXPECT_EQ(local->GetUtcOffset(first), TimeSpan(2, 0, 0));
  EXPECT_EQ(local->GetUtcOffset(second), TimeSpan(1, 0, 0));
  EXPECT_EQ(Text(first), "2024-10-27T02:30:00.0000000+02:00");
  EXPECT_EQ(Text(second), "2024-10-27T02:30:00.0000000+01:00");
  EXPECT_EQ(TimeZoneInfo::ConvertTime(first, TimeZoneInfo::Utc()).Hour(), 0);
  // The mark goes with the value's kind: an Unspecified copy is standard time.
  EXPECT_EQ(DateTime::SpecifyKind(first, DateTimeKind::Unspecified).ToUniversalTime().Hour(), 1);
  // To another zone, a Local time is converted through UTC.
  const Ref<TimeZoneInfo> tokyo = TimeZoneInfo::FindSystemTimeZoneById(String(u"Tokyo Standard Time"));
  EXPECT_EQ(TimeZoneInfo::ConvertTime(first, tokyo).Hour(), 9);
  EXPECT_EQ(TimeZoneInfo::ConvertTime(second, tokyo).Hour(), 10);
  EXPECT_EQ(tokyo->GetUtcOffset(first), TimeSpan(9, 0, 0));
  EXPECT_TRUE(tokyo->IsAmbiguousTime(first) == false && tokyo->IsInvalidTime(first) == false);

  // Local times of the skipped hour: invalid for conversions, standard time otherwise.
  const DateTime skipped = DateTime::SpecifyKind(DateTime(2024, 3, 31, 2, 30, 0, 0), DateTimeKind::Local);
  EXPECT_TRUE(local->IsInvalidTime(skipped));
  EXPECT_FALSE(tokyo->IsInvalidTime(skipped));  // a Local time in another zone names an instant
  EXPECT_EQ(FailureOf([&] { TimeZoneInfo::ConvertTime(skipped, tokyo); }).Brief(),
            "ArgumentException:dateTime");
  EXPECT_EQ(FailureOf([&] { TimeZoneInfo::ConvertTimeToUtc(skipped); }).Brief(),
            "ArgumentException:dateTime");
  EXPECT_EQ(skipped.ToUniversalTime().Hour(), 1);
  // A Local time is not a UTC one.
  EXPECT_EQ(FailureOf([&] { TimeZoneInfo::ConvertTimeFromUtc(first, tokyo); }).Brief(),
            "ArgumentException:sourceTimeZone");
}

}  // namespace
}  // namespace orbel::system
