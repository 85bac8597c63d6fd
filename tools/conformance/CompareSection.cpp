// Conformance questions of the collation functions: the comparison of every pair of
// a word list under several locales and flag sets, whether sort keys order the words
// as the comparison does, single comparisons, searches, case mappings, sort-data
// versions and failures.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <iterator>
#include <vector>

#include "Sections.h"
#include "platform/Collation.h"
#include "platform/Errors.h"

namespace orbel::conformance {
namespace {

using namespace orbel::platform;

// Gives a null pointer a text of its own, so that its question differs from the one about an empty
// string.
std::string Text(const char16_t* text) { return text == nullptr ? "(null)" : Escape(text); }

// The empty name is the invariant locale. It is shown as INV so that the question has no blank
// field. The name must not be null, as its first unit is read at once.
std::string Locale(const char16_t* name) { return name[0] == u'\0' ? "INV" : Escape(name); }

// The suffixes _phoneb and _tradnl choose a second sort order of the same language, and the empty
// name at the end is the invariant locale. Both Pairs and KeyAgreement walk this list, so one more
// entry adds a full round of questions to each.
constexpr const char16_t* kSortLocales[] = {
    u"en-US", u"de-DE", u"de-DE_phoneb", u"sv-SE", u"da-DK", u"es-ES", u"es-ES_tradnl",
    u"cs-CZ", u"pl-PL", u"tr-TR", u"fr-FR", u"ja-JP", u"ca-ES-valencia", u""};

// The name goes into the question text. It leaves out NORM_LINGUISTIC_CASING, which is added at
// the call, so two entries with the same name would ask the same question twice.
struct NamedFlags {
  DWORD flags;
  const char* name;
};

// The flag sets CompareOptions map to, alone and combined as callers combine them.
// Each is asked with NORM_LINGUISTIC_CASING, which the library always adds.
constexpr NamedFlags kFlagSets[] = {
    {0, "0"},
    {NORM_IGNORECASE, "IGNORECASE"},
    {NORM_IGNORENONSPACE, "IGNORENONSPACE"},
    {NORM_IGNORESYMBOLS, "IGNORESYMBOLS"},
    {NORM_IGNOREWIDTH, "IGNOREWIDTH"},
    {NORM_IGNOREKANATYPE, "IGNOREKANATYPE"},
    {SORT_STRINGSORT, "STRINGSORT"},
    {NORM_IGNORECASE | NORM_IGNORENONSPACE, "IGNORECASE|IGNORENONSPACE"},
    {NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH,
     "IGNORECASE|IGNOREKANATYPE|IGNOREWIDTH"},
    {NORM_IGNORECASE | NORM_IGNORESYMBOLS, "IGNORECASE|IGNORESYMBOLS"},
    {NORM_IGNORECASE | SORT_STRINGSORT, "IGNORECASE|STRINGSORT"},
    {NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS | NORM_IGNOREKANATYPE |
         NORM_IGNOREWIDTH,
     "IGNORECASE|IGNORENONSPACE|IGNORESYMBOLS|IGNOREKANATYPE|IGNOREWIDTH"},
};

// Words that show the orders and the flags: case, diacritics (precomposed and
// combining), expansions and contractions of the sort locales, symbols with hyphens
// and apostrophes (word sort and string sort), digits, width and kana type.
constexpr const char16_t* kWords[] = {
    u"a",       u"A",       u"\u00E1",  u"\u00E4",  u"ae",      u"b",       u"B",
    u"ch",      u"cz",      u"h",       u"co-op",   u"coop",    u"Coop",    u"cob",
    u"can't",   u"cant",    u"i",       u"I",       u"\u0131",  u"\u0130",  u"\u00DF",
    u"ss",      u"stra\u00DFe", u"strasse", u"Strasse", u"a10", u"a9",      u"a b",
    u"ab",      u"a-b",     u"a'b",     u"a!b",     u"a\u2010b", u"-ab",    u"ab-",
    u"\u00F8",  u"o",       u"oe",      u"\u00F6",  u"\u0142",  u"l",       u"ll",
    u"\u00E9",  u"e\u0301", u"e",       u"\u00F1",  u"n",       u"z",       u"1",
    u"!",       u"$",       u"-",       u"'",       u"\u00E5",  u"aa",      u"\u010D",
    u"c",       u"\u3042",  u"\u30A2",  u"\uFF71",  u"\u304B",  u"\u30AB",  u"\u304C",
    u"\u30AC",  u"\uFF76\uFF9E", u"\u30AB\u30FC", u"\uFF41", u"\uFF21", u"\uFF11", u"\U0001F600",
};

// One question per unordered pair of words: CompareStringEx of the pair in list order.
void Pairs(Writer& out) {
  // 70 words make 70 * 69 / 2 = 2415 pairs, and 14 locales with 12 flag sets bring that to 405,720
  // questions. A new word adds 168 questions for each word already in the list.
  for (const char16_t* locale : kSortLocales) {
    for (const NamedFlags& f : kFlagSets) {
      const DWORD flags = f.flags | NORM_LINGUISTIC_CASING;
      for (size_t i = 0; i < std::size(kWords); ++i) {
        // Starting after i leaves out a word paired with itself and the reversed pair; KeysAgree
        // compares those as well.
        for (size_t j = i + 1; j < std::size(kWords); ++j) {
          const int r = CompareStringEx(locale, flags, kWords[i], -1, kWords[j], -1, nullptr,
                                        nullptr, 0);
          // A comparison answers 1, 2 or 3 for less, equal or greater, so 0 is free to signal
          // failure and is answered with the error instead.
          out.Answer(Q({"CompareStringEx pair", Locale(locale), f.name, Text(kWords[i]),
                        Text(kWords[j])}),
                     r != 0 ? std::to_string(r) : ErrorResult());
        }
      }
    }
  }
}

// Builds a sort key in two calls: the first, without a buffer, returns the size needed, and the
// second fills the buffer. An empty result means that one of the calls failed, because a
// successful key has at least one byte.
std::vector<BYTE> Key(const char16_t* locale, DWORD flags, const char16_t* text) {
  const DWORD keyFlags = LCMAP_SORTKEY | flags;
  const int size = LCMapStringEx(locale, keyFlags, text, -1, nullptr, 0, nullptr, nullptr, 0);
  if (size <= 0) return {};
  std::vector<BYTE> key(static_cast<size_t>(size));
  // For sort keys the size counts bytes although the parameter is a wide string pointer, hence the
  // byte vector and the cast.
  const int written = LCMapStringEx(locale, keyFlags, text, -1,
                                    reinterpret_cast<LPWSTR>(key.data()), size, nullptr, nullptr, 0);
  // Trims the key to what was really written, and to nothing if the second call failed, so that a
  // failure of either call looks the same to the caller.
  key.resize(static_cast<size_t>(written > 0 ? written : 0));
  return key;
}

// Orders keys by unsigned bytes, and a key that is the start of another comes first: {1, 2}
// against {1, 2, 0} gives -1. The result is exactly -1, 0 or 1, which KeysAgree depends on when it
// tests for equality.
int CompareKeys(const std::vector<BYTE>& a, const std::vector<BYTE>& b) {
  const size_t common = a.size() < b.size() ? a.size() : b.size();
  // With an empty key there is nothing to compare, and data() may be null, which memcmp must not
  // be given.
  const int r = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
  if (r != 0) return r < 0 ? -1 : 1;
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Whether the byte order of the sort keys agrees with CompareStringEx for every pair of
// words, and whether every key ends with its only zero byte.
std::string KeysAgree(const char16_t* locale, DWORD flags) {
  // Holds one key per word in the order of kWords, so the same index serves both lists in the
  // comparison below.
  std::vector<std::vector<BYTE>> keys;
  for (const char16_t* word : kWords) {
    keys.push_back(Key(locale, flags, word));
    // One failed key ends the check for this locale and flag set, and the error becomes the
    // answer.
    if (keys.back().empty()) return ErrorResult();
    const auto& key = keys.back();
    // Stops before the last byte, which is checked on its own below. A zero inside the key would
    // cut it short for code that reads keys as zero-terminated bytes.
    for (size_t i = 0; i + 1 < key.size(); ++i) {
      if (key[i] == 0) return "inner zero byte in the key of " + Text(word);
    }
    if (key.back() != 0) return "no final zero byte in the key of " + Text(word);
  }
  int disagreements = 0;
  // Takes all 70 * 70 = 4900 ordered pairs, including each word with itself. A disagreement
  // between two different words can therefore count twice, once in each direction.
  for (size_t i = 0; i < keys.size(); ++i) {
    for (size_t j = 0; j < keys.size(); ++j) {
      const int r = CompareStringEx(locale, flags, kWords[i], -1, kWords[j], -1, nullptr,
                                    nullptr, 0);
      // CSTR_EQUAL is 2, so results 1, 2 and 3 become -1, 0 and 1, the range of CompareKeys. A
      // failed comparison returns 0 and becomes -2, which no key comparison yields, so it counts
      // as a disagreement.
      if (CompareKeys(keys[i], keys[j]) != r - CSTR_EQUAL) ++disagreements;
    }
  }
  return disagreements == 0 ? "agree" : std::to_string(disagreements) + " disagreements";
}

// Gives one answer for each locale and flag set, 14 * 12 = 168 in all, each of which sums up 4900
// comparisons.
void KeyAgreement(Writer& out) {
  for (const char16_t* locale : kSortLocales) {
    for (const NamedFlags& f : kFlagSets) {
      out.Answer(Q({"LCMapStringEx SORTKEY agrees", Locale(locale), f.name}),
                 KeysAgree(locale, f.flags | NORM_LINGUISTIC_CASING));
    }
  }
}

// Asks about unusual arguments: explicit, zero and negative lengths, embedded zeros, null strings,
// flags that do not belong to a comparison, and locale names out of the ordinary. The answers are
// recorded and not judged here, so an error is as good an answer as an order.
void Comparisons(Writer& out) {
  const struct {
    const char16_t* locale;
    DWORD flags;
    const char16_t* string1;
    // Counts UTF-16 units when not negative, so "abc" with length 2 is compared as "ab". A
    // negative length asks for reading up to the terminator, which is why the rows with an
    // embedded zero pass 3.
    int length1;
    const char16_t* string2;
    int length2;
  } cases[] = {
      {u"en-US", 0, u"abc", 2, u"ab", -1},     {u"en-US", 0, u"ab", -5, u"ab", -2},
      {u"en-US", 0, u"a\0b", 3, u"a\0c", 3},   {u"en-US", 0, u"abc", 0, u"", -1},
      {u"en-US", 0x80, u"a", -1, u"a", -1},    {u"en-US", LCMAP_SORTKEY, u"a", -1, u"a", -1},
      {u"xx-XX", 0, u"a", -1, u"a", -1},       {u"en-US", 0, nullptr, 1, u"a", -1},
      {u"en-US", 0, nullptr, 0, u"a", -1},     {u"en-US", 0, u"a", -1, nullptr, 0},
      {u"!x-sys-default-locale", 0, u"a", -1, u"b", -1},
  };
  for (const auto& c : cases) {
    const int r = CompareStringEx(c.locale, c.flags, c.string1, c.length1, c.string2, c.length2,
                                  nullptr, nullptr, 0);
    out.Answer(Q({"CompareStringEx", Locale(c.locale), Hex(c.flags), Text(c.string1),
                  std::to_string(c.length1), Text(c.string2), std::to_string(c.length2)}),
               r != 0 ? std::to_string(r) : ErrorResult());
  }
  for (const LCID lcid : {0x0409u, 0x041Du, 0x0407u, 0x10407u, 0x007Fu, 0x12345u}) {
    const int r = CompareStringW(lcid, 0, u"\u00E4", -1, u"z", -1);
    out.Answer(Q({"CompareStringW", Hex(lcid), "\\u00E4 z"}),
               r != 0 ? std::to_string(r) : ErrorResult());
  }
}

// Covers the four search modes, flags that ignore differences, matches across composed and
// decomposed letters, and lengths or pointers at their limits. An answer gives position and
// matched length: searching "abcabc" for "bc" gives "1 found 2" from the start and "4 found 2"
// from the end.
void Searches(Writer& out) {
  const struct {
    DWORD flags;
    const char16_t* source;
    int sourceLength;
    const char16_t* value;
    int valueLength;
  } cases[] = {
      {FIND_FROMSTART, u"abcabc", -1, u"bc", -1},
      {0, u"abcabc", -1, u"bc", -1},
      {FIND_FROMEND, u"abcabc", -1, u"bc", -1},
      {FIND_STARTSWITH, u"abcabc", -1, u"ab", -1},
      {FIND_STARTSWITH, u"abcabc", -1, u"bc", -1},
      {FIND_ENDSWITH, u"abcabc", -1, u"bc", -1},
      {FIND_FROMSTART, u"abcabc", -1, u"x", -1},
      {FIND_FROMSTART | NORM_IGNORECASE, u"xABC", -1, u"bc", -1},
      {FIND_FROMEND | NORM_IGNORECASE, u"aXbXc", -1, u"x", -1},
      {FIND_FROMSTART | NORM_IGNORENONSPACE, u"r\u00E9sum\u00E9", -1, u"resume", -1},
      {FIND_FROMSTART | NORM_IGNORENONSPACE, u"cafe\u0301!", -1, u"e", -1},
      {FIND_FROMSTART, u"\U0001F600x", -1, u"x", -1},
      {FIND_FROMSTART, u"a\u00E9z", -1, u"e\u0301", -1},
      {FIND_FROMSTART, u"ae\u0301z", -1, u"\u00E9", -1},
      {FIND_FROMSTART, u"ae\u0301z", -1, u"e", -1},
      {FIND_FROMSTART, u"stra\u00DFe", -1, u"ss", -1},
      {FIND_FROMSTART | NORM_IGNORESYMBOLS, u"x-abc", -1, u"abc", -1},
      {FIND_STARTSWITH | NORM_IGNORESYMBOLS, u"-abc", -1, u"abc", -1},
      {FIND_ENDSWITH | NORM_IGNORESYMBOLS, u"abc-", -1, u"abc", -1},
      {FIND_FROMSTART, u"co-op", -1, u"coop", -1},
      {FIND_FROMSTART | NORM_IGNORESYMBOLS, u"abc", -1, u"-", -1},
      {FIND_FROMSTART, u"a\u0301bc", -1, u"\u0301", -1},
      {FIND_FROMSTART | SORT_STRINGSORT, u"abc", -1, u"b", -1},
      {FIND_FROMSTART, u"abc", 2, u"c", -1},
      {FIND_FROMSTART, u"abc", 0, u"a", -1},
      {FIND_FROMSTART, u"abc", -1, u"a", 0},
      {FIND_FROMSTART, u"abc", -2, u"a", -1},
      {FIND_FROMSTART, nullptr, 3, u"a", -1},
      {FIND_FROMSTART | FIND_FROMEND, u"abc", -1, u"a", -1},
      {FIND_FROMSTART | 0x80, u"abc", -1, u"b", -1},
  };
  for (const auto& c : cases) {
    // A value that no match can have. It shows up in an answer if the call reports a position
    // without writing the matched length.
    int found = -7;
    // A negative result stands both for "not found" and for failure, and only the last error tells
    // them apart. Setting it first keeps an error left by an earlier call out of the answer.
    SetLastError(0xDEAD);
    const int r = FindNLSStringEx(u"en-US", c.flags, c.source, c.sourceLength, c.value,
                                  c.valueLength, &found, nullptr, nullptr, 0);
    const std::string answer =
        r >= 0 ? std::to_string(r) + " found " + std::to_string(found) : ErrorResult();
    out.Answer(Q({"FindNLSStringEx en-US", Hex(c.flags), Text(c.source),
                  std::to_string(c.sourceLength), Text(c.value), std::to_string(c.valueLength)}),
               answer);
  }
}

void CaseMappings(Writer& out) {
  const struct {
    const char16_t* locale;
    DWORD flags;
    const char16_t* source;
  } cases[] = {
      {u"en-US", LCMAP_UPPERCASE, u"abc xyz"},
      {u"en-US", LCMAP_LOWERCASE, u"ABC XYZ"},
      {u"en-US", LCMAP_UPPERCASE, u"stra\u00DFe"},
      {u"en-US", LCMAP_LOWERCASE, u"\u03A3\u039F\u03A3"},
      {u"en-US", LCMAP_UPPERCASE, u"\U00010428"},
      {u"en-US", LCMAP_UPPERCASE, u"\u01C6\u01C5\u01C4"},
      {u"en-US", LCMAP_LOWERCASE, u"\u01C6\u01C5\u01C4"},
      {u"en-US", LCMAP_LOWERCASE, u"I\u0130"},
      {u"en-US", LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, u"I\u0130"},
      {u"en-US", LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, u"i\u0131"},
      {u"tr-TR", LCMAP_UPPERCASE, u"i\u0131"},
      {u"tr-TR", LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, u"i\u0131"},
      {u"tr-TR", LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, u"I\u0130"},
      {u"az-Latn-AZ", LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, u"i"},
      {u"lt-LT", LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, u"I\u00CC"},
      {u"el-GR", LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, u"\u03AC\u03C2"},
      {u"en-US", LCMAP_TITLECASE, u"hello wORLD don't x-ray NASA 1st"},
      {u"en-US", LCMAP_UPPERCASE, u"\u00FF\u0149\uFB01"},
      {u"en-US", 0, u"abc"},
      {u"en-US", LCMAP_LINGUISTIC_CASING, u"abc"},
      {u"en-US", LCMAP_UPPERCASE | NORM_IGNORECASE, u"abc"},
      {u"xx-XX", LCMAP_UPPERCASE, u"abc"},
  };
  for (const auto& c : cases) {
    // The longest source has 32 units and its terminator makes 33, so the buffer fits as long as a
    // mapping keeps the length. A longer row needs a larger buffer, or its answer becomes an error
    // about size.
    char16_t buffer[64];
    // Source length -1 takes in the terminator, so the count includes it: 4 for "abc" with its
    // three letters.
    const int n = LCMapStringEx(c.locale, c.flags, c.source, -1, buffer, 64, nullptr, nullptr, 0);
    out.Answer(Q({"LCMapStringEx", Locale(c.locale), Hex(c.flags), Text(c.source)}),
               CountResult(n, buffer));
  }
  char16_t buffer[8];
  // Source length, then buffer size. A buffer size of 0 asks for the size needed, 3 without the
  // terminator and 4 with it; the other rows try a buffer too small, an empty source and a
  // negative size.
  const int sizes[][2] = {{3, 0}, {-1, 0}, {3, 2}, {0, 8}, {3, -1}};
  for (const auto& s : sizes) {
    const int n = LCMapStringEx(u"en-US", LCMAP_UPPERCASE, u"abc", s[0], buffer, s[1], nullptr,
                                nullptr, 0);
    out.Answer(Q({"LCMapStringEx en-US UPPERCASE abc", std::to_string(s[0]), std::to_string(s[1])}),
               n > 0 ? std::to_string(n) : ErrorResult());
  }
  for (const int length : {3, -1, 0}) {
    const int n = LCMapStringEx(u"en-US", LCMAP_SORTKEY, u"abc", length, nullptr, 0, nullptr,
                                nullptr, 0);
    // Records that a size came back but not which, so keys of another length leave the answer
    // unchanged.
    out.Answer(Q({"LCMapStringEx en-US SORTKEY abc size positive", std::to_string(length)}),
               n > 0 ? "yes" : ErrorResult());
  }
}

void Versions(Writer& out) {
  for (const char16_t* locale : {u"en-US", u"", u"de-DE_phoneb", u"sv-SE", u"ja-JP", u"xx-XX"}) {
    NLSVERSIONINFOEX info{};
    // The size has to be set before the call, as it tells the function which form of the record it
    // was given.
    info.dwNLSVersionInfoSize = sizeof info;
    const BOOL ok = GetNLSVersionEx(COMPARE_STRING, locale, &info);
    // Only the effective id is answered; the version numbers in the record stay out of the result.
    out.Answer(Q({"GetNLSVersionEx", Locale(locale), "effective id"}),
               ok ? Hex(info.dwEffectiveId) : ErrorResult());
  }
  NLSVERSIONINFOEX info{};
  info.dwNLSVersionInfoSize = sizeof info;
  // COMPARE_STRING is 1, so 2 names a different function.
  out.Answer("GetNLSVersionEx function 2",
             GetNLSVersionEx(2, u"en-US", &info) ? "ok" : ErrorResult());
  out.Answer("GetNLSVersionEx null", GetNLSVersionEx(COMPARE_STRING, u"en-US", nullptr)
                                         ? "ok"
                                         : ErrorResult());
  // Announces the shorter record while the larger one is passed, so there is room for whatever the
  // function writes.
  info.dwNLSVersionInfoSize = sizeof(NLSVERSIONINFO);
  out.Answer("GetNLSVersionEx size 12",
             GetNLSVersionEx(COMPARE_STRING, u"en-US", &info) ? "ok" : ErrorResult());
  NLSVERSIONINFO byLcid{};
  byLcid.dwNLSVersionInfoSize = sizeof byLcid;
  for (const LCID lcid : {0x0409u, 0x12345u}) {
    out.Answer(Q({"GetNLSVersion", Hex(lcid)}),
               GetNLSVersion(COMPARE_STRING, lcid, &byLcid) ? "ok" : ErrorResult());
  }
}

// Pairs is not called here, since it is registered as a section of its own below.
void CollationSection(Writer& out) {
  KeyAgreement(out);
  Comparisons(out);
  Searches(out);
  CaseMappings(out);
  Versions(out);
}

}  // namespace

ORBEL_CONFORMANCE_SECTION("collation", CollationSection);
// Under this separate name the 405,720 pair questions can be told apart from the much smaller
// "collation" section.
ORBEL_CONFORMANCE_SECTION("collation-pairs", Pairs);

}  // namespace orbel::conformance
