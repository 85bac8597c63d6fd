// DateTime to text: the standard format letters and the custom patterns, written
// with a culture's names and its calendar's years, months and eras.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <typeinfo>

#include "internals/datetime/DateArithmetic.h"
#include "internals/locale/PerThread.h"
#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/ValueType.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "orbel/system/detail/EraCalendar.h"
#include "system/DateTimeLocalTime.h"
#include "system/DateTimeText.h"

namespace orbel::system {

namespace dt = internals::datetime;
using globalization::DateTimeFormatInfo;

namespace detail {

// Makes room for at least needed units. Doubling keeps the number of copies low over many small
// appends. While heap_ is empty the text still lies in storage outside it, so the first growth
// copies it over; later ones let resize keep it. data_ is read again after the resize because the
// buffer may have moved.
void TextBuilder::Grow(size_t needed) {
  size_t capacity = capacity_ * 2;
  if (capacity < needed) capacity = needed;
  if (heap_.empty()) {
    heap_.assign(data_, data_ + size_);
  }
  heap_.resize(capacity);
  data_ = heap_.data();
  capacity_ = capacity;
}

// Writes value in decimal, padded with zeros to minDigits. The digits are produced lowest first
// and copied out backwards: 42 with minDigits 4 gives two zeros, then 4 and 2.
void TextBuilder::AppendLongDigits(uint64_t value, size_t minDigits) {
  // The largest 64-bit value has 20 digits.
  char16_t digits[20];
  size_t count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (size_t i = count; i < minDigits; ++i) Append(u'0');
  // One check for all the digits, made after the zeros have changed size_, lets the loop below
  // store without checking again.
  if (size_ + count > capacity_) Grow(size_ + count);
  while (count > 0) data_[size_++] = digits[--count];
}

// Counts the equal units from at onwards; in "yyyy-MM" position 0 gives 4 and position 4 gives 1.
// The position must lie inside the pattern.
size_t RunLength(std::u16string_view pattern, size_t at) noexcept {
  size_t end = at + 1;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return end - at;
}

void ThrowInvalidFormat(std::u16string_view format, size_t position) {
  ThrowFormat(internals::resources::GetString(internals::resources::kFormatPatternInvalid,
                                              String(format), static_cast<uint64_t>(position)));
}

// Reads the literal whose opening quote is at the given position and returns the position after
// its closing quote, or npos if it never closes. The other kind of quote is ordinary text inside
// it. With a null text the literal is only skipped.
size_t QuotedText(std::u16string_view pattern, size_t at, std::u16string* text) {
  const char16_t quote = pattern[at];
  for (size_t end = at + 1; end < pattern.size(); ++end) {
    if (pattern[end] == quote) return end + 1;
    // The escaped unit is taken as text even if it is the quote itself. A backslash at the very
    // end leaves the literal unclosed.
    if (pattern[end] == u'\\' && ++end >= pattern.size()) break;
    if (text != nullptr) text->push_back(pattern[end]);
  }
  return std::u16string_view::npos;
}

// Returns the position where the first invalid element starts, or npos if none is found. It
// reports by value and does not throw, unlike Compile.
size_t InvalidPatternPosition(std::u16string_view pattern) noexcept {
  for (size_t i = 0; i < pattern.size();) {
    const char16_t c = pattern[i];
    if (c == u'\'' || c == u'"') {
      const size_t end = QuotedText(pattern, i, nullptr);
      if (end == std::u16string_view::npos) return i;
      i = end;
    } else if (c == u'\\') {
      if (i + 1 >= pattern.size()) return i;
      i += 2;
    } else if (c == u'%') {
      // A percent sign needs a unit after it, and that may not be another percent sign.
      if (i + 1 >= pattern.size() || pattern[i + 1] == u'%') return i;
      ++i;
    } else if (c == u'f' || c == u'F') {
      const size_t n = RunLength(pattern, i);
      if (n > 7) return i;
      i += n;
    } else {
      ++i;
    }
  }
  return std::u16string_view::npos;
}

// The result refers either to the provider itself or to the object placed in hold, so the caller
// must keep both alive while using it. A null provider fails both casts and ends in GetInstance.
const DateTimeFormatInfo& FormatInfoOf(const Ref<IFormatProvider>& provider,
                                       Ref<DateTimeFormatInfo>& hold) {
  const IFormatProvider* raw = provider.get();
  // The exact class first: cheaper than a cast that searches the hierarchy.
  if (raw != nullptr && typeid(*raw) == typeid(DateTimeFormatInfo)) {
    return static_cast<const DateTimeFormatInfo&>(*raw);
  }
  if (const auto* info = dynamic_cast<const DateTimeFormatInfo*>(raw)) return *info;
  hold = DateTimeFormatInfo::GetInstance(provider);
  return *hold;
}

// Maps a standard letter to its pattern. An unknown letter gives a null String, which
// AppendDateTime tests for and turns into a format exception.
String StandardPattern(char16_t letter, const DateTimeFormatInfo& info) {
  switch (letter) {
    case u'd':
      return info.ShortDatePattern();
    case u'D':
      return info.LongDatePattern();
    case u'f':
      return String::Concat({info.LongDatePattern(), u" ", info.ShortTimePattern()});
    // Both letters share one pattern; for U, AppendDateTime first converts the time to UTC.
    case u'F':
    case u'U':
      return info.FullDateTimePattern();
    case u'g':
      return String::Concat({info.ShortDatePattern(), u" ", info.ShortTimePattern()});
    case u'G':
      return String::Concat({info.ShortDatePattern(), u" ", info.LongTimePattern()});
    case u'm':
    case u'M':
      return info.MonthDayPattern();
    // This and the other static patterns do not depend on info.
    case u'o':
    case u'O':
      return DateTimeFormatInfo::RoundtripPattern();
    case u'r':
    case u'R':
      return DateTimeFormatInfo::RFC1123Pattern();
    case u's':
      return DateTimeFormatInfo::SortableDateTimePattern();
    case u't':
      return info.ShortTimePattern();
    case u'T':
      return info.LongTimePattern();
    case u'u':
      return DateTimeFormatInfo::UniversalSortableDateTimePattern();
    case u'y':
    case u'Y':
      return info.YearMonthPattern();
    default:
      return String();
  }
}

namespace {

// The characters with a meaning in custom patterns; everything else is text.
constexpr bool IsPatternSymbol(char16_t c) noexcept {
  // Compile ends a run of plain text at these characters. One that Compile handles but that is
  // absent here would be swallowed whenever it follows plain text.
  switch (c) {
    case u'g': case u'h': case u'H': case u'm': case u's': case u'f': case u'F': case u't':
    case u'd': case u'M': case u'y': case u'z': case u'K': case u':': case u'/': case u'\'':
    case u'"': case u'\\': case u'%':
      return true;
    default:
      return false;
  }
}

// Whether a pattern writes the day of the month as a number (d or dd outside
// quotes), which makes month names take their genitive form.
bool HasDayNumber(std::u16string_view pattern) {
  for (size_t i = 0; i < pattern.size();) {
    const char16_t c = pattern[i];
    if (c == u'\'' || c == u'"') {
      i = QuotedText(pattern, i, nullptr);  // npos ends the scan
    } else if (c == u'\\') {
      // Steps over the escaped unit too, so an escaped d does not count.
      i += 2;
    } else if (c == u'd') {
      const size_t n = RunLength(pattern, i);
      // Three or more are a weekday name, so "ddd MMMM" alone does not ask for the genitive.
      if (n <= 2) return true;
      i += n;
    } else {
      ++i;
    }
  }
  return false;
}

// The parts of one instant under one calendar, computed when first needed.
class Fields {
 public:
  // calendar_ is a plain reference, so info must keep its calendar for as long as this object is
  // used.
  Fields(DateTime time, const DateTimeFormatInfo& info)
      : time_(time),
        calendar_(*info.Calendar()),
        gregorian_(DateTimeFormatAccess::Gregorian(info)),
        eraYears_(DateTimeFormatAccess::EraYears(info)) {}

