#include "orbel/system/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "support/FailureOf.h"

namespace orbel::system {
namespace {

using tests::FailureOf;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

static_assert(std::is_trivially_copyable_v<TimeSpan>);
static_assert(!std::is_convertible_v<int, TimeSpan>);

TEST(TimeSpanTest, FromHoursMinutesAndSeconds) {
  const TimeSpan span(1, 2, 3);
  EXPECT_EQ(span.Ticks(), 3'723'000'000);
  EXPECT_NEAR(span.TotalHours(), 1.0341666666666667, 1e-15);
  EXPECT_EQ(TimeSpan(0, -90, 0).Ticks(), -5'400'000'000);
  EXPECT_EQ(TimeSpan(0, 0, 9'223'372'036'854).Ticks(), 9'223'372'036'854'000'000);
  EXPECT_EQ(TimeSpan(0, 0, -9'223'372'036'854).Ticks(), -9'223'372'036'854'000'000);
  const int64_t tooLong[][3] = {
      {0, 0, 9'223'372'036'855},
      {0, 0, -9'223'372'036'855},
      {2'562'047'789, 0, 0},
      // Totals beyond 64 bits.
      {kMax, 0, 0},
      {0, kMin, 0},
      {0, 0, kMax},
  };
  for (const auto& c : tooLong) {
    const tests::Failure failure = FailureOf([&] { TimeSpan(c[0], c[1], c[2]); });
    EXPECT_EQ(failure.Brief(), "ArgumentOutOfRangeException:seconds") << c[0] << " " << c[2];
    EXPECT_EQ(failure.message.substr(0, failure.message.find('\r')),
              "Valid values are between -9223372036854 and 9223372036854, inclusive.");
  }
}

TEST(TimeSpanTest, IntervalTruncatesToMilliseconds) {
  const struct {
    double value;
    int32_t scale;
    int64_t ticks;
  } cases[] = {
      {1.9, 1, 1000},
      {-1.9, 1, -1000},
      {0.5, 86'400'000, 43'200'000'000},
      {2, 3'600'000, 7'200'000'000},
      {9'223'372'036'854'774.0, 1, 9'223'372'036'854'774'000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeSpan::Interval(c.value, c.scale).Ticks(), c.ticks) << c.value;
  }
}

TEST(TimeSpanTest, IntervalFailures) {
  const tests::Failure nan = FailureOf([] { TimeSpan::Interval(std::nan(""), 1); });
  EXPECT_EQ(nan.type, "system.ArgumentException");
  EXPECT_EQ(nan.message, "Value does not fall within the expected range.");

  // Beyond the range: an OverflowException that carries the range failure.
  for (double value : {1e20, -1e20, std::numeric_limits<double>::infinity(),
                       // Rounds to 9,223,372,036,854,776 as a double: one millisecond
                       // more than the ticks can hold.
                       9'223'372'036'854'775.0, -9'223'372'036'854'775.0}) {
    try {
      TimeSpan::Interval(value, 1);
      ADD_FAILURE() << value;
    } catch (const OverflowException& e) {
      ASSERT_NE(e.InnerException(), nullptr);
      const auto* inner = dynamic_cast<const ArgumentOutOfRangeException*>(e.InnerException().get());
      ASSERT_NE(inner, nullptr);
      EXPECT_EQ(inner->ParamName(), String(u"milliseconds"));
      EXPECT_EQ(e.Message(), inner->Message());
      EXPECT_TRUE(e.Message().View().starts_with(
          u"Valid values are between -9223372036854775 and 9223372036854775, inclusive."));
    }
  }
}

TEST(TimeSpanTest, AdditionIsChecked) {
  EXPECT_EQ((TimeSpan(5) + TimeSpan(-7)).Ticks(), -2);
  EXPECT_EQ((TimeSpan(kMax) + TimeSpan(kMin)).Ticks(), -1);
  EXPECT_EQ(FailureOf([] { TimeSpan(kMax) + TimeSpan(1); }).Brief(), "OverflowException");
  EXPECT_EQ(FailureOf([] { TimeSpan(kMin) + TimeSpan(-1); }).Brief(), "OverflowException");
}

TEST(TimeSpanTest, ComparisonAndHash) {
  EXPECT_EQ(TimeSpan(3).CompareTo(TimeSpan(7)), -1);
  EXPECT_EQ(TimeSpan(7).CompareTo(TimeSpan(3)), 1);
  EXPECT_EQ(TimeSpan(-3).CompareTo(TimeSpan(-3)), 0);
  EXPECT_EQ(TimeSpan(-1).CompareTo(TimeSpan(1)), -1);
  EXPECT_TRUE(TimeSpan(4).Equals(TimeSpan(4)));
  EXPECT_FALSE(TimeSpan(4) == TimeSpan(5));
  EXPECT_LT(TimeSpan(-4), TimeSpan(0));
  EXPECT_EQ(TimeSpan(-1).GetHashCode(), -1);
  EXPECT_EQ(TimeSpan(int64_t{1} << 32).GetHashCode(), 1);
  EXPECT_EQ(TimeSpan(0x1234'0000'0000'5678).GetHashCode(), 0x1234'5678);
}

}  // namespace
}  // namespace orbel::system
