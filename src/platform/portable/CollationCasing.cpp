// Length-preserving case mapping over ICU's simple case mappings.
#include "platform/portable/CollationCasing.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/portable/CollationLocale.h"

namespace orbel::platform::portable {
namespace {

constexpr UChar32 kCapitalIWithDot = 0x0130;
constexpr UChar32 kSmallDotlessI = 0x0131;

// Which rules apply beyond ICU's simple mappings.
enum class Rules {
  kPlain,       // only mappings that round-trip: U+0130, U+0131, the titlecase digraphs
                // and the compatibility letters (Kelvin sign, long s, ...) keep their case
  kLinguistic,  // ICU's simple mappings as they are
  kTurkic,      // and i to U+0130, I to U+0131
};

UChar32 SimpleMapping(UChar32 c, CaseMapping target) {
  switch (target) {
    case CaseMapping::kLower:
      return u_tolower(c);
    case CaseMapping::kUpper:
      return u_toupper(c);
    case CaseMapping::kTitle:
      return u_totitle(c);
  }
  return c;
}

UChar32 MapCodePoint(UChar32 c, CaseMapping target, Rules rules) {
  if (rules == Rules::kTurkic) {
    if (c == u'i' && target != CaseMapping::kLower) return kCapitalIWithDot;
    if (c == u'I' && target == CaseMapping::kLower) return kSmallDotlessI;
  }
  const UChar32 mapped = SimpleMapping(c, target);
  if (rules == Rules::kPlain && mapped != c) {
    // The mapping back must give c again: "\u01C5" (Dz) does not lower-case, as its
    // lower case "\u01C6" upper-cases to "\u01C4".
    const UChar32 back = target == CaseMapping::kLower ? u_toupper(mapped) : u_tolower(mapped);
    if (back != c) return c;
  }
  return mapped;
}

// Maps the code points of [begin, end). A code point whose mapping would change the
// UTF-16 length (no simple mapping does) is kept.
void MapRange(const char16_t* source, int begin, int end, CaseMapping target, Rules rules,
              char16_t* destination) {
  int i = begin;
  while (i < end) {
    const int start = i;
    UChar32 c;
    U16_NEXT(source, i, end, c);
    const UChar32 mapped = MapCodePoint(c, target, rules);
    const UChar32 out = U16_LENGTH(mapped) == i - start ? mapped : c;
    int j = start;
    U16_APPEND_UNSAFE(destination, j, out);
  }
}

struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

bool MapTitle(const char16_t* source, int length, Rules rules, const LocaleEntry& locale,
              char16_t* destination) {
  // The word boundaries are collected first, as destination may be source.
  std::vector<int> boundaries;
  {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, BreakIteratorCloser> words(
        ubrk_open(UBRK_WORD, locale.dataIcuId.c_str(), source, length, &status));
    if (U_FAILURE(status)) return false;
    for (int b = ubrk_first(words.get()); b != UBRK_DONE; b = ubrk_next(words.get())) {
      boundaries.push_back(b);
    }
  }
  for (size_t w = 0; w + 1 < boundaries.size(); ++w) {
    const int start = boundaries[w];
    const int end = boundaries[w + 1];
    // Units before the first cased letter of the word stay as they are.
    int i = start;
    while (i < end) {
      const int letter = i;
      UChar32 c;
      U16_NEXT(source, i, end, c);
      if (u_hasBinaryProperty(c, UCHAR_CASED)) {
        std::copy(source + start, source + letter, destination + start);
        MapRange(source, letter, i, CaseMapping::kTitle, rules, destination);
        MapRange(source, i, end, CaseMapping::kLower, rules, destination);
        break;
      }
      if (i == end) std::copy(source + start, source + end, destination + start);
    }
  }
  return true;
}

}  // namespace

bool MapCase(CaseMapping mapping, bool linguistic, const LocaleEntry& locale,
             const char16_t* source, int length, char16_t* destination) {
  Rules rules = Rules::kPlain;
  if (linguistic) rules = HasTurkicCasing(locale) ? Rules::kTurkic : Rules::kLinguistic;
  if (mapping == CaseMapping::kTitle) return MapTitle(source, length, rules, locale, destination);
  MapRange(source, 0, length, mapping, rules, destination);
  return true;
}

}  // namespace orbel::platform::portable
