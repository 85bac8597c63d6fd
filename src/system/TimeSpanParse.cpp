// Text to TimeSpan: the general form that "c", "g" and "G" write, and custom patterns.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "internals/datetime/DateArithmetic.h"
#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/Char.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeSpan.h"
#include "system/DateTimeText.h"
#include "system/TimeSpanText.h"

namespace orbel::system {

namespace dt = internals::datetime;
namespace res = internals::resources;
using globalization::TimeSpanStyles;

namespace {

// Failures travel as values so that the Try forms can return false without throwing. kFormat
// blames the text, kInvalidFormat the pattern, and kOverflow a part or a total out of range.
enum class Outcome { kOk, kFormat, kOverflow, kInvalidFormat };

struct Result {
  Outcome outcome = Outcome::kOk;
  TimeSpan span;
  size_t position = 0;    // where the text (or, for kInvalidFormat, the format) failed
  // A copy rather than a view, so a kept result does not depend on the pattern or text it came
  // from.
  std::u16string element;  // the part that did not match or is out of range
  // The digits read for an element that is out of range; empty for other failures.
  std::u16string value;
};

// How messages name the form Parse reads.
constexpr char16_t kGeneralForm[] = u"[-][d.]h:mm[:ss[.fffffff]]";

// ASCII digits only, because Digits computes values by subtracting '0'.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A cursor over text it does not own. Accept and Digits leave pos unchanged when they fail, so the
// caller can try something else or report the place. pos must not pass the end, since substr would
// throw.
class Reader {
 public:
  explicit Reader(std::u16string_view s) : s_(s) {}
  size_t pos = 0;
  bool AtEnd() const { return pos >= s_.size(); }
  char16_t Peek() const { return AtEnd() ? u'\0' : s_[pos]; }
  bool Accept(char16_t c) {
    // The end is tested as well because Peek returns a null unit there, which is also a unit the
    // text could hold.
    if (Peek() != c || AtEnd()) return false;
    ++pos;
    return true;
  }
  bool Accept(std::u16string_view text) {
    // Empty text is refused, so an empty decimal separator does not count as the start of a
    // fraction.
    if (text.empty() || s_.substr(pos, text.size()) != text) return false;
    pos += text.size();
    return true;
  }
  void SkipSpaces() {
    while (!AtEnd() && Char::IsWhiteSpace(s_[pos])) ++pos;
  }
  // Between min and max digits; -1 when fewer than min. count receives how many.
  int64_t Digits(size_t min, size_t max, size_t& count) {
    int64_t value = 0;
    count = 0;
    while (count < max && pos + count < s_.size() && IsDigit(s_[pos + count])) {
      // Cannot overflow: no caller asks for more than 10 digits.
      value = value * 10 + (s_[pos + count] - u'0');
      ++count;
    }
    if (count < min) return -1;
    pos += count;
    return value;
  }
  std::u16string_view Text(size_t from) const { return s_.substr(from, pos - from); }

