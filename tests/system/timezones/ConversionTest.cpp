// Conversions over zones built from rules shaped as the registry's yearly records
// are: the offsets in effect, skipped and repeated local times, the base offset of
// each year, the daylight periods that run past 31 December, and the kinds and
// errors of the conversion operations. The expected offsets are Python's zoneinfo
// answers for the IANA zones the fixtures imitate (tz 2025b).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "orbel/system/TimeZoneInfo.h"
#include "support/FailureOf.h"

namespace orbel::system {
namespace {

using tests::FailureOf;
using AdjustmentRule = TimeZoneInfo::AdjustmentRule;
using TransitionTime = TimeZoneInfo::TransitionTime;
using Rules = TimeZoneInfo::AdjustmentRules;

constexpr int64_t kMinute = TimeSpan::kTicksPerMinute;

DateTime Clock(int32_t hour, int32_t minute = 0, int32_t second = 0, int32_t millisecond = 0) {
  return DateTime(1, 1, 1, hour, minute, second, millisecond);
}

TransitionTime Floating(DateTime clock, int32_t month, int32_t week, DayOfWeek day) {
  return TransitionTime::CreateFloatingDateRule(clock, month, week, day);
}

TransitionTime Fixed(DateTime clock, int32_t month, int32_t day) {
  return TransitionTime::CreateFixedDateRule(clock, month, day);
}

const DateTime kFirstDay(1, 1, 1);
const DateTime kLastDay(9999, 12, 31);
const TimeSpan kHour(1, 0, 0);
// Where the registry's record of a year ends its daylight period at the year's end.
const DateTime kYearEnd = Clock(23, 59, 59, 999);

Ref<AdjustmentRule> Rule(DateTime start, DateTime end, const TransitionTime& from,
                         const TransitionTime& to, TimeSpan baseDelta = TimeSpan()) {
  return AdjustmentRule::CreateAdjustmentRule(start, end, kHour, from, to, baseDelta);
}

// A year whose standard offset is another, without daylight saving time.
Ref<AdjustmentRule> BaseOnly(DateTime start, DateTime end, TimeSpan baseDelta) {
  return AdjustmentRule::CreateAdjustmentRule(start, end, TimeSpan(), Fixed(Clock(0), 1, 1),
                                              Fixed(Clock(0, 0, 0, 1), 1, 1), baseDelta);
}

Ref<TimeZoneInfo> Zone(const char16_t* id, int32_t hours, const Rules& rules) {
  return std::make_shared<TimeZoneInfo>(String(id), TimeSpan(hours, 0, 0), String(id), String(id),
                                        String(id), rules, false);
}

// Europe/Berlin since 1996: one rule for all years.
Ref<TimeZoneInfo> Berlin() {
  return Zone(u"Berlin", 1,
              {Rule(kFirstDay, kLastDay, Floating(Clock(2), 3, 5, DayOfWeek::Sunday),
                    Floating(Clock(3), 10, 5, DayOfWeek::Sunday))});
}

// Pacific/Norfolk took daylight saving time up on 2019-10-06: the record of 2019 ends
// its period at the end of the year, that of 2020 is a southern one.
Ref<TimeZoneInfo> Norfolk() {
  return Zone(u"Norfolk", 11,
              {Rule(DateTime(2019, 1, 1), DateTime(2019, 12, 31),
                    Floating(Clock(2), 10, 1, DayOfWeek::Sunday),
                    Floating(kYearEnd, 12, 5, DayOfWeek::Tuesday)),
               Rule(DateTime(2020, 1, 1), kLastDay, Floating(Clock(2), 10, 1, DayOfWeek::Sunday),
                    Floating(Clock(3), 4, 1, DayOfWeek::Sunday))});
}

// Europe/Istanbul: UTC+2 with daylight time until 2016, whose daylight time never
// ended; UTC+3 from 2017.
Ref<TimeZoneInfo> Istanbul() {
  return Zone(u"Istanbul", 3,
              {Rule(kFirstDay, DateTime(2015, 12, 31), Floating(Clock(3), 3, 5, DayOfWeek::Sunday),
                    Floating(Clock(4), 10, 5, DayOfWeek::Sunday), -kHour),
               Rule(DateTime(2016, 1, 1), DateTime(2016, 12, 31),
                    Floating(Clock(3), 3, 5, DayOfWeek::Sunday), Fixed(kYearEnd, 12, 31), -kHour)});
}

// Europe/Moscow: UTC+3 with daylight time until 2011, UTC+4 from 2011-03-27 to
// 2014-10-26, then UTC+3. The years of UTC+4 are daylight time from March 2011 on,
// standard time with a base delta in 2012 and 2013, and daylight time from the
// start of 2014.
Ref<TimeZoneInfo> Moscow() {
  const TransitionTime march = Floating(Clock(2), 3, 5, DayOfWeek::Sunday);
  return Zone(u"Moscow", 3,
              {Rule(kFirstDay, DateTime(2010, 12, 31), march,
                    Floating(Clock(3), 10, 5, DayOfWeek::Sunday)),
               Rule(DateTime(2011, 1, 1), DateTime(2011, 12, 31), march, Fixed(kYearEnd, 12, 31)),
               BaseOnly(DateTime(2012, 1, 1), DateTime(2013, 12, 31), kHour),
               Rule(DateTime(2014, 1, 1), DateTime(2014, 12, 31), Fixed(Clock(0), 1, 1),
                    Floating(Clock(2), 10, 5, DayOfWeek::Sunday))});
}

DateTime Utc(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi) {
  return DateTime(y, mo, d, h, mi, 0, 0, DateTimeKind::Utc);
}

TEST(ConversionTest, OffsetsFromUtc) {
  const struct {
    Ref<TimeZoneInfo> zone;
    DateTime utc;
    int32_t offsetMinutes;  // zoneinfo's
    bool daylight;          // as the rules have it
    bool repeated;          // the local time occurs twice (zoneinfo's folds differ)
  } cases[] = {
      {Berlin(), Utc(2024, 3, 31, 0, 59), 60, false, false},
      {Berlin(), Utc(2024, 3, 31, 1, 0), 120, true, false},
      {Berlin(), Utc(2024, 10, 27, 0, 59), 120, true, true},
      {Berlin(), Utc(2024, 10, 27, 1, 0), 60, false, true},
      {Berlin(), Utc(1990, 6, 1, 0, 0), 120, true, false},
      // Daylight time across 31 December, without a break at the year's end.
      {Norfolk(), Utc(2018, 7, 1, 0, 0), 660, false, false},
      {Norfolk(), Utc(2019, 10, 5, 14, 59), 660, false, false},
      {Norfolk(), Utc(2019, 10, 5, 15, 0), 720, true, false},
      {Norfolk(), Utc(2019, 12, 31, 11, 0), 720, true, false},
      {Norfolk(), Utc(2019, 12, 31, 12, 30), 720, true, false},
      {Norfolk(), Utc(2019, 12, 31, 13, 30), 720, true, false},
      {Norfolk(), Utc(2020, 4, 4, 14, 59), 720, true, true},
      {Norfolk(), Utc(2020, 4, 4, 15, 0), 660, false, true},
      {Norfolk(), Utc(2020, 10, 3, 15, 0), 720, true, false},
      // Each year's own standard offset.
      {Istanbul(), Utc(2014, 10, 26, 0, 59), 180, true, true},
      {Istanbul(), Utc(2014, 10, 26, 1, 0), 120, false, true},
      {Istanbul(), Utc(2016, 3, 27, 0, 59), 120, false, false},
      {Istanbul(), Utc(2016, 3, 27, 1, 0), 180, true, false},
      {Istanbul(), Utc(2016, 12, 31, 20, 30), 180, true, false},
      {Istanbul(), Utc(2016, 12, 31, 21, 30), 180, false, false},
      {Istanbul(), Utc(2016, 12, 31, 22, 30), 180, false, false},
      {Istanbul(), Utc(2017, 7, 1, 0, 0), 180, false, false},
      {Moscow(), Utc(2010, 10, 30, 22, 59), 240, true, true},
      {Moscow(), Utc(2010, 10, 30, 23, 0), 180, false, true},
      {Moscow(), Utc(2011, 3, 26, 22, 59), 180, false, false},
      {Moscow(), Utc(2011, 3, 26, 23, 0), 240, true, false},
      {Moscow(), Utc(2011, 12, 31, 19, 30), 240, true, false},
      {Moscow(), Utc(2011, 12, 31, 20, 30), 240, false, false},
      {Moscow(), Utc(2012, 7, 15, 12, 0), 240, false, false},
      {Moscow(), Utc(2013, 12, 31, 19, 30), 240, false, false},
      {Moscow(), Utc(2013, 12, 31, 20, 30), 240, true, false},
      {Moscow(), Utc(2014, 10, 25, 21, 59), 240, true, true},
      {Moscow(), Utc(2014, 10, 25, 22, 0), 180, false, true},
      {Moscow(), Utc(2015, 7, 1, 0, 0), 180, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone->Id().ToUtf8() + " " + std::to_string(c.utc.Ticks()));
    EXPECT_EQ(c.zone->GetUtcOffset(c.utc).Ticks(), c.offsetMinutes * kMinute);
    EXPECT_EQ(c.zone->IsDaylightSavingTime(c.utc), c.daylight);
    const DateTime local = TimeZoneInfo::ConvertTimeFromUtc(c.utc, c.zone);
    EXPECT_EQ(local.Ticks(), c.utc.Ticks() + c.offsetMinutes * kMinute);
    EXPECT_EQ(local.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(c.zone->IsAmbiguousTime(local), c.repeated);
    EXPECT_EQ(c.zone->IsAmbiguousTime(c.utc), c.repeated);
    EXPECT_FALSE(c.zone->IsInvalidTime(local));
    // And back; a repeated time is taken as its standard-time occurrence.
    const DateTime back = TimeZoneInfo::ConvertTimeToUtc(local, c.zone);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    if (!c.repeated || !c.daylight) {
      EXPECT_EQ(back.Ticks(), c.utc.Ticks());
    } else {
      EXPECT_EQ(back.Ticks(), c.utc.Ticks() + kHour.Ticks());
    }
  }
}

TEST(ConversionTest, SkippedAndRepeatedLocalTimes) {
  enum Kind { kValid, kSkipped, kRepeated };
  const struct {
    Ref<TimeZoneInfo> zone;
    DateTime local;
    Kind kind;
    // zoneinfo's offsets for fold 0 and fold 1; the time is taken as standard time,
    // the lower of the two.
    int32_t fold0, fold1;
  } cases[] = {
      {Berlin(), DateTime(2024, 3, 31, 2, 30, 0, 0), kSkipped, 60, 120},
      {Berlin(), DateTime(2024, 3, 31, 1, 59, 0, 0), kValid, 60, 60},
      {Berlin(), DateTime(2024, 3, 31, 3, 0, 0, 0), kValid, 120, 120},
      {Berlin(), DateTime(2024, 10, 27, 2, 30, 0, 0), kRepeated, 120, 60},
      {Berlin(), DateTime(2024, 10, 27, 1, 59, 0, 0), kValid, 120, 120},
      {Berlin(), DateTime(2024, 10, 27, 3, 0, 0, 0), kValid, 60, 60},
      {Moscow(), DateTime(2011, 3, 27, 2, 30, 0, 0), kSkipped, 180, 240},
      {Moscow(), DateTime(2014, 10, 26, 1, 30, 0, 0), kRepeated, 240, 180},
      {Moscow(), DateTime(2012, 1, 1, 0, 30, 0, 0), kValid, 240, 240},
      {Istanbul(), DateTime(2016, 12, 31, 23, 30, 0, 0), kValid, 180, 180},
      {Norfolk(), DateTime(2019, 10, 6, 2, 30, 0, 0), kSkipped, 660, 720},
      {Norfolk(), DateTime(2019, 12, 31, 23, 30, 0, 0), kValid, 720, 720},
      {Norfolk(), DateTime(2020, 1, 1, 0, 30, 0, 0), kValid, 720, 720},
      {Norfolk(), DateTime(2020, 4, 5, 2, 30, 0, 0), kRepeated, 720, 660},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone->Id().ToUtf8() + " " + std::to_string(c.local.Ticks()));
    EXPECT_EQ(c.zone->IsInvalidTime(c.local), c.kind == kSkipped);
    EXPECT_EQ(c.zone->IsAmbiguousTime(c.local), c.kind == kRepeated);
    const int32_t standard = std::min(c.fold0, c.fold1);
    EXPECT_EQ(c.zone->GetUtcOffset(c.local).Ticks(), standard * kMinute);
    if (c.kind == kRepeated) {
      EXPECT_FALSE(c.zone->IsDaylightSavingTime(c.local));
      const std::vector<TimeSpan> offsets = c.zone->GetAmbiguousTimeOffsets(c.local);
      ASSERT_EQ(offsets.size(), 2u);
      EXPECT_EQ(offsets[0].Ticks(), standard * kMinute);
      EXPECT_EQ(offsets[1].Ticks(), std::max(c.fold0, c.fold1) * kMinute);
      EXPECT_EQ(TimeZoneInfo::ConvertTimeToUtc(c.local, c.zone).Ticks(),
                c.local.Ticks() - standard * kMinute);
    } else {
      EXPECT_EQ(FailureOf([&] { c.zone->GetAmbiguousTimeOffsets(c.local); }).Brief(),
                "ArgumentException:dateTime");
    }
    if (c.kind == kSkipped) {
      EXPECT_FALSE(c.zone->IsDaylightSavingTime(c.local));
      EXPECT_EQ(FailureOf([&] { TimeZoneInfo::ConvertTimeToUtc(c.local, c.zone); }).Brief(),
                "ArgumentException:dateTime");
    }
  }
}

TEST(ConversionTest, UtcTimesAreAskedInTheZone) {
  const Ref<TimeZoneInfo> berlin = Berlin();
  // 00:30 UTC is the first 02:30 of the repeated hour; 01:30 UTC the second.
  EXPECT_TRUE(berlin->IsAmbiguousTime(Utc(2024, 10, 27, 0, 30)));
  EXPECT_TRUE(berlin->IsAmbiguousTime(Utc(2024, 10, 27, 1, 30)));
  EXPECT_FALSE(berlin->IsAmbiguousTime(Utc(2024, 10, 27, 2, 0)));
  EXPECT_TRUE(berlin->IsDaylightSavingTime(Utc(2024, 10, 27, 0, 30)));
  EXPECT_FALSE(berlin->IsDaylightSavingTime(Utc(2024, 10, 27, 1, 30)));
  EXPECT_EQ(berlin->GetAmbiguousTimeOffsets(Utc(2024, 10, 27, 0, 30)).size(), 2u);
  // A UTC time names an instant: it is never skipped.
  EXPECT_FALSE(berlin->IsInvalidTime(Utc(2024, 3, 31, 2, 30)));
}

TEST(ConversionTest, KindsOfResults) {
  const Ref<TimeZoneInfo> berlin = Berlin();
  const Ref<TimeZoneInfo> utc = TimeZoneInfo::Utc();
  const DateTime noon = Utc(2024, 7, 1, 12, 0);
  EXPECT_EQ(TimeZoneInfo::ConvertTime(noon, berlin).Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(TimeZoneInfo::ConvertTime(noon, berlin).Hour(), 14);
  EXPECT_EQ(TimeZoneInfo::ConvertTime(noon, utc).Kind(), DateTimeKind::Utc);
  // Local times are Local unless the local zone is the UTC zone itself.
  EXPECT_EQ(TimeZoneInfo::ConvertTime(noon, TimeZoneInfo::Local()).Kind(),
            TimeZoneInfo::Local() == utc ? DateTimeKind::Utc : DateTimeKind::Local);
  const DateTime berlinNoon(2024, 7, 1, 12, 0, 0, 0);
  const DateTime inUtc = TimeZoneInfo::ConvertTime(berlinNoon, berlin, utc);
  EXPECT_EQ(inUtc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(inUtc.Hour(), 10);
  EXPECT_EQ(TimeZoneInfo::ConvertTime(berlinNoon, berlin, berlin).Ticks(), berlinNoon.Ticks());
  // Unspecified times given to the zone of UTC are UTC times.
  EXPECT_EQ(TimeZoneInfo::ConvertTime(DateTime(2024, 7, 1, 12, 0, 0, 0), utc, berlin).Hour(), 14);
  EXPECT_EQ(TimeZoneInfo::ConvertTimeFromUtc(DateTime(2024, 7, 1, 12, 0, 0, 0), berlin).Hour(), 14);
  // Results beyond the calendar stop at its ends.
  EXPECT_EQ(TimeZoneInfo::ConvertTimeFromUtc(DateTime::MaxValue(), berlin).Ticks(),
            DateTime::kMaxTicks);
  EXPECT_EQ(TimeZoneInfo::ConvertTime(DateTime::MinValue(), berlin, utc).Ticks(), 0);
  // The same UTC zone whoever asks for it, also by id.
  EXPECT_EQ(TimeZoneInfo::Utc(), TimeZoneInfo::Utc());
  EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById(String(u"utc")), TimeZoneInfo::Utc());
  EXPECT_EQ(utc->Id(), String(u"UTC"));
  EXPECT_EQ(utc->StandardName(), String(u"Coordinated Universal Time"));
  EXPECT_FALSE(utc->SupportsDaylightSavingTime());
}

TEST(ConversionTest, Errors) {
  const Ref<TimeZoneInfo> berlin = Berlin();
  const Ref<TimeZoneInfo> utc = TimeZoneInfo::Utc();
  const Ref<TimeZoneInfo> none;
  const DateTime plain(2024, 7, 1, 12, 0, 0, 0);
  const DateTime local = DateTime::SpecifyKind(plain, DateTimeKind::Local);
  const bool localIsBerlin = TimeZoneInfo::Local() == berlin;  // never: a zone of its own
  ASSERT_FALSE(localIsBerlin);
  const struct {
    const char* what;
    std::function<void()> action;
    const char* failure;
  } cases[] = {
      {"null destination", [&] { TimeZoneInfo::ConvertTime(plain, none); },
       "ArgumentNullException:destinationTimeZone"},
      {"null source", [&] { TimeZoneInfo::ConvertTime(plain, none, berlin); },
       "ArgumentNullException:sourceTimeZone"},
      {"null destination of two", [&] { TimeZoneInfo::ConvertTime(plain, berlin, none); },
       "ArgumentNullException:destinationTimeZone"},
      {"from UTC to null", [&] { TimeZoneInfo::ConvertTimeFromUtc(plain, none); },
       "ArgumentNullException:destinationTimeZone"},
      {"UTC time from another zone",
       [&] { TimeZoneInfo::ConvertTime(DateTime::SpecifyKind(plain, DateTimeKind::Utc), berlin, utc); },
       "ArgumentException:sourceTimeZone"},
      {"local time from another zone", [&] { TimeZoneInfo::ConvertTime(local, berlin, utc); },
       "ArgumentException:sourceTimeZone"},
      {"skipped time", [&] { TimeZoneInfo::ConvertTime(DateTime(2024, 3, 31, 2, 30, 0, 0), berlin, utc); },
       "ArgumentException:dateTime"},
      {"null id", [&] { TimeZoneInfo::ConvertTimeBySystemTimeZoneId(plain, String()); },
       "ArgumentNullException:id"},
      {"unknown id", [&] { TimeZoneInfo::ConvertTimeBySystemTimeZoneId(plain, String(u"Nowhere/Else")); },
       "TimeZoneNotFoundException"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureOf(c.action).Brief(), c.failure) << c.what;
  }
  const tests::Failure mismatch =
      FailureOf([&] { TimeZoneInfo::ConvertTime(local, berlin, utc); });
  EXPECT_EQ(mismatch.message.substr(0, 80),
            "The conversion could not be completed because the supplied DateTime did not have");
  EXPECT_EQ(FailureOf([&] {
              TimeZoneInfo::ConvertTime(DateTime(2024, 3, 31, 2, 30, 0, 0), berlin, utc);
            }).message.substr(0, 48),
            "The supplied DateTime represents an invalid time");
}

TEST(ConversionTest, BaseOffsetDeltaInRulesAndZones) {
  const Ref<AdjustmentRule> rule = BaseOnly(DateTime(2012, 1, 1), DateTime(2013, 12, 31), kHour);
  EXPECT_EQ(rule->BaseUtcOffsetDelta(), kHour);
  EXPECT_FALSE(rule->HasDaylightSaving());
  EXPECT_TRUE(Rule(kFirstDay, kLastDay, Fixed(Clock(2), 3, 1), Fixed(Clock(3), 10, 1))
                  ->HasDaylightSaving());
  // The delta takes part in equality.
  EXPECT_FALSE(rule->Equals(BaseOnly(DateTime(2012, 1, 1), DateTime(2013, 12, 31), -kHour)));
  EXPECT_TRUE(rule->Equals(BaseOnly(DateTime(2012, 1, 1), DateTime(2013, 12, 31), kHour)));
  EXPECT_EQ(FailureOf([] {
              BaseOnly(DateTime(2012, 1, 1), DateTime(2013, 12, 31), TimeSpan(0, 0, 30));
            }).Brief(),
            "ArgumentException:baseUtcOffsetDelta");
  // A zone whose only rules move the standard offset has no daylight saving time.
  EXPECT_FALSE(Zone(u"Base", 3, {rule})->SupportsDaylightSavingTime());
  EXPECT_TRUE(Moscow()->SupportsDaylightSavingTime());
  // The offset a delta gives must lie within 14 hours.
  EXPECT_EQ(FailureOf([&] {
              Zone(u"Far", 13, {BaseOnly(DateTime(2012, 1, 1), DateTime(2013, 12, 31), TimeSpan(2, 0, 0))});
            }).Brief(),
            "InvalidTimeZoneException");
  EXPECT_TRUE(Zone(u"Samoa", 13, {BaseOnly(kFirstDay, DateTime(2011, 12, 29), TimeSpan(-24, 0, 0))})
                  ->GetUtcOffset(Utc(2010, 1, 1, 0, 0)) == TimeSpan(-11, 0, 0));
}

TEST(ConversionTest, ZonesWithoutRulesAndFarYears) {
  const Ref<TimeZoneInfo> fixed = TimeZoneInfo::CreateCustomTimeZone(
      String(u"Fixed"), TimeSpan(5, 30, 0), String(u"Fixed"), String(u"Fixed"));
  EXPECT_EQ(fixed->GetUtcOffset(Utc(2024, 1, 1, 0, 0)), TimeSpan(5, 30, 0));
  EXPECT_FALSE(fixed->IsAmbiguousTime(DateTime(2024, 1, 1)));
  // Years far from today are computed on their own; they follow the same rules.
  const Ref<TimeZoneInfo> berlin = Berlin();
  for (int32_t year : {1, 1850, 2024, 2500, 9999}) {
    SCOPED_TRACE(year);
    EXPECT_EQ(berlin->GetUtcOffset(Utc(year, 1, 15, 12, 0)), kHour);
    EXPECT_EQ(berlin->GetUtcOffset(Utc(year, 7, 15, 12, 0)), TimeSpan(2, 0, 0));
    const DateTime start = TimeZoneInfo::TransitionTimeToDateTime(
        year, berlin->GetAdjustmentRules()[0]->DaylightTransitionStart());
    EXPECT_TRUE(berlin->IsInvalidTime(start + TimeSpan(0, 30, 0)));
    const DateTime end = TimeZoneInfo::TransitionTimeToDateTime(
        year, berlin->GetAdjustmentRules()[0]->DaylightTransitionEnd());
    EXPECT_TRUE(berlin->IsAmbiguousTime(end - TimeSpan(0, 30, 0)));
  }
}

}  // namespace
}  // namespace orbel::system
