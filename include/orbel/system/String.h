// The library's text type: an immutable sequence of UTF-16 code units.
//
//   using namespace orbel::system;
//   using namespace orbel::system::literals;
//   const String csv = u" red, green ,blue "_s;
//   std::vector<String> parts = csv.Trim().Split(u',');       // "red", " green ", "blue"
//   for (String& part : parts) part = part.Trim();
//   const String joined = String::Join(u" | ", parts);        // "red | green | blue"
//   const bool found = joined.Contains(u"green");             // true
//   const String line = u"[" + joined.PadRight(20) + u"]";    // "[red | green | blue  ]"
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#if defined(__GLIBCXX__)
#include <ext/atomicity.h>
#endif

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/StringComparison.h"
#include "orbel/system/StringSplitOptions.h"
#include "orbel/system/globalization/CompareOptions.h"

// Clang's lifetime checks: a view or pointer taken from a String that goes away at
// the end of the expression (a temporary) is reported where it is kept. A short
// text lives inside the String object, so such a view dangles at once.
#if defined(__clang__)
#define ORBEL_STRING_OWNER [[gsl::Owner(char16_t)]]
#define ORBEL_LIFETIMEBOUND [[clang::lifetimebound]]
#else
#define ORBEL_STRING_OWNER
#define ORBEL_LIFETIMEBOUND
#endif

namespace orbel::system {

class String;

namespace globalization {
class CultureInfo;
}  // namespace globalization

namespace detail {
// The format text of String::Format: a String, a UTF-16 literal or a view, taken
// without a copy.
class FormatText {
 public:
  inline FormatText(const String& text) noexcept;  // NOLINT(google-explicit-constructor)
  FormatText(const char16_t* text) noexcept  // NOLINT(google-explicit-constructor)
      : view_(text == nullptr ? std::u16string_view() : std::u16string_view(text)) {}
  FormatText(std::u16string_view text) noexcept : view_(text) {}  // NOLINT
  FormatText(const std::u16string& text) noexcept : view_(text) {}  // NOLINT
  std::u16string_view View() const noexcept { return view_; }

 private:
  std::u16string_view view_;
};
class TextArgument;
// UTF-16 text other than a String that converts to std::u16string_view (u"...",
// std::u16string, std::u16string_view).
template <class Text>
concept OtherUtf16Text =
    !std::is_same_v<Text, String> && std::is_convertible_v<const Text&, std::u16string_view>;
}  // namespace detail

// Immutable UTF-16 text. A text of up to kInlineCapacity units is held inside the
// String object itself; a longer one lives in storage that copies and slices share.
//
// A String is either absent (no storage, the default) or present, possibly empty:
// `String()` is absent, `String(u"")` is empty, and the two are different values.
// Lengths are counted in UTF-16 code units and fit in 32 bits.
//
// data(), View() and the iterators point into the object for a short text, so they
// stay valid while this String object lives and is not assigned to, and no longer:
// a copy of a short text, unlike a copy of a long one, does not keep them valid.
// Copies may be made, read and destroyed on different threads at the same time.
class ORBEL_STRING_OWNER ORBEL_API String {
 public:
  using value_type = char16_t;
  using const_iterator = const char16_t*;

  // The most units a text held inside the object can have; 10 on every target.
  static constexpr std::size_t kInlineCapacity = 10;

  // The absent string.
  constexpr String() noexcept = default;
  constexpr String(std::nullptr_t) noexcept {}  // NOLINT: absent, as a null pointer is
  // A copy holds its own copy of a short text and shares a long one's storage; a
  // String moved from is absent.
  String(const String& other) noexcept
      : data_(other.data_), length_(other.length_), tail_(other.tail_) {
    if (other.IsInline()) {
      data_ = tail_.units;
    } else if (data_ != nullptr) {
      AddReference(Block());
    }
  }
  String(String&& other) noexcept : data_(other.data_), length_(other.length_), tail_(other.tail_) {
    if (other.IsInline()) data_ = tail_.units;
    other.data_ = nullptr;
    other.length_ = 0;
  }
  String& operator=(const String& other) noexcept {
    if (this != &other) {
      if (other.IsShared()) AddReference(other.Block());
      Release();
      TakeFields(other);
    }
    return *this;
  }
  String& operator=(String&& other) noexcept {
    if (this != &other) {
      Release();
      TakeFields(other);
      other.data_ = nullptr;
      other.length_ = 0;
    }
    return *this;
  }
  ~String() { Release(); }
  // Copies zero-terminated text; a null pointer gives the absent string.
  String(const char16_t* text);  // NOLINT(google-explicit-constructor)
  // Copies `length` units; a null pointer is allowed only with length 0 (giving the
  // empty string), else ArgumentNullException("value").
  String(const char16_t* text, std::size_t length);
  String(std::u16string_view text);  // NOLINT(google-explicit-constructor)
  String(const std::u16string& text);  // NOLINT(google-explicit-constructor)

