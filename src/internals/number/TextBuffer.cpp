/*
 * Moves a text buffer to larger heap storage when an append no longer fits.
 */
#include "internals/number/TextBuffer.h"

#include <algorithm>

#include "orbel/system/Exceptions.h"

namespace orbel::internals::number {

void TextBuffer::Grow(std::size_t extra) {
  constexpr std::size_t kLimit = static_cast<std::size_t>(INT32_MAX);
  // Subtracting from the limit avoids the overflow that size_ + extra could have.
  if (extra > kLimit - size_) throw system::OutOfMemoryException();
  const std::size_t needed = size_ + extra;
  const std::size_t grown = std::min(std::max(needed, capacity_ * 2), kLimit);
  // Only heap memory may go to realloc; inline or caller storage is copied instead and left in
  // place.
  const bool owned = data_ != inline_ && data_ != external_;
  // Kept apart from data_, so a failed realloc leaves the old block owned and the destructor still
  // frees it.
  void* memory = owned ? std::realloc(data_, grown * sizeof(char16_t)) : std::malloc(grown * sizeof(char16_t));
  if (memory == nullptr) throw system::OutOfMemoryException();
  if (!owned && size_ > 0) std::memcpy(memory, data_, size_ * sizeof(char16_t));
  data_ = static_cast<char16_t*>(memory);
  capacity_ = grown;
}

}  // namespace orbel::internals::number
