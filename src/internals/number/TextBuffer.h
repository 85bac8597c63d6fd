// The growable UTF-16 buffer that number text is assembled in: most results fit in
// its inline storage, so formatting allocates only the final string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "orbel/system/String.h"

namespace orbel::internals::number {

class TextBuffer {
 public:
  TextBuffer() noexcept = default;
  // Writes into the caller's `capacity` units first; past them the text moves to
  // storage of its own (UsesExternal() then turns false).
  TextBuffer(char16_t* external, std::size_t capacity) noexcept
      : data_(external), capacity_(capacity), external_(external) {}
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;
  ~TextBuffer() {
    if (data_ != inline_ && data_ != external_) std::free(data_);
  }
  bool UsesExternal() const noexcept { return external_ != nullptr && data_ == external_; }

  std::size_t size() const noexcept { return size_; }
  std::u16string_view View() const noexcept { return {data_, size_}; }
  system::String ToString() const {
    return system::String::Create(size_, [this](char16_t* text) {
      std::memcpy(text, data_, size_ * sizeof(char16_t));
      return size_;
    });
  }

  void Append(char16_t c) {
    if (size_ == capacity_) Grow(1);
    data_[size_++] = c;
  }
  void Append(std::u16string_view text) {
    if (text.size() > capacity_ - size_) Grow(text.size());
    // Number text comes in short pieces, which a loop copies faster than memcpy.
    if (text.size() <= 16) {
      for (std::size_t i = 0; i < text.size(); ++i) data_[size_ + i] = text[i];
    } else {
      std::memcpy(data_ + size_, text.data(), text.size() * sizeof(char16_t));
    }
    size_ += text.size();
  }
  // `count` copies of `c`.
  void Append(std::size_t count, char16_t c) {
    if (count > capacity_ - size_) Grow(count);
    for (std::size_t i = 0; i < count; ++i) data_[size_ + i] = c;
    size_ += count;
  }
  // Inserts `count` spaces before the unit at `index` (<= size()).
  void InsertSpaces(std::size_t index, std::size_t count) {
    if (count > capacity_ - size_) Grow(count);
    std::memmove(data_ + index + count, data_ + index, (size_ - index) * sizeof(char16_t));
    for (std::size_t i = 0; i < count; ++i) data_[index + i] = u' ';
    size_ += count;
  }
  // Room for `count` more units, written by the caller through the returned pointer
  // and committed with Commit.
  char16_t* Reserve(std::size_t count) {
    if (count > capacity_ - size_) Grow(count);
    return data_ + size_;
  }
  void Commit(std::size_t count) noexcept { size_ += count; }
  void Clear() noexcept { size_ = 0; }
  // Drops everything after the first `size` units.
  void Truncate(std::size_t size) noexcept {
    if (size < size_) size_ = size;
  }

 private:
  static constexpr std::size_t kInline = 120;

  // Makes room for `extra` more units, doubling; throws OutOfMemoryException past the
  // string length limit or when the memory cannot be had.
  void Grow(std::size_t extra);

  char16_t* data_ = inline_;
  std::size_t size_ = 0;
  std::size_t capacity_ = kInline;
  char16_t* external_ = nullptr;
  char16_t inline_[kInline];
};

}  // namespace orbel::internals::number
