// DateTime from the clock, with another kind, its differences, its std::chrono
// conversions and its round-trip text.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "orbel/system/DateTime.h"
#include "orbel/system/TimeZoneInfo.h"
#include "support/FailureOf.h"
#include "support/ScopedLocalZone.h"

namespace orbel::system {
namespace {

using tests::FailureOf;
using std::chrono::microseconds;

// Ticks of 1970-01-01 (719,162 days after 0001-01-01).
constexpr int64_t kUnixEpoch = 62'135'596'800'000'000;

// Goes through the stream operator, so the text tests check what operator<< writes and not a
// ToString format.
std::string Text(DateTime time) {
  std::ostringstream out;
  out << time;
  return out.str();
}

TEST(DateTimeClockTest, NowAndToday) {
  // The C++ library's clock is the yardstick.
  const auto before = std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
  // Read between two readings of system_clock, so the value has to lie between them, give or take
  // the 20 ms (20,000 ticks) allowed below.
  const DateTime utc = DateTime::UtcNow();
  const auto after = std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  // Windows' clock may lag the C library's by one of its ticks (about 16 ms).
  EXPECT_GE(utc.Ticks() - kUnixEpoch, before.time_since_epoch().count() - 20'000);
  EXPECT_LE(utc.Ticks() - kUnixEpoch, after.time_since_epoch().count() + 20'000);

  const DateTime now = DateTime::Now();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  // Converting the local time back has to land on the present. Duration() drops the sign, so the
  // second of tolerance holds in both directions.
  EXPECT_LT((now.ToUniversalTime() - DateTime::UtcNow()).Duration(), TimeSpan(0, 0, 1));
  const DateTime today = DateTime::Today();
  EXPECT_EQ(today.Kind(), DateTimeKind::Local);
  EXPECT_EQ(today.TimeOfDay(), TimeSpan());
  // The extra second leaves room for midnight passing between the two calls.
  EXPECT_LT(DateTime::Now() - today, TimeSpan(24, 0, 1));
}

TEST(DateTimeClockTest, SpecifyKindAndDifferences) {
  const DateTime time(2024, 2, 29, 12, 0, 0, 0);
  // SpecifyKind only changes the label; the ticks stay as they are and nothing is converted
  // between zones.
  for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
    const DateTime specified = DateTime::SpecifyKind(time, kind);
    EXPECT_EQ(specified.Kind(), kind);
    EXPECT_EQ(specified.Ticks(), time.Ticks());
  }
  EXPECT_EQ(FailureOf([&] { DateTime::SpecifyKind(time, static_cast<DateTimeKind>(3)); }).Brief(),
            "ArgumentOutOfRangeException:kind");

  // 2024 is a leap year, so two days lie between these dates. The next check mixes kinds and still
  // gives exactly the negated span, because a difference looks at ticks alone.
  EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan(48, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 28) - DateTime::SpecifyKind(DateTime(2024, 3, 1), DateTimeKind::Utc),
            TimeSpan(-48, 0, 0));
  // The widest possible difference still fits in a TimeSpan.
  EXPECT_EQ((DateTime::MinValue() - DateTime::MaxValue()).Ticks(), -DateTime::kMaxTicks);
  DateTime moving = DateTime::SpecifyKind(time, DateTimeKind::Utc);
  // An hour forward and half an hour back leave thirty minutes, which shows that both operators
  // change the object itself.
  moving += TimeSpan(1, 0, 0);
  moving -= TimeSpan(0, 30, 0);
  EXPECT_EQ(moving.Ticks(), time.Ticks() + TimeSpan(0, 30, 0).Ticks());
  EXPECT_EQ(moving.Kind(), DateTimeKind::Unspecified);  // as every addition gives
  // One tick past the maximum. The operator names its own parameter, value, where AddTicks would
  // report ticks.
  EXPECT_EQ(FailureOf([] {
              DateTime last = DateTime::MaxValue();
              last += TimeSpan(1);
            }).Brief(),
            "ArgumentOutOfRangeException:value");
}

TEST(DateTimeClockTest, Chrono) {
  using std::chrono::sys_days;
  using namespace std::chrono_literals;
  // The clock type decides the kind: a sys_time gives Utc, while the local_days value further down
  // gives Unspecified.
  const DateTime epoch{std::chrono::sys_time<microseconds>(microseconds(0))};
  EXPECT_EQ(epoch.Ticks(), kUnixEpoch);
  EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
  // The 5 microseconds show that no precision is lost on the way in, and the check on ToSysTime
  // shows the same for the way out.
  const DateTime leapDay{sys_days{std::chrono::year(2024) / 2 / 29} + 12h + 34min + 5us};
  EXPECT_EQ(leapDay.Ticks(), DateTime(2024, 2, 29, 12, 34, 0, 0).Ticks() + 5);
  EXPECT_EQ(leapDay.ToSysTime(), sys_days{std::chrono::year(2024) / 2 / 29} + 12h + 34min + 5us);
  const DateTime clock{std::chrono::local_days{std::chrono::year(1) / 1 / 1} + 0us};
  EXPECT_EQ(clock.Ticks(), 0);
  EXPECT_EQ(clock.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(DateTime::MaxValue().ToLocalTimePoint().time_since_epoch().count(),
            DateTime::kMaxTicks - kUnixEpoch);
  // Unspecified values are taken as UTC; Local ones are converted.
  EXPECT_EQ(DateTime(2000, 1, 1).ToSysTime(), sys_days{std::chrono::year(2000) / 1 / 1});
  // The Unspecified value is taken as UTC, moved to the local zone and back again, so the result
  // does not depend on the zone of the machine.
  const DateTime local = DateTime(2000, 1, 1).ToLocalTime();
  EXPECT_EQ(local.ToSysTime(), sys_days{std::chrono::year(2000) / 1 / 1});

  // One microsecond before the first tick and one after the last, counted from 1970: the first
  // would become tick -1. Both clock types have to refuse both values.
  for (int64_t us : {-kUnixEpoch - 1, DateTime::kMaxTicks - kUnixEpoch + 1}) {
    EXPECT_EQ(FailureOf([&] { DateTime(std::chrono::sys_time<microseconds>(microseconds(us))); }).Brief(),
              "ArgumentOutOfRangeException:time");
    EXPECT_EQ(FailureOf([&] { DateTime(std::chrono::local_time<microseconds>(microseconds(us))); })
                  .Brief(),
              "ArgumentOutOfRangeException:time");
  }
}

TEST(DateTimeClockTest, RoundTripText) {
  EXPECT_EQ(Text(DateTime(2024, 3, 31, 2, 30, 0, 0)), "2024-03-31T02:30:00.0000000");
  // 6 ms are 6,000 ticks, and 7 more make 6,007 microseconds, hence .0060070 with the seventh
  // digit always 0. An Unspecified value carries no suffix, while the Utc value below ends in Z.
  EXPECT_EQ(Text(DateTime(2024, 1, 2, 3, 4, 5, 6).AddTicks(7)), "2024-01-02T03:04:05.0060070");
  EXPECT_EQ(Text(DateTime::SpecifyKind(DateTime(1, 1, 1), DateTimeKind::Utc)),
            "0001-01-01T00:00:00.0000000Z");
  EXPECT_EQ(Text(DateTime::MaxValue()), "9999-12-31T23:59:59.9999990");
  // A Local value shows the local zone's offset.
  tests::ScopedLocalZone zone("Asia/Kolkata");
  const DateTime local = DateTime::SpecifyKind(DateTime(2024, 7, 1, 12, 0, 0, 0), DateTimeKind::Local);
  // The expected offset is worked out from the zone actually in force, so this check also holds
  // where the scoped zone has no effect.
  const int64_t minutes = TimeZoneInfo::Local()->GetUtcOffset(local).Ticks() / TimeSpan::kTicksPerMinute;
  char offset[8];
  // The sign is written separately and the parts come from the absolute value, so -330 minutes
  // would read -05:30 and not carry a minus in both fields.
  std::snprintf(offset, sizeof offset, "%c%02d:%02d", minutes < 0 ? '-' : '+',
                static_cast<int>(std::abs(minutes) / 60), static_cast<int>(std::abs(minutes) % 60));
  EXPECT_EQ(Text(local), std::string("2024-07-01T12:00:00.0000000") + offset);
  // The fixed text is right only when the local zone really follows the scoped one.
  if (tests::ScopedLocalZone::Follows()) {
    EXPECT_EQ(Text(local), "2024-07-01T12:00:00.0000000+05:30");
  }
}

}  // namespace
}  // namespace orbel::system
