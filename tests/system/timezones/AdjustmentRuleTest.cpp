/*
 * Checks the adjustment rule of a time zone as a value object: what its factory accepts, which
 * failure it reports first for bad arguments, and when two rules are equal. The tests build rules
 * through one helper whose defaults form a valid European-style rule, so a case spells out just
 * the arguments it changes. Failures are caught by FailureOf and compared as text, the exception
 * type followed by the parameter name.
 */
#include <gtest/gtest.h>

#include "orbel/system/Object.h"
#include "orbel/system/TimeZoneInfo.h"
#include "support/FailureOf.h"

namespace orbel::system {
namespace {

using tests::FailureOf;
using AdjustmentRule = TimeZoneInfo::AdjustmentRule;
using TransitionTime = TimeZoneInfo::TransitionTime;

// Only the clock of the DateTime matters here, so its date stays at 1 January of year 1. Week 5
// means the last such weekday of the month: in 2010 this gives 28 March, 02:00.
const TransitionTime kMarch =
    TransitionTime::CreateFloatingDateRule(DateTime(1, 1, 1, 2, 0, 0, 0), 3, 5, DayOfWeek::Sunday);
const TransitionTime kOctober =
    TransitionTime::CreateFloatingDateRule(DateTime(1, 1, 1, 3, 0, 0, 0), 10, 5, DayOfWeek::Sunday);
const TimeSpan kHour(1, 0, 0);

Ref<AdjustmentRule> Rule(DateTime start, DateTime end, TimeSpan delta = kHour,
                         const TransitionTime& from = kMarch, const TransitionTime& to = kOctober) {
  return AdjustmentRule::CreateAdjustmentRule(start, end, delta, from, to);
}

TEST(AdjustmentRuleTest, KeepsItsFields) {
  const Ref<AdjustmentRule> rule = Rule(DateTime(2000, 1, 1), DateTime(2009, 12, 31));
  EXPECT_EQ(rule->DateStart().Ticks(), DateTime(2000, 1, 1).Ticks());
  EXPECT_EQ(rule->DateEnd().Ticks(), DateTime(2009, 12, 31).Ticks());
  EXPECT_EQ(rule->DaylightDelta(), kHour);
  EXPECT_TRUE(rule->DaylightTransitionStart().Equals(kMarch));
  EXPECT_TRUE(rule->DaylightTransitionEnd().Equals(kOctober));
  // One day, and deltas of +-14 hours, are accepted.
  EXPECT_NO_THROW(Rule(DateTime(2000, 1, 1), DateTime(2000, 1, 1)));
  EXPECT_NO_THROW(Rule(DateTime(2000, 1, 1), DateTime(2000, 1, 1), TimeSpan(14, 0, 0)));
  EXPECT_NO_THROW(Rule(DateTime(2000, 1, 1), DateTime(2000, 1, 1), TimeSpan(-14, 0, 0)));
}

TEST(AdjustmentRuleTest, ValidationInOrder) {
  const DateTime start(2000, 1, 1);
  const DateTime end(2009, 12, 31);
  // Same ticks as the plain dates, so the kind alone can make these two fail.
  const DateTime utcStart(start.Ticks(), DateTimeKind::Utc);
  const DateTime localEnd(end.Ticks(), DateTimeKind::Local);
  const DateTime noon(2000, 1, 1, 12, 0, 0, 0);
  // Rows often break several rules at once, and the expected text names the check that must win.
  // The second row has a wrong kind in both dates, a delta of 61 ticks and equal transitions, yet
  // reports dateStart. Reordering the factory's checks breaks such rows.
  const struct {
    DateTime start, end;
    TimeSpan delta;
    TransitionTime to;
    const char* failure;
  } cases[] = {
      {utcStart, end, kHour, kOctober, "ArgumentException:dateStart"},
      {utcStart, localEnd, TimeSpan(61), kMarch, "ArgumentException:dateStart"},
      {start, localEnd, TimeSpan(61), kMarch, "ArgumentException:dateEnd"},
      {start, end, kHour, kMarch, "ArgumentException:daylightTransitionEnd"},
      {end, start, TimeSpan(61), kMarch, "ArgumentException:daylightTransitionEnd"},
      {end, start, TimeSpan(61), kOctober, "ArgumentException:dateEnd"},
      {noon, end, TimeSpan(61), kOctober, "ArgumentException:dateStart"},
      {start, DateTime(2009, 12, 31, 0, 0, 0, 1), TimeSpan(61), kOctober,
       "ArgumentException:dateEnd"},
      {start, end, TimeSpan(0, 0, 61), kOctober, "ArgumentException:daylightDelta"},
      {start, end, TimeSpan(15, 0, 0), kOctober, "ArgumentOutOfRangeException:daylightDelta"},
      {start, end, TimeSpan(0, -14 * 60 - 1, 0), kOctober,
       "ArgumentOutOfRangeException:daylightDelta"},
  };
  for (const auto& c : cases) {
    // The start transition is fixed to kMarch, so a row whose end is kMarch tests equal
    // transitions.
    const tests::Failure failure = FailureOf([&] { Rule(c.start, c.end, c.delta, kMarch, c.to); });
    EXPECT_EQ(failure.Brief(), c.failure) << c.failure;
  }
  const tests::Failure failure = FailureOf([&] { Rule(start, end, TimeSpan(15, 0, 0)); });
  // The parameter name follows after a line break, so the text is cut at the carriage return.
  EXPECT_EQ(failure.message.substr(0, failure.message.find('\r')),
            "Valid values are between -14 and 14, inclusive.");
  EXPECT_EQ(FailureOf([&] { Rule(start, end, TimeSpan(0, 0, 61)); }).message,
            "Value does not fall within the expected range.\r\nParameter name: 'daylightDelta'.");
}

TEST(AdjustmentRuleTest, EqualityOfAllFields) {
  const DateTime start(2000, 1, 1);
  const DateTime end(2009, 12, 31);
  const Ref<AdjustmentRule> rule = Rule(start, end);
  EXPECT_TRUE(rule->Equals(Rule(start, end)));
  EXPECT_TRUE(Equals(rule, Rule(start, end)));
  EXPECT_EQ(rule->toHash(), Rule(start, end)->toHash());
  // Equality compares the stored fields, not the dates they yield: weeks 4 and 5 both fall on 28
  // March in 2010, yet the last rule here must differ.
  const Ref<AdjustmentRule> different[] = {
      Rule(DateTime(2000, 1, 2), end),
      Rule(start, DateTime(2009, 12, 30)),
      Rule(start, end, TimeSpan(0, 30, 0)),
      Rule(start, end, kHour, kOctober, kMarch),
      // The last and the second-to-last Sunday of March.
      Rule(start, end, kHour,
           TransitionTime::CreateFloatingDateRule(DateTime(1, 1, 1, 2, 0, 0, 0), 3, 4,
                                                  DayOfWeek::Sunday)),
  };
  for (const Ref<AdjustmentRule>& other : different) {
    EXPECT_FALSE(rule->Equals(other));
    EXPECT_FALSE(Equals(rule, other));
  }
  // An empty reference and an object of another type compare unequal instead of throwing.
  EXPECT_FALSE(rule->Equals(Ref<AdjustmentRule>()));
  EXPECT_FALSE(rule->opEquals(std::make_shared<OrbelObject>()));
}

}  // namespace
}  // namespace orbel::system
