// ICU's sort keys of simple texts, written without ICU.
//
// A text of characters below U+0300 that each give one collation element with a
// primary weight and a common secondary weight, none of which continues a contraction
// or prefix mapping, has a key of a plain shape: the primary weights one after the
// other (a lead byte that several weights in a row share written once, where the
// collator compresses it), then the secondary level (only common weights: their
// count), then the tertiary level (runs of common weights as counts, the others as
// themselves). The table learns every piece from ICU's own keys of probe texts made
// with the collator (each character's weights, which lead bytes compress, the bytes of
// each count of common weights at the end of a level and before each kind of weight)
// and checks itself against ICU on further probes before it is used. A collator whose
// keys have another shape (case level, backwards secondary weights, numeric digits,
// variable weighting, quaternary strength) has no table, nor one whose keys the table
// does not reproduce.
#pragma once

#include <unicode/ucol.h>

#include <cstdint>
#include <memory>

#include "platform/portable/CollationCache.h"
#include "platform/portable/CollationTableCache.h"

namespace orbel::platform::portable {

class SortKeyTable {
 public:
  // Units at and above kLimit are never simple; longer texts than kMaxLength go to ICU.
  static constexpr char16_t kLimit = 0x300;
  static constexpr int kMaxLength = 64;

  // The table of collator; null when its settings rule a table out, when ICU fails or
  // when the table does not reproduce ICU's keys of the probes.
  static std::unique_ptr<SortKeyTable> Build(const UCollator* collator);
  // Whether the settings of collator allow a table.
  static bool Allowed(const UCollator* collator);
  // The settings beside the tailoring that a table depends on.
  static uint32_t SettingsOf(const UCollator* collator);

  // When every unit of text is simple and length is 1 to kMaxLength: ICU's key of the
  // text with its terminating zero byte, written to out when it fits in capacity bytes;
  // returns its size. 0 when ICU has to make the key.
  int Write(const char16_t* text, int length, uint8_t* out, int capacity) const;

 private:
  // The bytes of a count of common weights.
  struct Run {
    uint8_t size = 0;
    uint8_t bytes[39] = {};
  };
  static constexpr int kMaxClasses = 4;  // kinds of tertiary weight after a run of commons

  struct Unit {
    uint32_t primary = 0;       // as the key writes it, lead byte highest; 0: not simple
    uint8_t tertiaryClass = 0;  // 0: common weight; else 1 + the kind of weight
    uint8_t tertiarySize = 0;   // bytes of the weight when not common
    uint8_t tertiary[2] = {};
  };

  SortKeyTable() = default;

  // Learns the pieces of the keys from ICU's keys of probe texts; false when they do
  // not have the shape the table writes.
  bool Learn(const UCollator* collator);
  // Whether the table writes ICU's keys of further probe texts.
  bool Check(const UCollator* collator) const;

  // Writes the key of a text of simple units (length 1 to kMaxLength) to out, which
  // has room for kMaxKeyBytes; returns its size.
  int Compose(const char16_t* text, int length, uint8_t* out) const;
  static constexpr int kMaxKeyBytes = 1024;

  int levels_ = 0;  // 1 primary, 2 with the secondary level, 3 with the tertiary level
  Unit units_[kLimit];
  bool compressible_[256] = {};
  Run secondaryEnd_[kMaxLength + 1];
  Run tertiaryEnd_[kMaxLength + 1];
  Run tertiaryBefore_[kMaxClasses][kMaxLength + 1];  // before a weight of each kind
};

// The table for collator, one of the calling thread's own; null while the thread has
// used it too little, or when it has none.
// A thread takes a table at its kKeysBeforeTable-th key with a collator: building one
// (once per process) takes 5 to 15 milliseconds, as long as making some 50,000 keys
// with ICU, and a table saves about two thirds of each.
inline constexpr int kKeysBeforeTable = 16384;

inline const SortKeyTable* SortKeyTableFor(const Collator& collator) {
  return CollatorTables<SortKeyTable, kKeysBeforeTable>::For(collator);
}

}  // namespace orbel::platform::portable
