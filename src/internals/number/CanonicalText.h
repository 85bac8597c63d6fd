// The canonical ASCII text that the parsing front end writes.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "orbel/system/Exceptions.h"

namespace orbel::internals::number {

// Collects ASCII text one char at a time, in an 88-byte buffer inside the object until that is
// full, then in a heap block that doubles: 176, 352 and so on. View returns a view without a
// terminator, which the next Append may leave dangling.
class CanonicalText {
 public:
  CanonicalText() noexcept = default;
  CanonicalText(const CanonicalText&) = delete;
  CanonicalText& operator=(const CanonicalText&) = delete;
  ~CanonicalText() {
    if (data_ != inline_) std::free(data_);
  }

  void Append(char c) {
    if (size_ == capacity_) Grow();
    data_[size_++] = c;
  }
  std::string_view View() const noexcept { return {data_, size_}; }
  std::size_t size() const noexcept { return size_; }

 private:
  static constexpr std::size_t kInline = 88;
  void Grow() {
    const std::size_t grown = capacity_ * 2;
    void* memory = data_ == inline_ ? std::malloc(grown) : std::realloc(data_, grown);
    // Thrown before any member changes, so the text so far stays readable and the destructor still
    // frees the right block.
    if (memory == nullptr) throw system::OutOfMemoryException();
    if (data_ == inline_) std::memcpy(memory, inline_, size_);
    data_ = static_cast<char*>(memory);
    capacity_ = grown;
  }

  char* data_ = inline_;
  std::size_t size_ = 0;
  std::size_t capacity_ = kInline;
  char inline_[kInline];
};

}  // namespace orbel::internals::number
