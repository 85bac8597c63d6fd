// Comparisons that the first differing unit decides, without ICU.
//
// Two texts that agree up to position k and differ there are ordered by their primary
// weights at k when the characters there are context-free: each has exactly one
// collation element, with a primary weight, takes part in no contraction or prefix
// mapping as a later character, and starts none that the character after it could
// continue. Both collation element sequences then agree up to k and differ in the
// primary weight there, so ICU orders the texts by those two weights, on the first
// level, whatever follows; and a text that ends where the other goes on with such a
// character is the smaller one. The backend's own levels after ICU's only count when
// ICU finds the texts equal, which such texts never are.
//
// The characters are those below U+0300 (Latin, IPA and the spacing modifiers, none a
// combining mark, so that normalization never reorders across them), with the
// weights of one tailoring, read from ICU once a thread has compared often enough with
// a collator of it to make the table worth its cost.
#pragma once

#include <unicode/ucol.h>

#include <cstdint>
#include <memory>

#include "platform/portable/CollationCache.h"
#include "platform/portable/CollationElements.h"
#include "platform/portable/CollationTableCache.h"

namespace orbel::platform::portable {

// The result of FirstDifferenceTable::Decide when ICU has to compare.
inline constexpr int kUndecided = 2;

class FirstDifferenceTable {
 public:
  // Units at and above kLimit are never decided here.
  static constexpr char16_t kLimit = 0x300;

  // The table of collator; null when its settings (numeric digits, variable
  // weighting) rule the table out or ICU fails.
  static std::unique_ptr<FirstDifferenceTable> Build(const UCollator* collator);
  // Whether the settings of collator allow a table.
  static bool Allowed(const UCollator* collator);
  // The table depends on the tailoring alone.
  static uint32_t SettingsOf(const UCollator*) { return 0; }

  // -1, 0 or 1 as ICU orders the texts (0 only for identical texts), or kUndecided.
  int Decide(const char16_t* a, int lengthA, const char16_t* b, int lengthB) const {
    if (lengthA == 0 || lengthB == 0) return kUndecided;  // for ICU, which is quick there
    const int common = lengthA < lengthB ? lengthA : lengthB;
    int k = 0;
    while (k < common && a[k] == b[k]) ++k;
    if (k == common) {
      if (lengthA == lengthB) return 0;
      // The shorter text ends where the longer one goes on.
      const bool aLonger = lengthA > lengthB;
      if (!DecidesAt(aLonger ? a : b, k, aLonger ? lengthA : lengthB)) return kUndecided;
      return aLonger ? 1 : -1;
    }
    if (!DecidesAt(a, k, lengthA) || !DecidesAt(b, k, lengthB)) return kUndecided;
    const uint16_t rankA = rank_[a[k]];
    const uint16_t rankB = rank_[b[k]];
    if (rankA == rankB) return kUndecided;
    return rankA < rankB ? -1 : 1;
  }

 private:
  // flags_ bits beside the ContractionRole ones: one element, with a primary weight,
  // and no later character of a contraction or prefix mapping.
  static constexpr uint8_t kContextFree = 4;

  FirstDifferenceTable() = default;

  // Whether the character at text[k] is context-free where it stands.
  bool DecidesAt(const char16_t* text, int k, int length) const {
    const char16_t c = text[k];
    if (c >= kLimit || (flags_[c] & kContextFree) == 0) return false;
    if (k + 1 == length) return true;
    // A combining mark after it could be reordered or join it; a contraction that it
    // starts could go on.
    const char16_t next = text[k + 1];
    if (next >= kLimit) return false;
    return (flags_[c] & kStartsContraction) == 0 || (flags_[next] & kContinuesContraction) == 0;
  }

  uint16_t rank_[kLimit] = {};  // order of the primary weights; 0 unless context-free
  uint8_t flags_[kLimit] = {};
};

// The table for collator, one of the calling thread's own; null while the thread has
// used it too little, or when it has none. A table depends on the collator's
// tailoring alone (its attributes change no primary weight, or rule the table out),
// so each is built once per process and tailoring and then shared.
inline const FirstDifferenceTable* FirstDifferenceTableFor(const Collator& collator) {
  // A thread takes a table at its 64th comparison with a collator.
  return CollatorTables<FirstDifferenceTable, 64>::For(collator);
}

}  // namespace orbel::platform::portable
