// The sort-key tables: learnt from ICU's keys of probe texts, and checked against ICU
// on others before they are used.
#include "platform/portable/CollationKeyTable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/portable/CollationElements.h"

namespace orbel::platform::portable {
namespace {

using Bytes = std::vector<uint8_t>;

// Bytes of ICU's keys: the separator between two levels, and the bytes that end a
// run of primary weights with a compressed lead byte before a lower and a higher one.
constexpr uint8_t kIcuLevelSeparator = 0x01;
constexpr uint8_t kCompressionEndLow = 0x03;
constexpr uint8_t kCompressionEndHigh = 0xFF;

// The character whose weights the runs of common weights are learnt from.
constexpr char16_t kReference = u'a';

// ICU's key of text, with its terminating zero byte; empty when ICU fails.
Bytes IcuKey(const UCollator* collator, const std::u16string& text) {
  uint8_t buffer[2048];
  const int32_t size = ucol_getSortKey(collator, text.data(), static_cast<int32_t>(text.size()),
                                       buffer, static_cast<int32_t>(sizeof buffer));
  if (size <= 0 || size > static_cast<int32_t>(sizeof buffer)) return {};
  return Bytes(buffer, buffer + size);
}

// The levels of ICU's key, each without its separator; none for a malformed key.
std::vector<Bytes> LevelsOf(const Bytes& key) {
  if (key.empty() || key.back() != 0) return {};
  std::vector<Bytes> levels(1);
  for (size_t i = 0; i + 1 < key.size(); ++i) {
    if (key[i] == kIcuLevelSeparator) {
      levels.emplace_back();
    } else {
      levels.back().push_back(key[i]);
    }
  }
  return levels;
}

std::u16string Repeated(char16_t c, int count) {
  return std::u16string(static_cast<size_t>(count), c);
}

// A simple pseudo-random sequence for the probes, the same in every process.
class Probes {
 public:
  uint32_t Below(uint32_t bound) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % bound;
  }

 private:
  uint32_t state_ = 20261224;
};

}  // namespace

bool SortKeyTable::Allowed(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  const UColAttributeValue strength = ucol_getAttribute(collator, UCOL_STRENGTH, &status);
  // The case level and backwards secondary weights give keys of other shapes; numeric
  // collation weighs digits by their numbers, shifted variable weighting moves the
  // weights of spaces and symbols to another level.
  return (strength == UCOL_PRIMARY || strength == UCOL_SECONDARY || strength == UCOL_TERTIARY) &&
         ucol_getAttribute(collator, UCOL_CASE_LEVEL, &status) == UCOL_OFF &&
         ucol_getAttribute(collator, UCOL_FRENCH_COLLATION, &status) == UCOL_OFF &&
         ucol_getAttribute(collator, UCOL_NUMERIC_COLLATION, &status) == UCOL_OFF &&
         ucol_getAttribute(collator, UCOL_ALTERNATE_HANDLING, &status) == UCOL_NON_IGNORABLE &&
         U_SUCCESS(status);
}

uint32_t SortKeyTable::SettingsOf(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  const auto strength = static_cast<uint32_t>(ucol_getAttribute(collator, UCOL_STRENGTH, &status));
  const auto caseFirst =
      static_cast<uint32_t>(ucol_getAttribute(collator, UCOL_CASE_FIRST, &status));
  return strength | caseFirst << 8;
}

std::unique_ptr<SortKeyTable> SortKeyTable::Build(const UCollator* collator) {
  if (!Allowed(collator)) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  const UColAttributeValue strength = ucol_getAttribute(collator, UCOL_STRENGTH, &status);
  std::unique_ptr<SortKeyTable> table(new SortKeyTable);
  table->levels_ = strength == UCOL_PRIMARY ? 1 : strength == UCOL_SECONDARY ? 2 : 3;
  if (!table->Learn(collator) || !table->Check(collator)) return nullptr;
  return table;
}

namespace {

// bytes as the size and bytes of a run; false when there are none or too many.
bool ToRun(const Bytes& bytes, uint8_t& size, uint8_t* out, size_t capacity) {
  if (bytes.empty() || bytes.size() > capacity) return false;
  size = static_cast<uint8_t>(bytes.size());
  std::memcpy(out, bytes.data(), bytes.size());
  return true;
}

}  // namespace

