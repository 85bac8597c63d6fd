// The library's text type: an immutable sequence of UTF-16 code units.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "orbel/system/Ref.h"

namespace orbel::system {

class String;

namespace detail {
// The format text of String::Format: a String, a UTF-16 literal or a view, taken
// without a copy.
class FormatText {
 public:
  FormatText(const String& text) noexcept;  // NOLINT(google-explicit-constructor)
  FormatText(const char16_t* text) noexcept  // NOLINT(google-explicit-constructor)
      : view_(text == nullptr ? std::u16string_view() : std::u16string_view(text)) {}
  FormatText(std::u16string_view text) noexcept : view_(text) {}  // NOLINT
  FormatText(const std::u16string& text) noexcept : view_(text) {}  // NOLINT
  std::u16string_view View() const noexcept { return view_; }

 private:
  std::u16string_view view_;
};
}  // namespace detail

// Immutable UTF-16 text with shared storage: copies and slices share one buffer.
//
// A String is either absent (no storage, the default) or present, possibly empty:
// `String()` is absent, `String(u"")` is empty, and the two are different values.
// Lengths are counted in UTF-16 code units and fit in 32 bits.
class String {
 public:
  using value_type = char16_t;
  using const_iterator = const char16_t*;

  // The absent string.
  constexpr String() noexcept = default;
  constexpr String(std::nullptr_t) noexcept {}  // NOLINT: absent, as a null pointer is
  // Copies zero-terminated text; a null pointer gives the absent string.
  String(const char16_t* text);  // NOLINT(google-explicit-constructor)
  // Copies `length` units; a null pointer is allowed only with length 0 (giving the
  // empty string), else ArgumentNullException("value").
  String(const char16_t* text, std::size_t length);
  String(std::u16string_view text);  // NOLINT(google-explicit-constructor)
  String(const std::u16string& text);  // NOLINT(google-explicit-constructor)

  // Builds a present string in place: `fill(char16_t* buffer)` writes at most
  // `capacity` units and returns how many it wrote.
  template <class Fill>
  static String Create(std::size_t capacity, Fill&& fill) {
    String s = Allocate(capacity);
    char16_t* buffer = const_cast<char16_t*>(s.data_);
    s.length_ = static_cast<int32_t>(fill(buffer));
    return s;
  }

  // UTF-8 text to a present string (empty input gives the empty string); malformed
  // bytes become '?'.
  static String FromUtf8(std::string_view utf8);
  // The text as UTF-8; unpaired high surrogates become '?'.
  std::string ToUtf8() const;

  bool IsNull() const noexcept { return data_ == nullptr; }
  int32_t Length() const noexcept { return length_; }
  std::size_t size() const noexcept { return static_cast<std::size_t>(length_); }
  bool empty() const noexcept { return length_ == 0; }
  const char16_t* data() const noexcept { return data_; }
  const_iterator begin() const noexcept { return data_; }
  const_iterator end() const noexcept { return data_ + length_; }
  // Unchecked access; the index must be in [0, Length()).
  char16_t operator[](std::size_t index) const noexcept { return data_[index]; }

  std::u16string_view View() const noexcept { return {data_, size()}; }
  operator std::u16string_view() const noexcept { return View(); }  // NOLINT
  std::u16string ToU16String() const { return std::u16string(View()); }

  // True when both name the same units of the same storage (or both are absent).
  bool SameStorage(const String& other) const noexcept {
    return data_ == other.data_ && length_ == other.length_;
  }

  // The units [start, start + count), sharing this string's storage. The range must
  // lie inside the string; an absent string slices to itself.
  String Slice(std::size_t start, std::size_t count) const noexcept;

  // Absent equals only absent; present strings compare unit by unit.
  friend bool operator==(const String& a, const String& b) noexcept {
    return a.IsNull() == b.IsNull() && a.View() == b.View();
  }
  // Ordinal order by code unit; the absent string sorts before every present one.
  friend std::strong_ordering operator<=>(const String& a, const String& b) noexcept;

  // ----- Static string operations -----

  // The pieces joined into one new present string.
  static String Concat(std::initializer_list<std::u16string_view> pieces);

  // The library-wide string hash.
  static uint32_t GetStringHash(const String& s) noexcept;
  // True when `s` is absent or empty.
  static bool IsNullOrEmpty(const String& s) noexcept { return s.length_ == 0; }
  // The units from startIndex to the end (sharing storage). Throws
  // ArgumentOutOfRangeException ("index") unless 0 <= startIndex < Length().
  static String Substring(const String& s, int32_t startIndex);
  // Copies the units before the first U+0000. Throws ArgumentNullException ("value")
  // for a null pointer and ArgumentOutOfRangeException beyond 65,535 units.
  static String FromZeroTerminated(const char16_t* value);
  // Copies the units before the first U+0000, at most maxLength of them; a null
  // pointer gives the absent string.
  static String FromZeroTerminated(const char16_t* value, int32_t maxLength);

  // Composite formatting: "{index[,alignment][:format]}" items filled from `args`,
  // "{{" and "}}" for braces:
  //   String::Format(u"{0,-6}|{1:N2}|{2:X4}", u"ab", 1234.5, 1033)  // "ab    |1,234.50|0409"
  // Arguments: every integer type, float, double and decimal (their ToString with
  // the item format), bool ("True"/"False"), char16_t and ASCII char (the
  // character), String and UTF-16 or UTF-8 text, and Ref to an Object (null:
  // empty; IFormattable: its ToString with the item format; else its root text
  // form). Any other type fails to compile. The provider (null: the current
  // culture's number settings) may offer an ICustomFormatter, which then formats
  // every argument. Throws FormatException naming the position for a malformed
  // item; exceptions from formatting an argument pass through unchanged.
  template <class... Args>
  static String Format(detail::FormatText format, const Args&... args);
  template <class... Args>
  static String Format(const Ref<IFormatProvider>& provider, detail::FormatText format,
                       const Args&... args);

 private:
  static String Allocate(std::size_t capacity);

  std::shared_ptr<const char16_t[]> storage_;
  const char16_t* data_ = nullptr;
  int32_t length_ = 0;
};

// Writes the text as UTF-8; the absent string writes nothing.
std::ostream& operator<<(std::ostream& out, const String& s);

}  // namespace orbel::system

template <>
struct std::hash<orbel::system::String> {
  std::size_t operator()(const orbel::system::String& s) const noexcept {
    return std::hash<std::u16string_view>{}(s.View());
  }
};

#include "orbel/system/detail/StringFormat.h"
