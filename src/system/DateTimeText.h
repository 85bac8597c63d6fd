// The engines behind the text of DateTime and TimeSpan: the formatter and the
// parser of date patterns, and the pieces they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "orbel/system/DateTime.h"
#include "orbel/system/globalization/DateTimeStyles.h"
#include "orbel/system/String.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"

namespace orbel::system::detail {

// Text built in place: short texts stay in the object, longer ones move to the heap.
class TextBuilder {
 public:
  TextBuilder() = default;
  TextBuilder(const TextBuilder&) = delete;
  TextBuilder& operator=(const TextBuilder&) = delete;

  void Append(char16_t c) {
    if (size_ == capacity_) Grow(size_ + 1);
    data_[size_++] = c;
  }
  void Append(std::u16string_view text) {
    if (size_ + text.size() > capacity_) Grow(size_ + text.size());
    if (text.size() <= 8) {
      // Separators and short words: a call to memcpy would cost more.
      for (char16_t c : text) data_[size_++] = c;
      return;
    }
    std::memcpy(data_ + size_, text.data(), text.size() * sizeof(char16_t));
    size_ += text.size();
  }
  // value in decimal, with leading zeros up to minDigits.
  void AppendDigits(uint64_t value, size_t minDigits) {
    if (value < 100 && minDigits <= 2) {
      // The fields of a date and a clock.
      if (size_ + 2 > capacity_) Grow(size_ + 2);
      const auto v = static_cast<uint32_t>(value);
      const uint32_t tens = v * 103 >> 10;  // v / 10 for v below 100
      if (v >= 10 || minDigits == 2) data_[size_++] = static_cast<char16_t>(u'0' + tens);
      data_[size_++] = static_cast<char16_t>(u'0' + v - tens * 10);
    } else if (value < 10000 && minDigits == 4) {
      // Years.
      if (size_ + 4 > capacity_) Grow(size_ + 4);
      const auto v = static_cast<uint32_t>(value);
      data_[size_++] = static_cast<char16_t>(u'0' + v / 1000);
      data_[size_++] = static_cast<char16_t>(u'0' + v / 100 % 10);
      data_[size_++] = static_cast<char16_t>(u'0' + v / 10 % 10);
      data_[size_++] = static_cast<char16_t>(u'0' + v % 10);
    } else {
      AppendLongDigits(value, minDigits);
    }
  }
  size_t size() const noexcept { return size_; }
  char16_t back() const noexcept { return data_[size_ - 1]; }
  void PopBack() noexcept { --size_; }
  std::u16string_view View() const noexcept { return {data_, size_}; }
  String ToString() const { return String(View()); }

 private:
  void Grow(size_t needed);
  void AppendLongDigits(uint64_t value, size_t minDigits);

  char16_t inline_[96];
  std::vector<char16_t> heap_;
  char16_t* data_ = inline_;
  size_t size_ = 0;
  size_t capacity_ = sizeof inline_ / sizeof inline_[0];
};

// The length of the run of pattern[at] starting at at.
size_t RunLength(std::u16string_view pattern, size_t at) noexcept;

// The quoted text that starts with the quote pattern[at] (' or "), where '\\' takes
// the next unit as it is, appended to text; the position after the closing quote, or
// npos when the quote is not closed.
size_t QuotedText(std::u16string_view pattern, size_t at, std::u16string* text);

// FormatException: the format is not valid at position.
[[noreturn]] void ThrowInvalidFormat(std::u16string_view format, size_t position);

// Where a custom date pattern is not valid (an unterminated quote, a '\\' or '%' at
// the end, "%%", more than seven f or F), or npos.
size_t InvalidPatternPosition(std::u16string_view pattern) noexcept;

// What the formatter and the parser read of a DateTimeFormatInfo in place.
struct DateTimeFormatAccess {
  static bool Gregorian(const globalization::DateTimeFormatInfo& info) noexcept { return info.gregorian_; }
  static bool EraYears(const globalization::DateTimeFormatInfo& info) noexcept { return info.eraYears_; }
  static const String& TimeSeparator(const globalization::DateTimeFormatInfo& info);
  static const String& DateSeparator(const globalization::DateTimeFormatInfo& info);
  static const String& Designator(const globalization::DateTimeFormatInfo& info, bool pm);
};

// ----- DateTime to text -----

// The pattern a standard format letter stands for in info, or empty for a letter
// that is none (custom patterns are used as they are).
String StandardPattern(char16_t letter, const globalization::DateTimeFormatInfo& info);

// Writes time under format: a standard letter or a custom pattern; null or empty is
// "G". Throws FormatException for an invalid format.
void AppendDateTime(TextBuilder& out, DateTime time, std::u16string_view format,
                    const globalization::DateTimeFormatInfo& info);

// The DateTimeFormatInfo of provider, without taking a reference when provider is
// one (hold keeps the object alive otherwise).
const globalization::DateTimeFormatInfo& FormatInfoOf(
    const Ref<IFormatProvider>& provider, Ref<globalization::DateTimeFormatInfo>& hold);

// ----- Text to DateTime -----

// Throws ArgumentException("style") for flags outside DateTimeStyles or that
// contradict each other.
void CheckStyles(globalization::DateTimeStyles styles);

// Parses s under one of formats (each a standard letter or a custom pattern);
// the first that matches wins. On failure returns false and, when error is given,
// the exception that describes the failure of the format that got furthest.
bool ParseExactDateTime(std::u16string_view s, std::span<const std::u16string_view> formats,
                        const globalization::DateTimeFormatInfo& info, globalization::DateTimeStyles styles,
                        DateTime& result, Ref<Exception>* error);
bool ParseExactDateTime(std::u16string_view s, const std::vector<String>& formats,
                        const globalization::DateTimeFormatInfo& info, globalization::DateTimeStyles styles,
                        DateTime& result, Ref<Exception>* error);

// Parses s as the culture writes dates and times, or in ISO 8601.
bool ParseDateTime(std::u16string_view s, const globalization::DateTimeFormatInfo& info,
                   globalization::DateTimeStyles styles, DateTime& result, Ref<Exception>* error);

}  // namespace orbel::system::detail
