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
  kPlain,       // U+0130 and U+0131 keep their case: their mappings do not round-trip
  kLinguistic,  // ICU's simple mappings as they are
  kTurkic,      // and i to U+0130, I to U+0131
};

UChar32 MapCodePoint(UChar32 c, CaseMapping target, Rules rules) {
  if (rules == Rules::kTurkic) {
    if (c == u'i' && target != CaseMapping::kLower) return kCapitalIWithDot;
    if (c == u'I' && target == CaseMapping::kLower) return kSmallDotlessI;
  } else if (rules == Rules::kPlain && (c == kCapitalIWithDot || c == kSmallDotlessI)) {
    return c;
  }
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