bool SortKeyTable::Learn(const UCollator* collator) {
  std::vector<uint8_t> roles;
  if (!ContractionRoles(collator, kLimit, roles)) return false;
  const auto learnRun = [](const Bytes& bytes, Run& run) {
    return ToRun(bytes, run.size, run.bytes, sizeof run.bytes);
  };
  const auto sameRun = [](const Bytes& bytes, const Run& run) {
    return bytes.size() == run.size && std::equal(bytes.begin(), bytes.end(), run.bytes);
  };

  // The secondary and tertiary levels of 1 to kMaxLength reference characters.
  for (int n = 1; n <= kMaxLength; ++n) {
    const std::vector<Bytes> levels = LevelsOf(IcuKey(collator, Repeated(kReference, n)));
    if (static_cast<int>(levels.size()) != levels_) return false;
    if (levels_ >= 2 && !learnRun(levels[1], secondaryEnd_[n])) return false;
    if (levels_ >= 3 && !learnRun(levels[2], tertiaryEnd_[n])) return false;
  }

  // Each character's weights, from its key alone: its primary weight bytes, a
  // secondary level like the reference's, a tertiary one like it or its own weight.
  UErrorCode status = U_ZERO_ERROR;
  for (char16_t c = 1; c < kLimit; ++c) {
    // A text of characters that continue no contraction or prefix mapping has none.
    if ((roles[c] & kContinuesContraction) != 0) continue;
    const bool one = HasOnePrimaryElement(collator, c, status);
    if (U_FAILURE(status)) return false;
    if (!one) continue;
    const std::vector<Bytes> levels = LevelsOf(IcuKey(collator, std::u16string(1, c)));
    if (static_cast<int>(levels.size()) != levels_) continue;
    const Bytes& primary = levels[0];
    // Lead bytes 0x00 to 0x02 are separators.
    if (primary.empty() || primary.size() > 4 || primary[0] <= 0x02) continue;
    if (levels_ >= 2 && !sameRun(levels[1], secondaryEnd_[1])) continue;
    Unit unit;
    for (size_t i = 0; i < primary.size(); ++i) {
      unit.primary |= uint32_t{primary[i]} << (24 - 8 * i);
    }
    if (levels_ >= 3 && !sameRun(levels[2], tertiaryEnd_[1])) {
      if (levels[2].size() > sizeof unit.tertiary) continue;
      unit.tertiarySize = static_cast<uint8_t>(levels[2].size());
      std::memcpy(unit.tertiary, levels[2].data(), levels[2].size());
      unit.tertiaryClass = kMaxClasses + 1;  // kind not known yet
    }
    units_[c] = unit;
  }
  const Unit& reference = units_[kReference];
  if (reference.primary == 0 || reference.tertiaryClass != 0) return false;

  // Which lead bytes compress: the key of a character twice writes the lead once.
  bool known[256] = {};
  bool usable[256] = {};
  for (char16_t c = 1; c < kLimit; ++c) {
    const uint32_t p = units_[c].primary;
    const uint8_t lead = static_cast<uint8_t>(p >> 24);
    if (p == 0 || known[lead]) continue;
    known[lead] = true;
    const Bytes single = LevelsOf(IcuKey(collator, std::u16string(1, c)))[0];
    const std::vector<Bytes> twice = LevelsOf(IcuKey(collator, Repeated(c, 2)));
    if (twice.empty()) continue;
    Bytes uncompressed = single;
    uncompressed.insert(uncompressed.end(), single.begin(), single.end());
    Bytes compressed = single;
    compressed.insert(compressed.end(), single.begin() + 1, single.end());
    if (twice[0] == compressed) {
      compressible_[lead] = usable[lead] = true;
    } else if (twice[0] == uncompressed) {
      usable[lead] = true;
    }
  }
  for (Unit& unit : units_) {
    if (unit.primary != 0 && !usable[unit.primary >> 24]) unit = Unit{};
  }

  // The kinds of tertiary weight, by the byte that one reference character before a
  // weight of the kind writes, and the runs of reference characters before each kind.
  uint8_t kindBytes[kMaxClasses] = {};
  char16_t representatives[kMaxClasses] = {};
  int kinds = 0;
  for (char16_t c = 1; c < kLimit; ++c) {
    Unit& unit = units_[c];
    if (unit.primary == 0 || unit.tertiaryClass == 0) continue;
    const std::vector<Bytes> levels = LevelsOf(IcuKey(collator, std::u16string{kReference, c}));
    const Bytes* tertiary = levels.size() == 3 ? &levels[2] : nullptr;
    if (tertiary == nullptr || tertiary->size() != 1u + unit.tertiarySize ||
        !std::equal(unit.tertiary, unit.tertiary + unit.tertiarySize, tertiary->begin() + 1)) {
      unit = Unit{};
      continue;
    }
    const uint8_t kindByte = (*tertiary)[0];
    int kind = 0;
    while (kind < kinds && kindBytes[kind] != kindByte) ++kind;
    if (kind == kinds) {
      if (kinds == kMaxClasses) {
        unit = Unit{};
        continue;
      }
      kindBytes[kinds] = kindByte;
      representatives[kinds++] = c;
    }
    unit.tertiaryClass = static_cast<uint8_t>(kind + 1);
  }
  for (int kind = 0; kind < kinds; ++kind) {
    const Unit& unit = units_[representatives[kind]];
    for (int n = 1; n <= kMaxLength; ++n) {
      const std::vector<Bytes> levels =
          LevelsOf(IcuKey(collator, Repeated(kReference, n) + representatives[kind]));
      if (levels.size() != 3 || levels[2].size() <= unit.tertiarySize) return false;
      const Bytes& tertiary = levels[2];
      const auto weight = tertiary.end() - unit.tertiarySize;
      if (!std::equal(weight, tertiary.end(), unit.tertiary)) return false;
      if (!learnRun(Bytes(tertiary.begin(), weight), tertiaryBefore_[kind][n])) return false;
    }
  }
  return true;
}

