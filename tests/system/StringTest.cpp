/*
 * Pins down how String behaves: the line between absent and empty text, when copies share storage,
 * ordinal order, hashing, slicing and copying from raw buffers. The static assertions are checked
 * while compiling, and each test then builds its own values, so the tests share no state and run
 * in any order. Several failure tests look at the parameter name the exception carries, which
 * callers can rely on as part of the contract.
 */
#include "orbel/system/String.h"

#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>
#include <unordered_set>

#include "orbel/system/Exceptions.h"

namespace orbel::system {
namespace {

// A vector that grows copies its elements instead of moving them when a copyable type's move may
// throw.
static_assert(std::is_nothrow_move_constructible_v<String>);
// is_convertible sees only implicit conversions; an explicit constructor would not trip it.
static_assert(!std::is_convertible_v<int, String>);

TEST(StringTest, AbsentAndEmptyAreDistinct) {
  const String absent;
  const String empty(u"");
  const String fromNull(static_cast<const char16_t*>(nullptr));
  EXPECT_TRUE(absent.IsNull());
  EXPECT_TRUE(fromNull.IsNull());
  EXPECT_FALSE(empty.IsNull());
  EXPECT_EQ(absent.Length(), 0);
  EXPECT_EQ(empty.Length(), 0);
  // Both lengths are 0, so equality has to look at the null state too.
  EXPECT_NE(absent, empty);
  EXPECT_EQ(absent, fromNull);
  EXPECT_LT(absent, empty);
  EXPECT_TRUE(String::IsNullOrEmpty(absent));
  EXPECT_TRUE(String::IsNullOrEmpty(empty));
  EXPECT_FALSE(String::IsNullOrEmpty(u"x"));
  // The default view has a null data pointer, yet unlike a null char16_t pointer it gives empty
  // text.
  EXPECT_FALSE(String(std::u16string_view()).IsNull()) << "a view is always present text";
}

TEST(StringTest, CopiesOfLongTextsShareStorageAndStringsCompareOrdinally) {
  const String longText(u"longer than a short text");
  const String longCopy = longText;
  EXPECT_TRUE(longText.SameStorage(longCopy));
  // Equal text built separately has its own storage, so sharing comes from copying and not from
  // pooling.
  EXPECT_FALSE(longText.SameStorage(String(u"longer than a short text")));
  const String a(u"abc");
  const String b = a;
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a.SameStorage(b)) << "a short text's copy is held in the copy";
  EXPECT_TRUE(a.SameStorage(a));
  EXPECT_EQ(a, String(u"abc"));
  EXPECT_LT(String(u"ab"), String(u"abc"));
  // 'Z' is 0x5A and 'a' is 0x61; a dictionary order would put them the other way round.
  EXPECT_LT(String(u"Z"), String(u"a"));
  EXPECT_GT(String(u"\xFFFF"), String(u"\xD800")) << "by unsigned code unit";
  EXPECT_EQ(std::u16string_view(a), u"abc");
  // Equal texts must hash alike for the two "abc" entries to collapse into one.
  std::unordered_set<String> set{a, String(u"abc"), String(u"x")};
  EXPECT_EQ(set.size(), 2u);
}

TEST(StringTest, WritesUtf8ToStreams) {
  std::ostringstream out;
  // The characters take one, two, three and four bytes; the last is a surrogate pair that must be
  // joined first. The absent string adds nothing.
  out << String(u"A\u00E9\u20AC\U0001D161") << String();
  EXPECT_EQ(out.str(), "A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x85\xA1");
  EXPECT_EQ(String::FromUtf8("\xC3\xA9"), String(u"\u00E9"));
  EXPECT_FALSE(String::FromUtf8("").IsNull());
}

// For "abc" only 'c' counts: 99 * 65536 = 6488064, so texts with the same last unit collide.
TEST(StringTest, HashIsTheLastUnitShiftedBySixteen) {
  const struct {
    const char16_t* text;
    uint32_t hash;
  } cases[] = {{u"", 0}, {u"a", 6356992}, {u"abc", 6488064}, {u"\xFFFF", 0xFFFF0000u}};
  for (const auto& c : cases) EXPECT_EQ(String::GetStringHash(c.text), c.hash) << c.hash;
  EXPECT_EQ(String::GetStringHash(String()), 0u);
}

TEST(StringTest, SubstringChecksTheIndexAndSharesLongStorage) {
  const String abc(u"abc");
  const String bc = String::Substring(abc, 1);
  EXPECT_EQ(bc, String(u"bc"));
  const String longText(u"a text longer than a short one");
  EXPECT_EQ(String::Substring(longText, 1).data(), longText.data() + 1);
  // The text has 30 units, so index 29 leaves a slice of one.
  EXPECT_EQ(String::Substring(longText, 29).data(), longText.data() + 29)
      << "a short slice of a long text shares its storage too";
  // Index 3 equals the length and is refused, so no empty slice can be taken at the end.
  for (int32_t bad : {3, -1, 4}) {
    try {
      String::Substring(abc, bad);
      FAIL() << bad;
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), String(u"index"));
    }
  }
  // Absent text has length 0, which makes even index 0 too large.
  EXPECT_THROW(String::Substring(String(), 0), ArgumentOutOfRangeException);
}

TEST(StringTest, CopiesZeroTerminatedBuffers) {
  const char16_t buffer[] = u"abc\0def";
  EXPECT_EQ(String::FromZeroTerminated(buffer), String(u"abc"));
  EXPECT_EQ(String::FromZeroTerminated(buffer, 2), String(u"ab"));
  // The array holds only 8 units, so the copy must stop at the zero and not read all 10.
  EXPECT_EQ(String::FromZeroTerminated(buffer, 10), String(u"abc"));
  EXPECT_EQ(String::FromZeroTerminated(u"", 5), String(u""));
  EXPECT_TRUE(String::FromZeroTerminated(nullptr, 5).IsNull());
  try {
    // Without a count a null pointer is an error; with one it gave absent text.
    String::FromZeroTerminated(nullptr);
    FAIL();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), String(u"value"));
  }
  // 65536 units is one more than the longest text accepted.
  std::u16string longText(65536, u'x');
  EXPECT_THROW(String::FromZeroTerminated(longText.c_str()), ArgumentOutOfRangeException);
  longText.pop_back();
  EXPECT_EQ(String::FromZeroTerminated(longText.c_str()).Length(), 65535);
}

TEST(StringTest, CountedCopyRefusesANullSource) {
  // A null source is accepted for a count of 0 and gives present, empty text.
  EXPECT_EQ(String(nullptr, std::size_t{0}), String(u""));
  EXPECT_THROW(String(static_cast<const char16_t*>(nullptr), 3), ArgumentNullException);
  EXPECT_EQ(String(u"abcdef", 3), String(u"abc"));
}

TEST(StringTest, ConcatJoinsPieces) {
  EXPECT_EQ(String::Concat({u"a", u"", u"bc"}), String(u"abc"));
  // Joining nothing gives empty text, not absent text.
  EXPECT_FALSE(String::Concat({}).IsNull());
}

}  // namespace
}  // namespace orbel::system
