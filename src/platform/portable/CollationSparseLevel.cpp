// Comparison and key bytes of the sparse levels.
#include "platform/portable/CollationSparseLevel.h"

#include <algorithm>

namespace orbel::platform::portable {
namespace {

// Key bytes avoid 0x00 (terminator), 0x01 (level separator) and 0x02 (ICU's merge
// separator): digits of base 253 are stored as 3..255.
constexpr uint32_t kDigitBase = 253;
constexpr uint8_t kDigitOffset = 3;
constexpr int kPositionDigits = kLevelEntryBytes - 1;  // 253^4 > 2^31: every int position fits
constexpr uint32_t kPositionLimit = kDigitBase * kDigitBase * kDigitBase * kDigitBase - 1;

static_assert(kMaxLevelWeight == kDigitBase);

}  // namespace

int CompareLevels(const LevelEntries& a, const LevelEntries& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    if (a[i].position != b[i].position) return a[i].position < b[i].position ? 1 : -1;
    if (a[i].weight != b[i].weight) return a[i].weight < b[i].weight ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void WriteLevelEntry(const LevelEntry& entry, uint8_t* out) {
  // Earlier positions must give greater bytes: store the distance from the limit.
  uint32_t inverted = kPositionLimit - std::min(entry.position, kPositionLimit);
  for (int digit = kPositionDigits - 1; digit >= 0; --digit) {
    out[digit] = static_cast<uint8_t>(kDigitOffset + inverted % kDigitBase);
    inverted /= kDigitBase;
  }
  out[kPositionDigits] = static_cast<uint8_t>(kDigitOffset + entry.weight);
}

}  // namespace orbel::platform::portable