bool SortKeyTable::Check(const UCollator* collator) const {
  std::u16string simple;
  for (char16_t c = 1; c < kLimit; ++c) {
    if (units_[c].primary != 0) simple += c;
  }
  uint8_t key[kMaxKeyBytes];
  const auto agrees = [&](const std::u16string& text) {
    const int size = Compose(text.data(), static_cast<int>(text.size()), key);
    const Bytes icu = IcuKey(collator, text);
    return icu.size() == static_cast<size_t>(size) && std::equal(icu.begin(), icu.end(), key);
  };
  // Each character after, before and between others, and twice.
  for (const char16_t c : simple) {
    for (const std::u16string& text :
         {std::u16string{kReference, c}, std::u16string{c, kReference},
          std::u16string{kReference, kReference, c, kReference}, Repeated(c, 3)}) {
      if (!agrees(text)) return false;
    }
  }
  // Texts of random characters with runs of the reference character among them.
  Probes probes;
  for (int round = 0; round < 400; ++round) {
    const int length = 1 + static_cast<int>(probes.Below(round % 4 == 0 ? kMaxLength : 12));
    std::u16string text;
    while (static_cast<int>(text.size()) < length) {
      if (probes.Below(3) == 0) {
        text.append(1 + probes.Below(static_cast<uint32_t>(length)), kReference);
      } else {
        text += simple[probes.Below(static_cast<uint32_t>(simple.size()))];
      }
    }
    text.resize(static_cast<size_t>(length));
    if (!agrees(text)) return false;
  }
  return true;
}

int SortKeyTable::Compose(const char16_t* text, int length, uint8_t* out) const {
  uint8_t* at = out;
  // The primary weights; a run of weights with the same compressing lead byte writes
  // it once, and a byte after the run tells whether the next weight is lower or higher.
  uint32_t previous = 0;  // the first weight of the current run; 0: none
  for (int i = 0; i < length; ++i) {
    const uint32_t p = units_[text[i]].primary;
    const auto lead = static_cast<uint8_t>(p >> 24);
    if (!compressible_[lead] || lead != previous >> 24) {
      if (previous != 0) *at++ = p < previous ? kCompressionEndLow : kCompressionEndHigh;
      *at++ = lead;
      previous = compressible_[lead] ? p : 0;
    }
    const auto second = static_cast<uint8_t>(p >> 16);
    const auto third = static_cast<uint8_t>(p >> 8);
    const auto fourth = static_cast<uint8_t>(p);
    if (second != 0) {
      *at++ = second;
      if (third != 0) {
        *at++ = third;
        if (fourth != 0) *at++ = fourth;
      }
    }
  }
  const auto append = [&at](const Run& run) {
    std::memcpy(at, run.bytes, run.size);
    at += run.size;
  };
  // Every secondary weight is common.
  if (levels_ >= 2) {
    *at++ = kIcuLevelSeparator;
    append(secondaryEnd_[length]);
  }
  if (levels_ >= 3) {
    *at++ = kIcuLevelSeparator;
    int commons = 0;
    for (int i = 0; i < length; ++i) {
      const Unit& unit = units_[text[i]];
      if (unit.tertiaryClass == 0) {
        ++commons;
        continue;
      }
      if (commons != 0) append(tertiaryBefore_[unit.tertiaryClass - 1][commons]);
      commons = 0;
      for (int b = 0; b < unit.tertiarySize; ++b) *at++ = unit.tertiary[b];
    }
    if (commons != 0) append(tertiaryEnd_[commons]);
  }
  *at++ = 0;
  return static_cast<int>(at - out);
}

int SortKeyTable::Write(const char16_t* text, int length, uint8_t* out, int capacity) const {
  if (length < 1 || length > kMaxLength) return 0;
  for (int i = 0; i < length; ++i) {
    if (text[i] >= kLimit || units_[text[i]].primary == 0) return 0;
  }
  if (capacity >= kMaxKeyBytes) return Compose(text, length, out);
  uint8_t key[kMaxKeyBytes];
  const int size = Compose(text, length, key);
  if (size <= capacity) std::memcpy(out, key, static_cast<size_t>(size));
  return size;
}

}  // namespace orbel::platform::portable
