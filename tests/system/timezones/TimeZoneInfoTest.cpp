// Zones built in memory: validation, construction, identity, and zones made from a
// TIME_ZONE_INFORMATION record.
#include <gtest/gtest.h>

#include <string>

#include "orbel/system/Object.h"
#include "orbel/system/TimeZoneInfo.h"
#include "support/FailureOf.h"

namespace orbel::system {
namespace {

using tests::FailureOf;
using AdjustmentRule = TimeZoneInfo::AdjustmentRule;
using TransitionTime = TimeZoneInfo::TransitionTime;

// Used both as the base offset that Zone() passes and as the default daylight delta of Rule(), so
// a default zone stands at +1 hour in winter and +2 in summer.
const TimeSpan kHour(1, 0, 0);

// Both dates are midnights and the last day belongs to the rule, so Rule(2000, 2009) and
// Rule(2010, 2019) sit side by side without sharing a day, while Rule(2000, 2009) and Rule(2009,
// 2019) share the year 2009 and count as overlapping.
Ref<AdjustmentRule> Rule(int32_t firstYear, int32_t lastYear, TimeSpan delta = kHour) {
  // Week 5 stands for the last Sunday of the month, whether the month has four or five of them.
  return AdjustmentRule::CreateAdjustmentRule(
      DateTime(firstYear, 1, 1), DateTime(lastYear, 12, 31), delta,
      TransitionTime::CreateFloatingDateRule(DateTime(1, 1, 1, 2, 0, 0, 0), 3, 5, DayOfWeek::Sunday),
      TransitionTime::CreateFloatingDateRule(DateTime(1, 1, 1, 3, 0, 0, 0), 10, 5,
                                             DayOfWeek::Sunday));
}

// Calls the constructor directly, so an exception thrown by its validation reaches the test
// through make_shared. The display name says UTC+01:00 because the offset is fixed at kHour; a
// test that needs another offset has to build its zone itself.
Ref<TimeZoneInfo> Zone(const TimeZoneInfo::AdjustmentRules& rules, bool disableDst = false,
                       const char16_t* id = u"Test Zone") {
  return std::make_shared<TimeZoneInfo>(String(id), kHour, String(u"(UTC+01:00) Test"),
                                        String(u"Test Standard"), String(u"Test Daylight"), rules,
                                        disableDst);
}

TEST(TimeZoneInfoTest, CustomZoneHasNoRules) {
  // This factory takes no daylight name, and the zone reports the standard name in its place.
  const Ref<TimeZoneInfo> zone =
      TimeZoneInfo::CreateCustomTimeZone(String(u"X"), TimeSpan(), String(u"X zone"), String(u"X std"));
  EXPECT_EQ(zone->Id(), String(u"X"));
  EXPECT_EQ(zone->DisplayName(), String(u"X zone"));
  EXPECT_EQ(zone->StandardName(), String(u"X std"));
  EXPECT_EQ(zone->DaylightName(), String(u"X std"));
  EXPECT_EQ(zone->BaseUtcOffset(), TimeSpan());
  EXPECT_FALSE(zone->SupportsDaylightSavingTime());
  EXPECT_TRUE(zone->GetAdjustmentRules().empty());
}

// Two outcomes of the same constructor: with daylight time enabled the zone holds the rules and
// the daylight name, with it disabled it drops both and keeps the standard name.
TEST(TimeZoneInfoTest, ConstructorKeepsACopyOfTheRulesUnlessDaylightTimeIsDisabled) {
  TimeZoneInfo::AdjustmentRules rules = {Rule(1990, 1999), Rule(2000, 2009)};
  const Ref<TimeZoneInfo> zone = Zone(rules);
  // Empties the caller's vector after construction. The zone must still show two rules, which
  // fails if it merely refers to this container.
  rules.clear();
  EXPECT_TRUE(zone->SupportsDaylightSavingTime());
  ASSERT_EQ(zone->GetAdjustmentRules().size(), 2u);
  EXPECT_EQ(zone->GetAdjustmentRules()[1]->DateStart().Year(), 2000);
  EXPECT_EQ(zone->DaylightName(), String(u"Test Daylight"));

  const Ref<TimeZoneInfo> disabled = Zone({Rule(1990, 1999)}, true);
  EXPECT_FALSE(disabled->SupportsDaylightSavingTime());
  EXPECT_TRUE(disabled->GetAdjustmentRules().empty());
  // The daylight name is a null string here, not a copy of the standard name as in a custom zone.
  EXPECT_TRUE(disabled->DaylightName().IsNull());
  EXPECT_EQ(disabled->StandardName(), String(u"Test Standard"));

  // Daylight time is not disabled in this call; the lack of rules alone makes the zone report no
  // support for it.
  EXPECT_FALSE(Zone({})->SupportsDaylightSavingTime());
}

// Most rows break one rule, and the accepted rows mark the limits: 14 hours exactly passes and 14
// hours 1 minute fails, on either side of zero. An offset must also be whole minutes, so 30
// seconds fails. The row with an empty id and a 15-hour offset breaks two rules and expects the
// complaint about the id, which fixes the order of the checks.
TEST(TimeZoneInfoTest, Validation) {
  const struct {
    String id;
    TimeSpan offset;
    TimeZoneInfo::AdjustmentRules rules;
    // Holds the exception type, followed by a colon and the parameter name where the exception has
    // one. An empty text means that nothing may be thrown.
    const char* failure;
  } cases[] = {
      {String(), TimeSpan(), {}, "ArgumentNullException:id"},
      {String(u""), TimeSpan(15, 0, 0), {}, "ArgumentException:id"},
      {String(u"Z"), TimeSpan(0, 14 * 60 + 1, 0), {}, "ArgumentOutOfRangeException:baseUtcOffset"},
      {String(u"Z"), TimeSpan(0, -14 * 60 - 1, 0), {}, "ArgumentOutOfRangeException:baseUtcOffset"},
      {String(u"Z"), TimeSpan(0, 0, 30), {}, "ArgumentException:baseUtcOffset"},
      {String(u"Z"), TimeSpan(14, 0, 0), {}, ""},
      {String(u"Z"), TimeSpan(), {Rule(2000, 2009), nullptr}, "InvalidTimeZoneException"},
      // The offset with the daylight delta passes 14 hours.
      {String(u"Z"), TimeSpan(13, 0, 0), {Rule(2000, 2009, TimeSpan(2, 0, 0))},
       "InvalidTimeZoneException"},
      {String(u"Z"), TimeSpan(-13, 0, 0), {Rule(2000, 2009, TimeSpan(-2, 0, 0))},
       "InvalidTimeZoneException"},
      {String(u"Z"), TimeSpan(13, 0, 0), {Rule(2000, 2009, kHour)}, ""},
      // Out of order, and overlapping.
      {String(u"Z"), TimeSpan(), {Rule(2000, 2009), Rule(1990, 1999)}, "InvalidTimeZoneException"},
      {String(u"Z"), TimeSpan(), {Rule(2000, 2009), Rule(2009, 2019)}, "InvalidTimeZoneException"},
      {String(u"Z"), TimeSpan(), {Rule(2000, 2009), Rule(2010, 2019)}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureOf([&] { TimeZoneInfo::ValidateTimeZoneInfo(c.id, c.offset, c.rules); })
                  .Brief(),
              c.failure)
        << c.failure;
  }
  // The return value tells whether the zone has rules to apply: false for an empty list, true for
  // a valid rule.
  EXPECT_FALSE(TimeZoneInfo::ValidateTimeZoneInfo(String(u"Z"), TimeSpan(), {}));
  EXPECT_TRUE(TimeZoneInfo::ValidateTimeZoneInfo(String(u"Z"), TimeSpan(), {Rule(2000, 2009)}));
  // The constructor rejects the same unordered rules that the static validation rejects.
  EXPECT_THROW(Zone({Rule(2000, 2009), Rule(1990, 1999)}), InvalidTimeZoneException);
  // Disabling daylight time does not skip the check: the rules are validated even though the
  // finished zone would drop them.
  EXPECT_THROW(Zone({Rule(2000, 2009), Rule(1990, 1999)}, true), InvalidTimeZoneException);
  const tests::Failure invalid = FailureOf([] { throw InvalidTimeZoneException(); });
  EXPECT_EQ(invalid.message, "An exception of type system.InvalidTimeZoneException was thrown.");
}

// The hash comes from the id alone, while equality also takes in the rules. Zones with one id and
// different rules therefore share a hash and still compare unequal, which a hash table allows.
TEST(TimeZoneInfoTest, HashOfTheIdAndEquality) {
  const Ref<TimeZoneInfo> zone = Zone({Rule(2000, 2009)});
  EXPECT_EQ(zone->toHash(), String::GetStringHash(String(u"Test Zone")));
  EXPECT_TRUE(Equals(zone, zone));
  // The second zone is built from new Rule objects, so this holds only if rules are compared by
  // content and not by address.
  EXPECT_TRUE(Equals(zone, Zone({Rule(2000, 2009)})));
  EXPECT_FALSE(Equals(zone, Zone({Rule(2000, 2009)}, false, u"Other Zone")));
  EXPECT_FALSE(Equals(zone, Zone({Rule(2000, 2010)})));
  EXPECT_FALSE(Equals(zone, Zone({})));
  // An object of another type, or null, yields false and must not throw.
  EXPECT_FALSE(zone->opEquals(std::make_shared<OrbelObject>()));
  EXPECT_FALSE(zone->opEquals(nullptr));
}

// A European record: UTC+1, one hour of daylight time from the last Sunday of March
// 02:00 to the last Sunday of October 03:00.
TIME_ZONE_INFORMATION CentralEurope(const std::u16string& standardName) {
  TIME_ZONE_INFORMATION zone;
  // A bias is the number of minutes added to local time to get UTC, so a zone ahead of UTC has a
  // negative one: -60 means UTC+1.
  zone.Bias = -60;
  // The copy writes at most 32 units and adds no terminator, so a name of exactly 32 units fills
  // the field to its end.
  standardName.copy(zone.StandardName, 32);
  std::u16string(u"Central Daylight").copy(zone.DaylightName, 32);
  // The fields are year, month, weekday, day, hour, minute, second and millisecond. With year 0
  // the date recurs yearly, and the day counts weeks: 5 with weekday 0 is the last Sunday.
  zone.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
  zone.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
  // Added to Bias while daylight time is in force: -60 plus -60 gives -120, which is UTC+2. The
  // zone turns this into a positive delta of one hour.
  zone.DaylightBias = -60;
  return zone;
}

// The record has no id of its own, so the standard name serves as id and display name too. Its two
// dates become a single rule that covers the full range of DateTime, from tick 0 to the last day
// of 9999.
TEST(TimeZoneInfoTest, ZoneOfATimeZoneInformationRecord) {
  const TimeZoneInfo zone(CentralEurope(u"Central Standard"), false);
  EXPECT_EQ(zone.Id(), String(u"Central Standard"));
  EXPECT_EQ(zone.DisplayName(), String(u"Central Standard"));
  EXPECT_EQ(zone.StandardName(), String(u"Central Standard"));
  EXPECT_EQ(zone.DaylightName(), String(u"Central Daylight"));
  EXPECT_EQ(zone.BaseUtcOffset(), kHour);
  EXPECT_TRUE(zone.SupportsDaylightSavingTime());
  const TimeZoneInfo::AdjustmentRules rules = zone.GetAdjustmentRules();
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0]->DateStart().Ticks(), 0);
  EXPECT_EQ(rules[0]->DateEnd().Ticks(), DateTime(9999, 12, 31).Ticks());
  EXPECT_EQ(rules[0]->DaylightDelta(), kHour);
  EXPECT_EQ(rules[0]->DaylightTransitionStart().Month(), 3);
  EXPECT_EQ(rules[0]->DaylightTransitionEnd().TimeOfDay().Hour(), 3);

