// A comparison level of a few marked positions, as the levels the portable backend
// adds after ICU's keep it: the width and kana type of the characters that have
// them, the hyphens and apostrophes of word sort.
//
// A level lists (position, weight) for the marked characters of a string, by
// position; an unmarked character weighs less than any marked one. Two lists compare
// as the full weight sequences would: at the first entry that differs, the string
// marked at the earlier position is the greater one, and at the same position the
// greater weight wins; a list that ends first is the smaller one.
#pragma once

#include <cstdint>
#include <vector>

namespace orbel::platform::portable {

struct LevelEntry {
  uint32_t position;
  uint8_t weight;  // below kMaxLevelWeight
};

using LevelEntries = std::vector<LevelEntry>;

inline constexpr uint8_t kMaxLevelWeight = 253;

// -1, 0 or 1.
int CompareLevels(const LevelEntries& a, const LevelEntries& b);

// Bytes of one entry in a sort key.
inline constexpr int kLevelEntryBytes = 5;

// The byte that opens a level in a sort key: below every byte of an entry, above the
// terminating zero.
inline constexpr uint8_t kLevelSeparator = 0x01;

// Writes the kLevelEntryBytes bytes of entry to out. Byte order of the written
// entries is the order of CompareLevels; no byte is 0x00, 0x01 or 0x02 (ICU's merge
// separator).
void WriteLevelEntry(const LevelEntry& entry, uint8_t* out);

}  // namespace orbel::platform::portable