  // Builds a present string in place: `fill(char16_t* buffer)` writes at most
  // `capacity` units and returns how many it wrote.
  // Throws OutOfMemoryException when capacity exceeds 2,147,483,647 units or the
  // memory cannot be had.
  template <class Fill>
  static String Create(std::size_t capacity, Fill&& fill) {
    String s;
    char16_t* buffer = capacity <= kInlineCapacity ? s.UseInline() : s.UseShared(capacity);
    s.length_ = static_cast<int32_t>(fill(buffer));
    if (capacity > kInlineCapacity && s.size() <= kInlineCapacity) s.MoveInline();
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
  const char16_t* data() const noexcept ORBEL_LIFETIMEBOUND { return data_; }
  const_iterator begin() const noexcept ORBEL_LIFETIMEBOUND { return data_; }
  const_iterator end() const noexcept ORBEL_LIFETIMEBOUND { return data_ + length_; }
  // Unchecked access; the index must be in [0, Length()).
  char16_t operator[](std::size_t index) const noexcept { return data_[index]; }

  std::u16string_view View() const noexcept ORBEL_LIFETIMEBOUND { return {data_, size()}; }
  operator std::u16string_view() const noexcept ORBEL_LIFETIMEBOUND { return View(); }  // NOLINT
  std::u16string ToU16String() const { return std::u16string(View()); }

  // True when both name the same units of the same buffer (or both are absent): an
  // identity test, never an equality test. A copy of a long text shares its buffer;
  // a copy of a text of up to kInlineCapacity units has a buffer of its own, so equal
  // texts may well answer false.
  bool SameStorage(const String& other) const noexcept {
    return data_ == other.data_ && length_ == other.length_;
  }

  // The units [start, start + count): sharing this string's storage when it has
  // shared storage, else a copy (of at most kInlineCapacity units). The range must lie
  // inside the string; an absent string slices to itself.
  String Slice(std::size_t start, std::size_t count) const noexcept;

  // Absent equals only absent; present strings compare unit by unit.
  friend bool operator==(const String& a, const String& b) noexcept {
    return a.IsNull() == b.IsNull() && a.View() == b.View();
  }
  // Ordinal order by code unit; the absent string sorts before every present one.
  friend ORBEL_API std::strong_ordering operator<=>(const String& a, const String& b) noexcept;

  // ----- Static string operations -----

  // The pieces joined into one new present string.
  static String Concat(std::initializer_list<std::u16string_view> pieces);

  // The library-wide string hash.
  static uint32_t GetStringHash(const String& s) noexcept;
  // True when `s` is absent or empty.
  static bool IsNullOrEmpty(const String& s) noexcept { return s.length_ == 0; }
  // The units from startIndex to the end, as Slice gives them. Throws
  // ArgumentOutOfRangeException ("index") unless 0 <= startIndex < Length().
  static String Substring(const String& s, int32_t startIndex);
  // Copies the units before the first U+0000. Throws ArgumentNullException ("value")
  // for a null pointer and ArgumentOutOfRangeException beyond 65,535 units.
  static String FromZeroTerminated(const char16_t* value);
  // Copies the units before the first U+0000, at most maxLength of them; a null
  // pointer gives the absent string.
  static String FromZeroTerminated(const char16_t* value, int32_t maxLength);

  // ----- Culture-aware comparison and search (StringComparison.cpp) -----
  //
  //   String::Compare(u"apple", u"Banana", StringComparison::CurrentCulture);  // -1
  //   String::Compare(u"apple", u"Banana", StringComparison::Ordinal);         // 1
  //   String::Equals(u"Stra\u00DFe", u"STRA\u00DFE", StringComparison::OrdinalIgnoreCase);
  //
  // CurrentCulture* use the calling thread's current culture, InvariantCulture* and the
  // ordinal types the invariant culture; the IgnoreCase types ignore case. Results of
  // Compare are negative, 0 or positive.

  // Compares strA[indexA, indexA + length) with strB[indexB, indexB + length), each
  // cut short at the end of its string, under culture's CompareInfo and options.
  // Throws ArgumentNullException ("culture"), then what CompareInfo::Compare throws
  // for the ranges and options ("offset1", "offset2", "value", "options").
  static int32_t Compare(const String& strA, int32_t indexA, const String& strB, int32_t indexB,
                         int32_t length, const Ref<globalization::CultureInfo>& culture,
                         globalization::CompareOptions options);
  // The same with the culture and options of comparisonType. Throws
  // ArgumentOutOfRangeException ("comparisonType") for a value outside the six.
  static int32_t Compare(const String& strA, int32_t indexA, const String& strB, int32_t indexB,
                         int32_t length, StringComparison comparisonType);
  // Compares the whole strings ("ab" sorts before "abc" under every type); the absent
  // string sorts before every other. Throws ArgumentOutOfRangeException
  // ("comparisonType") for a value outside the six.
  static int32_t Compare(const String& strA, const String& strB, StringComparison comparisonType) {
    if (comparisonType != StringComparison::Ordinal) {
      return CompareWholeStrings(strA, strB, comparisonType);
    }
    // Ordinal comparison is a plain comparison of the units, here inline.
    if (strA.IsNull() || strB.IsNull()) return int32_t{strB.IsNull()} - int32_t{strA.IsNull()};
    const int order = strA.View().compare(strB.View());
    return (order > 0) - (order < 0);
  }
  // Whether the whole strings are equal under comparisonType; an absent string equals
  // only itself. Throws ArgumentOutOfRangeException ("comparison") for a bad type.
  static bool Equals(const String& a, const String& b, StringComparison comparisonType);
  // The position of value in source[startIndex, startIndex + count), or -1; 0 for an
  // empty value, without looking at the range. Throws ArgumentNullException
  // ("value"), ArgumentOutOfRangeException ("index" unless 0 <= startIndex < source
  // length, "count" for a count past the end, "comparisonType").
  static int32_t IndexOf(const String& source, const String& value, int32_t startIndex,
                         int32_t count, StringComparison comparisonType);
  // The same over the whole source.
  static int32_t IndexOf(const String& source, const String& value,
                         StringComparison comparisonType);
  // Whether s starts with value. Throws ArgumentNullException ("value"),
  // ArgumentOutOfRangeException ("comparisonType"), and for the culture types
  // ArgumentNullException ("source") when s is absent.
  static bool StartsWith(const String& s, const String& value, StringComparison comparisonType);
  // Under the current culture.
  static bool StartsWith(const String& s, const String& value);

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

  // ===== C++ conveniences: factories, concatenation, ordinal search and editing =====
  //
  // Everything in this block compares code units as numbers (ordinal). An absent
  // string on the left is taken as the empty one. A text argument that must be present
  // (a detail::TextArgument: a String, u"...", std::u16string, std::u16string_view)
  // and is absent (an absent String, a null pointer) throws ArgumentNullException with
  // the parameter's name. An operation that would change nothing returns a copy of
  // this string (absent staying absent). Results longer than
  // 2,147,483,647 units throw OutOfMemoryException.

  // UTF-8 text in char8_t units (u8"..."); malformed bytes become '?'.
  static String FromUtf8(std::u8string_view utf8);

  // a + b: the concatenation of a String and a String or other UTF-16 text (u"...",
  // std::u16string, std::u16string_view); an absent String counts as empty. Always
  // present. (String + String is declared after the class.)
  template <detail::OtherUtf16Text Text>
  friend String operator+(const String& a, const Text& b) {
    return Concat({a.View(), std::u16string_view(b)});
  }
  template <detail::OtherUtf16Text Text>
  friend String operator+(const Text& a, const String& b) {
    return Concat({std::u16string_view(a), b.View()});
  }

  // ----- Ordinal search (StringSearch.cpp) -----

  // Whether the string begins with, ends with or contains `value` (an empty value:
  // always). Throws ArgumentNullException ("value") for an absent value.
  bool StartsWith(detail::TextArgument value) const;
  bool EndsWith(detail::TextArgument value) const;
  bool Contains(detail::TextArgument value) const;
  bool StartsWith(char16_t value) const noexcept;
  bool EndsWith(char16_t value) const noexcept;
  bool Contains(char16_t value) const noexcept;

  // The index of the first `value` in [startIndex, startIndex + count), or -1; the
  // shorter forms search to the end, from 0. An empty string value is found at
  // startIndex. Throws ArgumentOutOfRangeException ("startIndex") unless
  // 0 <= startIndex <= Length(), ("count") when count < 0 or the range passes the end,
  // and ArgumentNullException ("value") for an absent string value.
  int32_t IndexOf(char16_t value) const noexcept;
  int32_t IndexOf(char16_t value, int32_t startIndex) const;
  int32_t IndexOf(char16_t value, int32_t startIndex, int32_t count) const;
  int32_t IndexOf(detail::TextArgument value) const;
  int32_t IndexOf(detail::TextArgument value, int32_t startIndex) const;
  int32_t IndexOf(detail::TextArgument value, int32_t startIndex, int32_t count) const;

  // The index of the last `value` that lies wholly in the `count` units ending at
  // startIndex (searching backwards from startIndex), or -1; the shorter forms search
  // from the last unit, to the start. An empty string value is found at startIndex.
  // On the empty string the char forms give -1 whatever the index, and the string
  // forms give -1 (0 for an empty value) for startIndex -1 or 0. Otherwise throws
  // ArgumentOutOfRangeException ("startIndex") unless 0 <= startIndex < Length() (a
  // string value also accepts Length()), ("count") when count < 0 or the range starts
  // before index 0, and ArgumentNullException ("value") for an absent value.
  int32_t LastIndexOf(char16_t value) const noexcept;
  int32_t LastIndexOf(char16_t value, int32_t startIndex) const;
  int32_t LastIndexOf(char16_t value, int32_t startIndex, int32_t count) const;
  int32_t LastIndexOf(detail::TextArgument value) const;
  int32_t LastIndexOf(detail::TextArgument value, int32_t startIndex) const;
  int32_t LastIndexOf(detail::TextArgument value, int32_t startIndex, int32_t count) const;

  // ----- Editing: new strings made from this one (StringEditing.cpp) -----

  // Without the leading and/or trailing white space (Char::IsWhiteSpace: the space,
  // line and paragraph separators; tab, CR and LF are not white space), or without the
  // leading/trailing units found in `trimChars` (an empty set means white space).
  String Trim() const;
  String TrimStart() const;
  String TrimEnd() const;
  String Trim(std::u16string_view trimChars) const;
  String TrimStart(std::u16string_view trimChars) const;
  String TrimEnd(std::u16string_view trimChars) const;

  // The pieces between the separators (a unit, or a whole string; an empty string
  // separator does not split), as Slice gives them. The empty string gives
  // one empty piece unless options drop empty pieces.
  std::vector<String> Split(char16_t separator,
                            StringSplitOptions options = StringSplitOptions::None) const;
  std::vector<String> Split(std::u16string_view separator,
                            StringSplitOptions options = StringSplitOptions::None) const;

  // The values with `separator` between each two; absent values and an absent
  // separator count as empty. Always present.
  static String Join(std::u16string_view separator, std::span<const String> values);
  static String Join(std::u16string_view separator, std::initializer_list<String> values) {
    return Join(separator, std::span<const String>(values.begin(), values.size()));
  }

  // Every oldChar replaced by newChar.
  String Replace(char16_t oldChar, char16_t newChar) const;
  // Every non-overlapping oldValue, from the left, replaced by newValue (absent: empty).
  // Throws ArgumentNullException ("oldValue") when it is absent and ArgumentException
  // ("oldValue") when it is empty.
  String Replace(detail::TextArgument oldValue, std::u16string_view newValue) const;

  // Padded to totalWidth units with paddingChar, before (PadLeft) or after (PadRight)
  // the text; unchanged when it is already that long. Throws
  // ArgumentOutOfRangeException ("totalWidth") when totalWidth < 0.
  String PadLeft(int32_t totalWidth, char16_t paddingChar = u' ') const;
  String PadRight(int32_t totalWidth, char16_t paddingChar = u' ') const;

  // `value` inserted before the unit at startIndex. Throws ArgumentNullException
  // ("value") for an absent value and ArgumentOutOfRangeException ("startIndex")
  // unless 0 <= startIndex <= Length().
  String Insert(int32_t startIndex, detail::TextArgument value) const;
  // Without the units from startIndex to the end, or without `count` units from
  // startIndex. Throws ArgumentOutOfRangeException ("startIndex") unless
  // 0 <= startIndex <= Length(), and ("count") when count < 0 or the range passes the end.
  String Remove(int32_t startIndex) const;
  String Remove(int32_t startIndex, int32_t count) const;

  // ===== end of the C++ conveniences =====

 private:
  // Shared storage: this header, then the units.
#if defined(__GLIBCXX__)
  using ReferenceCount = _Atomic_word;
#else
  using ReferenceCount = int;
#endif
  struct SharedBlock {
    ReferenceCount references;
  };
  // The owners of a block are counted as std::shared_ptr counts them: with libstdc++
  // atomically once the process has started a second thread (before that, plainly),
  // elsewhere always atomically.
  static void AddReference(SharedBlock* block) noexcept {
#if defined(__GLIBCXX__)
    __gnu_cxx::__atomic_add_dispatch(&block->references, 1);
#else
    std::atomic_ref<ReferenceCount>(block->references).fetch_add(1, std::memory_order_relaxed);
#endif
  }
  // True when the owner dropped was the last.
  static bool DropReference(SharedBlock* block) noexcept {
#if defined(__GLIBCXX__)
    return __gnu_cxx::__exchange_and_add_dispatch(&block->references, -1) == 1;
#else
    return std::atomic_ref<ReferenceCount>(block->references).fetch_sub(1, std::memory_order_acq_rel) == 1;
#endif
  }
  // The units of a short text, or for a long one where data_ lies in its block.
  union Tail {
    char16_t units[kInlineCapacity];
    uint32_t offset;  // units of the block before data_
  };

  // The three forms: absent (data_ null), inline (data_ points into tail_), shared.
  bool IsInline() const noexcept { return data_ == tail_.units; }
  bool IsShared() const noexcept { return data_ != nullptr && !IsInline(); }
  SharedBlock* Block() const noexcept {
    // The units start right after the header.
    return reinterpret_cast<SharedBlock*>(const_cast<char16_t*>(data_ - tail_.offset)) - 1;
  }
  void Release() noexcept {
    if (IsShared() && DropReference(Block())) {
      FreeBlock(Block());
    }
  }
  // The fields of `other`, whose storage reference this string now holds.
  // data_ is written once, and never points into `other`.
  void TakeFields(const String& other) noexcept {
    const bool inlineText = other.IsInline();
    length_ = other.length_;
    tail_ = other.tail_;
    data_ = inlineText ? tail_.units : other.data_;
  }
  // Makes this absent string present with room for a text: inside the object, or in
  // new shared storage of `capacity` units (OutOfMemoryException past the length
  // limit or when the memory cannot be had).
  char16_t* UseInline() noexcept {
    data_ = tail_.units;
    return tail_.units;
  }
  char16_t* UseShared(std::size_t capacity);
  // Makes this absent string a copy of the units.
  void CopyIn(const char16_t* text, std::size_t length);
  // Moves a shared text of at most kInlineCapacity units into the object.
  void MoveInline() noexcept;
  static void FreeBlock(SharedBlock* block) noexcept;
  // Compare(strA, strB, comparisonType) for the types other than Ordinal.
  static int32_t CompareWholeStrings(const String& strA, const String& strB,
                                     StringComparison comparisonType);

  const char16_t* data_ = nullptr;
  int32_t length_ = 0;
  Tail tail_{};
};

// Writes the text as UTF-8; the absent string writes nothing.
ORBEL_API std::ostream& operator<<(std::ostream& out, const String& s);

namespace detail {

// A text argument of String's ordinal operations that keeps whether the text is
// absent: a String (absent or not), a zero-terminated pointer (null: absent), or any
// other UTF-16 text that converts to std::u16string_view (always present).
class TextArgument {
 public:
  TextArgument(const String& text) noexcept  // NOLINT(google-explicit-constructor)
      : view_(text.View()), absent_(text.IsNull()) {}
  TextArgument(const char16_t* text) noexcept  // NOLINT(google-explicit-constructor)
      : view_(text != nullptr ? std::u16string_view(text) : std::u16string_view()),
        absent_(text == nullptr) {}
  template <OtherUtf16Text Text>
    requires(!std::is_convertible_v<const Text&, const char16_t*>)
  TextArgument(const Text& text) noexcept  // NOLINT(google-explicit-constructor)
      : view_(text) {}

  std::u16string_view View() const noexcept { return view_; }
  bool IsNull() const noexcept { return absent_; }

 private:
  std::u16string_view view_;
  bool absent_ = false;
};

}  // namespace detail

// The concatenation of two Strings (absent ones count as empty); always present.
ORBEL_API String operator+(const String& a, const String& b);

// u"text"_s: a present String of exactly the literal's units (embedded U+0000 kept).
namespace literals {
inline String operator""_s(const char16_t* text, std::size_t length) { return String(text, length); }
}  // namespace literals

}  // namespace orbel::system

template <>
struct std::hash<orbel::system::String> {
  std::size_t operator()(const orbel::system::String& s) const noexcept {
    return std::hash<std::u16string_view>{}(s.View());
  }
};

#include "orbel/system/detail/StringFormat.h"
