/*
 * Tests the guards that turn overflow and bad arguments into exceptions: checked sums, products
 * and powers, then the checks of ranges, indexes, null and enum values. The tests share no state,
 * so their order is free. Many cases sit right at a limit, with the last value that passes next to
 * the first that throws. For the argument guards the parameter name and the range text in the
 * exception count as well as its type. The enum guard takes its limits from EnumMembers,
 * specialized here for two local enums, which is why the namespaces close and open again halfway.
 */
#include "internals/checked/Checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "internals/traits/EnumTraits.h"

namespace orbel::internals::checked {
namespace {

using system::ArgumentNullException;
using system::ArgumentOutOfRangeException;
using system::OverflowException;

// Types narrower than int are promoted before they are added, so 200 + 56 = 256 is no overflow in
// the int sum: the guard must hold the result against the range of uint8_t, where 200 + 55 = 255
// just fits.
TEST(CheckedTest, AddDetectsOverflowForEveryWidth) {
  EXPECT_EQ(CheckedAdd<int32_t>(2147483646, 1), 2147483647);
  EXPECT_THROW(CheckedAdd<int32_t>(2147483647, 1), OverflowException);
  EXPECT_THROW(CheckedAdd<int32_t>(INT32_MIN, -1), OverflowException);
  // Operands of opposite sign cannot overflow, even at both extremes: -2147483648 + 2147483647 =
  // -1.
  EXPECT_EQ(CheckedAdd<int32_t>(INT32_MIN, INT32_MAX), -1);
  EXPECT_EQ(CheckedAdd<uint8_t>(200, 55), 255);
  EXPECT_THROW(CheckedAdd<uint8_t>(200, 56), OverflowException);
  EXPECT_EQ(CheckedAdd<uint8_t>(0, 255), 255);
  EXPECT_THROW(CheckedAdd<int8_t>(-128, -1), OverflowException);
  EXPECT_THROW(CheckedAdd<int16_t>(32767, 1), OverflowException);
  EXPECT_THROW(CheckedAdd<uint16_t>(65535, 1), OverflowException);
  EXPECT_THROW(CheckedAdd<uint32_t>(UINT32_MAX, 1), OverflowException);
  EXPECT_THROW(CheckedAdd<int64_t>(INT64_MAX, 1), OverflowException);
  EXPECT_THROW(CheckedAdd<uint64_t>(UINT64_MAX, 1), OverflowException);
  EXPECT_EQ(CheckedAdd<int64_t>(INT64_MIN, INT64_MAX), -1);
}

TEST(CheckedTest, MultiplyDetectsOverflowForEveryWidth) {
  // 46340 is the largest int32_t whose square fits; 46341 * 46341 = 2147488281 lies 4634 above the
  // maximum.
  EXPECT_THROW(CheckedMultiply<int32_t>(46341, 46341), OverflowException);
  EXPECT_EQ(CheckedMultiply<int32_t>(46340, 46340), 2147395600);
  // The product, 2147483648, is one above the maximum. Both operand orders count, since a check
  // that divides back could itself overflow on INT32_MIN / -1.
  EXPECT_THROW(CheckedMultiply<int32_t>(-1, INT32_MIN), OverflowException);
  EXPECT_THROW(CheckedMultiply<int32_t>(INT32_MIN, -1), OverflowException);
  EXPECT_EQ(CheckedMultiply<int32_t>(0, INT32_MIN), 0);
  EXPECT_THROW(CheckedMultiply<int8_t>(-128, -1), OverflowException);
  EXPECT_EQ(CheckedMultiply<int8_t>(-64, 2), -128);
  EXPECT_THROW(CheckedMultiply<uint16_t>(256, 256), OverflowException);
  EXPECT_EQ(CheckedMultiply<uint16_t>(255, 257), 65535);
  EXPECT_THROW(CheckedMultiply<uint64_t>(1ull << 32, 1ull << 32), OverflowException);
  EXPECT_THROW(CheckedMultiply<int64_t>(-1, INT64_MIN), OverflowException);
}

TEST(CheckedTest, FloatingResultsMustBeFinite) {
  EXPECT_THROW(CheckedMultiply<float>(1e30f, 1e30f), OverflowException);
  // A NaN or infinite result is reported as overflow even when an operand was already not finite.
  EXPECT_THROW(CheckedMultiply<double>(std::nan(""), 1.0), OverflowException);
  EXPECT_THROW(CheckedAdd<double>(std::numeric_limits<double>::infinity(), 1.0), OverflowException);
  EXPECT_DOUBLE_EQ(CheckedMultiply<double>(1e30, 1e30), 1e60);
  EXPECT_DOUBLE_EQ(CheckedPower<double>(2.0, 10.0), 1024.0);
  EXPECT_THROW(CheckedPower<float>(10.0f, 39.0f), OverflowException);

  // A sum that rounds to the largest finite value is finite (a sum kept in extended
  // precision would lie beyond it). Volatile operands keep the compiler from folding
  // the sums.
  constexpr float kFloatMax = std::numeric_limits<float>::max();
  constexpr double kDoubleMax = std::numeric_limits<double>::max();
  volatile float floatMax = kFloatMax, floatSmall = 1e30f;
  volatile double doubleMax = kDoubleMax, doubleSmall = 1e290;
  // Floats next to the maximum are about 2e31 apart, so 1e30 is less than half a step and the sum
  // rounds back to kFloatMax. For double the step is about 2e292, against 1e290.
  EXPECT_EQ(CheckedAdd<float>(floatMax, floatSmall), kFloatMax);
  EXPECT_EQ(CheckedAdd<double>(doubleMax, doubleSmall), kDoubleMax);
  EXPECT_THROW(CheckedAdd<float>(floatMax, floatMax), OverflowException);
}

TEST(CheckedTest, RangeGuardStatesTheRange) {
  try {
    CheckRange(0, 1, 12, u"month");
    FAIL();
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), system::String(u"month"));
    EXPECT_TRUE(e.Message().View().starts_with(u"Valid values are between 1 and 12, inclusive."));
  }
  try {
    // An empty name falls back to "value". The upper bound needs more than 32 bits, so the message
    // must print it unshortened.
    CheckRange(int64_t{-1}, int64_t{0}, int64_t{9999999999}, u"");
    FAIL();
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), system::String(u"value"));
    EXPECT_TRUE(e.Message().View().starts_with(u"Valid values are between 0 and 9999999999, inclusive."));
  }
  // Comparisons with NaN are false, so it is neither below nor above the range and passes.
  EXPECT_NO_THROW(CheckRange(std::nan(""), 0, 1));
  EXPECT_NO_THROW(CheckRange(12, 1, 12));
  EXPECT_THROW(CheckRange(uint64_t{5}, uint64_t{6}, uint64_t{7}), ArgumentOutOfRangeException);
}

