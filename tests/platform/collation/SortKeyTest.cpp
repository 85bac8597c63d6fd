// LCMapStringEx with LCMAP_SORTKEY: key layout, sizes, order and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/Collation.h"
#include "platform/Errors.h"
#include "platform/support/Printable.h"

namespace orbel::platform {
namespace {

using tests::Printable;

// Fill value for buffers handed to the function under test: a byte that no longer holds it was
// written by the call.
constexpr BYTE kUntouched = 0xCD;

// Calls the function twice, first without a buffer to learn the size and then with one of exactly
// that size. Four filler bytes behind it reveal a write past the end. The default length of -1
// means a null-terminated source, so text that may contain U+0000 needs its length given.
std::vector<BYTE> SortKey(const char16_t* locale, DWORD flags, const char16_t* source,
                          int length = -1) {
  const DWORD keyFlags = LCMAP_SORTKEY | flags;
  const int size = LCMapStringEx(locale, keyFlags, source, length, nullptr, 0, nullptr, nullptr, 0);
  EXPECT_GT(size, 0) << Printable(source);
  // The expectations do not stop the test, so a failed size call still gets here. Clamping keeps a
  // negative size from turning into a huge allocation.
  std::vector<BYTE> key(static_cast<size_t>(std::max(size, 0)) + 4, kUntouched);
  // For sort keys the destination size counts bytes, although the parameter is a wide string
  // pointer. Hence the cast and the undivided size.
  const int written = LCMapStringEx(locale, keyFlags, source, length,
                                    reinterpret_cast<LPWSTR>(key.data()), size, nullptr, nullptr, 0);
  EXPECT_EQ(written, size) << Printable(source);
  // Nothing is written past the reported size.
  for (size_t i = static_cast<size_t>(std::max(size, 0)); i < key.size(); ++i) {
    EXPECT_EQ(key[i], kUntouched) << Printable(source);
  }
  // Cuts off the filler so that comparisons see key bytes alone; a failed call leaves an empty
  // key.
  key.resize(static_cast<size_t>(std::max(written, 0)));
  return key;
}

// Reduces a result to -1, 0 or 1, the same range as a CompareStringEx result minus CSTR_EQUAL.
int Sign(int value) { return (value > 0) - (value < 0); }

// Orders keys by unsigned bytes over their common length, then puts the shorter first: {1, 2}
// sorts before {1, 2, 0}.
int CompareKeys(const std::vector<BYTE>& a, const std::vector<BYTE>& b) {
  const int common = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (common != 0) return Sign(common);
  // The sizes become signed before the subtraction, since an unsigned difference would wrap when a
  // is the shorter.
  return Sign(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}

TEST(SortKeyTest, EndsWithOneZeroByte) {
  for (const char16_t* text : {u"abc", u"co-op", u"Stra\u00DFe", u"-", u"\U0001F600"}) {
    const std::vector<BYTE> key = SortKey(u"en-US", 0, text);
    // Must stop the test here, because back() on an empty key is undefined.
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(key.back(), 0) << Printable(text);
    // With the last byte known to be zero, a count of one proves that no zero occurs earlier in
    // the key.
    EXPECT_EQ(std::count(key.begin(), key.end(), BYTE{0}), 1) << Printable(text);
  }
}

TEST(SortKeyTest, IgnoresTheTerminatorOfTheSource) {
  // A terminated "abc" and the first three units of "abcd" are the same text, so a key that took
  // in the terminator or the fourth unit would differ.
  EXPECT_EQ(SortKey(u"en-US", 0, u"abc", -1), SortKey(u"en-US", 0, u"abcd", 3));
  EXPECT_EQ(SortKey(u"en-US", NORM_IGNORECASE, u"ABC"), SortKey(u"en-US", NORM_IGNORECASE, u"abc"));
  EXPECT_NE(SortKey(u"en-US", 0, u"ABC"), SortKey(u"en-US", 0, u"abc"));
}

// Byte order of keys is the order of CompareStringEx, for every flag set.
TEST(SortKeyTest, OrdersAsCompareStringEx) {
  // Near neighbours that the flags pull together or apart: hyphens and apostrophes in different
  // places, a precomposed letter beside its decomposed form, fullwidth forms, numbers of unequal
  // length and surrogate pairs.
  const char16_t* const strings[] = {
      u"coop", u"co-op", u"coo-p", u"Coop", u"CO-OP", u"can't", u"can-t", u"cant",
      u"a",    u"A",     u"ab",    u"a b",  u"a-b",   u"a!b",   u"a--b",  u"-a",
      u"-",    u"--",    u"\u00E9", u"e\u0301", u"E", u"\uFF45", u"a10", u"a9",
      u"x\uFF0Dy", u"x-y", u"x\u2010y", u"\u00E4", u"ae", u"\U0001F600", u"\u00E5",
      u"\U0001D400", u"\u0131", u"\uAC00", u"\u30A2"};
  const DWORD flagSets[] = {0,
                            NORM_IGNORECASE,
                            NORM_IGNORENONSPACE,
                            NORM_IGNORESYMBOLS,
                            NORM_IGNOREWIDTH,
                            SORT_STRINGSORT,
                            SORT_DIGITSASNUMBERS,
                            NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNOREWIDTH};
  for (const DWORD flags : flagSets) {
    std::vector<std::vector<BYTE>> keys;
    for (const char16_t* s : strings) keys.push_back(SortKey(u"en-US", flags, s));
    // Visits both orders of a pair as well as each string against itself, so equality and reversal
    // are checked too.
    for (size_t i = 0; i < std::size(strings); ++i) {
      for (size_t j = 0; j < std::size(strings); ++j) {
        const int compared =
            CompareStringEx(u"en-US", flags, strings[i], -1, strings[j], -1, nullptr, nullptr, 0);
        // CompareStringEx answers 1, 2 or 3, so subtracting CSTR_EQUAL gives -1, 0 or 1. A failed
        // call returns 0 and becomes -2, which CompareKeys cannot return.
        EXPECT_EQ(CompareKeys(keys[i], keys[j]), compared - CSTR_EQUAL)
            << "flags " << flags << ": \"" << Printable(strings[i]) << "\" vs \""
            << Printable(strings[j]) << "\"";
      }
    }
  }
}

// A symbol followed by a combining mark of U+20D0..U+20EF once compared greater than
// the symbol alone when symbols are ignored while both had the same key: the mark
// counts, in the comparison and in the key.
TEST(SortKeyTest, KeepsTheMarksAfterIgnoredSymbols) {
  for (const char16_t symbol : {u'$', u'-', u'!', u' ', u'\u00A9'}) {
    for (char16_t mark = u'\u20D0'; mark <= u'\u20EF'; ++mark) {
      const char16_t marked[] = {symbol, mark, u'\0'};
      const char16_t alone[] = {symbol, u'\0'};
      SCOPED_TRACE(Printable(marked));
      const int compared =
          CompareStringEx(u"en-US", NORM_IGNORESYMBOLS, marked, -1, alone, -1, nullptr, nullptr, 0);
      // Zero means the call failed, which must not be read as an ordering.
      ASSERT_NE(compared, 0);
      EXPECT_EQ(CompareKeys(SortKey(u"en-US", NORM_IGNORESYMBOLS, marked),
                            SortKey(u"en-US", NORM_IGNORESYMBOLS, alone)),
                compared - CSTR_EQUAL);
      // Agreement alone would also hold if both sides ignored the mark, so the direction is
      // demanded separately.
      EXPECT_EQ(compared, CSTR_GREATER_THAN);
    }
  }
}

// Text of one to eight code points drawn from the characters that give the comparison
// flags something to do: letters in both cases and with marks, digits of several
// scripts, spaces, symbols, hyphens and apostrophes, combining marks, ligatures, kana
// in every width, fullwidth letters, characters outside the BMP, unpaired surrogates,
// controls and noncharacters.
std::u16string RandomText(std::mt19937& random) {
  // Entries are strings because some take two UTF-16 units. The null character is built with a
  // count, since a plain literal would convert to an empty string.
  static const std::u16string kUnits[] = {
      u"a",      u"A",      u"b",      u"e",      u"E",      u"i",      u"I",      u"s",
      u"z",      u"1",      u"2",      u"0",      u" ",      u"$",      u"!",      u".",
      u"-",      u"'",      u"\u2010", u"\u2019", u"\uFF0D", u"\u00E9", u"\u00C4", u"\u00E4",
      u"\u00DF", u"\u0131", u"\u0130", u"\u00E6", u"\uFB01", u"\u0301", u"\u0308", u"\u20E4",
      u"\u3042", u"\u30A2", u"\uFF71", u"\uFF9E", u"\u3099", u"\u30FC", u"\uFF41", u"\uFF21",
      u"\u4E00", u"\U0001F600", u"\U00010428", std::u16string(1, u'\0'), u"\u0001", u"\uFFFF", u"\u00AD",
      u"\u200B", u"c",      u"h",      u"\u010D", u"\u0142", u"\u0668", u"\u0E51"};
  // Built from raw code units, as a universal character name may not denote a surrogate. Drawn one
  // after the other, high then low, they form a valid pair.
  static const std::u16string kLoneSurrogates[] = {std::u16string(1, char16_t{0xD83D}),
                                                   std::u16string(1, char16_t{0xDE00})};
  std::uniform_int_distribution<int> length(1, 8);
  // The upper bound is inclusive, hence the -1. Indexes from the size of the first table onwards
  // select from the second.
  std::uniform_int_distribution<size_t> pick(0, std::size(kUnits) + std::size(kLoneSurrogates) - 1);
  std::u16string text;
  for (int n = length(random); n > 0; --n) {
    const size_t i = pick(random);
    text += i < std::size(kUnits) ? kUnits[i] : kLoneSurrogates[i - std::size(kUnits)];
  }
  return text;
}

// For random pairs of texts and every combination of the comparison flags, the byte
// order of the sort keys is the order of CompareStringEx.
TEST(SortKeyTest, OrdersRandomTextsAsCompareStringExUnderEveryFlagSet) {
  // Each flag takes one bit of the combination counter, giving 128 sets. Combination 5, for
  // example, has bits 0 and 2 set and selects NORM_IGNORECASE with NORM_IGNORESYMBOLS.
  constexpr DWORD kFlags[] = {NORM_IGNORECASE,    NORM_IGNORENONSPACE, NORM_IGNORESYMBOLS,
                              NORM_IGNOREKANATYPE, NORM_IGNOREWIDTH,   SORT_STRINGSORT,
                              SORT_DIGITSASNUMBERS};
  constexpr int kPairsPerFlagSet = 40;
  std::mt19937 random(20240611);
  for (const char16_t* locale : {u"en-US", u"ja-JP", u"de-DE_phoneb", u"tr-TR", u"cs-CZ", u""}) {
    for (unsigned combination = 0; combination < (1u << std::size(kFlags)); ++combination) {
      // Part of every set, so the combinations vary only the flags in the table.
      DWORD flags = NORM_LINGUISTIC_CASING;
      for (size_t bit = 0; bit < std::size(kFlags); ++bit) {
        if ((combination & (1u << bit)) != 0) flags |= kFlags[bit];
      }
      for (int pair = 0; pair < kPairsPerFlagSet; ++pair) {
        // Both texts may contain U+0000, so the calls below pass explicit lengths; with -1 the
        // text would end at the first null.
        const std::u16string a = RandomText(random);
        // Every other pair shares a prefix, where comparisons take shortcuts.
        const std::u16string b =
            (pair % 2 == 0 ? a.substr(0, a.size() / 2) : std::u16string()) + RandomText(random);
        const int compared =
            CompareStringEx(locale, flags, a.data(), static_cast<int>(a.size()), b.data(),
                            static_cast<int>(b.size()), nullptr, nullptr, 0);
        ASSERT_NE(compared, 0);
        EXPECT_EQ(CompareKeys(SortKey(locale, flags, a.data(), static_cast<int>(a.size())),
                              SortKey(locale, flags, b.data(), static_cast<int>(b.size()))),
                  compared - CSTR_EQUAL)
            << Printable(locale) << " flags " << flags << ": \"" << Printable(a) << "\" vs \""
            << Printable(b) << "\"";
      }
    }
  }
}

TEST(SortKeyTest, FailsWhenTheKeyDoesNotFit) {
  const int size = LCMapStringEx(u"en-US", LCMAP_SORTKEY, u"co-op", -1, nullptr, 0, nullptr,
                                 nullptr, 0);
  // The size must exceed 1, because one byte less would otherwise be 0, and that asks for the size
  // instead of failing.
  ASSERT_GT(size, 1);
  std::vector<BYTE> buffer(static_cast<size_t>(size) + 4, kUntouched);
  // Plants a value the call is not expected to set, so an error code left by an earlier call
  // cannot satisfy the check.
  SetLastError(0xDEAD);
  EXPECT_EQ(LCMapStringEx(u"en-US", LCMAP_SORTKEY, u"co-op", -1,
                          reinterpret_cast<LPWSTR>(buffer.data()), size - 1, nullptr, nullptr, 0),
            0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // Starts at the first byte beyond the capacity that was passed. What the failed call leaves in
  // front of it is not checked.
  for (size_t i = static_cast<size_t>(size) - 1; i < buffer.size(); ++i) {
    EXPECT_EQ(buffer[i], kUntouched) << i;
  }
}

TEST(SortKeyTest, RejectsTheSourceAsDestination) {
  char16_t text[16] = u"abc";
  SetLastError(0xDEAD);
  // The size is again in bytes, so sizeof is right for this wide array and the call cannot fail
  // for lack of room.
  EXPECT_EQ(LCMapStringEx(u"en-US", LCMAP_SORTKEY, text, 3, text, sizeof text, nullptr, nullptr, 0),
            0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
}

TEST(SortKeyTest, AddressesLocalesByLcid) {
  BYTE key[64];
  // 0x0409 is the identifier of en-US, so the key must equal the one made by name. The explicit
  // length of 3 matches the terminated source there.
  const int size =
      LCMapStringW(0x0409, LCMAP_SORTKEY, u"abc", 3, reinterpret_cast<LPWSTR>(key), sizeof key);
  ASSERT_GT(size, 0);
  EXPECT_EQ(std::vector<BYTE>(key, key + size), SortKey(u"en-US", 0, u"abc"));
}

}  // namespace
}  // namespace orbel::platform