  const TimeZoneInfo disabled(CentralEurope(u"Central Standard"), true);
  EXPECT_FALSE(disabled.SupportsDaylightSavingTime());
  EXPECT_TRUE(disabled.GetAdjustmentRules().empty());
  // Unlike the constructor that takes a rule list, this one keeps the daylight name when daylight
  // time is disabled.
  EXPECT_EQ(disabled.DaylightName(), String(u"Central Daylight"));

  // An empty standard name gives the id "Local"; a name filling all 32 units has
  // no terminator.
  EXPECT_EQ(TimeZoneInfo(CentralEurope(u""), false).Id(), String(u"Local"));
  const std::u16string full(32, u'N');
  EXPECT_EQ(TimeZoneInfo(CentralEurope(full), false).Id().View(), full);
}

// The fallback has two steps: a record whose rule is bad gives the zone without daylight time, and
// a record whose base offset is bad gives a plain "Local" zone at UTC. The constructor itself
// still throws, as the first record shows.
TEST(TimeZoneInfoTest, LocalZoneFallsBackInsteadOfFailing) {
  TIME_ZONE_INFORMATION badDaylight = CentralEurope(u"Bad Daylight");
  // Month 13 spoils the daylight date but leaves the name and the base offset usable, so both
  // survive in the fallback zone.
  badDaylight.DaylightDate.wMonth = 13;
  EXPECT_THROW(TimeZoneInfo(badDaylight, false), ArgumentOutOfRangeException);
  const Ref<TimeZoneInfo> withoutDst = TimeZoneInfo::GetLocalTimeZoneFromWin32Data(badDaylight, false);
  EXPECT_EQ(withoutDst->Id(), String(u"Bad Daylight"));
  EXPECT_EQ(withoutDst->BaseUtcOffset(), kHour);
  EXPECT_FALSE(withoutDst->SupportsDaylightSavingTime());

  TIME_ZONE_INFORMATION farAway = CentralEurope(u"Far Away");
  // A bias of -900 minutes means UTC+15, past the 14-hour limit. Leaving out daylight time cannot
  // cure that, so both values of the flag end at the "Local" zone with offset zero.
  farAway.Bias = -15 * 60;
  for (bool dstDisabled : {false, true}) {
    const Ref<TimeZoneInfo> custom = TimeZoneInfo::GetLocalTimeZoneFromWin32Data(farAway, dstDisabled);
    EXPECT_EQ(custom->Id(), String(u"Local"));
    EXPECT_EQ(custom->DisplayName(), String(u"Local"));
    EXPECT_EQ(custom->BaseUtcOffset(), TimeSpan());
    EXPECT_FALSE(custom->SupportsDaylightSavingTime());
  }
  // A daylight bias beyond 14 hours fails the rule, not the zone.
  TIME_ZONE_INFORMATION bigDelta = CentralEurope(u"Big Delta");
  bigDelta.DaylightBias = -15 * 60;
  // The id tells which step was reached: "Big Delta" is the zone without its rule, where "Local"
  // would mean that the base offset had been refused as well.
  EXPECT_EQ(TimeZoneInfo::GetLocalTimeZoneFromWin32Data(bigDelta, false)->Id(), String(u"Big Delta"));

  // A valid record must keep its daylight time, so a fallback taken too early would show here.
  const Ref<TimeZoneInfo> sound =
      TimeZoneInfo::GetLocalTimeZoneFromWin32Data(CentralEurope(u"Sound"), false);
  EXPECT_TRUE(sound->SupportsDaylightSavingTime());
}

}  // namespace
}  // namespace orbel::system