TEST(CheckedTest, IndexGuards) {
  const system::String four(u"abcd");
  EXPECT_NO_THROW(CheckIndex(four, 3));
  for (int index : {4, -1}) {
    try {
      CheckIndex(four, index);
      FAIL() << index;
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), system::String(u"index"));
    }
  }
  const system::String ten(u"0123456789");
  // The length is 10. 3 + 7 ends exactly there and passes, 3 + 8 = 11 blames the count, and index
  // 10 is refused even with count 0.
  const struct {
    int index, count;
    const char16_t* failing;  // nullptr when the guard passes
  } cases[] = {{0, 10, nullptr}, {3, 7, nullptr}, {3, 8, u"n"}, {3, -1, u"n"}, {10, 0, u"i"}, {-1, 0, u"i"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << "," << c.count);
    if (!c.failing) {
      EXPECT_NO_THROW(CheckIndexCount(ten, c.index, c.count, u"i", u"n"));
      continue;
    }
    try {
      CheckIndexCount(ten, c.index, c.count, u"i", u"n");
      ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), system::String(c.failing));
    }
  }
}

TEST(CheckedTest, NullGuardTellsAbsentFromEmpty) {
  try {
    CheckNotNull(system::String());
    FAIL();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), system::String(u"value"));
  }
  EXPECT_NO_THROW(CheckNotNull(system::String(u"")));
  EXPECT_THROW(CheckNotNull(system::Ref<system::Object>(), u"o"), ArgumentNullException);
}

enum class Flags : uint32_t {};
enum class Day : int32_t {};
}  // namespace
}  // namespace orbel::internals::checked

// The specialization must come before the first use of CheckEnum with this enum, or the program is
// ill-formed.
template <>
struct orbel::internals::traits::EnumMembers<orbel::internals::checked::Flags> {
  static constexpr bool kFlags = true;
  // Bits 0 to 4 and 28 to 30 are allowed. 0x40000000 is bit 30 and passes; 0x20 (bit 5) and
  // 0x80000000 (bit 31) are just outside.
  static constexpr uint32_t kMask = 0x7000001F;
};
template <>
struct orbel::internals::traits::EnumMembers<orbel::internals::checked::Day> {
  static constexpr bool kFlags = false;
  // Both ends are inclusive: 6 passes, 7 and -1 throw.
  static constexpr int32_t kMin = 0, kMax = 6;
};

namespace orbel::internals::checked {
namespace {
TEST(CheckedTest, EnumGuard) {
  using traits::CheckEnum;
  for (uint32_t ok : {0u, 1u, 0x40000000u}) EXPECT_NO_THROW(CheckEnum(Flags{ok}, u"options"));
  for (uint32_t bad : {0x20u, 0x80000000u}) EXPECT_THROW(CheckEnum(Flags{bad}, u"options"), ArgumentOutOfRangeException);
  EXPECT_NO_THROW(CheckEnum(Day{6}, u"day"));
  EXPECT_THROW(CheckEnum(Day{7}, u"day"), ArgumentOutOfRangeException);
  EXPECT_THROW(CheckEnum(Day{-1}, u"day"), ArgumentOutOfRangeException);
}
}  // namespace
}  // namespace orbel::internals::checked
