// The positions of group separators in a number's integer digits, kept without a
// heap allocation for the usual few.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbel::internals::number {

// Positions counted in digits left of the decimal point, nearest to the point
// first, read back from the last one.
class GroupPositions {
 public:
  void Add(int32_t position) {
    if (size_ < kInline) {
      inline_[size_] = position;
    } else {
      if (more_.empty()) more_.assign(inline_, inline_ + kInline);
      more_.push_back(position);
    }
    ++size_;
  }
  std::size_t size() const noexcept { return size_; }
  int32_t operator[](std::size_t i) const noexcept { return size_ <= kInline ? inline_[i] : more_[i]; }

 private:
  static constexpr std::size_t kInline = 40;  // 120 digits in groups of three
  int32_t inline_[kInline];
  std::size_t size_ = 0;
  std::vector<int32_t> more_;
};

// Records where separators go for `wanted` integer digits under `sizes` (each group
// nearest to the point first, the last size repeating, 0 ending the grouping).
// Returns false when the running total passes the 32-bit range.
// `out` is a GroupPositions or any other type with Add(int32_t).
template <class Positions>
bool FindGroupPositions(const std::vector<int32_t>& sizes, int64_t wanted, Positions& out) {
  if (sizes.empty()) return true;
  std::size_t index = 0;
  int64_t size = sizes[0];
  int64_t total = size;
  while (wanted > total && size != 0) {
    out.Add(static_cast<int32_t>(total));
    if (index + 1 < sizes.size()) size = sizes[++index];
    total += size;
    if (total > INT32_MAX) return false;
  }
  return true;
}

}  // namespace orbel::internals::number