  int32_t Year() {
    Date();
    return year_;
  }
  int32_t Month() {
    Date();
    return month_;
  }
  int32_t Day() {
    Date();
    return day_;
  }
  DayOfWeek Weekday() const {
    // The weekday does not need the decomposed date, so it leaves the cached parts alone.
    return gregorian_ ? time_.DayOfWeek() : calendar_.GetDayOfWeek(time_);
  }
  int32_t Era() const { return calendar_.GetEra(time_); }
  // Whether years are years of an era, written whole however short the field.
  bool EraYears() const { return eraYears_; }

 private:
  // Fills year, month and day together, so "yyyy-MM-dd" splits the ticks once and a pattern with
  // only clock fields never does. Gregorian dates take the direct route instead of three calendar
  // calls.
  void Date() {
    if (haveDate_) return;
    if (gregorian_) {
      const dt::CivilDate date = dt::FastDecomposeDate(time_.Ticks());
      year_ = date.year;
      month_ = date.month;
      day_ = date.day;
    } else {
      year_ = calendar_.GetYear(time_);
      month_ = calendar_.GetMonth(time_);
      day_ = calendar_.GetDayOfMonth(time_);
    }
    haveDate_ = true;
  }

  DateTime time_;
  const globalization::Calendar& calendar_;
  bool gregorian_;
  bool eraYears_;
  // Until this is true the three parts below are not valid.
  bool haveDate_ = false;
  int32_t year_ = 0, month_ = 0, day_ = 0;
};

// Writes a sign and the hours, with minutes from a count of 3 up. An offset of -210 minutes gives
// "-3", "-03" or "-03:30" for counts 1, 2 and 3. Zero gets a plus sign, and any seconds are
// dropped.
void AppendOffset(TextBuilder& out, TimeSpan offset, size_t count) {
  int64_t ticks = offset.Ticks();
  out.Append(ticks < 0 ? u'-' : u'+');
  // The sign is already written, so the divisions below work on the magnitude.
  if (ticks < 0) ticks = -ticks;
  const int64_t minutes = ticks / dt::kTicksPerMinute;
  out.AppendDigits(static_cast<uint64_t>(minutes / 60), count == 1 ? 1 : 2);
  if (count >= 3) {
    out.Append(u':');
    out.AppendDigits(static_cast<uint64_t>(minutes % 60), 2);
  }
}

// Only Utc has a zero offset here; an Unspecified time is treated as local.
TimeSpan OffsetOf(DateTime time) {
  return time.Kind() == DateTimeKind::Utc ? TimeSpan() : LocalUtcOffset(time);
}

// A custom pattern read into its elements: fields with their run lengths, the two
// separators, and literal text.
struct Element {
  char16_t letter;  // a field letter, ':' or '/', or 0 for text
  uint16_t count;   // the length of the field's run
  uint32_t start;   // text: where it lies in CompiledPattern::text
  // Counted in UTF-16 units; start and length are both 0 for fields and separators.
  uint32_t length;
};

// All literal text is joined in one string, and elements refer to it by offset, so they stay valid
// when the string grows and moves.
struct CompiledPattern {
  // The pattern as given, which CompiledFor compares to find a cached entry.
  std::u16string source;
  std::u16string text;
  std::vector<Element> elements;
  bool dayNumber = false;  // month names then take their genitive form
};

// Reads pattern into compiled; throws FormatException for an invalid pattern.
void Compile(std::u16string_view pattern, CompiledPattern& compiled) {
  // The target may be a cache slot used before, so everything left from its last pattern is
  // replaced or cleared.
  compiled.source.assign(pattern);
  compiled.text.clear();
  compiled.elements.clear();
  compiled.dayNumber = HasDayNumber(pattern);
  // Joins neighbouring literals into one element. This works because the last text element always
  // ends where compiled.text ends: a dash followed by a quoted T becomes one element of start 0
  // and length 2.
  const auto addText = [&compiled](std::u16string_view text) {
    if (!compiled.elements.empty() && compiled.elements.back().letter == 0) {
      compiled.elements.back().length += static_cast<uint32_t>(text.size());
    } else {
      compiled.elements.push_back({0, 0, static_cast<uint32_t>(compiled.text.size()),
                                   static_cast<uint32_t>(text.size())});
    }
    compiled.text.append(text);
  };
  for (size_t i = 0; i < pattern.size();) {
    // The letter at pos, in a run of n (one after '%': "%d" is d on its own).
    size_t pos = i;
    char16_t c = pattern[pos];
    bool single = false;
    if (c == u'%') {
      // i still points at the percent sign, so that is the position reported.
      if (i + 1 >= pattern.size() || pattern[i + 1] == u'%') ThrowInvalidFormat(pattern, i);
      pos = i + 1;
      c = pattern[pos];
      // Limits the field to one letter: "%dd" becomes two d elements and writes the day twice, so
      // the 5th gives "55".
      single = true;
      if (c == u'\'' || c == u'"' || c == u'\\') {
        i = pos;  // a quote or escape works as it does anywhere
        continue;
      }
    }
    const size_t n = single ? 1 : RunLength(pattern, pos);
    switch (c) {
      case u'f':
      case u'F':
        // The fraction is written with at most seven digits, so a longer run has no meaning.
        if (n > 7) ThrowInvalidFormat(pattern, i);
        [[fallthrough]];
      case u'g':
      case u'h':
      case u'H':
      case u'm':
      case u's':
      case u't':
      case u'd':
      case u'M':
      case u'y':
      case u'z':
        // The count is capped to fit 16 bits, while i still moves past the whole run.
        compiled.elements.push_back({c, static_cast<uint16_t>(std::min<size_t>(n, 0xFFFF)), 0, 0});
        i = pos + n;
        break;
      case u'K':
      case u':':
      case u'/':
        // One at a time: "KK" writes the zone twice.
        compiled.elements.push_back({c, 1, 0, 0});
        i = pos + 1;
        break;
      case u'\'':
      case u'"': {
        // Collected separately because escapes inside the quotes are resolved; a slice of the
        // pattern would keep the backslashes.
        std::u16string quoted;
        const size_t end = QuotedText(pattern, i, &quoted);
        if (end == std::u16string_view::npos) ThrowInvalidFormat(pattern, i);
        addText(quoted);
        i = end;
        break;
      }
      case u'\\':
        if (i + 1 >= pattern.size()) ThrowInvalidFormat(pattern, i);
        // The backslash is dropped and the next unit becomes text, even if it is a field letter.
        addText(pattern.substr(i + 1, 1));
        i += 2;
        break;
      default: {
        // Text up to the next letter or sign that means something.
        size_t end = pos + 1;
        while (end < pattern.size() && !IsPatternSymbol(pattern[end])) ++end;
        // The first unit is taken without a test, so the loop always moves on. pos is already past
        // a percent sign, so "%x" gives the text x.
        addText(pattern.substr(pos, end - pos));
        i = end;
        break;
      }
    }
  }
}

// The calling thread's last custom patterns, compiled.
struct PatternCache {
  static constexpr size_t kEntries = 8;
  // In UTF-16 units. Longer patterns are not kept, which bounds the memory each thread holds.
  static constexpr size_t kLongestPattern = 256;
  std::array<CompiledPattern, kEntries> entries;
  // An entry may be matched only while its flag is true.
  std::array<bool, kEntries> used{};
  // The slot to overwrite next.
  size_t next = 0;
};

// The compiled pattern from the thread's cache; a long pattern is compiled into
// uncached, which is made for it.
const CompiledPattern& CompiledFor(std::u16string_view pattern,
                                   std::unique_ptr<CompiledPattern>& uncached) {
  if (pattern.size() > PatternCache::kLongestPattern) {
    uncached = std::make_unique<CompiledPattern>();
    Compile(pattern, *uncached);
    return *uncached;
  }
  // Each thread has its own cache, so no lock is needed. The reference returned from it holds only
  // until its slot is overwritten.
  PatternCache& cache = internals::locale::PerThread<PatternCache>::Get();
  for (size_t i = 0; i < PatternCache::kEntries; ++i) {
    const std::u16string& source = cache.entries[i].source;
    // The pattern alone is the key: names and separators are read from the culture when the text
    // is written, so one entry serves all cultures.
    if (cache.used[i] && source.size() == pattern.size() &&
        std::memcmp(source.data(), pattern.data(), pattern.size() * sizeof(char16_t)) == 0) {
      return cache.entries[i];
    }
  }
  const size_t slot = cache.next;
  // Compile stores the source first and may then throw. With the flag cleared, a later call cannot
  // match that half-read entry, and since next has not moved, the slot is the next one filled.
  cache.used[slot] = false;  // until the pattern compiles
  Compile(pattern, cache.entries[slot]);
  cache.used[slot] = true;
  // Slots are reused in turn, so a ninth pattern replaces the oldest.
  cache.next = (slot + 1) % PatternCache::kEntries;
  return cache.entries[slot];
}

// Writes each element in order, taking values from time and names from info. Run lengths beyond
// what a field knows act like its longest form.
void AppendCompiled(TextBuilder& out, DateTime time, const CompiledPattern& pattern,
                    const DateTimeFormatInfo& info) {
  Fields fields(time, info);
  const int64_t ticks = time.Ticks();
  // The clock in seconds of the day: 32-bit arithmetic from here.
  const auto second = static_cast<uint32_t>(ticks % dt::kTicksPerDay / dt::kTicksPerSecond);
  // For 14:05:09 second is 50,709: / 3600 gives 14, / 60 % 60 gives 5 and % 60 gives 9.
  const uint32_t hour = second / 3600;
  const String* timeSeparator = nullptr;  // read when first needed
  for (const Element& e : pattern.elements) {
    const size_t n = e.count;
    switch (e.letter) {
      case 0:
        out.Append(std::u16string_view(pattern.text.data() + e.start, e.length));
        break;
      case u'g':
        out.Append(info.GetEraName(fields.Era()));
        break;
      case u'h':
        // The 12-hour clock has no 0: hours 0 and 12 both write 12, and 13 writes 1.
        out.AppendDigits(hour % 12 == 0 ? 12 : hour % 12, std::min<size_t>(n, 2));
        break;
      case u'H':
        out.AppendDigits(hour, std::min<size_t>(n, 2));
        break;
      case u'm':
        out.AppendDigits(second / 60 % 60, std::min<size_t>(n, 2));
        break;
      case u's':
        out.AppendDigits(second % 60, std::min<size_t>(n, 2));
        break;
      case u'f':
      case u'F': {
        // Seven digits of the second, the seventh always 0 (a tick is 1 µs).
        uint64_t fraction = static_cast<uint64_t>(ticks % dt::kTicksPerSecond) * 10;
        // Cuts digits without rounding: 123,456 ticks become 1,234,560, and with n = 3 four
        // divisions leave 123.
        for (size_t k = n; k < 7; ++k) fraction /= 10;
        if (e.letter == u'f') {
          // Padding to n keeps the leading zeros: 5 ms under "fff" gives 005.
          out.AppendDigits(fraction, n);
        } else {
          size_t digits = n;
          // Drops trailing zeros and shortens the width with them: 50 ms under "FFF" goes from 50
          // with width 3 to 5 with width 2, written as 05. A zero fraction runs down to no digits.
          while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
          }
          if (digits > 0) {
            out.AppendDigits(fraction, digits);
          } else if (out.size() > 0 && out.back() == u'.') {
            out.PopBack();  // no fraction: no decimal point either
          }
        }
        break;
      }
      case u't': {
        const bool pm = hour >= 12;
        const String& designator = DateTimeFormatAccess::Designator(info, pm);
        if (n == 1) {
          // A culture may have no designator, and then nothing is written; reading its first unit
          // needs this test.
          if (!designator.empty()) out.Append(designator[0]);
        } else {
          out.Append(designator);
        }
        break;
      }
      case u'd':
        if (n <= 2) {
          out.AppendDigits(static_cast<uint64_t>(fields.Day()), n);
        } else {
          // The enum value is the index, so the name lists must start with the day whose value is
          // 0.
          const auto weekday = static_cast<size_t>(fields.Weekday());
          out.Append(n == 3 ? info.AbbreviatedDayNames()[weekday] : info.DayNames()[weekday]);
        }
        break;
      case u'M':
        if (n <= 2) {
          out.AppendDigits(static_cast<uint64_t>(fields.Month()), n);
        } else {
          // Months count from 1, the name lists from 0.
          const auto month = static_cast<size_t>(fields.Month() - 1);
          // In languages with case endings "d MMMM" and "MMMM yyyy" need different forms of the
          // same month.
          const bool genitive = pattern.dayNumber;
          const std::vector<String>& names =
              n == 3 ? (genitive ? info.AbbreviatedMonthGenitiveNames() : info.AbbreviatedMonthNames())
                     : (genitive ? info.MonthGenitiveNames() : info.MonthNames());
          out.Append(names[month]);
        }
        break;
      case u'y': {
        const int32_t year = fields.Year();
        // 2024 gives 24 under "yy" and 2024 under "yyyy". A year of an era such as 105 stays 105
        // under "yy" instead of becoming 05.
        if (fields.EraYears() || n > 2) {
          out.AppendDigits(static_cast<uint64_t>(year), n);
        } else {
          out.AppendDigits(static_cast<uint64_t>(year % 100), n);
        }
        break;
      }
      case u'z':
        AppendOffset(out, OffsetOf(time), n);
        break;
      case u'K':
        // An Unspecified time matches neither branch and writes nothing, whereas z writes the
        // local offset for it.
        if (time.Kind() == DateTimeKind::Utc) {
          out.Append(u'Z');
        } else if (time.Kind() == DateTimeKind::Local) {
          AppendOffset(out, LocalUtcOffset(time), 3);
        }
        break;
      case u':':
        if (timeSeparator == nullptr) timeSeparator = &DateTimeFormatAccess::TimeSeparator(info);
        out.Append(*timeSeparator);
        break;
      case u'/':
        out.Append(DateTimeFormatAccess::DateSeparator(info));
        break;
      default:
        break;
    }
  }
}

void AppendCustom(TextBuilder& out, DateTime time, std::u16string_view pattern,
                  const DateTimeFormatInfo& info) {
  // Owns the compiled form of a long pattern, so it must live until AppendCompiled returns.
  std::unique_ptr<CompiledPattern> uncached;
  AppendCompiled(out, time, CompiledFor(pattern, uncached), info);
}


}  // namespace

// Tells the two kinds of format apart by length: one unit is a standard letter, more are a custom
// pattern. A single custom field therefore needs a percent sign: "d" is the short date, "%d" the
// day number. An empty format means G.
void AppendDateTime(TextBuilder& out, DateTime time, std::u16string_view format,
                    const DateTimeFormatInfo& info) {
  if (format.empty()) format = u"G";
  if (format.size() > 1) {
    AppendCustom(out, time, format, info);
    return;
  }
  const char16_t letter = format[0];
  switch (letter) {
    case u'o':
    case u'O':
    case u'r':
    case u'R':
    case u's':
    case u'u':
      // The same text in every culture.
      AppendCustom(out, time, StandardPattern(letter, info), *DateTimeFormatInfo::InvariantInfo());
      return;
    case u'U': {
      // The full pattern in UTC, with the Gregorian calendar.
      const DateTime utc =
          time.Kind() == DateTimeKind::Utc ? time : time - LocalUtcOffset(time);
      // Points at the caller's info, or at the object in hold when the calendar has to change.
      const DateTimeFormatInfo* gregorian = &info;
      Ref<DateTimeFormatInfo> hold;
      if (!DateTimeFormatAccess::Gregorian(info)) {
        // The calendar is set on a copy, so the caller's info keeps its own.
        hold = std::static_pointer_cast<DateTimeFormatInfo>(info.Clone());
        if (hold->SupportsCalendar(1)) {
          hold->Calendar(std::make_shared<globalization::GregorianCalendar>());
        } else {
          hold = DateTimeFormatInfo::InvariantInfo();
        }
        gregorian = hold.get();
      }
      // The subtraction gives an Unspecified time, so the kind is set again; otherwise z and K in
      // the pattern would not treat the value as UTC.
      AppendCustom(out, DateTime(utc.Ticks(), DateTimeKind::Utc), gregorian->FullDateTimePattern(),
                   *gregorian);
      return;
    }
    default: {
      const String pattern = StandardPattern(letter, info);
      // Tests for null and not for empty: null marks an unknown letter, while an empty culture
      // pattern is let through.
      if (pattern.IsNull()) ThrowInvalidFormat(format, 0);
      AppendCustom(out, time, pattern, info);
    }
  }
}

}  // namespace detail

