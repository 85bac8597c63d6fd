/*
 * Fills the trie's arrays from a flat array of values. Build cuts the array into blocks, stores
 * each distinct block once through Deduplicator, points the BMP index straight at the blocks, then
 * deduplicates the supplementary block offsets in groups. Build must succeed before any lookup,
 * because lookups index the arrays without bounds checks.
 */
#include "system/globalization/CodePointTrie.h"

#include <map>
#include <string>
#include <string_view>

namespace orbel::system::globalization {

namespace {

// Must equal 1 << kBlockShift in the header, as kGroupBlocks must equal 1 << (kGroupShift -
// kBlockShift), because lookups split code points by those shifts.
constexpr std::size_t kBlockSize = 32;
constexpr std::size_t kGroupBlocks = 32;

// Stores each distinct run of `size` units once in `store`; returns the offset of the
// run's copy, or -1 when the offset would not fit in 16 bits.
template <class Unit>
class Deduplicator {
 public:
  explicit Deduplicator(std::vector<Unit>& store) : store_(store) {}

  long Offset(const Unit* run, std::size_t size) {
    const auto [it, inserted] = offsets_.try_emplace(std::basic_string<Unit>(run, size), 0);
    if (inserted) {
      // The last 32-unit run that fits starts at 0x10000 - 32 = 0xFFE0, so an accepted offset fits
      // in uint16_t.
      if (store_.size() + size > 0x10000) return -1;
      it->second = static_cast<long>(store_.size());
      store_.insert(store_.end(), run, run + size);
    }
    return it->second;
  }

 private:
  std::vector<Unit>& store_;
  std::map<std::basic_string<Unit>, long> offsets_;
};

}  // namespace

bool CodePointTrie::Build(std::span<const std::uint8_t> values, std::uint8_t outside) {
  if (values.size() != kCodePoints) return false;
  outside_ = outside;
  // Blocks as chars, so that std::string can key them.
  std::vector<char> leaves;
  Deduplicator<char> leafBlocks(leaves);
  const auto* data = reinterpret_cast<const char*>(values.data());
  std::vector<std::uint16_t> blockOffsets;
  for (std::size_t block = 0; block < kCodePoints / kBlockSize; ++block) {
    const long offset = leafBlocks.Offset(data + block * kBlockSize, kBlockSize);
    if (offset < 0) return false;
    blockOffsets.push_back(static_cast<std::uint16_t>(offset));
  }
  for (std::size_t b = 0; b < bmpIndex_.size(); ++b) bmpIndex_[b] = blockOffsets[b];

  std::vector<char16_t> middle;
  Deduplicator<char16_t> groups(middle);
  for (std::size_t g = 0; g < supplementaryIndex_.size(); ++g) {
    std::u16string run;
    for (std::size_t b = 0; b < kGroupBlocks; ++b) {
      // Blocks above the BMP follow its 2,048 entries: group 1, block 3 reads blockOffsets[2048 +
      // 32 + 3], which covers U+10460 to U+1047F.
      run += static_cast<char16_t>(blockOffsets[bmpIndex_.size() + g * kGroupBlocks + b]);
    }
    const long offset = groups.Offset(run.data(), run.size());
    if (offset < 0) return false;
    supplementaryIndex_[g] = static_cast<std::uint16_t>(offset);
  }
  middle_.assign(middle.begin(), middle.end());
  leaves_.assign(leaves.begin(), leaves.end());
  return true;
}

std::size_t CodePointTrie::SizeInBytes() const noexcept {
  return sizeof bmpIndex_ + sizeof supplementaryIndex_ + middle_.size() * sizeof middle_[0] +
         leaves_.size() * sizeof leaves_[0];
}

}  // namespace orbel::system::globalization
