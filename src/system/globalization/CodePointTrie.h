// A compact per-code-point map of one byte-sized property, read in two or three steps.
//
// The code points are cut into blocks of 32; equal blocks are stored once. A BMP code
// point finds its block through one flat index; a supplementary one goes through a
// second level (per 1,024 code points, a run of 32 block offsets, also deduplicated).
// Built once from a full array of values and read-only afterwards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orbel::system::globalization {

class CodePointTrie {
 public:
  static constexpr char32_t kCodePoints = 0x110000;

  // `values` holds the value of every code point U+0000..U+10FFFF; code points above
  // U+10FFFF read `outside`. Returns false (leaving the trie unusable) when the
  // deduplicated blocks do not fit its 16-bit offsets.
  bool Build(std::span<const std::uint8_t> values, std::uint8_t outside);

  // The value of a BMP code point.
  std::uint8_t Bmp(char32_t c) const noexcept {
    return leaves_[bmpIndex_[c >> kBlockShift] + (c & kBlockMask)];
  }
  // The value of any 32-bit value (above U+10FFFF: `outside`).
  std::uint8_t operator()(char32_t c) const noexcept {
    if (c <= 0xFFFF) return Bmp(c);
    if (c >= kCodePoints) return outside_;
    const char32_t s = c - 0x10000;
    const std::uint16_t block = middle_[supplementaryIndex_[s >> kGroupShift] +
                                        ((s >> kBlockShift) & kGroupMask)];
    return leaves_[block + (c & kBlockMask)];
  }

  // Bytes taken by the trie's arrays.
  std::size_t SizeInBytes() const noexcept;

 private:
  static constexpr unsigned kBlockShift = 5;  // 32 code points per block
  static constexpr char32_t kBlockMask = (1u << kBlockShift) - 1;
  static constexpr unsigned kGroupShift = 10;  // 32 blocks per middle group
  static constexpr char32_t kGroupMask = (1u << (kGroupShift - kBlockShift)) - 1;

  // Offset into leaves_ of each 32-code-point block of the BMP.
  std::array<std::uint16_t, (0x10000 >> kBlockShift)> bmpIndex_{};
  // Offset into middle_ of each 1,024-code-point group above the BMP.
  std::array<std::uint16_t, ((kCodePoints - 0x10000) >> kGroupShift)> supplementaryIndex_{};
  std::vector<std::uint16_t> middle_;  // runs of 32 leaf offsets
  std::vector<std::uint8_t> leaves_;   // deduplicated blocks of 32 values
  std::uint8_t outside_ = 0;
};

}  // namespace orbel::system::globalization