String DateTime::ToString() const { return ToString(std::u16string_view(), nullptr); }

String DateTime::ToString(std::u16string_view format) const { return ToString(format, nullptr); }

String DateTime::ToString(const Ref<IFormatProvider>& provider) const {
  return ToString(std::u16string_view(), provider);
}

// The other overloads end here, passing an empty format or a null provider for what they leave
// out.
String DateTime::ToString(std::u16string_view format, const Ref<IFormatProvider>& provider) const {
  // Declared outside the call because info may refer to the object it owns until the text is
  // finished.
  Ref<DateTimeFormatInfo> hold;
  const DateTimeFormatInfo& info = detail::FormatInfoOf(provider, hold);
  detail::TextBuilder out;
  detail::AppendDateTime(out, *this, format, info);
  return out.ToString();
}

namespace detail {

String BoxInterfaces<DateTime>::ToString(const String& format,
                                         const Ref<IFormatProvider>& provider) const {
  // This object is the base of the box that holds the value.
  return static_cast<const ValueType<DateTime>&>(*this).Value().ToString(format, provider);
}

// value has lost its type on the way here and must point to a live DateTime.
void FormatArgMaker<DateTime>::Append(const void* value, std::u16string_view format,
                                  const Ref<IFormatProvider>& provider, FormatOutput& out) {
  // The temporary String lives to the end of this statement, so its view stays valid while the
  // text is appended.
  AppendText(out, static_cast<const DateTime*>(value)->ToString(format, provider).View());
}

// The box holds a copy, so it can outlive the argument.
Ref<Object> FormatArgMaker<DateTime>::Box(const void* value) {
  return std::make_shared<ValueType<DateTime>>(*static_cast<const DateTime*>(value));
}

}  // namespace detail

}  // namespace orbel::system
