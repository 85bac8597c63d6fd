// Text and hash entry points of the Boolean and numeric types, and Guid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "orbel/system/Boolean.h"
#include "orbel/system/Byte.h"
#include "orbel/system/Double.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Guid.h"
#include "orbel/system/Int16.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/SByte.h"
#include "orbel/system/Single.h"
#include "orbel/system/UInt16.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"

namespace orbel::system {
namespace {

TEST(NumberTextTest, BooleanText) {
  EXPECT_EQ(Boolean::ToString(true), String(u"True"));
  EXPECT_EQ(Boolean::ToString(false), String(u"False"));
}

// The number after D or X is a minimum count of digits. The sign is not counted, so -5 with D3
// gives -005, and longer numbers are not cut, so 12345 with D2 stays whole. Hexadecimal shows the
// two's complement at the width of the type: -1 is FF as SByte and FFFFFFFF as Int32. The case of
// X sets the case of the digits, and an empty format means plain decimal.
TEST(NumberTextTest, DecimalAndHexadecimalFormats) {
  const struct {
    String actual;
    const char16_t* expected;
  } cases[] = {
      {Int32::ToString(0), u"0"},
      {Int32::ToString(0, String(u"D"), nullptr), u"0"},
      {Int32::ToString(0, String(u"X"), nullptr), u"0"},
      {Int32::ToString(0, String(u"D0"), nullptr), u"0"},
      {Int32::ToString(0, String(u""), nullptr), u"0"},
      {Int32::ToString(42, String(u"d"), nullptr), u"42"},
      {Int32::ToString(-5, String(u"D3"), nullptr), u"-005"},
      {Int32::ToString(-1, String(u"D10"), nullptr), u"-0000000001"},
      {Int32::ToString(12345, String(u"D2"), nullptr), u"12345"},
      {Int32::ToString(7, String(u"D007"), nullptr), u"0000007"},
      {Int32::ToString(-1, String(u"X"), nullptr), u"FFFFFFFF"},
      {Int32::ToString(0xABCDEF, String(u"x"), nullptr), u"abcdef"},
      {Int32::ToString(255, String(u"X10"), nullptr), u"00000000FF"},
      {Int32::ToString(INT32_MIN), u"-2147483648"},
      {Int32::ToString(INT32_MIN, String(u"X"), nullptr), u"80000000"},
      {Byte::ToString(255, String(u"x4"), nullptr), u"00ff"},
      {Byte::ToString(255), u"255"},
      {SByte::ToString(-1, String(u"X"), nullptr), u"FF"},
      {SByte::ToString(INT8_MIN), u"-128"},
      {SByte::ToString(INT8_MIN, String(u"x"), nullptr), u"80"},
      {Int16::ToString(-1, String(u"X"), nullptr), u"FFFF"},
      {Int16::ToString(INT16_MIN, String(u"D6"), nullptr), u"-032768"},
      {UInt16::ToString(UINT16_MAX), u"65535"},
      {UInt32::ToString(UINT32_MAX), u"4294967295"},
      {UInt32::ToString(1033, String(u"X4"), nullptr), u"0409"},
      {Int64::ToString(INT64_MIN), u"-9223372036854775808"},
      {Int64::ToString(INT64_MIN, String(u"X"), nullptr), u"8000000000000000"},
      {Int64::ToString(-2, String(u"x"), nullptr), u"fffffffffffffffe"},
      {UInt64::ToString(UINT64_MAX), u"18446744073709551615"},
      {UInt64::ToString(UINT64_MAX, String(u"X20"), nullptr), u"0000FFFFFFFFFFFFFFFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, String(c.expected));
}

// Small signed types are sign-extended, so an SByte of -1 gives 0xFFFFFFFF. The 64-bit rows fit an
// OR of the two halves: 0x0000000100000001 gives 1, where an exclusive or would give 0.
// Floating-point values hash by their bits, so -0.0 keeps its sign bit.
TEST(NumberTextTest, HashCodes) {
  const struct {
    int32_t actual;
    uint32_t expected;
  } cases[] = {
      {SByte::GetHashCode(-1), 0xFFFFFFFF},
      {Byte::GetHashCode(255), 255},
      {Int16::GetHashCode(-2), 0xFFFFFFFE},
      {UInt16::GetHashCode(65535), 65535},
      {Int32::GetHashCode(-7), 0xFFFFFFF9},
      {UInt32::GetHashCode(0x80000001u), 0x80000001},
      {Int64::GetHashCode(0x0000000100000001), 1},
      {Int64::GetHashCode(static_cast<int64_t>(0xFFFFFFFF00000000)), 0xFFFFFFFF},
      {Int64::GetHashCode(-1), 0xFFFFFFFF},
      {UInt64::GetHashCode(0x1234000000005678), 0x12345678},
      {Single::GetHashCode(1.0f), 0x3F800000},
      {Single::GetHashCode(-0.0f), 0x80000000},
      {Double::GetHashCode(1.0), 0x3FF00000},
      {Double::GetHashCode(-0.0), 0x80000000},
  };
  for (const auto& c : cases) EXPECT_EQ(static_cast<uint32_t>(c.actual), c.expected);
}

TEST(NumberTextTest, GuidEqualityAndHash) {
  const Guid g(0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 0x88});
  Guid lastByte = g;
  // Turns 0x88 into 0x89, so Equals must compare up to the last byte to see the difference.
  lastByte.d[7] ^= 1;
  EXPECT_TRUE(g.Equals(Guid(0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 0x88})));
  EXPECT_FALSE(g.Equals(lastByte));
  EXPECT_FALSE(g == Guid(0x12345679, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 0x88}));
  EXPECT_EQ(Guid().GetHashCode(), 0);
  // The value works out as an exclusive or: 0x12345678 with 0x9ABC ^ 0xDEF0 = 0x444C in both
  // halves gives 0x56781234, and then the eight bytes as 0x01020304 ^ 0x05060788 = 0x0404048C give
  // 0x527C16B8.
  EXPECT_EQ(static_cast<uint32_t>(g.GetHashCode()), 0x527C16B8u);
  // b and c are spread over both halves, so swapping them keeps the hash.
  EXPECT_EQ(Guid(0, 1, 2, {}).GetHashCode(), Guid(0, 2, 1, {}).GetHashCode());
  // Checked at compile time: no padding, and copying the bytes copies the value.
  static_assert(sizeof(Guid) == 16 && std::is_trivially_copyable_v<Guid>);
}

}  // namespace
}  // namespace orbel::system
