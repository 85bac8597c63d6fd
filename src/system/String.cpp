/*
 * Builds, slices, joins, orders and prints UTF-16 strings whose units sit either inside the
 * String, up to kInlineCapacity of them, or in a heap block behind a SharedBlock header.
 * Construction from text goes through CopyIn, which picks the place, copies the units and then
 * sets length_. data_ points at the first unit, while tail_ serves as inline storage or holds the
 * offset into the block, so these fields have to change together.
 */
#include "orbel/system/String.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <ostream>

#include "internals/utf/Utf.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system {

namespace {
// Lengths are kept as int32_t, so anything above INT32_MAX is refused before it is narrowed.
void CheckLength(std::size_t length) {
  if (length > static_cast<std::size_t>(INT32_MAX)) throw OutOfMemoryException();
}

// Copies `count` units of a short text (count <= String::kInlineCapacity) with two
// moves of fixed size that overlap in the middle: cheaper than a call to memmove.
template <std::size_t Units>
void CopyEnds(char16_t* to, const char16_t* from, std::size_t count) noexcept {
  std::memcpy(to, from, Units * sizeof(char16_t));
  std::memcpy(to + count - Units, from + count - Units, Units * sizeof(char16_t));
}
void CopyShort(char16_t* to, const char16_t* from, std::size_t count) noexcept {
  static_assert(String::kInlineCapacity <= 16);
  // Each step needs count to be at least its fixed size, and at most twice that to leave no gap.
  // For 11 units, the two moves of 8 cover 0 to 7 and 3 to 10.
  if (count >= 8) {
    CopyEnds<8>(to, from, count);
  } else if (count >= 4) {
    CopyEnds<4>(to, from, count);
  } else if (count >= 2) {
    CopyEnds<2>(to, from, count);
  } else if (count == 1) {
    to[0] = from[0];
  }
}
}  // namespace

// Points data_ at fresh, unfilled units and leaves length_ to the caller. The length check comes
// before the size is computed.
char16_t* String::UseShared(std::size_t capacity) {
  // The header and the units are one allocation, the units right after the header.
  static_assert(sizeof(SharedBlock) % alignof(char16_t) == 0);
  CheckLength(capacity);
  void* memory;
  try {
    memory = ::operator new(sizeof(SharedBlock) + capacity * sizeof(char16_t));
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryException();  // the library's one report of memory exhaustion
  }
  auto* block = new (memory) SharedBlock{1};
  auto* units = reinterpret_cast<char16_t*>(block + 1);
  data_ = units;
  tail_.offset = 0;
  return units;
}

// Expects length_ to be set already and to be within the inline capacity. The block pointer is
// fetched first and the units are gathered in a local Tail, because data_ and tail_ are both
// overwritten before the block is freed.
void String::MoveInline() noexcept {
  SharedBlock* block = Block();
  Tail tail{};
  CopyShort(tail.units, data_, static_cast<std::size_t>(length_));
  tail_ = tail;
  data_ = tail_.units;
  // The block was made for this string alone and has no other owner yet.
  FreeBlock(block);
}

void String::FreeBlock(SharedBlock* block) noexcept {
  // The header was built by placement new in raw memory, so it is destroyed by hand before the
  // memory is returned.
  block->~SharedBlock();
  ::operator delete(block);
}

void String::CopyIn(const char16_t* text, std::size_t length) {
  if (length <= kInlineCapacity) {
    CopyShort(UseInline(), text, length);
  } else {
    std::copy_n(text, length, UseShared(length));
  }
  // Set last, so a failed allocation leaves the old length.
  length_ = static_cast<int32_t>(length);
}

String::String(const char16_t* text) {
  if (text != nullptr) CopyIn(text, std::char_traits<char16_t>::length(text));
}

String::String(const char16_t* text, std::size_t length) {
  if (text == nullptr) {
    if (length != 0) detail::ThrowArgumentNull(u"value");
    UseInline();
    return;
  }
  CopyIn(text, length);
}

// A view without data is pointed at an empty literal, so it never reaches the null branch.
String::String(std::u16string_view text) : String(text.data() ? text.data() : u"", text.size()) {}

String::String(const std::u16string& text) : String(std::u16string_view(text)) {}

String String::FromUtf8(std::string_view utf8) {
  String s = internals::utf::ToUtf16String(utf8);
  return s.IsNull() ? String(u"") : s;
}

std::string String::ToUtf8() const { return internals::utf::ToUtf8(View()); }

// Does not check its range; the caller must. A shared text is not copied: data_ and the offset
// move by the same start, which keeps the distance to the block's first unit known.
String String::Slice(std::size_t start, std::size_t count) const noexcept {
  String s;
  if (IsShared()) {
    s = *this;
    s.data_ += start;
    s.tail_.offset += static_cast<uint32_t>(start);
  } else if (IsInline()) {
    CopyShort(s.UseInline(), data_ + start, count);
  } else {
    return s;
  }
  s.length_ = static_cast<int32_t>(count);
  return s;
}

std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
  // Null sorts before every present string, the empty one included, and two nulls are equal.
  if (a.IsNull() || b.IsNull()) return !a.IsNull() <=> !b.IsNull();
  return a.View() <=> b.View();
}

// The pieces are measured first, so the result is created once at its full length.
String String::Concat(std::initializer_list<std::u16string_view> pieces) {
  std::size_t total = 0;
  for (auto piece : pieces) total += piece.size();
  return Create(total, [&](char16_t* d) {
    for (auto piece : pieces) d = std::copy(piece.begin(), piece.end(), d);
    return total;
  });
}

uint32_t String::GetStringHash(const String& s) noexcept {
  uint32_t h = 0;
  for (char16_t c : s) {
    // The shift is taken from h before this step.
    h = (c + (h << 6) + h) << ((16u - h) % 32u);
  }
  return h;
}

String String::Substring(const String& s, int32_t startIndex) {
  if (startIndex < 0 || startIndex >= s.Length()) detail::ThrowArgumentOutOfRange(u"index");
  return s.Slice(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(s.Length() - startIndex));
}

String String::FromZeroTerminated(const char16_t* value) {
  if (value == nullptr) detail::ThrowArgumentNull(u"value");
  std::size_t n = 0;
  while (value[n] != 0) {
    // 65535 units before the terminator are accepted; one more throws.
    if (++n > 65535) throw ArgumentOutOfRangeException();
  }
  return String(value, n);
}

String String::FromZeroTerminated(const char16_t* value, int32_t maxLength) {
  if (value == nullptr) return String();
  std::size_t n = 0;
  // A zero or negative maximum gives a limit of 0, so no unit is read.
  const std::size_t limit = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
  while (n < limit && value[n] != 0) ++n;
  return String(value, n);
}

std::ostream& operator<<(std::ostream& out, const String& s) {
  const std::string utf8 = s.ToUtf8();
  // write is unformatted output, so a field width set on the stream has no effect.
  return out.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
}


}  // namespace orbel::system
