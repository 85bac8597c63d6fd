/*
 * Exercises a mutable text buffer through its construction, growth, editing, comparison and
 * conversion to strings. Text passes in through constructors and edits and is read back with
 * ToString, while capacity is watched separately against a fixed maximum. Failing calls are
 * checked by the name of the parameter they report, and one test confirms that they leave the text
 * as it was.
 */
#include "orbel/system/text/StringBuilder.h"

#include <gtest/gtest.h>

#include "support/ExpectArgumentError.h"

#include "orbel/system/Exceptions.h"

namespace orbel::system::text {
namespace {

using orbel::testing::ExpectOutOfRange;

// A request for 17 doubles 16 to 32, and a smaller request never shrinks. In the bounded case 20
// goes through 40 and 80 to 160, which is cut to the maximum of 100.
TEST(StringBuilderTest, CapacityGrowsByDoublingWithinTheMaximum) {
  StringBuilder b;
  EXPECT_EQ(b.Capacity(), 16);
  EXPECT_EQ(b.MaxCapacity(), 2147483647);
  EXPECT_EQ(b.EnsureCapacity(17), 32);
  EXPECT_EQ(b.EnsureCapacity(10), 32);

  StringBuilder bounded(20, 100);
  EXPECT_EQ(bounded.EnsureCapacity(90), 100);
  ExpectOutOfRange([&] { bounded.EnsureCapacity(101); }, u"capacity");
  ExpectOutOfRange([&] { bounded.EnsureCapacity(-1); }, u"capacity");

  // A capacity of 0 asks for the default of 16, which the maximum then cuts to 5.
  EXPECT_EQ(StringBuilder(0, 5).Capacity(), 5);
  ExpectOutOfRange([] { StringBuilder(6, 5); }, u"capacity");
  ExpectOutOfRange([] { StringBuilder(-1, 5); }, u"capacity");
  ExpectOutOfRange([] { StringBuilder(0, 0); }, u"maxCapacity");
}

TEST(StringBuilderTest, ConstructsFromPartOfAString) {
  const StringBuilder tail(u"hello world", 6, 5, 0);
  EXPECT_EQ(tail.ToString(), String(u"world"));
  EXPECT_EQ(tail.Capacity(), 16);
  const String forty(std::u16string(40, u'x'));
  // Doubling starts from the requested capacity: 0 stands for 16 and reaches 64 by way of 32,
  // while 3 runs through 6, 12 and 24 to 48.
  EXPECT_EQ(StringBuilder(forty, 0, 40, 0).Capacity(), 64);
  EXPECT_EQ(StringBuilder(forty, 0, 40, 3).Capacity(), 48);
  // The start index must lie inside the source, so even an empty range of an empty text is
  // refused.
  ExpectOutOfRange([] { StringBuilder(u"", 0, 0, 0); }, u"index");
  ExpectOutOfRange([] { StringBuilder(u"abc", 1, 3, 0); }, u"length");
  ExpectOutOfRange([] { StringBuilder(u"abc", 0, 1, -1); }, u"capacity");
}

TEST(StringBuilderTest, ToStringChecksItsRange) {
  const StringBuilder b(u"abc", 0, 3, 0);
  // Here a start equal to the length is valid as long as the count is 0.
  EXPECT_EQ(b.ToString(3, 0), String(u""));
  EXPECT_EQ(b.ToString(1, 2), String(u"bc"));
  ExpectOutOfRange([&] { b.ToString(4, 0); }, u"startIndex");
  ExpectOutOfRange([&] { b.ToString(-1, 0); }, u"startIndex");
  ExpectOutOfRange([&] { b.ToString(1, 3); }, u"count");
  ExpectOutOfRange([&] { b.ToString(1, -1); }, u"count");
}

TEST(StringBuilderTest, EqualityIgnoresCapacity) {
  const auto a = std::make_shared<StringBuilder>(u"same", 0, 4, 0);
  const auto b = std::make_shared<StringBuilder>(u"same", 0, 4, 100);
  EXPECT_NE(a->Capacity(), b->Capacity());
  EXPECT_TRUE(a->Equals(b));
  EXPECT_TRUE(Equals(a, b));
  EXPECT_FALSE(a->Equals(nullptr));
  // Same text again, but with a maximum of 50, which does take part in equality.
  auto bounded = std::make_shared<StringBuilder>(16, 50);
  bounded->Append(u"same");
  EXPECT_FALSE(a->Equals(bounded)) << "maxCapacity differs";
  EXPECT_FALSE(Equals(a, std::make_shared<OrbelObject>()));
}

TEST(StringBuilderTest, EditsText) {
  StringBuilder b;
  b.Append(u"abc").Append(u'-', 3).Append(int32_t{-42}).Append(uint64_t{18446744073709551615u});
  EXPECT_EQ(b.ToString(), String(u"abc----4218446744073709551615"));
  // The second insertion is at 6, the length of the text by then, so inserting at the end is
  // allowed.
  b.Clear().Append(u"hello world", 6, 5).Insert(0, u"<").Insert(6, u">");
  EXPECT_EQ(b.ToString(), String(u"<world>"));
  b.Remove(1, 2).Replace(u'r', u'R');
  EXPECT_EQ(b.ToString(), String(u"<Rld>"));
  // An absent replacement deletes each match, so the leading bracket disappears.
  b.Replace(u"R", u"ab").Replace(u"<", String());
  EXPECT_EQ(b.ToString(), String(u"abld>"));
  b.Chars(0, u'A');
  EXPECT_EQ(b.Chars(0), u'A');
  b.Length(2);
  EXPECT_EQ(b.ToString(), String(u"Ab"));
  // Lengthening pads with U+0000. The expected value needs an explicit length of 4, since a plain
  // literal would end at its first zero.
  b.Length(4);
  EXPECT_EQ(b.ToString(), String(std::u16string_view(u"Ab\0\0", 4)));
  b.AppendFormat(u"[{0,3}]", 7);
  EXPECT_EQ(b.ToString(4, 5), String(u"[  7]"));
  // The default ArgumentException text, then the parameter line.
  orbel::testing::ExpectArgumentError<ArgumentException>(
      [&] { b.Replace(u"", u"x"); }, u"oldValue",
      u"Value does not fall within the expected range.\r\nParameter name: 'oldValue'.");
  // An absent search text is reported as a null argument, an empty one as an invalid argument.
  EXPECT_THROW(b.Replace(String(), u"x"), ArgumentNullException);
  // The length is now 9. Reading at 9 fails, inserting fails only from 10, and removing 9 units
  // from index 1 would run past the end.
  ExpectOutOfRange([&] { b.Chars(b.Length()); }, u"index");
  ExpectOutOfRange([&] { b.Insert(b.Length() + 1, u"x"); }, u"index");
  ExpectOutOfRange([&] { b.Remove(1, b.Length()); }, u"length");
  ExpectOutOfRange([&] { b.Append(u'x', -1); }, u"repeatCount");
  ExpectOutOfRange([&] { b.Append(u"abc", 2, 2); }, u"count");
}

TEST(StringBuilderTest, AbsentTextAppendsNothing) {
  StringBuilder b{String()};
  EXPECT_EQ(b.Length(), 0);
  b.Append(String()).Append(u"x").Append(String());
  EXPECT_EQ(b.ToString(), String(u"x"));
}

TEST(StringBuilderTest, NeverPassesTheMaximumAndFailsWithoutChange) {
  StringBuilder b(3, 5);
  b.Append(u"abcd");
  EXPECT_EQ(b.Capacity(), 5) << "3 doubled would be 6, clamped to 5";
  // Each of these three edits would make 6 units where 5 are allowed; the replacement does so by
  // turning one unit into three.
  ExpectOutOfRange([&] { b.Append(u"ef"); }, u"capacity");
  ExpectOutOfRange([&] { b.Insert(0, u"ef"); }, u"capacity");
  ExpectOutOfRange([&] { b.Replace(u"a", u"xyz"); }, u"capacity");
  EXPECT_EQ(b.ToString(), String(u"abcd"));
  b.Append(u'e');
  EXPECT_EQ(b.Length(), 5);
}

// A returned string must not see later edits made in place, whether a unit is overwritten or
// removed.
TEST(StringBuilderTest, ReturnedStringsDoNotChangeLater) {
  StringBuilder b(u"abc");
  const String before = b.ToString();
  b.Chars(0, u'X');
  b.Remove(0, 1);
  EXPECT_EQ(before, String(u"abc"));
  EXPECT_EQ(b.ToString(), String(u"bc"));
}

}  // namespace
}  // namespace orbel::system::text
