/*
 * Checks the value that says when in a year daylight time begins or ends, either on a fixed day of
 * a month or on a numbered weekday within it. The tests build values through the two factories,
 * then read the fields back, compare them, hash them and provoke the argument errors. Tables of
 * cases drive the validation and equality tests, and Floating() shortens the calls for weekday
 * rules. The tests share constants only, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "orbel/system/TimeZoneInfo.h"
#include "support/FailureOf.h"

namespace orbel::system {
namespace {

using tests::FailureOf;
using TransitionTime = TimeZoneInfo::TransitionTime;

// Stops the build if the type gains a member with its own copy constructor or destructor, such as
// a string or a Ref.
static_assert(std::is_trivially_copyable_v<TransitionTime>);

// The date part has to be 0001-01-01, as the factories refuse a time of day that lies on any other
// date.
const DateTime kTwoAm(1, 1, 1, 2, 0, 0, 0);

// The time comes last here so that it can default to 02:00; the factory takes it first.
TransitionTime Floating(int32_t month, int32_t week, DayOfWeek day, DateTime time = kTwoAm) {
  return TransitionTime::CreateFloatingDateRule(time, month, week, day);
}

// Each kind of rule leaves some fields without meaning, and the factories give these fixed values:
// week 1 and Sunday in a fixed rule, day 1 in a floating one. Equality and hashing thus never meet
// leftover data.
TEST(TransitionTimeTest, FactoriesFillTheUnusedFields) {
  // 30 February is accepted, since the day is checked against 1 to 31 and not against the length
  // of the month.
  const TransitionTime fixed = TransitionTime::CreateFixedDateRule(kTwoAm, 2, 30);
  EXPECT_TRUE(fixed.IsFixedDateRule());
  EXPECT_EQ(fixed.Month(), 2);
  EXPECT_EQ(fixed.Day(), 30);
  EXPECT_EQ(fixed.Week(), 1);
  EXPECT_EQ(fixed.DayOfWeek(), DayOfWeek::Sunday);
  EXPECT_EQ(fixed.TimeOfDay().Ticks(), kTwoAm.Ticks());

  const TransitionTime floating = Floating(10, 5, DayOfWeek::Saturday);
  EXPECT_FALSE(floating.IsFixedDateRule());
  EXPECT_EQ(floating.Month(), 10);
  EXPECT_EQ(floating.Week(), 5);
  EXPECT_EQ(floating.Day(), 1);
  EXPECT_EQ(floating.DayOfWeek(), DayOfWeek::Saturday);
}

// Rows with several bad arguments pin down which one is reported first. The kind of the time comes
// before the month, the month before the day or week, the week before the weekday, and the weekday
// before the form of the time of day.
TEST(TransitionTimeTest, ValidationInOrder) {
  const DateTime utc(kTwoAm.Ticks(), DateTimeKind::Utc);
  // One past Saturday, which is 6; the table tries -1 for the other side of the range.
  const auto kBadDay = static_cast<DayOfWeek>(7);
  const struct {
    DateTime time;
    int32_t month, week, day;
    DayOfWeek dayOfWeek;
    bool fixed;
    const char* failure;
  } cases[] = {
      {DateTime(1, 1, 1, 23, 59, 59, 999), 12, 5, 1, DayOfWeek::Saturday, false, ""},
      {kTwoAm, 1, 1, 31, DayOfWeek::Sunday, true, ""},
      {utc, 3, 2, 1, DayOfWeek::Sunday, false, "ArgumentException:kind"},
      {utc, 13, 6, 32, kBadDay, true, "ArgumentException:kind"},
      {kTwoAm, 0, 2, 1, DayOfWeek::Sunday, false, "ArgumentOutOfRangeException:month"},
      {kTwoAm, 13, 1, 32, DayOfWeek::Sunday, true, "ArgumentOutOfRangeException:month"},
      {kTwoAm, 3, 1, 0, DayOfWeek::Sunday, true, "ArgumentOutOfRangeException:day"},
      {kTwoAm, 3, 1, 32, DayOfWeek::Sunday, true, "ArgumentOutOfRangeException:day"},
      {kTwoAm, 3, 0, 1, DayOfWeek::Sunday, false, "ArgumentOutOfRangeException:week"},
      {kTwoAm, 3, 6, 1, kBadDay, false, "ArgumentOutOfRangeException:week"},
      {kTwoAm, 3, 2, 1, kBadDay, false, "ArgumentOutOfRangeException:dayOfWeek"},
      {kTwoAm, 3, 2, 1, static_cast<DayOfWeek>(-1), false, "ArgumentOutOfRangeException:dayOfWeek"},
      {DateTime(kTwoAm.Ticks() + 1), 3, 2, 1, kBadDay, false, "ArgumentOutOfRangeException:dayOfWeek"},
      // A sub-millisecond remainder, or a day other than 0001-01-01.
      {DateTime(kTwoAm.Ticks() + 1), 3, 2, 1, DayOfWeek::Sunday, false,
       "ArgumentException:timeOfDay"},
      {DateTime(1, 1, 2, 2, 0, 0, 0), 3, 1, 30, DayOfWeek::Sunday, true,
       "ArgumentException:timeOfDay"},
  };
  for (const auto& c : cases) {
    const tests::Failure failure = FailureOf([&] {
      // A fixed row leaves its week and weekday unused, and a floating row its day. Those columns
      // then only appear in the failure text.
      if (c.fixed) {
        TransitionTime::CreateFixedDateRule(c.time, c.month, c.day);
      } else {
        TransitionTime::CreateFloatingDateRule(c.time, c.month, c.week, c.dayOfWeek);
      }
    });
    EXPECT_EQ(failure.Brief(), c.failure)
        << c.month << "/" << c.week << "/" << c.day << "/" << static_cast<int>(c.dayOfWeek);
  }
  const tests::Failure failure = FailureOf([] { Floating(3, 6, DayOfWeek::Sunday); });
  // Compares just the first line of the message; without a carriage return, find gives npos and
  // the whole message is compared.
  EXPECT_EQ(failure.message.substr(0, failure.message.find('\r')),
            "Valid values are between 1 and 5, inclusive.");
}

TEST(TransitionTimeTest, EqualityComparesTheWeekOfFloatingRules) {
  const TransitionTime secondSundayOfMarch = Floating(3, 2, DayOfWeek::Sunday);
  const struct {
    TransitionTime other;
    bool equal;
  } cases[] = {
      {Floating(3, 2, DayOfWeek::Sunday), true},
      // The last Sunday of March is another day than the second.
      {Floating(3, 5, DayOfWeek::Sunday), false},
      {Floating(3, 2, DayOfWeek::Monday), false},
      {Floating(4, 2, DayOfWeek::Sunday), false},
      {Floating(3, 2, DayOfWeek::Sunday, DateTime(1, 1, 1, 3, 0, 0, 0)), false},
      {TransitionTime::CreateFixedDateRule(kTwoAm, 3, 1), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(secondSundayOfMarch.Equals(c.other), c.equal)
        << c.other.Month() << "/" << c.other.Week() << "/" << static_cast<int>(c.other.DayOfWeek());
    // The operands are swapped against the check above, so this covers the operator and the
    // symmetry of equality together.
    EXPECT_EQ(c.other == secondSundayOfMarch, c.equal);
    // Only equal values owe each other the same hash; unequal ones may collide, so nothing is
    // asked of them.
    if (c.equal) {
      EXPECT_EQ(c.other.GetHashCode(), secondSundayOfMarch.GetHashCode());
    }
  }
  const TransitionTime fixed = TransitionTime::CreateFixedDateRule(kTwoAm, 3, 30);
  EXPECT_TRUE(fixed.Equals(TransitionTime::CreateFixedDateRule(kTwoAm, 3, 30)));
  EXPECT_FALSE(fixed.Equals(TransitionTime::CreateFixedDateRule(kTwoAm, 3, 31)));
  // The values fit month times 256 plus week: 3 * 256 + 2 is 0x302, and 12 * 256 + 5 is 0xC05. The
  // fixed rule gives 0x301 through its filler week 1, and its day 30 leaves no trace.
  EXPECT_EQ(secondSundayOfMarch.GetHashCode(), 0x302);
  EXPECT_EQ(Floating(12, 5, DayOfWeek::Sunday).GetHashCode(), 0xC05);
  EXPECT_EQ(fixed.GetHashCode(), 0x301);
}

// Month 0 and week 0 lie outside what the factories accept, so a default value cannot equal one
// that they built.
TEST(TransitionTimeTest, DefaultValue) {
  const TransitionTime none;
  EXPECT_EQ(none.Month(), 0);
  EXPECT_EQ(none.Week(), 0);
  EXPECT_EQ(none.TimeOfDay().Ticks(), 0);
  EXPECT_FALSE(none.IsFixedDateRule());
  EXPECT_TRUE(none.Equals(TransitionTime()));
}

}  // namespace
}  // namespace orbel::system
