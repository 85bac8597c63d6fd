/*
 * Checks decimal as a 96-bit magnitude with a sign and a scale, the number of decimal places.
 * GetBits exposes the stored form after construction and division. Comparison and hash have to
 * look past the scale, and arithmetic is driven to its failures.
 */
#include "orbel/system/Decimal.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "orbel/system/Exceptions.h"
#include "orbel/system/runtime/interopservices/COMException.h"

namespace orbel::system {
namespace {

static_assert(std::is_trivially_copyable_v<decimal>);

TEST(DecimalTest, IntegerConstructorStoresTheMagnitude) {
  // Three words hold the magnitude, lowest first; the fourth has the sign in bit 31 and the scale
  // from bit 16. So -1.5, 15 at scale 1, ends in 0x80010000. INT32_MIN keeps its bit pattern,
  // which read as unsigned is the magnitude 2^31.
  const struct {
    int32_t value;
    std::array<int32_t, 4> bits;
  } cases[] = {
      {0, {0, 0, 0, 0}},
      {5, {5, 0, 0, 0}},
      {-5, {5, 0, 0, static_cast<int32_t>(0x80000000)}},
      {INT32_MIN, {INT32_MIN, 0, 0, static_cast<int32_t>(0x80000000)}},
      {INT32_MAX, {INT32_MAX, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(decimal(c.value).GetBits(), c.bits) << c.value;
  const decimal minusOneAndAHalf(15, 0, 0, true, 1);
  EXPECT_EQ(minusOneAndAHalf.GetBits(), (std::array<int32_t, 4>{15, 0, 0, static_cast<int32_t>(0x80010000)}));
  // The greatest scale is 28.
  EXPECT_THROW(decimal(1, 0, 0, false, 29), ArgumentOutOfRangeException);
}

TEST(DecimalTest, EqualValuesAtDifferentScales) {
  const decimal oneAtScaleOne(10, 0, 0, false, 1);
  const decimal one(1);
  EXPECT_TRUE(oneAtScaleOne.Equals(one));
  EXPECT_EQ(oneAtScaleOne.Compare(one), 0);
  // Equal values hash equally: the hash is taken in lowest terms.
  EXPECT_EQ(oneAtScaleOne.GetHashCode(), one.GetHashCode());
  EXPECT_EQ(decimal(1500, 0, 0, false, 3).GetHashCode(), decimal(15, 0, 0, false, 1).GetHashCode());
  EXPECT_EQ(decimal(0, 0, 0, true, 5).GetHashCode(), decimal().GetHashCode());
  // 1.5 and 15 share their digits, so the scale has to enter the hash.
  EXPECT_NE(decimal(15, 0, 0, false, 1).GetHashCode(), decimal(15).GetHashCode());
  EXPECT_EQ(decimal(-3).Compare(decimal(2)), -1);
  EXPECT_EQ(decimal(3).Compare(decimal(2)), 1);
  EXPECT_LT(decimal(-3), decimal(2));
  EXPECT_EQ(decimal(7).GetHashCode(), 7);
  EXPECT_EQ(decimal(-7).GetHashCode(), 7 ^ (256 * 0x80));
}

TEST(DecimalTest, ArithmeticAndItsFailures) {
  EXPECT_EQ(decimal(2) + decimal(3), decimal(5));
  EXPECT_EQ(decimal(-4) * decimal(3), decimal(-12));
  // 0.25 is stored as 25 at scale 2.
  EXPECT_EQ((decimal(1) / decimal(4)).GetBits(), (std::array<int32_t, 4>{25, 0, 0, 2 << 16}));
  // All 96 bits set, 2^96 - 1, so adding 1 already overflows.
  const decimal largest(-1, -1, -1, false, 0);
  EXPECT_THROW(decimal::Multiply(largest, decimal(2)), OverflowException);
  EXPECT_THROW(decimal::Add(largest, decimal(1)), OverflowException);
  try {
    decimal::Divide(decimal(1), decimal());
    FAIL();
  } catch (const runtime::interopservices::COMException& e) {
    EXPECT_EQ(static_cast<uint32_t>(e.HResult), 0x80020012u);  // DISP_E_DIVBYZERO
  }
}

}  // namespace
}  // namespace orbel::system
