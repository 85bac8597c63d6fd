/*
 * Checks how boxed values and Nullable compare, order, hash, print, clone and name themselves.
 * Most tests run a table of boxes through one loop and call the methods through Ref<Object>, so
 * the value type is found at run time, as it is for callers that hold only an object. The
 * recurring rule is that equality demands the same value type, while ordering replaces a null or
 * foreign operand with the default value of the left side's type. Nullable follows the same value
 * rules and adds an empty state that sorts first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "internals/traits/Box.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Nullable.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/TimeZoneInfo.h"
#include "orbel/system/Object.h"
#include "orbel/system/ValueType.h"

namespace orbel::system {
namespace {

using internals::traits::Box;
using internals::traits::BoxOf;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Boxes offer comparison both with the bare value and with any object; these lines sample the two
// forms over several value types.
static_assert(std::is_base_of_v<OrbelObject, ValueType<int32_t>>);
static_assert(std::is_base_of_v<IEquatable<int32_t>, ValueType<int32_t>>);
static_assert(std::is_base_of_v<IComparable<String>, ValueType<String>>);
static_assert(std::is_base_of_v<IEquatable<Ref<Object>>, ValueType<double>>);
static_assert(std::is_base_of_v<IComparable<Ref<Object>>, ValueType<bool>>);
// Wrapping has to be spelled out, so a plain number never turns into a box or a Nullable unnoticed
// in a call.
static_assert(!std::is_convertible_v<int32_t, ValueType<int32_t>>);
static_assert(!std::is_convertible_v<int32_t, Nullable<int32_t>>);

// An object that holds no value, used as the foreign operand in the tables below.
Ref<Object> NotABox() { return std::make_shared<OrbelObject>(); }

// 12 as uint8_t and 12 as int32_t are unequal in both directions. With equal types the values
// decide, so NaN differs from itself and 0.0 equals -0.0. An absent and an empty String are equal
// once boxed, although the bare Strings are not.
TEST(ValueTypeTest, EqualityNeedsTheSameValueType) {
  const struct {
    Ref<Object> a, b;
    bool equal;
  } cases[] = {
      {Box(u'A'), Box(u'A'), true},
      {Box(uint8_t{12}), Box(int32_t{12}), false},
      {Box(int32_t{12}), Box(uint8_t{12}), false},
      {Box(int32_t{12}), Box(int64_t{12}), false},
      {Box(uint64_t{7}), Box(uint64_t{7}), true},
      {Box(int32_t{7}), Box(int32_t{8}), false},
      {BoxOf(kNaN), BoxOf(kNaN), false},
      {BoxOf(0.0), BoxOf(-0.0), true},
      {BoxOf(1.0f), BoxOf(1.0), false},
      {BoxOf(true), BoxOf(true), true},
      {Box(String(u"ab")), Box(String(u"ab")), true},
      {Box(String(u"ab")), Box(String(u"abc")), false},
      {Box(String()), Box(String(u"")), true},
      {Box(std::string("ab")), Box(std::string("ab")), true},
      {Box(std::string("ab")), Box(String(u"ab")), false},
      {Box(int32_t{0}), nullptr, false},
      {Box(int32_t{0}), NotABox(), false},
  };
  for (const auto& c : cases) {
    // The left side's text tells which row failed. It is non-null in each row; null appears only
    // on the right.
    SCOPED_TRACE(c.a->toString());
    EXPECT_EQ(c.a->opEquals(c.b), c.equal);
    EXPECT_EQ(Equals(c.a, c.b), c.equal);
    // Every row builds separate objects, so equal values must not be mistaken for the same
    // reference.
    EXPECT_FALSE(ReferenceEquals(c.a, c.b));
  }
  const auto box = BoxOf(int16_t{-3});
  EXPECT_TRUE(box->Equals(int16_t{-3}));
  EXPECT_FALSE(box->Equals(int16_t{3}));
  // The Ref<Object> overload looks inside the box, while the two calls above take the bare value.
  EXPECT_TRUE(box->Equals(Ref<Object>(BoxOf(int16_t{-3}))));
}

// A box of another value type also counts as the default: int32_t 5 against uint32_t 5 gives 1,
// because 5 is compared with 0. NaN is neither below nor above anything, which gives 0. So an
// order of 0 does not mean equal: false against null is 0, yet null equals no box. The INT32_MAX
// row rules out ordering by subtraction, which would overflow, and the "\xFF" row needs bytes
// compared as unsigned.
TEST(ValueTypeTest, OrderIsMinusOneZeroOrOne) {
  const struct {
    Ref<Object> a, b;
    int32_t order;
  } cases[] = {
      {Box(int32_t{3}), Box(int32_t{7}), -1},
      {Box(int32_t{3}), Box(int32_t{3}), 0},
      {Box(int32_t{3}), nullptr, 1},
      {Box(int32_t{INT32_MAX}), Box(int32_t{INT32_MIN}), 1},
      {Box(int64_t{INT64_MIN}), Box(int64_t{INT64_MAX}), -1},
      {BoxOf(int8_t{-1}), BoxOf(int8_t{1}), -1},
      {Box(uint8_t{255}), Box(uint8_t{1}), 1},
      {Box(uint32_t{0xFFFFFFFF}), Box(uint32_t{1}), 1},
      {Box(int32_t{-5}), NotABox(), -1},  // against the default value 0
      {Box(int32_t{5}), Box(uint32_t{5}), 1},
      {BoxOf(kNaN), BoxOf(kNaN), 0},
      {BoxOf(kNaN), BoxOf(1.0), 0},
      {BoxOf(1.0), NotABox(), 0},  // against the default value NaN
      {BoxOf(2.5f), BoxOf(-2.5f), 1},
      {BoxOf(true), BoxOf(false), 1},
      {BoxOf(false), BoxOf(true), -1},
      {BoxOf(false), nullptr, 0},
      {Box(u'\xFFFF'), Box(u'a'), 1},
      {Box(String(u"")), NotABox(), 0},
      {Box(String(u"ab")), Box(String(u"abc")), -1},
      {Box(String(u"b")), Box(String(u"abc")), 1},
      {Box(String(u"\xFFFF")), Box(String(u"a")), 1},
      {Box(std::string("\xFF")), Box(std::string("a")), 1},
      {Box(std::string("ab")), Box(std::string("a")), 1},
      {Box(std::string("a")), nullptr, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a->toString());
    // The exact value is compared, not just its sign, so callers may test for 1 or -1.
    EXPECT_EQ(c.a->opCmp(c.b), c.order);
  }
  EXPECT_EQ(Box(int64_t{10})->CompareTo(int64_t{-10}), 1);
  EXPECT_EQ(Box(String(u"a"))->CompareTo(String(u"b")), -1);
}

// The 64-bit rows expect the upper half of the bits: 1 << 32 gives 1, and 0.5, stored as
// 0x3FE0000000000000, gives 0x3FE00000. An exclusive-or of the halves would give 0 for -1. Small
// signed values are widened with their sign to 32 bits and no further, so int16_t -2 gives
// 0xFFFFFFFE even where size_t has 64 bits. Boxed strings print their type name, not their
// contents.
TEST(ValueTypeTest, HashAndText) {
  const struct {
    Ref<Object> box;
    std::size_t hash;
    const char16_t* text;
  } cases[] = {
      {Box(int64_t{-1}), 0xFFFFFFFF, u"-1"},
      {Box(int64_t{1} << 32), 1, u"4294967296"},
      {Box(uint64_t{UINT64_MAX}), 0xFFFFFFFF, u"18446744073709551615"},
      {BoxOf(int8_t{-1}), 0xFFFFFFFF, u"-1"},
      {Box(uint8_t{255}), 255, u"255"},
      {BoxOf(int16_t{-2}), 0xFFFFFFFE, u"-2"},
      {BoxOf(uint16_t{65535}), 65535, u"65535"},
      {Box(int32_t{42}), 42, u"42"},
      {Box(uint32_t{0x80000000}), 0x80000000, u"2147483648"},
      {BoxOf(true), 1, u"True"},
      {BoxOf(false), 0, u"False"},
      {Box(u'A'), 65, u"A"},
      {BoxOf(1.0f), 0x3F800000, u"1"},
      {BoxOf(0.5), 0x3FE00000, u"0.5"},
      {BoxOf(kNaN), 0x7FF80000, u"NaN"},
      {Box(String(u"")), 0, u"String"},
      {Box(String(u"value")), String::GetStringHash(String(u"value")), u"String"},
      {Box(std::string()), 0x811C9DC5, u"string"},  // FNV-1a
      {Box(std::string("a")), 0xE40C292C, u"string"},
  };
  for (const auto& c : cases) {
    // Being a reference cast, this throws std::bad_cast if a box is no OrbelObject, instead of
    // giving a null pointer.
    const auto& box = dynamic_cast<const OrbelObject&>(*c.box);
    SCOPED_TRACE(box.toString());
    EXPECT_EQ(c.box->toHash(), c.hash);
    EXPECT_EQ(box.ToString(), String(c.text));
    EXPECT_EQ(box.toString(), String(c.text).ToUtf8());
  }
}

// The same names on every platform, from the library's own type names.
TEST(ValueTypeTest, ClassNamesUseTheLibrarysTypeNames) {
  // std::string is the one type here named without the "system." prefix. Nested classes are joined
  // with a dot, and template arguments nest, as in the Nullable row.
  const struct {
    Ref<Object> box;
    const char* name;
  } cases[] = {
      {std::make_shared<ValueType<int8_t>>(int8_t{1}), "system.ValueType<system.SByte>"},
      {Box(uint8_t{1}), "system.ValueType<system.Byte>"},
      {std::make_shared<ValueType<int16_t>>(1), "system.ValueType<system.Int16>"},
      {std::make_shared<ValueType<uint16_t>>(1), "system.ValueType<system.UInt16>"},
      {Box(int32_t{1}), "system.ValueType<system.Int32>"},
      {Box(uint32_t{1}), "system.ValueType<system.UInt32>"},
      {Box(int64_t{1}), "system.ValueType<system.Int64>"},
      {Box(uint64_t{1}), "system.ValueType<system.UInt64>"},
      {std::make_shared<ValueType<float>>(1.0f), "system.ValueType<system.Single>"},
      {std::make_shared<ValueType<double>>(1.0), "system.ValueType<system.Double>"},
      {std::make_shared<ValueType<bool>>(true), "system.ValueType<system.Boolean>"},
      {Box(u'x'), "system.ValueType<system.Char>"},
      {Box(String(u"x")), "system.ValueType<system.String>"},
      {Box(std::string("x")), "system.ValueType<string>"},
      {std::make_shared<ValueType<TimeSpan>>(TimeSpan(int64_t{1})), "system.ValueType<system.TimeSpan>"},
      {std::make_shared<ValueType<DateTime>>(DateTime(int64_t{1})), "system.ValueType<system.DateTime>"},
      {std::make_shared<ValueType<TimeZoneInfo::TransitionTime>>(TimeZoneInfo::TransitionTime()),
       "system.ValueType<system.TimeZoneInfo.TransitionTime>"},
      {std::make_shared<ValueType<Nullable<TimeSpan>>>(Nullable<TimeSpan>()),
       "system.ValueType<system.Nullable<system.TimeSpan>>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.box->QualifiedClassName(), c.name);
    // The qualified call bypasses the override, which would print the value, such as "1" for the
    // int32_t box.
    EXPECT_EQ(c.box->Object::toString(), c.name) << "the root text form is the class name";
  }
}

TEST(ValueTypeTest, BoxesCanBeCloned) {
  const Ref<Object> box = Box(String(u"x"));
  const Ref<Object> copy = MemberwiseClone(box);
  EXPECT_FALSE(ReferenceEquals(box, copy));
  // Equality needs the same value type, so this also shows that the copy is still a String box.
  EXPECT_TRUE(Equals(box, copy));
}

TEST(ValueTypeTest, NullableRules) {
  using N = Nullable<int64_t>;
  // Emptiness is compared before the value: an empty one sorts below a held 0, although its
  // Value() is 0 too.
  const struct {
    N a, b;
    bool equal;
    int32_t order;
  } cases[] = {
      {N(), N(), true, 0},   {N(), N(0), false, -1},   {N(0), N(), false, 1},
      {N(5), N(5), true, 0}, {N(-5), N(5), false, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.Equals(c.b), c.equal);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a.CompareTo(c.b), c.order);
  }
  EXPECT_EQ(N().GetHashCode(), 0);
  // The hash is the one a box of the same value has.
  EXPECT_EQ(N(int64_t{1} << 32).GetHashCode(), 1);
  EXPECT_EQ(N().ToString(), String(u""));
  EXPECT_FALSE(N().ToString().IsNull());
  EXPECT_EQ(N(-7).ToString(), String(u"-7"));
  EXPECT_FALSE(N().HasValue());
  // Reading an empty one does not throw, so only HasValue() tells it from a held 0.
  EXPECT_EQ(N().Value(), 0);

  // An empty one keeps the type's default value.
  EXPECT_TRUE(std::isnan(Nullable<double>().Value()));
  // The default for String is empty text, not absent text; the two would compare unequal here.
  EXPECT_EQ(Nullable<String>().Value(), String(u""));
  EXPECT_FALSE(Nullable<double>(kNaN).Equals(Nullable<double>(kNaN)));
  // Held Strings follow the rule for boxes, where absent and empty are equal.
  EXPECT_TRUE(Nullable<String>(String()).Equals(Nullable<String>(String(u""))));
  EXPECT_EQ(Nullable<String>(String(u"x")).ToString(), String(u"String"));
}

}  // namespace
}  // namespace orbel::system
