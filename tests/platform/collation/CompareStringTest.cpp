// CompareStringEx and CompareStringW: orders, flags, lengths and errors.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/Collation.h"
#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/support/Differs.h"
#include "platform/support/Printable.h"
#include "platform/testing/LocaleTesting.h"

namespace orbel::platform {
namespace {

using tests::Differs;
using tests::LeftOut;
using tests::Printable;

struct CompareCase {
  const char16_t* locale;
  DWORD flags;
  const char16_t* string1;
  const char16_t* string2;
  int expected;
  Differs differs = Differs::kNowhere;
  const char* reason = nullptr;
};

constexpr DWORD kIgnoreCaseLinguistic = NORM_IGNORECASE | NORM_LINGUISTIC_CASING;

const CompareCase kOrderCases[] = {
    // Plain order: punctuation, digits, letters; lower case before upper case.
    {u"en-US", 0, u"a", u"b", CSTR_LESS_THAN},
    {u"en-US", 0, u"a", u"A", CSTR_LESS_THAN},
    {u"en-US", 0, u"A", u"b", CSTR_LESS_THAN},
    {u"en-US", 0, u"abc", u"abc", CSTR_EQUAL},
    {u"en-US", 0, u"", u"a", CSTR_LESS_THAN},
    {u"en-US", 0, u"", u"", CSTR_EQUAL},
    {u"en-US", 0, u"!", u"1", CSTR_LESS_THAN},
    {u"en-US", 0, u"1", u"a", CSTR_LESS_THAN},
    {u"en-US", 0, u"a", u"\u00E1", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u00E1", u"B", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u00E9", u"e\u0301", CSTR_EQUAL},  // canonically equivalent
    {u"", 0, u"a", u"b", CSTR_LESS_THAN},
    // Ignoring case, diacritics, symbols, width and kana type.
    {u"en-US", NORM_IGNORECASE, u"a", u"A", CSTR_EQUAL},
    {u"en-US", LINGUISTIC_IGNORECASE, u"a", u"A", CSTR_EQUAL},
    {u"en-US", NORM_IGNORENONSPACE, u"\u00E9", u"e", CSTR_EQUAL},
    {u"en-US", LINGUISTIC_IGNOREDIACRITIC, u"\u00E9", u"e", CSTR_EQUAL},
    {u"en-US", NORM_IGNORENONSPACE, u"\u00C9", u"e", CSTR_GREATER_THAN},  // case still counts
    {u"en-US", NORM_IGNORENONSPACE | NORM_IGNORECASE, u"\u00C0", u"a", CSTR_EQUAL},
    {u"en-US", NORM_IGNORESYMBOLS, u"a$b", u"ab", CSTR_EQUAL},
    {u"en-US", NORM_IGNORESYMBOLS, u"a b", u"ab", CSTR_EQUAL},
    {u"en-US", NORM_IGNORESYMBOLS, u"a.b", u"ab", CSTR_EQUAL},
    {u"en-US", NORM_IGNOREWIDTH, u"a", u"\uFF41", CSTR_EQUAL},
    {u"en-US", NORM_IGNOREWIDTH, u"a", u"\uFF21", CSTR_LESS_THAN},  // case still counts
    {u"ja-JP", NORM_IGNOREWIDTH, u"\u30A2", u"\uFF71", CSTR_EQUAL},
    {u"ja-JP", NORM_IGNOREKANATYPE, u"\u3042", u"\u30A2", CSTR_EQUAL},
    // Width and kana type count unless their own flag is given, in every locale:
    // halfwidth < fullwidth, katakana < hiragana.
    {u"en-US", NORM_IGNORECASE, u"a", u"\uFF41", CSTR_LESS_THAN},
    {u"en-US", NORM_IGNORECASE, u"A", u"\uFF41", CSTR_LESS_THAN},
    {u"en-US", NORM_IGNORENONSPACE, u"a", u"\uFF41", CSTR_LESS_THAN},
    {u"en-US", NORM_IGNORECASE | NORM_IGNORENONSPACE, u"1", u"\uFF11", CSTR_LESS_THAN},
    {u"en-US", NORM_IGNOREKANATYPE, u"a", u"\uFF41", CSTR_LESS_THAN},
    {u"en-US", NORM_IGNOREKANATYPE, u"\u3042", u"\uFF71", CSTR_GREATER_THAN},
    {u"en-US", NORM_IGNOREWIDTH, u"\u3042", u"\u30A2", CSTR_GREATER_THAN},
    {u"en-US", 0, u"\u30A2", u"\uFF71", CSTR_GREATER_THAN},
    {u"en-US", 0, u"\u3042", u"\u30A2", CSTR_GREATER_THAN},
    {u"ja-JP", 0, u"A", u"\uFF21", CSTR_LESS_THAN},
    {u"ja-JP", 0, u"\u30A2", u"\u3042", CSTR_LESS_THAN},
    {u"ja-JP", 0, u"\uFF71", u"\u30A2", CSTR_LESS_THAN},
    {u"ja-JP", NORM_IGNORECASE, u"\u3042", u"\u30A2", CSTR_GREATER_THAN},
    {u"ja-JP", NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH, u"\u3042", u"\uFF71",
     CSTR_EQUAL},
    {u"ja-JP", NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH, u"a", u"\uFF21",
     CSTR_EQUAL},
    {u"ja-JP", NORM_IGNORENONSPACE, u"\u304B", u"\uFF76\uFF9E", CSTR_GREATER_THAN},
    {u"ja-JP", 0, u"\u304C", u"\uFF76\uFF9E", CSTR_LESS_THAN},
    // Symbols are dropped; a combining mark after one still counts.
    {u"en-US", NORM_IGNORESYMBOLS, u"$\u20E4", u"$", CSTR_GREATER_THAN},
    {u"en-US", NORM_IGNORESYMBOLS, u"a$\u20E4", u"a", CSTR_GREATER_THAN},
    {u"en-US", NORM_IGNORESYMBOLS | NORM_IGNORENONSPACE, u"$\u20E4", u"$", CSTR_EQUAL},
    // Digits as numbers.
    {u"en-US", 0, u"a10", u"a9", CSTR_LESS_THAN},
    {u"en-US", SORT_DIGITSASNUMBERS, u"a10", u"a9", CSTR_GREATER_THAN},
    {u"en-US", SORT_DIGITSASNUMBERS, u"a10", u"a2", CSTR_GREATER_THAN},
    // Word sort: hyphens and apostrophes only decide between otherwise equal strings;
    // an earlier one weighs more. String sort treats them as punctuation.
    {u"en-US", 0, u"co-op", u"coop", CSTR_GREATER_THAN},
    {u"en-US", NORM_IGNORECASE, u"co-op", u"coop", CSTR_GREATER_THAN},
    {u"en-US", NORM_IGNORENONSPACE, u"co-op", u"coop", CSTR_GREATER_THAN},
    {u"en-US", NORM_IGNORESYMBOLS, u"co-op", u"coop", CSTR_EQUAL},
    {u"en-US", 0, u"co-op", u"cob", CSTR_GREATER_THAN},
    {u"en-US", SORT_STRINGSORT, u"co-op", u"cob", CSTR_LESS_THAN},
    {u"en-US", 0, u"co-op", u"coo-p", CSTR_GREATER_THAN},
    {u"en-US", 0, u"-a", u"a-", CSTR_GREATER_THAN},
    {u"en-US", 0, u"a--b", u"a-b", CSTR_GREATER_THAN},
    {u"en-US", 0, u"a-b-c", u"ab-c", CSTR_GREATER_THAN},
    {u"en-US", 0, u"can't", u"can-t", CSTR_LESS_THAN},
    {u"en-US", 0, u"can't", u"cant", CSTR_GREATER_THAN},
    {u"en-US", 0, u"Coop", u"co-op", CSTR_GREATER_THAN},  // case decides before hyphens
    {u"en-US", 0, u"-", u"", CSTR_GREATER_THAN},
    {u"en-US", 0, u"a\u2010b", u"ab", CSTR_GREATER_THAN},  // HYPHEN
    {u"en-US", 0, u"a\u2019b", u"ab", CSTR_LESS_THAN},     // RIGHT SINGLE QUOTATION MARK
    {u"en-US", 0, u"a-b", u"a!b", CSTR_GREATER_THAN},
    {u"en-US", NORM_IGNORENONSPACE, u"a\u0301-b", u"a-b", CSTR_EQUAL},  // ignored: no position
    {u"en-US", 0, u"a\u0301-b", u"a-b", CSTR_GREATER_THAN},
    {u"en-US", SORT_STRINGSORT, u"a-b", u"a!b", CSTR_LESS_THAN},
    {u"en-US", SORT_STRINGSORT, u"a-b", u"ab", CSTR_LESS_THAN},
    // String sort: apostrophes, then hyphens and dashes, before every other symbol.
    {u"en-US", SORT_STRINGSORT, u"a-b", u"a b", CSTR_LESS_THAN},
    {u"en-US", SORT_STRINGSORT, u"a'b", u"a-b", CSTR_LESS_THAN},
    {u"en-US", SORT_STRINGSORT, u"a'b", u"a!b", CSTR_LESS_THAN},
    {u"en-US", SORT_STRINGSORT, u"a\u2010b", u"a b", CSTR_LESS_THAN},
    {u"en-US", SORT_STRINGSORT, u"a\u2212b", u"a\u2010b", CSTR_LESS_THAN},
    {u"de-DE", SORT_STRINGSORT | NORM_IGNORECASE, u"'", u"!", CSTR_LESS_THAN},
    {u"en-US", 0, u"a b", u"aa", CSTR_LESS_THAN},  // spaces are not special
    // Locale orders.
    {u"de-DE", 0, u"\u00E4", u"ae", CSTR_LESS_THAN},
    {u"sv-SE", 0, u"\u00E4", u"z", CSTR_GREATER_THAN},
    {u"en-US", 0, u"\u00E4", u"z", CSTR_LESS_THAN},
    {u"es-ES_tradnl", 0, u"ch", u"cz", CSTR_GREATER_THAN},
    {u"es-ES", 0, u"ch", u"cz", CSTR_LESS_THAN},
    {u"cs-CZ", 0, u"ch", u"h", CSTR_GREATER_THAN},
    {u"cs-CZ", 0, u"ch", u"i", CSTR_LESS_THAN},
    {u"tr-TR", kIgnoreCaseLinguistic, u"i", u"I", CSTR_GREATER_THAN},
    {u"tr-TR", kIgnoreCaseLinguistic, u"i", u"\u0130", CSTR_EQUAL},
    {u"da-DK", 0, u"a", u"A", CSTR_LESS_THAN},  // lower case first here too
    {u"de-DE_phoneb", 0, u"\u00E4", u"ae", CSTR_EQUAL},
    {u"de-DE_phoneb", 0, u"\u00C4", u"AE", CSTR_EQUAL},
    {u"de-DE_phoneb", 0, u"M\u00FCller", u"Mueller", CSTR_EQUAL},
    // Letters and ligatures that stand for two letters equal those two.
    {u"en-US", 0, u"\u00DF", u"ss", CSTR_EQUAL},
    {u"en-US", 0, u"stra\u00DFe", u"strasse", CSTR_EQUAL},
    {u"de-DE", kIgnoreCaseLinguistic, u"Stra\u00DFe", u"strasse", CSTR_EQUAL},
    {u"de-DE", 0, u"Stra\u00DFe", u"strasse", CSTR_GREATER_THAN},
    {u"en-US", 0, u"\u1E9E", u"SS", CSTR_EQUAL},
    {u"en-US", 0, u"\uFB01", u"fi", CSTR_EQUAL},
    {u"en-US", 0, u"\uFB03", u"ffi", CSTR_EQUAL},
    {u"en-US", 0, u"\u00E6", u"ae", CSTR_EQUAL},
    {u"fr-FR", 0, u"\u0153", u"oe", CSTR_EQUAL},
    {u"en-US", 0, u"\u01C6", u"d\u017E", CSTR_EQUAL},
    {u"da-DK", 0, u"\u00E6", u"ae", CSTR_GREATER_THAN},  // a letter of its own
    // The dotless i is an i with a mark outside Turkish.
    {u"en-US", 0, u"\u0131", u"\u0130", CSTR_LESS_THAN},
    {u"en-US", 0, u"I", u"\u0131", CSTR_LESS_THAN},
    {u"en-US", NORM_IGNORENONSPACE, u"i", u"\u0131", CSTR_EQUAL},
    {u"en-US", NORM_IGNORENONSPACE, u"I", u"\u0131", CSTR_GREATER_THAN},
    {u"ca-ES-valencia", 0, u"\u00E7", u"d", CSTR_LESS_THAN},
};

// Orders that ICU's own data put otherwise: where the scripts, the supplementary
// symbols and the diacritics sort.
const CompareCase kWeightCases[] = {
    // Every locale sorts Latin first, then Greek, Cyrillic, kana, Hebrew, Arabic, ...,
    // Hangul and the ideographs last; ICU's locales put their own script first.
    {u"ru-RU", 0, u"a", u"\u0434", CSTR_LESS_THAN},
    {u"el-GR", 0, u"a", u"\u03B1", CSTR_LESS_THAN},
    {u"he-IL", 0, u"a", u"\u05D0", CSTR_LESS_THAN},
    {u"ar-SA", 0, u"a", u"\u0627", CSTR_LESS_THAN},
    {u"ko-KR", 0, u"a", u"\uAC00", CSTR_LESS_THAN},
    {u"zh-CN", 0, u"a", u"\u4E00", CSTR_LESS_THAN},
    {u"ja-JP", 0, u"\u03B1", u"\u30A2", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u30A2", u"\u05D0", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u30A2", u"\uAC00", CSTR_LESS_THAN},
    {u"ko-KR", 0, u"\uAC00", u"\u4E00", CSTR_LESS_THAN},
    // Supplementary symbols and compatibility characters sort by code point after the
    // letters of every script but Hangul, and symbols are not ignored among them.
    {u"en-US", 0, u"z", u"\U0001F600", CSTR_LESS_THAN},
    {u"sv-SE", 0, u"z", u"\U0001F600", CSTR_LESS_THAN},
    {u"en-US", 0, u"1", u"\U0001F600", CSTR_LESS_THAN},
    {u"en-US", 0, u"$", u"\U0001F600", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u30A2", u"\U0001F600", CSTR_LESS_THAN},
    {u"ja-JP", 0, u"\u3042", u"\U0001F600", CSTR_LESS_THAN},
    {u"en-US", 0, u"\U0001F600", u"\uAC00", CSTR_LESS_THAN},
    {u"en-US", 0, u"\U0001F600", u"\u4E00", CSTR_LESS_THAN},
    {u"en-US", 0, u"\U0001F600", u"\U0001F601", CSTR_LESS_THAN},
    {u"en-US", 0, u"\U0001D400", u"\U0001F600", CSTR_LESS_THAN},  // MATHEMATICAL BOLD A
    {u"en-US", 0, u"\U0001D400", u"z", CSTR_GREATER_THAN},
    {u"en-US", 0, u"\U0001D7CE", u"9", CSTR_GREATER_THAN},  // MATHEMATICAL BOLD DIGIT ZERO
    {u"en-US", NORM_IGNORECASE, u"\U0001D400", u"a", CSTR_GREATER_THAN},
    {u"en-US", NORM_IGNORESYMBOLS, u"!", u"\U0001F600", CSTR_LESS_THAN},
    {u"en-US", NORM_IGNORESYMBOLS, u"a\U0001F600", u"a", CSTR_GREATER_THAN},
    // The diacritics weigh, lightest first: acute, grave, dot above, circumflex,
    // diaeresis, caron, breve, macron, tilde, ring above, ogonek, cedilla, double acute.
    {u"en-US", 0, u"\u00E1", u"\u00E0", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u0227", u"\u00E2", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u00E4", u"\u01CE", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u01CE", u"\u0103", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u0101", u"\u0105", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u00E4", u"\u00E5", CSTR_LESS_THAN},
    {u"de-DE", 0, u"\u00E4", u"\u00E5", CSTR_LESS_THAN},
    {u"en-US", 0, u"\u00F5", u"\u0151", CSTR_LESS_THAN},
    {u"en-US", NORM_IGNORECASE, u"o\u0308", u"\u00F6", CSTR_EQUAL},
    // The dotless i is an i with the lightest mark of all.
    {u"en-US", 0, u"\u0131", u"\u00ED", CSTR_LESS_THAN},
    // Czech weighs the diaeresis lightest; Czech and Slovak weigh the dotted capital I
    // as the dotless i.
    {u"cs-CZ", 0, u"\u00E4", u"\u00E1", CSTR_LESS_THAN},
    {u"cs-CZ", 0, u"\u0131", u"\u0130", CSTR_LESS_THAN},
    {u"cs-CZ", NORM_IGNORECASE, u"\u0131", u"\u0130", CSTR_EQUAL},
    {u"sk-SK", NORM_IGNORECASE, u"\u0131", u"\u0130", CSTR_EQUAL},
    // Danish "aa" is "\u00E5" with a diacritic.
    {u"da-DK", NORM_IGNORECASE, u"\u00E5", u"aa", CSTR_LESS_THAN},
    {u"da-DK", 0, u"\u00C5", u"aa", CSTR_LESS_THAN},
};

void ExpectOrders(const CompareCase* begin, const CompareCase* end) {
  for (const CompareCase* c = begin; c != end; ++c) {
    if (LeftOut(c->differs)) continue;
    SCOPED_TRACE(Printable(c->locale) + " flags " + std::to_string(c->flags) + ": \"" +
                 Printable(c->string1) + "\" vs \"" + Printable(c->string2) + "\"");
    EXPECT_EQ(
        CompareStringEx(c->locale, c->flags, c->string1, -1, c->string2, -1, nullptr, nullptr, 0),
        c->expected);
    EXPECT_EQ(
        CompareStringEx(c->locale, c->flags, c->string2, -1, c->string1, -1, nullptr, nullptr, 0),
        2 * CSTR_EQUAL - c->expected);
  }
}

TEST(CompareStringExTest, OrdersAsTheLocaleDoes) {
  ExpectOrders(std::begin(kOrderCases), std::end(kOrderCases));
}

TEST(CompareStringExTest, WeighsScriptsSupplementarySymbolsAndDiacritics) {
  ExpectOrders(std::begin(kWeightCases), std::end(kWeightCases));
}

TEST(CompareStringExTest, TakesLengthsAsGiven) {
  const struct {
    const char16_t* string1;
    int length1;
    const char16_t* string2;
    int length2;
    int expected;
  } cases[] = {
      {u"abc", 2, u"ab", -1, CSTR_EQUAL},
      {u"ab", -5, u"ab", -2, CSTR_EQUAL},  // any negative length: zero-terminated
      {u"a\0b", 3, u"a\0c", 3, CSTR_LESS_THAN},
      {u"abc", 0, u"", -1, CSTR_EQUAL},
      {u"abc", 0, u"a", 1, CSTR_LESS_THAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.string1) + " " + std::to_string(c.length1));
    EXPECT_EQ(CompareStringEx(u"en-US", 0, c.string1, c.length1, c.string2, c.length2, nullptr,
                              nullptr, 0),
              c.expected);
  }
}

TEST(CompareStringExTest, RejectsBadArguments) {
  const struct {
    const char16_t* locale;
    DWORD flags;
    const char16_t* string1;
    int length1;
    DWORD error;
  } cases[] = {
      {u"en-US", 0x80, u"a", -1, ERROR_INVALID_FLAGS},
      {u"en-US", LCMAP_SORTKEY, u"a", -1, ERROR_INVALID_FLAGS},
      {u"xx-XX", 0, u"a", -1, ERROR_INVALID_PARAMETER},
      {u"en-US", 0, nullptr, 1, ERROR_INVALID_PARAMETER},
      {u"en-US", 0, nullptr, 0, ERROR_INVALID_PARAMETER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.locale) + " flags " + std::to_string(c.flags));
    SetLastError(0xDEAD);
    EXPECT_EQ(CompareStringEx(c.locale, c.flags, c.string1, c.length1, u"a", -1, nullptr, nullptr,
                              0),
              0);
    EXPECT_EQ(GetLastError(), c.error);
    SetLastError(0xDEAD);
    EXPECT_EQ(CompareStringEx(c.locale, c.flags, u"a", -1, c.string1, c.length1, nullptr, nullptr,
                              0),
              0);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

TEST(CompareStringExTest, NullLocaleIsTheUserDefault) {
  for (const auto* name : {u"tr-TR", u"en-US"}) {
    testing::ScopedUserDefaultLocale userDefault(name);
    const int expected = name[0] == u't' ? CSTR_GREATER_THAN : CSTR_EQUAL;
    EXPECT_EQ(CompareStringEx(nullptr, kIgnoreCaseLinguistic, u"i", -1, u"I", -1, nullptr,
                              nullptr, 0),
              expected)
        << Printable(name);
    EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, kIgnoreCaseLinguistic, u"i", -1, u"I", -1),
              expected)
        << Printable(name);
  }
}

TEST(CompareStringWTest, AddressesLocalesByLcid) {
  EXPECT_EQ(CompareStringW(0x0409, 0, u"a", -1, u"b", -1), CSTR_LESS_THAN);
  EXPECT_EQ(CompareStringW(0x041D, 0, u"\u00E4", -1, u"z", -1), CSTR_GREATER_THAN);  // sv-SE
  EXPECT_EQ(CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, u"a", 1, u"A", 1), CSTR_EQUAL);
  SetLastError(0xDEAD);
  EXPECT_EQ(CompareStringW(0x12345, 0, u"a", -1, u"b", -1), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetLastError(0xDEAD);
  EXPECT_EQ(CompareStringW(0x0409, 0x80, u"a", -1, u"b", -1), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
}

}  // namespace
}  // namespace orbel::platform
