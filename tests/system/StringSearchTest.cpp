// Ordinal search on String: every window of short strings against a plain unit-by-unit
// scan, then the argument rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system {
namespace {

using orbel::testing::ExpectArgumentError;
using orbel::testing::ExpectOutOfRange;

// Every string over {a, b} of length 0 to `maxLength`.
std::vector<std::u16string> Words(std::size_t maxLength) {
  std::vector<std::u16string> words{u""};
  // The list is its own work queue: each word shorter than the limit appends its two extensions,
  // which the loop reaches later. A limit of 2 gives the empty word, a, b, aa, ab, ba and bb. It
  // walks by index because push_back may move the elements and invalidate iterators.
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].size() < maxLength) {
      words.push_back(words[i] + u'a');
      words.push_back(words[i] + u'b');
    }
  }
  return words;
}

bool MatchesAt(const std::u16string& text, const std::u16string& value, std::size_t at) {
  // This keeps the reads below in range. An empty value passes at any position up to and including
  // the end of the text.
  if (at + value.size() > text.size()) return false;
  for (std::size_t k = 0; k < value.size(); ++k) {
    if (text[at + k] != value[k]) return false;
  }
  return true;
}

// The first and last match that lies wholly in [first, first + count), by brute force.
int32_t FirstIn(const std::u16string& text, const std::u16string& value, std::size_t first,
                std::size_t count) {
  // Adding on both sides avoids an unsigned subtraction, which would wrap for a value longer than
  // the window. For "ab" in "abab" with first 1 and count 3, position 1 fails and 2 matches.
  for (std::size_t at = first; at + value.size() <= first + count; ++at) {
    if (MatchesAt(text, value, at)) return static_cast<int32_t>(at);
  }
  return -1;
}

int32_t LastIn(const std::u16string& text, const std::u16string& value, std::size_t first,
               std::size_t count) {
  // Later matches overwrite earlier ones. An empty value would end at first + count, one past the
  // window, which is why the caller handles that case apart.
  int32_t last = -1;
  for (std::size_t at = first; at + value.size() <= first + count; ++at) {
    if (MatchesAt(text, value, at)) last = static_cast<int32_t>(at);
  }
  return last;
}

TEST(StringSearchTest, EveryWindowAgreesWithAPlainScan) {
  // This makes 63 texts and 15 values; two letters suffice for repeated, overlapping and partly
  // matching values.
  const std::vector<std::u16string> texts = Words(5), values = Words(3);
  for (const std::u16string& t : texts) {
    const String s(t);
    const auto n = static_cast<int32_t>(t.size());
    for (const std::u16string& v : values) {
      SCOPED_TRACE(String(t + u" / " + v).ToUtf8());
      EXPECT_EQ(s.StartsWith(v), MatchesAt(t, v, 0));
      // The length check comes first, as the subtraction would wrap for a value longer than the
      // text.
      EXPECT_EQ(s.EndsWith(v), v.size() <= t.size() && MatchesAt(t, v, t.size() - v.size()));
      EXPECT_EQ(s.Contains(v), FirstIn(t, v, 0, t.size()) >= 0);
      EXPECT_EQ(s.IndexOf(v), FirstIn(t, v, 0, t.size()));
      if (n > 0) {
        // An empty value is found at the last unit, n - 1, where the plain scan would say n.
        EXPECT_EQ(s.LastIndexOf(v), v.empty() ? n - 1 : LastIn(t, v, 0, t.size()));
      }
      for (int32_t start = 0; start <= n; ++start) {
        for (int32_t count = 0; start + count <= n; ++count) {
          const auto first = static_cast<std::size_t>(start), size = static_cast<std::size_t>(count);
          EXPECT_EQ(s.IndexOf(v, start, count), FirstIn(t, v, first, size));
          if (v.size() == 1) {
            EXPECT_EQ(s.IndexOf(v[0], start, count), FirstIn(t, v, first, size));
          }
          // Backwards: the window of `count` units that ends at `end`.
          const int32_t end = start + count - 1;
          // An empty window is left out because its end can be -1. With start 2 and count 3 the
          // end is 4, and the backward search covers units 2 to 4.
          if (count > 0 && !v.empty()) {
            EXPECT_EQ(s.LastIndexOf(v, end, count), LastIn(t, v, first, size));
            if (v.size() == 1) {
              EXPECT_EQ(s.LastIndexOf(v[0], end, count), LastIn(t, v, first, size));
            }
          }
        }
        EXPECT_EQ(s.IndexOf(v, start), FirstIn(t, v, static_cast<std::size_t>(start), t.size() - start));
      }
    }
  }
}

