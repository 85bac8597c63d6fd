// A growable buffer of UTF-16 code units with a fixed upper bound on its capacity.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "orbel/Export.h"
#include "orbel/system/Object.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/String.h"

namespace orbel::system::text {

// Builds text in place. The capacity grows by doubling (never past maxCapacity);
// every operation that would need more than maxCapacity units throws
// ArgumentOutOfRangeException("capacity") and leaves the builder unchanged.
// Strings returned by ToString are copies: later edits never change them.
class ORBEL_API StringBuilder : public OrbelObject {
 public:
  static constexpr int32_t kDefaultCapacity = 16;
  static constexpr int32_t kMaxCapacity = 2147483647;

  // Capacity 16, maxCapacity 2,147,483,647.
  StringBuilder();
  // Throws ArgumentOutOfRangeException("capacity") unless 0 <= capacity <= maxCapacity,
  // and ("maxCapacity") when maxCapacity < 1. Capacity 0 means min(16, maxCapacity).
  StringBuilder(int32_t capacity, int32_t maxCapacity);
  // Holds `length` units of `value` from `startIndex` (ArgumentOutOfRangeException
  // "index"/"length" when they do not lie inside `value`, "capacity" when negative).
  StringBuilder(const String& value, int32_t startIndex, int32_t length, int32_t capacity);
  // Holds the whole of `value` (an absent value counts as empty).
  explicit StringBuilder(const String& value);

  int32_t Capacity() const noexcept { return capacity_; }
  int32_t MaxCapacity() const noexcept { return maxCapacity_; }
  int32_t Length() const noexcept { return length_; }
  // Truncates, or extends with U+0000 units; ArgumentOutOfRangeException("value")
  // when negative, ("capacity") past maxCapacity.
  int32_t Length(int32_t value);

  // Grows the buffer to at least `capacity` units and returns the capacity.
  // ArgumentOutOfRangeException("capacity") unless 0 <= capacity <= maxCapacity.
  int32_t EnsureCapacity(int32_t capacity);

  // The unit at `index`; ArgumentOutOfRangeException("index") outside [0, Length()).
  char16_t Chars(int32_t index) const;
  void Chars(int32_t index, char16_t value);

  StringBuilder& Append(const String& value) {
    // The common case, kept inline: the text fits in the current buffer.
    if (value.Length() <= capacity_ - length_) {
      // copy_n, not memcpy: an absent value has no storage, and memcpy may not be
      // given a null source even for zero units.
      std::copy_n(value.data(), value.size(), buffer_.get() + length_);
      length_ += value.Length();
      return *this;
    }
    return AppendGrowing(value);
  }
  // `count` units of `value` from `startIndex`; ArgumentNullException("value") for an
  // absent value with a non-zero count, ArgumentOutOfRangeException("startIndex",
  // "count") outside the value.
  StringBuilder& Append(const String& value, int32_t startIndex, int32_t count);
  // `value` repeated `repeatCount` times; ArgumentOutOfRangeException("repeatCount")
  // when negative.
  StringBuilder& Append(char16_t value, int32_t repeatCount = 1);
  // Numbers as their ToString() gives them (the current culture's settings).
  StringBuilder& Append(int8_t value);
  StringBuilder& Append(uint8_t value);
  StringBuilder& Append(int16_t value);
  StringBuilder& Append(uint16_t value);
  StringBuilder& Append(int32_t value);
  StringBuilder& Append(uint32_t value);
  StringBuilder& Append(int64_t value);
  StringBuilder& Append(uint64_t value);
  // Integer types of other names (long long, unsigned long, ...) by their width.
  template <detail::FormatInteger T>
  StringBuilder& Append(T value) {
    return Append(static_cast<detail::FixedWidthOf<T>>(value));
  }
  StringBuilder& Append(float value);
  StringBuilder& Append(double value);
  StringBuilder& Append(const decimal& value);
  // "True" or "False". Only a bool itself: a pointer does not become a Boolean.
  template <std::same_as<bool> B>
  StringBuilder& Append(B value) {
    return AppendBoolean(value);
  }
  // Zero-terminated UTF-16 text (null appends nothing).
  StringBuilder& Append(const char16_t* value) { return Append(String(value)); }
  StringBuilder& Append(std::u16string_view value) { return Append(String(value)); }
  // A narrow character is one UTF-8 unit: an ASCII character appends itself; any
  // other unit is no whole character and appends "?", as malformed UTF-8 does.
  StringBuilder& Append(char value) { return Append(detail::Utf16OfNarrow(value)); }
  // Characters of other types have no meaning here; a number is not appended for them.
  StringBuilder& Append(char8_t value) = delete;
  StringBuilder& Append(char32_t value) = delete;
  StringBuilder& Append(wchar_t value) = delete;

  // Appends a composite format (see String::Format).
  template <class... Args>
  StringBuilder& AppendFormat(detail::FormatText format, const Args&... args) {
    return Append(String::Format(format, args...));
  }
  template <class... Args>
  StringBuilder& AppendFormat(const Ref<IFormatProvider>& provider, detail::FormatText format,
                              const Args&... args) {
    return Append(String::Format(provider, format, args...));
  }

  // Inserts `value` before the unit at `index` (0 <= index <= Length(), else
  // ArgumentOutOfRangeException("index")).
  StringBuilder& Insert(int32_t index, const String& value);
  // Removes `length` units from `startIndex` (ArgumentOutOfRangeException
  // "startIndex"/"length" outside the text).
  StringBuilder& Remove(int32_t startIndex, int32_t length);
  // Replaces every occurrence of `oldValue` (ArgumentNullException "oldValue" when
  // absent, ArgumentException "oldValue" when empty) by `newValue` (absent = empty).
  StringBuilder& Replace(const String& oldValue, const String& newValue);
  StringBuilder& Replace(char16_t oldChar, char16_t newChar);
  // Length 0; the capacity is kept.
  StringBuilder& Clear();

  // The text in use.
  String ToString() const override;
  // `length` units from `startIndex`: ArgumentOutOfRangeException("startIndex") when
  // startIndex is outside [0, Length()], ("count") when the range passes the end.
  String ToString(int32_t startIndex, int32_t length) const;

  // Same length, same maxCapacity and same units in use (capacities may differ).
  bool Equals(const Ref<StringBuilder>& other) const;
  bool opEquals(const Ref<Object>& other) const override;

 private:
  StringBuilder& AppendBoolean(bool value);
  StringBuilder& AppendGrowing(const String& value);
  // Makes room for `extra` more units, growing by doubling within maxCapacity.
  void Reserve(int64_t extra);
  void Grow(int32_t capacity);
  char16_t* Data() noexcept { return buffer_.get(); }
  const char16_t* Data() const noexcept { return buffer_.get(); }

  int32_t maxCapacity_;
  int32_t length_ = 0;
  int32_t capacity_ = 0;
  struct FreeBuffer {
    void operator()(char16_t* p) const noexcept { std::free(p); }
  };
  // capacity_ units from malloc, so that growth can realloc in place. Units past
  // length_ are never read: they count as zero, and are written as zeros whenever
  // Length(value) extends the text over them.
  std::unique_ptr<char16_t, FreeBuffer> buffer_;
};

}  // namespace orbel::system::text
