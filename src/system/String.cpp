#include "orbel/system/String.h"

#include <algorithm>
#include <new>
#include <ostream>

#include "internals/utf/Utf.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system {

namespace {
// Present empty strings point here; they own no storage.
constexpr char16_t kEmpty[1] = {0};

void CheckLength(std::size_t length) {
  if (length > static_cast<std::size_t>(INT32_MAX)) throw OutOfMemoryException();
}
}  // namespace

String String::Allocate(std::size_t capacity) {
  CheckLength(capacity);
  String s;
  if (capacity == 0) {
    s.data_ = kEmpty;
    return s;
  }
  std::shared_ptr<char16_t[]> storage;
  try {
    storage = std::make_shared_for_overwrite<char16_t[]>(capacity);
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryException();  // the library's one report of memory exhaustion
  }
  s.data_ = storage.get();
  s.storage_ = std::move(storage);
  return s;
}

String::String(const char16_t* text) {
  if (text != nullptr) *this = String(std::u16string_view(text));
}

String::String(const char16_t* text, std::size_t length) {
  if (text == nullptr) {
    if (length != 0) detail::ThrowArgumentNull(u"value");
    data_ = kEmpty;
    return;
  }
  *this = Create(length, [&](char16_t* d) {
    std::copy_n(text, length, d);
    return length;
  });
}

String::String(std::u16string_view text) : String(text.data() ? text.data() : kEmpty, text.size()) {}

String::String(const std::u16string& text) : String(std::u16string_view(text)) {}

String String::FromUtf8(std::string_view utf8) {
  String s = internals::utf::ToUtf16String(utf8);
  return s.IsNull() ? String(u"") : s;
}

std::string String::ToUtf8() const { return internals::utf::ToUtf8(View()); }

String String::Slice(std::size_t start, std::size_t count) const noexcept {
  if (IsNull()) return *this;
  String s = *this;
  s.data_ += start;
  s.length_ = static_cast<int32_t>(count);
  return s;
}

std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
  if (a.IsNull() || b.IsNull()) return !a.IsNull() <=> !b.IsNull();
  return a.View() <=> b.View();
}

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
    if (++n > 65535) throw ArgumentOutOfRangeException();
  }
  return String(value, n);
}

String String::FromZeroTerminated(const char16_t* value, int32_t maxLength) {
  if (value == nullptr) return String();
  std::size_t n = 0;
  const std::size_t limit = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
  while (n < limit && value[n] != 0) ++n;
  return String(value, n);
}

std::ostream& operator<<(std::ostream& out, const String& s) {
  const std::string utf8 = s.ToUtf8();
  return out.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
}


}  // namespace orbel::system
