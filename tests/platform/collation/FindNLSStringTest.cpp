// FindNLSStringEx and FindNLSString: positions, found lengths, anchors and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Collation.h"
#include "platform/Errors.h"
#include "platform/support/Differs.h"
#include "platform/support/Printable.h"

namespace orbel::platform {
namespace {

using tests::Differs;
using tests::LeftOut;
using tests::Printable;

struct FindCase {
  DWORD flags;
  const char16_t* source;
  const char16_t* value;
  int position;  // -1: not found
  int found;
  Differs differs = Differs::kNowhere;
  const char* reason = nullptr;
};

const FindCase kFindCases[] = {
    {FIND_FROMSTART, u"abcabc", u"bc", 1, 2},
    {0, u"abcabc", u"bc", 1, 2, Differs::kOnWine,  // no find flag: from the start
     "Wine searches from the end when no find flag is given"},
    {FIND_FROMEND, u"abcabc", u"bc", 4, 2},
    {FIND_STARTSWITH, u"abcabc", u"ab", 0, 2},
    {FIND_STARTSWITH, u"abcabc", u"bc", -1, 0},
    {FIND_ENDSWITH, u"abcabc", u"bc", 4, 2},
    {FIND_ENDSWITH, u"Hello", u"Hello!", -1, 0},
    {FIND_FROMSTART, u"abcabc", u"x", -1, 0},
    {FIND_FROMSTART, u"abc", u"abcd", -1, 0},
    {FIND_FROMSTART, u"abc", u"ABC", -1, 0},
    {FIND_FROMSTART | NORM_IGNORECASE, u"xABC", u"bc", 2, 2},
    {FIND_FROMEND | NORM_IGNORECASE, u"aXbXc", u"x", 3, 1},
    {FIND_FROMEND, u"aXbXc", u"x", -1, 0},
    {FIND_STARTSWITH | NORM_IGNORECASE, u"Hello", u"hE", 0, 2},
    {FIND_FROMSTART | NORM_IGNORENONSPACE, u"r\u00E9sum\u00E9", u"resume", 0, 6},
    {FIND_FROMSTART, u"\U0001F600x", u"x", 2, 1},  // positions count UTF-16 units
    // Canonically equivalent and expanding text.
    {FIND_FROMSTART, u"a\u00E9z", u"e\u0301", 1, 1},
    {FIND_FROMSTART, u"ae\u0301z", u"\u00E9", 1, 2},
    {FIND_FROMSTART, u"stra\u00DFe", u"ss", 4, 1, Differs::kOnIcu,
     "ICU tells sharp s from ss on the tertiary level"},
    // Sections end on code point boundaries, also inside a combining sequence, and as
    // early as they can.
    {FIND_FROMSTART | NORM_IGNORENONSPACE, u"cafe\u0301!", u"e", 3, 1},
    {FIND_FROMEND | NORM_IGNORENONSPACE, u"e\u0301e\u0301", u"e", 2, 1},
    {FIND_FROMSTART, u"ae\u0301z", u"e", 1, 1},
    {FIND_FROMSTART, u"\u00E9", u"e", -1, 0},
    // Ignorable characters join a match at its start.
    {FIND_FROMSTART | NORM_IGNORESYMBOLS, u"x-abc", u"abc", 1, 4},
    {FIND_FROMSTART | NORM_IGNORESYMBOLS, u"x-abc", u"-abc", 1, 4},
    {FIND_STARTSWITH | NORM_IGNORESYMBOLS, u"-abc", u"abc", 0, 4},
    {FIND_FROMSTART, u"x-abc", u"-abc", 1, 4},
    // Word sort: a hyphen must match a hyphen.
    {FIND_FROMSTART, u"co-op", u"coop", -1, 0},
    {FIND_FROMSTART, u"coop", u"o-o", -1, 0},
    // A value that is wholly ignorable occurs nowhere.
    {FIND_FROMSTART | NORM_IGNORESYMBOLS, u"abc", u"-", -1, 0},
    {FIND_FROMSTART, u"abc", u"\u0301", -1, 0},
    {FIND_FROMSTART, u"a\u0301bc", u"\u0301", 1, 1},
    // Ignorable code points join a match at its start from the start only; from the end
    // the latest match begins with its first significant code point.
    {FIND_FROMSTART | NORM_IGNORENONSPACE, u"x\u0301e", u"e", 1, 2},
    {FIND_FROMEND | NORM_IGNORENONSPACE, u"x\u0301e\u0301", u"e", 2, 1},
    {FIND_FROMEND | NORM_IGNORESYMBOLS, u"x!!e!!", u"e", 3, 1},
    // An anchored match begins at the start, also before ignored accents (this once
    // reported a match at 2).
    {FIND_STARTSWITH | NORM_IGNORENONSPACE, u"\u0301\u0301\u2010\u2010\u2010\u2010",
     u"\u2010\u2010\u2010", 0, 5},
    {FIND_FROMEND | NORM_IGNORESYMBOLS, u"x-abc-y", u"abc", 2, 3},
    {FIND_ENDSWITH | NORM_IGNORESYMBOLS, u"x-abc", u"abc", 2, 3},
    {FIND_ENDSWITH | NORM_IGNORESYMBOLS, u"x-abc-", u"abc", 2, 4, Differs::kOnWine,
     "Wine's suffix test does not take in the ignorable code points at the end"},
    {FIND_FROMEND, u"aaa", u"aa", 1, 2},
    // A value longer than any section of the source finds nothing, unless what makes it
    // longer is ignored.
    {FIND_FROMSTART, u"abc", u"abc-", -1, 0},
    {FIND_FROMSTART | NORM_IGNORESYMBOLS, u"abc", u"abc-", 0, 3},
    // With SORT_STRINGSORT, which Windows accepts here too.
    {FIND_FROMSTART | SORT_STRINGSORT, u"abc", u"b", 1, 1},
};

TEST(FindNLSStringExTest, FindsAsTheLocaleCompares) {
  for (const FindCase& c : kFindCases) {
    if (LeftOut(c.differs)) continue;
    SCOPED_TRACE("flags " + std::to_string(c.flags) + ": \"" + Printable(c.value) + "\" in \"" +
                 Printable(c.source) + "\"");
    int found = -7;
    SetLastError(0xDEAD);
    const int position =
        FindNLSStringEx(u"en-US", c.flags, c.source, -1, c.value, -1, &found, nullptr, nullptr, 0);
    EXPECT_EQ(position, c.position);
    if (position >= 0) {
      EXPECT_EQ(found, c.found);
    } else {
      EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    }
  }
}

// Long texts, where the search rules out most sections without comparing them: the
// answers are those of comparing every section. The source is a filler of about 60,000
// units with the needle in the middle (under Wine, whose search takes seconds for each
// thousand units, of about 4,000).
TEST(FindNLSStringExTest, FindsInLongTexts) {
  const std::u16string line = u"The quick brown fox jumps over the lazy dog; co-op caf\u00E9s: 12 ";
  const size_t fillerLength = tests::RunningUnderWine() ? 2000 : 30000;
  std::u16string filler;
  while (filler.size() < fillerLength) filler += line;
  const struct {
    const char16_t* locale;
    DWORD flags;
    const char16_t* needle;  // set between two fillers
    const char16_t* value;
    const char16_t* match;   // the first (or, from the end, last) match; nullptr: none
    int found;
  } cases[] = {
      {u"en-US", FIND_FROMSTART, u"Medieval Architecture", u"Medieval Architecture",
       u"Medieval Architecture", 21},
      {u"en-US", FIND_FROMSTART | NORM_IGNORECASE, u"MEDIEVAL", u"medieval", u"MEDIEVAL", 8},
      {u"en-US", FIND_FROMEND, u"Medieval", u"Medieval", u"Medieval", 8},
      {u"en-US", FIND_FROMSTART, u"", u"Ruritania", nullptr, 0},
      {u"en-US", FIND_FROMEND, u"", u"The quick brown fox jumps over the lazy cat", nullptr, 0},
      {u"en-US", FIND_FROMSTART | NORM_IGNORENONSPACE, u"", u"cafes:", u"caf\u00E9s:", 6},
      // The ignored symbols in front join the match.
      {u"en-US", FIND_FROMSTART | NORM_IGNORESYMBOLS, u"", u"coop", u"; co-op", 7},
      {u"en-US", FIND_FROMSTART, u"", u"-op", u"-op", 3},
      {u"en-US", FIND_STARTSWITH, u"", u"The quick", u"The quick", 9},
      {u"en-US", FIND_ENDSWITH, u"", u"dog; co-op", nullptr, 0},
      {u"cs-CZ", FIND_FROMSTART, u"chata", u"chata", u"chata", 5},
      {u"da-DK", FIND_FROMSTART, u"Aarhus", u"\u00C5rhus", nullptr, 0},
      {u"ja-JP", FIND_FROMSTART, u"\u30AB\u30FC\u30C9", u"\u30AB\u30FC", u"\u30AB\u30FC", 2},
      {u"en-US", FIND_FROMSTART, u"\U0001F600!", u"\U0001F600", u"\U0001F600", 2},
  };
  for (const auto& c : cases) {
    const std::u16string source = filler + c.needle + filler;
    const bool fromEnd = (c.flags & FIND_FROMEND) != 0;
    const int expected = c.match == nullptr ? -1
                         : fromEnd          ? static_cast<int>(source.rfind(c.match))
                                            : static_cast<int>(source.find(c.match));
    SCOPED_TRACE(Printable(c.locale) + " flags " + std::to_string(c.flags) + ": \"" +
                 Printable(c.value) + "\"");
    int found = -7;
    EXPECT_EQ(FindNLSStringEx(c.locale, c.flags, source.data(), static_cast<int>(source.size()),
                              c.value, -1, &found, nullptr, nullptr, 0),
              expected);
    EXPECT_EQ(found, expected >= 0 ? c.found : -7);
  }
}

// Inputs that once made the search read past its source (from the end, where ICU's
// string search reported a match of negative length) or run forever (ICU's string
// search returning the same match again and again). The texts sit in heap buffers of
// exactly their length, so that a read past them is caught by the sanitizers.
TEST(FindNLSStringExTest, ReturnsForInputsThatOnceBrokeTheSearch) {
  // Twelve units: a surrogate pair, U+2505, two unpaired high surrogates, U+FF5B, four
  // noncharacters, U+00FF and a combining acute; the value adds a hyphen.
  const std::u16string longSource{0xD968, 0xDDD9, 0x2505, 0xD902, 0xD921, 0xFF5B,
                                  0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x00FF, 0x0301};
  const struct {
    std::u16string source;
    std::u16string value;
  } cases[] = {
      {std::u16string{0x0000, 0x0020, 0x0000, 0x20D5}, u"\u20D5-"},
      {longSource, longSource + u"-"},
  };
  for (const auto& c : cases) {
    for (const DWORD find : {FIND_FROMSTART, FIND_FROMEND, FIND_STARTSWITH, FIND_ENDSWITH}) {
      SCOPED_TRACE("\"" + Printable(c.value) + "\" in \"" + Printable(c.source) + "\", find flag " +
                   std::to_string(find));
      const auto source = std::make_unique<char16_t[]>(c.source.size());
      const auto value = std::make_unique<char16_t[]>(c.value.size());
      std::copy(c.source.begin(), c.source.end(), source.get());
      std::copy(c.value.begin(), c.value.end(), value.get());
      int found = -7;
      SetLastError(0xDEAD);
      EXPECT_EQ(FindNLSStringEx(u"en-US", find, source.get(),
                                static_cast<int>(c.source.size()), value.get(),
                                static_cast<int>(c.value.size()), &found, nullptr, nullptr, 0),
                -1);
      EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
      EXPECT_EQ(found, -7);
    }
  }
}

TEST(FindNLSStringExTest, SearchesTheGivenLengthsOnly) {
  int found = 0;
  EXPECT_EQ(FindNLSStringEx(u"en-US", FIND_FROMSTART, u"abc", 2, u"c", -1, &found, nullptr,
                            nullptr, 0),
            -1);
  EXPECT_EQ(FindNLSStringEx(u"en-US", FIND_ENDSWITH, u"abcd", 3, u"bcd", 2, &found, nullptr,
                            nullptr, 0),
            1);
  EXPECT_EQ(found, 2);
  // The found length is optional.
  EXPECT_EQ(FindNLSStringEx(u"en-US", FIND_FROMSTART, u"abc", 3, u"b", 1, nullptr, nullptr,
                            nullptr, 0),
            1);
}

TEST(FindNLSStringExTest, RejectsBadArguments) {
  const struct {
    const char16_t* locale;
    DWORD flags;
    const char16_t* source;
    int sourceLength;
    const char16_t* value;
    int valueLength;
    DWORD error;
    Differs differs = Differs::kNowhere;
    const char* reason = nullptr;
  } cases[] = {
      {u"en-US", FIND_FROMSTART, u"abc", 0, u"a", -1, ERROR_INVALID_PARAMETER},
      {u"en-US", FIND_FROMSTART, u"abc", -1, u"a", 0, ERROR_INVALID_PARAMETER},
      {u"en-US", FIND_FROMSTART, u"abc", -2, u"a", -1, ERROR_INVALID_PARAMETER},
      {u"en-US", FIND_FROMSTART, nullptr, 3, u"a", -1, ERROR_INVALID_PARAMETER},
      {u"en-US", FIND_FROMSTART, u"abc", 3, nullptr, 1, ERROR_INVALID_PARAMETER},
      {u"xx", FIND_FROMSTART, u"abc", -1, u"b", -1, ERROR_INVALID_PARAMETER},
      {u"en-US", FIND_FROMSTART | 0x80, u"abc", -1, u"b", -1, ERROR_INVALID_FLAGS,
       Differs::kOnWine, "Wine does not check the flags of FindNLSStringEx"},
      {u"en-US", FIND_FROMSTART | FIND_FROMEND, u"abc", -1, u"b", -1, ERROR_INVALID_FLAGS,
       Differs::kOnWine, "Wine takes the first of several find flags"},
  };
  for (const auto& c : cases) {
    if (LeftOut(c.differs)) continue;
    SCOPED_TRACE(Printable(c.locale) + " flags " + std::to_string(c.flags) + " lengths " +
                 std::to_string(c.sourceLength) + ", " + std::to_string(c.valueLength));
    int found = -7;
    SetLastError(0xDEAD);
    EXPECT_EQ(FindNLSStringEx(c.locale, c.flags, c.source, c.sourceLength, c.value,
                              c.valueLength, &found, nullptr, nullptr, 0),
              -1);
    EXPECT_EQ(GetLastError(), c.error);
    EXPECT_EQ(found, -7);
  }
}

TEST(FindNLSStringTest, AddressesLocalesByLcid) {
  int found = 0;
  EXPECT_EQ(FindNLSString(0x0409, FIND_FROMSTART, u"abc", 3, u"c", 1, &found), 2);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(FindNLSString(0x0409, FIND_FROMEND | NORM_IGNORECASE, u"AbA", -1, u"a", -1, &found),
            2);
  if (!tests::RunningUnderWine()) {  // Wine answers 0 for an unknown LCID
    SetLastError(0xDEAD);
    EXPECT_EQ(FindNLSString(0x12345, FIND_FROMSTART, u"abc", 3, u"c", 1, &found), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
}

}  // namespace
}  // namespace orbel::platform