TEST(StringSearchTest, ShortFormsAndConventions) {
  const String s(u"abcabc");
  // A backward match must end by the start index: "abc" from 4 cannot use the one at 3, whose last
  // unit is 5, so it gives 0. A text search may also start at the length, 6: one unit back from
  // there covers nothing real, while three reach units 4 and 5 and find "bc" at 4.
  const struct {
    int32_t got, expected;
  } cases[] = {
      {s.IndexOf(u'c'), 2},          {s.IndexOf(u'c', 3), 5},          {s.IndexOf(u'c', 6), -1},
      {s.IndexOf(u"bc", 2), 4},      {s.IndexOf(u"", 6), 6},           {s.IndexOf(u'x'), -1},
      {s.LastIndexOf(u'a'), 3},      {s.LastIndexOf(u'a', 2), 0},      {s.LastIndexOf(u"abc", 4), 0},
      {s.LastIndexOf(u"abc", 5), 3}, {s.LastIndexOf(u"", 2), 2},       {s.LastIndexOf(u""), 5},
      {s.LastIndexOf(u"c", 6), 5},   {s.LastIndexOf(u"c", 6, 1), -1},  {s.LastIndexOf(u"bc", 6, 3), 4},
      // The empty string: nothing is found, and a search from -1 or 0 does not fail.
      {String(u"").LastIndexOf(u'a', 7), -1}, {String(u"").LastIndexOf(u""), 0},
      {String(u"").LastIndexOf(u"a", -1), -1}, {String(u"").LastIndexOf(u"", 0, 0), 0},
      {String().IndexOf(u'a'), -1},  {String().IndexOf(u""), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << i;
  EXPECT_TRUE(s.StartsWith(u'a'));
  EXPECT_TRUE(s.EndsWith(u'c'));
  EXPECT_FALSE(String(u"").StartsWith(u'a'));
  EXPECT_TRUE(s.Contains(std::u16string(u"ca")));
  EXPECT_TRUE(s.Contains(String(u"ab")));
  // A default view is an empty value and so always matches, unlike an absent String or a null
  // pointer, which throw.
  EXPECT_TRUE(s.Contains(std::u16string_view()));
  EXPECT_TRUE(String().StartsWith(u"")) << "an absent string searches as the empty one";
  // The explicit length keeps the zero and the b in the text.
  EXPECT_TRUE(String(u"a\0b", 3).Contains(u'\0'));
}

TEST(StringSearchTest, ArgumentErrors) {
  const String s(u"abc");
  const String absent;
  ExpectArgumentError<ArgumentNullException>([&] { s.StartsWith(absent); }, u"value");
  ExpectArgumentError<ArgumentNullException>([&] { s.EndsWith(absent); }, u"value");
  ExpectArgumentError<ArgumentNullException>([&] { s.Contains(absent); }, u"value");
  ExpectArgumentError<ArgumentNullException>([&] { s.IndexOf(absent); }, u"value");
  // The value is checked before the positions: 9 is out of range too, but the error names the
  // value.
  ExpectArgumentError<ArgumentNullException>([&] { s.IndexOf(absent, 9); }, u"value");
  ExpectArgumentError<ArgumentNullException>([&] { s.LastIndexOf(absent, 9, 9); }, u"value");
  ExpectArgumentError<ArgumentNullException>(
      [&] { s.Contains(static_cast<const char16_t*>(nullptr)); }, u"value");
  ExpectOutOfRange([&] { s.IndexOf(u'a', 4); }, u"startIndex");
  ExpectOutOfRange([&] { s.IndexOf(u'a', -1); }, u"startIndex");
  ExpectOutOfRange([&] { s.IndexOf(u'a', INT32_MIN); }, u"startIndex");
  // From 1 only two units are left, so a count of 3 is at fault, not the start.
  ExpectOutOfRange([&] { s.IndexOf(u'a', 1, 3); }, u"count");
  ExpectOutOfRange([&] { s.IndexOf(u"a", 0, -1); }, u"count");
  // The start is checked even when the count of 0 leaves nothing to search.
  ExpectOutOfRange([&] { s.IndexOf(u"a", 4, 0); }, u"startIndex");
  // A search for one character must start on a unit, at most 2 here, whereas a text search also
  // takes 3 and fails only from 4.
  ExpectOutOfRange([&] { s.LastIndexOf(u'a', 3); }, u"startIndex");
  ExpectOutOfRange([&] { s.LastIndexOf(u'a', INT32_MAX); }, u"startIndex");
  // Backwards from 1 there are two units, 1 and 0, so a count of 3 is too many.
  ExpectOutOfRange([&] { s.LastIndexOf(u'a', 1, 3); }, u"count");
  ExpectOutOfRange([&] { s.LastIndexOf(u"a", 4); }, u"startIndex");
  ExpectOutOfRange([&] { s.LastIndexOf(u"a", -1); }, u"startIndex");
  ExpectOutOfRange([&] { s.LastIndexOf(u"a", 2, 4); }, u"count");
  // On the empty string a text search takes -1 and 0 but not 1, whereas a character search ignores
  // the start.
  ExpectOutOfRange([&] { String(u"").LastIndexOf(u"a", 1); }, u"startIndex");
}

}  // namespace
}  // namespace orbel::system
