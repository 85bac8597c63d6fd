// Length-preserving case mapping over ICU's simple case mappings.
#include "platform/portable/CollationCasing.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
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

// Maps the code points of [begin, end) one at a time. A code point whose mapping
// would change the UTF-16 length (no simple mapping does) is kept.
void MapEachCodePoint(const char16_t* source, int begin, int end, CaseMapping target,
                      Rules rules, char16_t* destination) {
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

// The mapping of every code unit that is not a surrogate, as MapCodePoint gives it,
// for one mapping and one set of rules: 256 blocks of 256 units, each block built the
// first time a unit of it is mapped. An entry holds the mapped unit minus the unit
// (modulo 2^16), so that the many blocks where nothing changes share one block of
// zeros. Blocks are built from immutable ICU data: threads that race on one build
// equal blocks, and one of them is kept until the process ends.
class UnitTable {
 public:
  // The mapped unit of u, which is not a surrogate.
  char16_t Map(char16_t u, CaseMapping target, Rules rules) {
    const uint16_t* block = blocks_[u >> 8].load(std::memory_order_acquire);
    if (block == nullptr) [[unlikely]] block = Build(u >> 8, target, rules);
    return static_cast<char16_t>(u + block[u & 0xFF]);
  }

 private:
  static constexpr uint16_t kUnchanged[256] = {};

  // Out of line, so that the mapping loop keeps its values in registers.
  [[gnu::noinline, gnu::cold]] const uint16_t* Build(unsigned high, CaseMapping target,
                                                     Rules rules) {
    auto block = std::make_unique<uint16_t[]>(256);
    bool changes = false;
    for (unsigned low = 0; low < 256; ++low) {
      const UChar32 c = static_cast<UChar32>(high << 8 | low);
      if (U16_IS_SURROGATE(c)) continue;  // mapped as code points, never here
      const UChar32 mapped = MapCodePoint(c, target, rules);
      if (mapped == c || U16_LENGTH(mapped) != 1) continue;
      block[low] = static_cast<uint16_t>(mapped - c);
      changes = true;
    }
    const uint16_t* built = changes ? block.get() : kUnchanged;
    const uint16_t* expected = nullptr;
    if (!blocks_[high].compare_exchange_strong(expected, built, std::memory_order_acq_rel)) {
      return expected;  // another thread's equal block
    }
    if (changes) block.release();  // kept until the process ends
    return built;
  }

  std::atomic<const uint16_t*> blocks_[256] = {};
};

// One table for each mapping and set of rules.
constinit UnitTable unitTables[3][3];

UnitTable& TableFor(CaseMapping target, Rules rules) {
  return unitTables[static_cast<int>(target)][static_cast<int>(rules)];
}

// What MapEachCodePoint gives, through the unit tables: surrogates, paired or not,
// still go one code point at a time.
void MapUnits(const char16_t* source, int begin, int end, CaseMapping target, Rules rules,
              char16_t* destination) {
  UnitTable& table = TableFor(target, rules);
  int i = begin;
  while (i < end) {
    const char16_t u = source[i];
    if (U16_IS_SURROGATE(u)) [[unlikely]] {
      const int start = i;
      U16_FWD_1(source, i, end);
      MapEachCodePoint(source, start, i, target, rules, destination);
      continue;
    }
    destination[i] = table.Map(u, target, rules);
    ++i;
  }
}

using RangeMapper = void (*)(const char16_t* source, int begin, int end, CaseMapping target,
                             Rules rules, char16_t* destination);

struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

bool MapTitle(const char16_t* source, int length, Rules rules, const LocaleEntry& locale,
              char16_t* destination, RangeMapper mapRange) {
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
        mapRange(source, letter, i, CaseMapping::kTitle, rules, destination);
        mapRange(source, i, end, CaseMapping::kLower, rules, destination);
        break;
      }
      if (i == end) std::copy(source + start, source + end, destination + start);
    }
  }
  return true;
}

bool Map(CaseMapping mapping, bool linguistic, const LocaleEntry& locale,
         const char16_t* source, int length, char16_t* destination, RangeMapper mapRange) {
  Rules rules = Rules::kPlain;
  if (linguistic) rules = HasTurkicCasing(locale) ? Rules::kTurkic : Rules::kLinguistic;
  if (mapping == CaseMapping::kTitle) {
    return MapTitle(source, length, rules, locale, destination, mapRange);
  }
  mapRange(source, 0, length, mapping, rules, destination);
  return true;
}

}  // namespace

bool MapCase(CaseMapping mapping, bool linguistic, const LocaleEntry& locale,
             const char16_t* source, int length, char16_t* destination) {
  return Map(mapping, linguistic, locale, source, length, destination, MapUnits);
}

namespace detail {

bool MapCaseByCodePoint(CaseMapping mapping, bool linguistic, const LocaleEntry& locale,
                        const char16_t* source, int length, char16_t* destination) {
  return Map(mapping, linguistic, locale, source, length, destination, MapEachCodePoint);
}

}  // namespace detail

}  // namespace orbel::platform::portable
