#include "internals/number/TextBuffer.h"

#include <algorithm>

#include "orbel/system/Exceptions.h"

namespace orbel::internals::number {

void TextBuffer::Grow(std::size_t extra) {
  constexpr std::size_t kLimit = static_cast<std::size_t>(INT32_MAX);
  if (extra > kLimit - size_) throw system::OutOfMemoryException();
  const std::size_t needed = size_ + extra;
  const std::size_t grown = std::min(std::max(needed, capacity_ * 2), kLimit);
  void* memory = data_ == inline_ ? std::malloc(grown * sizeof(char16_t))
                                  : std::realloc(data_, grown * sizeof(char16_t));
  if (memory == nullptr) throw system::OutOfMemoryException();
  if (data_ == inline_) std::memcpy(memory, inline_, size_ * sizeof(char16_t));
  data_ = static_cast<char16_t*>(memory);
  capacity_ = grown;
}

}  // namespace orbel::internals::number
