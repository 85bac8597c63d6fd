#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "internals/utf/Utf.h"

namespace orbel::internals::utf {
namespace {

using namespace std::string_view_literals;

// Hex dump of a UTF-8 result, so that failures show the bytes.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

std::string Hex(std::u16string_view units) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (char16_t u : units) {
    if (!out.empty()) out += ' ';
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(u >> shift) & 0xF];
  }
  return out;
}

TEST(UtfTest, ToUtf8) {
  const struct {
    std::u16string_view input;
    std::string_view expected;
  } cases[] = {
      {u"", ""},
      {u"\u0041\u00E9\u20AC", "\x41\xC3\xA9\xE2\x82\xAC"},
      {u"\0"sv, "\0"sv},
      {u"\u007F", "\x7F"},
      {u"\u0080", "\xC2\x80"},
      {u"\u07FF", "\xDF\xBF"},
      {u"\u0800", "\xE0\xA0\x80"},
      {u"\uFFFF", "\xEF\xBF\xBF"},
      {u"\xD834\xDD61", "\xF0\x9D\x85\xA1"},
      {u"\xD800\xDC00", "\xF0\x90\x80\x80"},
      {u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
      // A high surrogate without its low surrogate costs one '?'.
      {u"\xD834", "?"},
      {u"\xD834"
       u"A",
       "?A"},
      {u"\xD834\xD834\xDD61", "?\xF0\x9D\x85\xA1"},
      // A low surrogate alone is written as the three-byte form of its unit.
      {u"\xDC00", "\xED\xB0\x80"},
      {u"\xDC00\xD800", "\xED\xB0\x80?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(ToUtf8(c.input)), Hex(c.expected)) << Hex(c.input);
  }
}

TEST(UtfTest, ToUtf16) {
  const struct {
    std::string_view input;
    std::u16string_view expected;
  } cases[] = {
      {"", u""},
      {"\x41\xC3\xA9\xE2\x82\xAC", u"\u0041\u00E9\u20AC"},
      {"\0"sv, u"\0"sv},
      {"\xC2\x80", u"\u0080"},
      {"\xDF\xBF", u"\u07FF"},
      {"\xE0\xA0\x80", u"\u0800"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\xF0\x90\x80\x80", u"\xD800\xDC00"},
      {"\xF0\x9D\x85\xA1", u"\xD834\xDD61"},
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {"a\xF0\x9F\x98\x80"
       "b",
       u"a\xD83D\xDE00"
       u"b"},
      // Encoded surrogates are accepted and give the surrogate unit.
      {"\xED\xA0\x80", u"\xD800"},
      {"\xED\xBF\xBF", u"\xDFFF"},
      // Overlong forms: the lead and each following byte cost one '?'.
      {"\xC0\x80", u"??"},
      {"\xC1\xBF", u"??"},
      {"\xE0\x9F\xBF", u"???"},
      {"\xF0\x8F\xBF\xBF", u"????"},
      // Beyond U+10FFFF, and leads that start no sequence.
      {"\xF4\x90\x80\x80", u"????"},
      {"\xF5\x80\x80\x80", u"????"},
      {"\xF8\x88\x80\x80\x80", u"?????"},
      {"\xFF", u"?"},
      // Stray continuation bytes.
      {"\x80", u"?"},
      {"\xBF"
       "A",
       u"?A"},
      // Truncated sequences: at the end, or cut short by a byte that is no continuation.
      {"\xE2", u"?"},
      {"\xE2\x82", u"??"},
      {"\xE2\x82"
       "A",
       u"??A"},
      {"\xF0\x9D\x85", u"???"},
      {"\xF0\x9D\x85"
       "A",
       u"???A"},
      {"\xC2\xC3\xA9", u"?\u00E9"},
      {"\xE2\x82\xE2\x82\xAC", u"??\u20AC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(ToUtf16(c.input)), Hex(c.expected)) << Hex(c.input);
  }
}

TEST(UtfTest, ToUtf16zAppendsOneTerminator) {
  const struct {
    std::string_view input;
    std::u16string_view expected;
  } cases[] = {
      {"", u"\0"sv},
      {"kernel32.dll", u"kernel32.dll\0"sv},
      {"\xC3\xA9\xE2", u"\u00E9?\0"sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(ToUtf16z(c.input)), Hex(c.expected)) << Hex(c.input);
  }
}

TEST(UtfTest, StringResultIsAbsentForEmptyInput) {
  EXPECT_TRUE(ToUtf16String("").IsNull());
  EXPECT_TRUE(ToUtf16String(std::string_view()).IsNull());
  const system::String s = ToUtf16String("\xC3\xA9t\xC3\xA9");
  EXPECT_FALSE(s.IsNull());
  EXPECT_EQ(s, system::String(u"\u00E9t\u00E9"));
  EXPECT_EQ(ToUtf16String("\xE2"), system::String(u"?"));
}

TEST(UtfTest, EveryUnitAndPairRoundTrips) {
  // Every unit except the high surrogates (which need a partner), then every pair.
  std::u16string units;
  for (uint32_t u = 0; u <= 0xFFFF; ++u) {
    if (u < 0xD800 || u > 0xDBFF) units += static_cast<char16_t>(u);
  }
  EXPECT_EQ(ToUtf16(ToUtf8(units)), units);

  std::u16string pairs;
  for (uint32_t c = 0x10000; c <= 0x10FFFF; ++c) {
    pairs += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    pairs += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
  const std::string utf8 = ToUtf8(pairs);
  EXPECT_EQ(utf8.size(), pairs.size() * 2);  // four bytes per pair
  EXPECT_EQ(ToUtf16(utf8), pairs);
}

}  // namespace
}  // namespace orbel::internals::utf