 private:
  std::u16string_view s_;
};

// Microseconds of a fraction of count digits (a seventh and further are dropped).
int64_t FractionMicroseconds(int64_t value, size_t count) {
  // count matters because leading zeros are lost in value. "5" is 5 in one digit and becomes
  // 500000, "05" becomes 50000, and "1234567" is cut to 123456.
  for (size_t k = count; k > 6; --k) value /= 10;
  for (size_t k = count; k < 6; ++k) value *= 10;
  return value;
}

Result Failed(Outcome outcome, size_t position, std::u16string_view element = {},
              std::u16string_view value = {}) {
  Result r;
  r.outcome = outcome;
  r.position = position;
  r.element = std::u16string(element);
  r.value = std::u16string(value);
  return r;
}

// The total of the parts, or an overflow. A negative total may reach -2^63, one
// tick further than a positive one.
Result Total(bool negative, int64_t days, int64_t hours, int64_t minutes, int64_t seconds,
             int64_t micro, size_t position) {
  uint64_t ticks = 0;
  // These products cannot overflow, as the callers keep hours to 23, minutes and seconds to 59,
  // and micro below one second.
  const uint64_t parts[] = {static_cast<uint64_t>(hours) * dt::kTicksPerHour,
                            static_cast<uint64_t>(minutes) * dt::kTicksPerMinute,
                            static_cast<uint64_t>(seconds) * dt::kTicksPerSecond,
                            static_cast<uint64_t>(micro)};
  // Days can overflow even 64 unsigned bits, since the general form reads up to ten digits of
  // them.
  bool overflow = __builtin_mul_overflow(static_cast<uint64_t>(days),
                                         static_cast<uint64_t>(dt::kTicksPerDay), &ticks);
  for (const uint64_t part : parts) overflow = overflow || __builtin_add_overflow(ticks, part, &ticks);
  const uint64_t limit = uint64_t{1} << 63;
  if (overflow || ticks > (negative ? limit : limit - 1)) return Failed(Outcome::kOverflow, position);
  Result r;
  // The negation is done unsigned so that 2^63 works too: it converts to the smallest 64-bit
  // value, whose positive counterpart does not exist.
  r.span = TimeSpan(static_cast<int64_t>(negative ? 0 - ticks : ticks));
  return r;
}

// [ws][-]{d | [d.]h:mm[:ss[.f]] | d:h:mm:ss[.f]}[ws], the fraction after '.' or
// decimal.
Result ParseGeneral(std::u16string_view s, std::u16string_view decimal) {
  Reader r(s);
  r.SkipSpaces();
  // The sign must come directly before the first digit; a space after it or a '+' fails below.
  const bool negative = r.Accept(u'-');
  size_t count = 0;
  // Whether this number is days or hours is known only after the parts are counted, so it may have
  // as many digits as days need.
  const int64_t first = r.Digits(1, 10, count);
  if (first < 0) return Failed(Outcome::kFormat, r.pos, u"d");
  int64_t days = 0;
  bool dayDot = false;
  // The parts separated by ':', with their text for the messages.
  std::vector<int64_t> parts;
  std::vector<std::u16string_view> texts;
  // The '.' ends the days only if a digit follows and a ':' comes later. "1.02:03" is 1 day, 2
  // hours and 3 minutes. In "1.5" the dot is left unread, and the text fails as not fully read.
  if (r.Peek() == u'.' && r.pos + 1 < s.size() && IsDigit(s[r.pos + 1]) &&
      s.substr(r.pos).find(u':') != std::u16string_view::npos) {
    ++r.pos;
    days = first;
    dayDot = true;
  } else {
    parts.push_back(first);
    texts.push_back(r.Text(r.pos - count));
  }
  const auto readPart = [&] {
    const size_t start = r.pos;
    const int64_t part = r.Digits(1, 2, count);
    if (part < 0) return false;
    parts.push_back(part);
    texts.push_back(r.Text(start));
    return true;
  };
  if (dayDot && !readPart()) return Failed(Outcome::kFormat, r.pos, u"h");
  // Stops at four parts; a further ':' stays unread and fails the end test.
  while (parts.size() < 4 && r.Accept(u':')) {
    if (!readPart()) return Failed(Outcome::kFormat, r.pos, u"mm");
  }
  const size_t partCount = parts.size();
  // After a day and a dot only h:mm or h:mm:ss may follow. Four parts would give the days twice.
  if (dayDot && (partCount < 2 || partCount > 3)) {
    return Failed(Outcome::kFormat, r.pos, u":");
  }
  int64_t micro = 0;
  const bool withSeconds = dayDot ? partCount == 3 : partCount >= 3;
  // A fraction needs seconds before it. '.' is accepted whatever the provider's separator is.
  if (withSeconds && (r.Accept(u'.') || r.Accept(decimal))) {
    size_t digits = 0;
    // An eighth digit stays unread and fails the end test rather than being dropped.
    const int64_t fraction = r.Digits(1, 7, digits);
    if (fraction < 0) return Failed(Outcome::kFormat, r.pos, u"f");
    micro = FractionMicroseconds(fraction, digits);
  }
  r.SkipSpaces();
  if (!r.AtEnd()) return Failed(Outcome::kFormat, r.pos);
  // A lone number is days: "5" is five days.
  if (!dayDot && partCount == 1) return Total(negative, first, 0, 0, 0, 0, 0);
  // d:h:mm:ss has the days in front.
  size_t at = 0;
  // With four parts the first is days and at moves the others up by one, so "1:2:03:04" has its
  // hours in parts[1]. With two or three parts the first is hours.
  if (!dayDot && partCount == 4) days = parts[at++];
  const int64_t hours = parts[at];
  const int64_t minutes = parts[at + 1];
  const int64_t seconds = at + 2 < partCount ? parts[at + 2] : 0;
  // Parts do not carry into the next one: "24:00" is an overflow, not one day. The 0 is a
  // placeholder, as overflow messages do not use the position.
  if (hours > 23) return Failed(Outcome::kOverflow, 0, u"h", texts[at]);
  if (minutes > 59) return Failed(Outcome::kOverflow, 0, u"mm", texts[at + 1]);
  if (seconds > 59) return Failed(Outcome::kOverflow, 0, u"ss", texts[at + 2]);
  return Total(negative, days, hours, minutes, seconds, micro, 0);
}

// A custom pattern: d..dddddddd, h hh, m mm, s ss, f..fffffff, F..FFFFFFF and
// quoted or escaped text.
Result ParseCustom(std::u16string_view s, std::u16string_view pattern, TimeSpanStyles styles) {
  Reader r(s);
  // Elements missing from the pattern stay 0, and a repeated element replaces the earlier value.
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, micro = 0;
  for (size_t i = 0; i < pattern.size();) {
    size_t at = i;
    char16_t c = pattern[at];
    bool single = false;
    if (c == u'%') {
      if (i + 1 >= pattern.size() || pattern[i + 1] == u'%') return Failed(Outcome::kInvalidFormat, i);
      at = i + 1;
      c = pattern[at];
      single = true;
    }
    const size_t n = single ? 1 : detail::RunLength(pattern, at);
    const std::u16string_view element = pattern.substr(at, n);
    size_t next = at + n;
    size_t count = 0;
    const size_t start = r.pos;
    switch (c) {
      case u'd': {
        if (n > 8) return Failed(Outcome::kInvalidFormat, at);
        // Reads at least n digits but up to 8, so days need something after them that is not a
        // digit: "ddhh" on "0102" takes all four digits as days, and the hours fail.
        const int64_t value = r.Digits(n == 1 ? 1 : n, 8, count);
        if (value < 0) return Failed(Outcome::kFormat, r.pos, element);
        days = value;
        break;
      }
      case u'h':
      case u'm':
      case u's': {
        if (n > 2) return Failed(Outcome::kInvalidFormat, at);
        // One letter accepts one or two digits, two letters need exactly two.
        const int64_t value = r.Digits(n, 2, count);
        if (value < 0) return Failed(Outcome::kFormat, r.pos, element);
        if (value > (c == u'h' ? 23 : 59)) {
          return Failed(Outcome::kOverflow, start, element, r.Text(start));
        }
        (c == u'h' ? hours : c == u'm' ? minutes : seconds) = value;
        break;
      }
      case u'f':
      case u'F': {
        if (n > 7) return Failed(Outcome::kInvalidFormat, at);
        // 'f' needs exactly n digits; 'F' takes up to n and accepts none, which counts as zero.
        const int64_t value = r.Digits(c == u'f' ? n : 0, n, count);
        if (value < 0) return Failed(Outcome::kFormat, r.pos, element);
        micro = FractionMicroseconds(value, count);
        break;
      }
      case u'\'':
      case u'"': {
        std::u16string literal;
        const size_t end = detail::QuotedText(pattern, at, &literal);
        if (end == std::u16string_view::npos) return Failed(Outcome::kInvalidFormat, at);
        next = end;
        // Accept refuses empty text, so an empty pair of quotes is passed over here as matching
        // nothing.
        if (!literal.empty() && !r.Accept(literal)) {
          return Failed(Outcome::kFormat, r.pos, pattern.substr(at, next - at));
        }
        break;
      }
      case u'\\':
        if (at + 1 >= pattern.size()) return Failed(Outcome::kInvalidFormat, at);
        next = at + 2;
        if (!r.Accept(pattern[at + 1])) return Failed(Outcome::kFormat, r.pos, pattern.substr(at + 1, 1));
        break;
      default:
        return Failed(Outcome::kInvalidFormat, at);
    }
    i = next;
  }
  if (!r.AtEnd()) return Failed(Outcome::kFormat, r.pos);
  // Unlike the general form, a custom pattern reads no sign: a quoted '-' is only matched, and
  // styles alone makes the span negative.
  return Total(styles == TimeSpanStyles::AssumeNegative, days, hours, minutes, seconds, micro, 0);
}

Result ParseWith(std::u16string_view s, std::u16string_view format,
                 const Ref<IFormatProvider>& provider, TimeSpanStyles styles) {
  if (format.empty()) return Failed(Outcome::kInvalidFormat, 0);
  if (format.size() == 1) {
    const char16_t form = format[0];
    // styles is not passed on for the standard forms, whose sign comes from the text.
    if (form == u'c' || form == u't' || form == u'T') return ParseGeneral(s, u".");
    if (form == u'g' || form == u'G') return ParseGeneral(s, detail::TimeSpanDecimalSeparator(provider));
    return Failed(Outcome::kInvalidFormat, 0);
  }
  return ParseCustom(s, format, styles);
}

// Call only with a failed result: kOk would also end in the default case and be reported as a
// format failure.
[[noreturn]] void Throw(const Result& r, std::u16string_view s, std::u16string_view format) {
  const String text(s);
  switch (r.outcome) {
    case Outcome::kInvalidFormat:
      detail::ThrowInvalidFormat(format, r.position);
    case Outcome::kOverflow:
      throw OverflowException(
          r.element.empty()
              ? res::GetString(res::kFormatUnrecognized, text, String(u"TimeSpan"))
              : res::GetString(res::kFormatPatternValue, text, String(format), String(r.value),
                               String::Concat({u"'", r.element, u"'"})),
          nullptr);
    default:
      if (r.element.empty()) {
        detail::ThrowFormat(res::GetString(res::kFormatPatternUnparsed, text, String(format),
                                           static_cast<uint64_t>(r.position)));
      }
      detail::ThrowFormat(res::GetString(res::kFormatPatternExpected, text, String(format),
                                         String::Concat({u"'", r.element, u"'"}),
                                         static_cast<uint64_t>(r.position)));
  }
}

void CheckStyles(TimeSpanStyles styles) {
  if (styles != TimeSpanStyles::None && styles != TimeSpanStyles::AssumeNegative) {
    detail::ThrowArgument(u"styles");
  }
}

}  // namespace

TimeSpan TimeSpan::Parse(std::u16string_view s) { return Parse(s, nullptr); }

TimeSpan TimeSpan::Parse(std::u16string_view s, const Ref<IFormatProvider>& provider) {
  // A null data pointer means an absent argument. Empty text with a pointer goes on to the parser
  // and fails there as a format error.
  if (s.data() == nullptr) detail::ThrowArgumentNull(u"s");
  const Result r = ParseGeneral(s, detail::TimeSpanDecimalSeparator(provider));
  if (r.outcome != Outcome::kOk) Throw(r, s, kGeneralForm);
  return r.span;
}

bool TimeSpan::TryParse(std::u16string_view s, TimeSpan& result) { return TryParse(s, nullptr, result); }

bool TimeSpan::TryParse(std::u16string_view s, const Ref<IFormatProvider>& provider,
                        TimeSpan& result) {
  result = TimeSpan();
  if (s.data() == nullptr) return false;
  const Result r = ParseGeneral(s, detail::TimeSpanDecimalSeparator(provider));
  if (r.outcome != Outcome::kOk) return false;
  result = r.span;
  return true;
}

TimeSpan TimeSpan::ParseExact(std::u16string_view s, std::u16string_view format,
                              const Ref<IFormatProvider>& provider, TimeSpanStyles styles) {
  // Tested before the format becomes a String in a list. The list overload checks s, so when both
  // are null, format is the one reported.
  if (format.data() == nullptr) detail::ThrowArgumentNull(u"format");
  return ParseExact(s, std::vector<String>{String(format)}, provider, styles);
}

TimeSpan TimeSpan::ParseExact(std::u16string_view s, const std::vector<String>& formats,
                              const Ref<IFormatProvider>& provider, TimeSpanStyles styles) {
  if (s.data() == nullptr) detail::ThrowArgumentNull(u"s");
  if (formats.empty()) detail::ThrowArgumentNull(u"formats");
  CheckStyles(styles);
  Result first;
  String firstFormat;
  for (const String& format : formats) {
    // Reached only if no earlier format matched, so a null later in the list goes unnoticed after
    // a success.
    if (format.IsNull()) detail::ThrowArgumentNull(u"formats");
    const Result r = ParseWith(s, format, provider, styles);
    if (r.outcome == Outcome::kOk) return r.span;
    // A null firstFormat means that no failure is stored yet. Only the first one is kept, and the
    // exception then describes the first format, not the last one tried.
    if (firstFormat.IsNull()) {
      first = r;
      firstFormat = format;
    }
  }
  // first holds a real failure here, because the list is not empty and each format that did not
  // return has failed.
  Throw(first, s, firstFormat);
}

bool TimeSpan::TryParseExact(std::u16string_view s, std::u16string_view format,
                             const Ref<IFormatProvider>& provider, TimeSpanStyles styles,
                             TimeSpan& result) {
  result = TimeSpan();
  if (format.data() == nullptr) return false;
  return TryParseExact(s, std::vector<String>{String(format)}, provider, styles, result);
}

bool TimeSpan::TryParseExact(std::u16string_view s, const std::vector<String>& formats,
                             const Ref<IFormatProvider>& provider, TimeSpanStyles styles,
                             TimeSpan& result) {
  // An unknown style is a caller's error and throws even from this form, before result is touched.
  CheckStyles(styles);
  result = TimeSpan();
  if (s.data() == nullptr) return false;
  for (const String& format : formats) {
    // Null formats are skipped here, where ParseExact throws for them; an empty list simply gives
    // false.
    if (format.IsNull()) continue;
    const Result r = ParseWith(s, format, provider, styles);
    if (r.outcome == Outcome::kOk) {
      result = r.span;
      return true;
    }
  }
  return false;
}

}  // namespace orbel::system
