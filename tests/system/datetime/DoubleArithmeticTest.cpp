// DateTime and TimeSpan arithmetic on doubles rounds every operation to double, on
// both targets: the 32-bit Windows build must not keep intermediate products in the
// x87 unit's 80 bits, where (1.5 / 86,400,000) x 86,400,000 lies just below 1.5.
//
// The expected counts come from Python's IEEE doubles, e.g. for AddDays
//   v = 1.5 / 86400000.0; int(v * 86400000 + 0.5)  ->  2
// and for Interval int(v * scale). The values are written as the hexadecimal
// literals of float.hex(), so no compiler folds them differently.
#include <gtest/gtest.h>

#include <cstdint>

#include "orbel/system/DateTime.h"
#include "orbel/system/TimeSpan.h"

namespace orbel::system {
namespace {

constexpr int64_t kTicksPerMillisecond = 1000;

TEST(DoubleArithmeticTest, AddDaysRoundsTheProductAsADouble) {
  const struct {
    const char* written;
    double days;
    int64_t milliseconds;  // int(days * 86400000 + 0.5), rounded toward zero
  } cases[] = {
      {"1.5 / 86400000.0", 0x1.2a42f961f79b9p-26, 2},
      {"0.5 / 86400000.0", 0x1.8daea1d7f4cf7p-28, 1},
      {"-1.5 / 86400000.0", -0x1.2a42f961f79b9p-26, -2},
      {"10.5 / 86400000.0", 0x1.04fa9a35b8a82p-23, 11},
      {"12345.5 / 86400000.0", 0x1.2ba844475fa18p-13, 12345},
      {"722851096.5 / 86400000.0", 0x1.0bb8fe2ba2d46p+3, 722851097},
  };
  const DateTime start(2000, 1, 1);
  for (const auto& c : cases) {
    EXPECT_EQ(start.AddDays(c.days).Ticks() - start.Ticks(), c.milliseconds * kTicksPerMillisecond)
        << c.written;
  }
  EXPECT_EQ(1.5 / 86400000.0, 0x1.2a42f961f79b9p-26);
}

TEST(DoubleArithmeticTest, IntervalTruncatesTheProductRoundedToADouble) {
  const struct {
    const char* written;
    double value;
    int32_t scale;
    int64_t milliseconds;  // int(value * scale)
  } cases[] = {
      {"1 / 86400000.0", 0x1.8daea1d7f4cf7p-27, 86'400'000, 1},
      {"7 / 86400000.0", 0x1.5bf8cd9cf6358p-24, 86'400'000, 7},
      {"3 / 3600000.0", 0x1.bf647612f3696p-21, 3'600'000, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeSpan::Interval(c.value, c.scale).Ticks(), c.milliseconds * kTicksPerMillisecond)
        << c.written;
  }
}

}  // namespace
}  // namespace orbel::system
