// New strings made from a String: concatenation, factories, trimming, splitting,
// joining, replacing, padding, inserting and removing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system {
namespace {

using namespace orbel::system::literals;
using orbel::testing::ExpectArgumentError;
using orbel::testing::ExpectOutOfRange;

// Turns the pieces into standard strings so that a whole list compares at once. Presence is
// checked first, because a std::u16string has no absent state to carry over.
std::vector<std::u16string> Texts(const std::vector<String>& pieces) {
  std::vector<std::u16string> texts;
  for (const String& piece : pieces) {
    EXPECT_FALSE(piece.IsNull());
    texts.push_back(piece.ToU16String());
  }
  return texts;
}

// The usage example at the top of String.h.
TEST(StringEditingTest, HeaderExample) {
  const String csv = u" red, green ,blue "_s;
  // This trim reaches only the outer ends of the text; the spaces around green survive the split
  // and go in the loop below.
  std::vector<String> parts = csv.Trim().Split(u',');
  EXPECT_EQ(Texts(parts), (std::vector<std::u16string>{u"red", u" green ", u"blue"}));
  for (String& part : parts) part = part.Trim();
  const String joined = String::Join(u" | ", parts);
  EXPECT_EQ(joined, String(u"red | green | blue"));
  EXPECT_TRUE(joined.Contains(u"green"));
  // The joined text has 18 units, so a width of 20 adds two spaces before the bracket.
  EXPECT_EQ(u"[" + joined.PadRight(20) + u"]", String(u"[red | green | blue  ]"));
}

TEST(StringEditingTest, ConcatenationAndFactories) {
  const String ab(u"ab");
  const std::u16string cd(u"cd");
  EXPECT_EQ(ab + ab, String(u"abab"));
  EXPECT_EQ(ab + u"x", String(u"abx"));
  EXPECT_EQ(u"x" + ab, String(u"xab"));
  EXPECT_EQ(ab + cd, String(u"abcd"));
  EXPECT_EQ(std::u16string_view(cd) + ab, String(u"cdab"));
  EXPECT_EQ(String() + String(), String(u"")) << "absent counts as empty; the result is present";
  // The literal carries its own length, so the zero in the middle counts as a unit and does not
  // end the text.
  EXPECT_EQ(u"a\0b"_s.Length(), 3);
  // The second character lies beyond U+FFFF and becomes a surrogate pair, so two characters give
  // three units.
  EXPECT_EQ(String::FromUtf8(u8"\u00E9\U0001D161"), String(u"\u00E9\U0001D161"));
  EXPECT_EQ(String::FromUtf8(std::string_view("\xC3\xA9")), String(u"\u00E9"));
  // The byte FF cannot occur in UTF-8; it turns into one question mark and does not throw.
  EXPECT_EQ(String::FromUtf8(std::u8string_view(u8"\xFF", 1)), String(u"?"));
  // A default view has a null data pointer, yet the result is the present empty string, not the
  // absent one.
  EXPECT_FALSE(String::FromUtf8(std::u8string_view()).IsNull());
}

TEST(StringEditingTest, TrimsWhiteSpaceAsCharDefinesIt) {
  // The white space of the Unicode table (space, line and paragraph separators).
  const std::u16string space = u" \u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007"
                               u"\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
  // Control characters stand at both ends of the core, so a trim that counted them as white space
  // would cut too far and show up here.
  const String padded(space + u"\tx y\r\n" + space);
  EXPECT_EQ(padded.Trim(), String(u"\tx y\r\n")) << "tab, CR and LF are control characters";
  EXPECT_EQ(padded.TrimStart(), String(u"\tx y\r\n" + space));
  EXPECT_EQ(padded.TrimEnd(), String(space + u"\tx y\r\n"));
  EXPECT_EQ(String(u"\u180E\u200Bx").Trim(), String(u"\u180E\u200Bx")) << "format characters stay";
  // The chars argument is a set, not a sequence: with "+-" both ends of "-+a+-" go, whatever the
  // order of the signs. Trimming stops at the first unit outside the set, so the inner x of
  // "xxaxbxx" stays.
  const struct {
    const char16_t *text, *chars, *both, *start, *end;
  } cases[] = {
      {u"xxaxbxx", u"x", u"axb", u"axbxx", u"xxaxb"},
      {u"-+a+-", u"+-", u"a", u"a+-", u"-+a"},
      {u"  a  ", u"", u"a", u"a  ", u"  a"},  // an empty set trims white space
      {u"xxx", u"x", u"", u"", u""},
      {u"", u"x", u"", u"", u""},
  };
  for (const auto& c : cases) {
    const String s(c.text);
    EXPECT_EQ(s.Trim(c.chars), String(c.both)) << String(c.text);
    EXPECT_EQ(s.TrimStart(c.chars), String(c.start)) << String(c.text);
    EXPECT_EQ(s.TrimEnd(c.chars), String(c.end)) << String(c.text);
  }
  const String s(u"  a text longer than a short one ");
  // Two leading spaces go, so the result starts at offset 2 of the same storage. The 30 units left
  // are still too many to be held inside the object.
  EXPECT_EQ(s.Trim().data(), s.data() + 2) << "the trimmed long string shares the storage";
  // Trimming keeps an absent string absent, unlike concatenation, which makes it present.
  EXPECT_TRUE(String().Trim().IsNull());
}

TEST(StringEditingTest, SplitsAndJoins) {
  using V = std::vector<std::u16string>;
  const auto drop = StringSplitOptions::RemoveEmptyEntries;
  EXPECT_EQ(Texts(String(u"a,b,,c").Split(u',')), (V{u"a", u"b", u"", u"c"}));
  // Separators at the ends count as well: two separators make three pieces, the outer two empty.
  EXPECT_EQ(Texts(String(u",a,").Split(u',')), (V{u"", u"a", u""}));
  EXPECT_EQ(Texts(String(u",a,,b,").Split(u',', drop)), (V{u"a", u"b"}));
  EXPECT_EQ(Texts(String(u"").Split(u',')), (V{u""}));
  // With empty entries removed the list can have no pieces at all, so a caller must not rely on a
  // first one.
  EXPECT_EQ(Texts(String(u"").Split(u',', drop)), V{});
  EXPECT_EQ(Texts(String().Split(u',')), (V{u""})) << "an absent string splits as the empty one";
  // Separators are taken from the left without overlap: the second one uses the first two of the
  // three colons, and the third stays with the c.
  EXPECT_EQ(Texts(String(u"a::b:::c").Split(u"::")), (V{u"a", u"b", u":c"}));
  EXPECT_EQ(Texts(String(u"a::b").Split(u"")), (V{u"a::b"})) << "an empty separator does not split";
  EXPECT_EQ(Texts(String(u"::").Split(u"::", drop)), V{});
  const String text(u"a long first piece;y");
  // The separator is at index 18, so the second piece starts at 19. It is a single unit long and
  // still points into the source: the length of the source decides, not that of the piece.
  EXPECT_EQ(text.Split(u';')[1].data(), text.data() + 19) << "pieces of a long string share its storage";

  EXPECT_EQ(String::Join(u", ", {u"a", u"b", u"c"}), String(u"a, b, c"));
  // Three values always take two separators, even when the first two values contribute no units.
  EXPECT_EQ(String::Join(u"-", {String(), u"", u"x"}), String(u"--x")) << "absent values count as empty";
  EXPECT_EQ(String::Join(String(), {u"a", u"b"}), String(u"ab"));
  const std::vector<String> none;
  EXPECT_EQ(String::Join(u",", none), String(u""));
}

TEST(StringEditingTest, Replaces) {
  // Inserted text is not searched again: "aaaa" with "aa" made "a" gives "aa", not "a". A match
  // uses up its units, so in "abab" the "aba" at 0 leaves only the last b.
  const struct {
    const char16_t *text, *oldValue, *newValue, *expected;
  } cases[] = {
      {u"aaa", u"a", u"bb", u"bbbbbb"},   {u"aaaa", u"aa", u"a", u"aa"},  // left to right
      {u"abcabc", u"bc", u"", u"aa"},     {u"abc", u"x", u"y", u"abc"},
      {u"abab", u"aba", u"X", u"Xb"},     {u"", u"a", u"b", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(String(c.text).Replace(c.oldValue, c.newValue), String(c.expected));
  EXPECT_EQ(String(u"a-b").Replace(u"-", String()), String(u"ab")) << "an absent new value is empty";
  EXPECT_EQ(String(u"a.b.c").Replace(u'.', u'/'), String(u"a/b/c"));
  const String same(u"abc");
  ExpectArgumentError<ArgumentNullException>([&] { same.Replace(String(), u"y"); }, u"oldValue");
  // An absent and an empty old value are both refused, but with different exception types; only
  // the new value may be absent or empty.
  ExpectArgumentError<ArgumentException>(
      [&] { same.Replace(u"", u"y"); }, u"oldValue",
      u"Value does not fall within the expected range.\r\nParameter name: 'oldValue'.");
}

TEST(StringEditingTest, PadsInsertsAndRemoves) {
  const String abc(u"abc");
  // The width is that of the whole result, not the number of units added: 5 less the 3 present
  // gives two spaces.
  EXPECT_EQ(abc.PadLeft(5), String(u"  abc"));
  EXPECT_EQ(abc.PadRight(5, u'.'), String(u"abc.."));
  EXPECT_EQ(abc.PadLeft(3), abc);
  // An absent string pads as an empty one, and the result is present.
  EXPECT_EQ(String().PadLeft(2, u'*'), String(u"**"));
  // A width below the length adds nothing, but a negative one is an error.
  ExpectOutOfRange([&] { abc.PadLeft(-1); }, u"totalWidth");
  ExpectOutOfRange([&] { abc.PadRight(-1); }, u"totalWidth");

  EXPECT_EQ(abc.Insert(0, u"<"), String(u"<abc"));
  EXPECT_EQ(abc.Insert(1, u"--"), String(u"a--bc"));
  // The index may equal the length, which appends; 4 is one too far and fails below.
  EXPECT_EQ(abc.Insert(3, u">"), String(u"abc>"));
  EXPECT_EQ(String().Insert(0, u"x"), String(u"x"));
  // An absent value is an error, while an empty one is allowed and inserts nothing.
  ExpectArgumentError<ArgumentNullException>([&] { abc.Insert(0, String()); }, u"value");
  ExpectOutOfRange([&] { abc.Insert(4, u"x"); }, u"startIndex");
  ExpectOutOfRange([&] { abc.Insert(-1, u"x"); }, u"startIndex");

  // Without a count everything from the index to the end goes, so the index is also the length of
  // what stays.
  EXPECT_EQ(abc.Remove(1), String(u"a"));
  EXPECT_EQ(abc.Remove(0), String(u""));
  EXPECT_EQ(abc.Remove(1, 1), String(u"ac"));
  EXPECT_EQ(abc.Remove(1, 2), String(u"a"));
  EXPECT_EQ(abc.Remove(0, 3), String(u""));
  ExpectOutOfRange([&] { abc.Remove(4); }, u"startIndex");
  ExpectOutOfRange([&] { abc.Remove(-1, 1); }, u"startIndex");
  // Index 1 is valid but leaves only two units to remove, so the error names the count and not the
  // index.
  ExpectOutOfRange([&] { abc.Remove(1, 3); }, u"count");
  ExpectOutOfRange([&] { abc.Remove(1, -1); }, u"count");
}

// An edit that changes nothing gives a copy of the string: a long text's copy shares
// its storage, a short text's copy (held in the String object) has its own.
TEST(StringEditingTest, EditsThatChangeNothingGiveCopies) {
  // Each edit must leave both texts below as they are: neither has outer white space or a '#', and
  // both have at least one unit, which the edits at index 1 need. Replacing a with itself does
  // find matches, yet still counts as no change.
  const struct {
    const char* edit;
    String (*apply)(const String&);
  } edits[] = {
      {"Trim", [](const String& s) { return s.Trim(); }},
      {"Trim(set)", [](const String& s) { return s.Trim(u"#"); }},
      {"TrimStart", [](const String& s) { return s.TrimStart(); }},
      {"TrimEnd", [](const String& s) { return s.TrimEnd(); }},
      {"Replace(char)", [](const String& s) { return s.Replace(u'#', u'+'); }},
      {"Replace(char, itself)", [](const String& s) { return s.Replace(u'a', u'a'); }},
      {"Replace(text)", [](const String& s) { return s.Replace(u"#", u"+"); }},
      {"PadLeft", [](const String& s) { return s.PadLeft(s.Length()); }},
      {"PadRight", [](const String& s) { return s.PadRight(0); }},
      {"Insert", [](const String& s) { return s.Insert(1, u""); }},
      {"Remove(end)", [](const String& s) { return s.Remove(s.Length()); }},
      {"Remove(none)", [](const String& s) { return s.Remove(1, 0); }},
      {"Substring(0)", [](const String& s) { return String::Substring(s, 0); }},
  };
  const String shortText(u"a b");
  const String longText(u"a text longer than a short one");
  // If the inline capacity changes so that a text falls on the wrong side of it, the test stops
  // here, before the storage checks give misleading results.
  ASSERT_LE(shortText.size(), String::kInlineCapacity);
  ASSERT_GT(longText.size(), String::kInlineCapacity);
  for (const auto& edit : edits) {
    const String fromShort = edit.apply(shortText);
    EXPECT_EQ(fromShort, shortText) << edit.edit;
    // A short text's units lie in its own object, so two live Strings cannot have the same data().
    EXPECT_NE(fromShort.data(), shortText.data()) << edit.edit;
    const String fromLong = edit.apply(longText);
    EXPECT_EQ(fromLong, longText) << edit.edit;
    EXPECT_TRUE(fromLong.SameStorage(longText)) << edit.edit;
  }
}

}  // namespace
}  // namespace orbel::system
