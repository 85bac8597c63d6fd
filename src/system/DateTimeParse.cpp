// Text to DateTime: exact parsing under custom patterns and standard letters, with
// the styles for white space, zones and kinds; Parse and TryParse over the culture's
// patterns and ISO 8601.
#include <algorithm>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>

#include "internals/datetime/DateArithmetic.h"
#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/Char.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "orbel/system/detail/EraCalendar.h"
#include "system/DateTimeLocalTime.h"
#include "system/DateTimeText.h"

namespace orbel::system {

namespace dt = internals::datetime;
namespace res = internals::resources;
using globalization::DateTimeFormatInfo;
using globalization::DateTimeStyles;

namespace detail {
namespace {

bool IsSpace(char16_t c) { return Char::IsWhiteSpace(c); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool SameIgnoringCase(char16_t a, char16_t b) {
  return a == b || Char::ToLowerInvariant(a) == Char::ToLowerInvariant(b);
}

// Why a pattern did not match, kept cheap until an exception is asked for.
struct Failure {
  enum class Kind { kNone, kExpected, kUnparsed, kValue, kInvalidFormat };
  Kind kind = Kind::kNone;
  size_t position = 0;          // in the text (in the pattern for kInvalidFormat)
  std::u16string element;       // the pattern element that did not match
  std::u16string value;         // the value that is out of range
};

Ref<Exception> ExceptionOf(const Failure& failure, std::u16string_view s, std::u16string_view pattern) {
  String message;
  const String text(s);
  const String format(pattern);
  const String element = String::Concat({u"'", failure.element, u"'"});
  switch (failure.kind) {
    case Failure::Kind::kExpected:
      message = failure.element.empty()
                    ? res::GetString(res::kFormatPatternUnparsed, text, format,
                                     static_cast<uint64_t>(failure.position))
                    : res::GetString(res::kFormatPatternExpected, text, format, element,
                                     static_cast<uint64_t>(failure.position));
      break;
    case Failure::Kind::kUnparsed:
      message = res::GetString(res::kFormatPatternUnparsed, text, format,
                               static_cast<uint64_t>(failure.position));
      break;
    case Failure::Kind::kValue:
      message = res::GetString(res::kFormatPatternValue, text, format, String(failure.value), element);
      break;
    case Failure::Kind::kInvalidFormat:
    case Failure::Kind::kNone:
      message = res::GetString(res::kFormatPatternInvalid, format,
                               static_cast<uint64_t>(failure.position));
      break;
  }
  return std::make_shared<FormatException>(message);
}

enum class Zone { kNone, kUtc, kOffset };

// What a pattern read from the text.
struct Parsed {
  int32_t year = -1, month = -1, day = -1, era = -1, weekday = -1;
  bool twoDigitYear = false;
  int32_t hour = -1, minute = -1, second = -1;
  int64_t microseconds = 0;
  int designator = -1;  // 0 AM, 1 PM
  Zone zone = Zone::kNone;
  int64_t offsetTicks = 0;
  std::u16string_view yearElement, monthElement, dayElement, hourElement, weekdayElement,
      zoneElement, designatorElement;
  std::u16string_view yearText, monthText, dayText, hourText;  // views into the text
};

// Matches one custom pattern against the text.
class PatternMatcher {
 public:
  PatternMatcher(std::u16string_view s, std::u16string_view pattern, const DateTimeFormatInfo& info,
                 DateTimeStyles styles)
      : s_(s), pattern_(pattern), info_(info), styles_(styles),
        eraYears_(DateTimeFormatAccess::EraYears(info)) {}

  // Reads the whole text; false with the failure otherwise.
  bool Match(Parsed& parsed, Failure& failure);

 private:
  bool Fail(Failure::Kind kind, std::u16string_view element, Failure& failure) const {
    failure.kind = kind;
    failure.position = pos_;
    failure.element = std::u16string(element);
    return false;
  }
  void SkipSpaces() {
    while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
  }
  bool InnerWhite() const { return globalization::HasFlags(styles_, DateTimeStyles::AllowInnerWhite); }
  // Up to max ASCII digits, at least min; -1 when fewer.
  int64_t Digits(size_t min, size_t max, size_t* count = nullptr) {
    size_t n = 0;
    int64_t value = 0;
    while (n < max && pos_ + n < s_.size() && IsDigit(s_[pos_ + n])) {
      value = value * 10 + (s_[pos_ + n] - u'0');
      ++n;
    }
    if (n < min) return -1;
    pos_ += n;
    if (count != nullptr) *count = n;
    return value;
  }
  // The longest of the names of both lists (any letter case) at the position: its
  // index in its list, or -1.
  int MatchName(const std::vector<String>& names, const std::vector<String>* more = nullptr) {
    int best = -1;
    size_t bestLength = 0;
    for (const std::vector<String>* list : {&names, more}) {
      if (list == nullptr) continue;
      for (size_t i = 0; i < list->size(); ++i) {
        const std::u16string_view name = (*list)[i];
        if (name.empty() || name.size() <= bestLength || pos_ + name.size() > s_.size()) continue;
        bool same = true;
        for (size_t k = 0; k < name.size() && same; ++k) same = SameIgnoringCase(s_[pos_ + k], name[k]);
        if (same) {
          best = static_cast<int>(i);
          bestLength = name.size();
        }
      }
    }
    if (best >= 0) pos_ += bestLength;
    return best;
  }
  bool MatchText(std::u16string_view text) {
    if (s_.substr(pos_, text.size()) != text) return false;
    pos_ += text.size();
    return true;
  }
  // Whether the pattern element at `at` reads digits (so a field before it must not
  // read into them).
  bool DigitsFollow(size_t at) const;
  bool Offset(size_t count, Parsed& parsed);

  std::u16string_view s_;
  std::u16string_view pattern_;
  const DateTimeFormatInfo& info_;
  DateTimeStyles styles_;
  bool eraYears_ = false;
  size_t pos_ = 0;
};

bool PatternMatcher::DigitsFollow(size_t at) const {
  if (at >= pattern_.size()) return false;
  if (pattern_[at] == u'%' && at + 1 < pattern_.size()) ++at;
  switch (pattern_[at]) {
    case u'd':
    case u'M':
      return RunLength(pattern_, at) <= 2;
    case u'y':
    case u'h':
    case u'H':
    case u'm':
    case u's':
    case u'f':
    case u'F':
      return true;
    default:
      return false;
  }
}

// [+-]h, [+-]hh or [+-]hh:mm (also [+-]hhmm).
bool PatternMatcher::Offset(size_t count, Parsed& parsed) {
  if (pos_ >= s_.size() || (s_[pos_] != u'+' && s_[pos_] != u'-')) return false;
  const bool negative = s_[pos_] == u'-';
  ++pos_;
  const int64_t hours = Digits(count == 1 ? 1 : 2, 2);
  if (hours < 0) return false;
  int64_t minutes = 0;
  if (count >= 3) {
    if (pos_ < s_.size() && s_[pos_] == u':') ++pos_;
    minutes = Digits(2, 2);
    if (minutes < 0) return false;
  } else if (pos_ + 2 < s_.size() && s_[pos_] == u':' && IsDigit(s_[pos_ + 1]) &&
             IsDigit(s_[pos_ + 2])) {
    // "z" and "zz" take minutes when the text has them.
    ++pos_;
    minutes = Digits(2, 2);
  }
  if (hours > 14 || minutes > 59) return false;
  const int64_t ticks = hours * dt::kTicksPerHour + minutes * dt::kTicksPerMinute;
  parsed.zone = Zone::kOffset;
  parsed.offsetTicks = negative ? -ticks : ticks;
  return true;
}

bool PatternMatcher::Match(Parsed& parsed, Failure& failure) {
  if (globalization::HasFlags(styles_, DateTimeStyles::AllowLeadingWhite)) SkipSpaces();
  for (size_t i = 0; i < pattern_.size();) {
    size_t at = i;
    char16_t c = pattern_[at];
    bool single = false;
    if (c == u'%') {
      if (i + 1 >= pattern_.size() || pattern_[i + 1] == u'%') {
        failure.kind = Failure::Kind::kInvalidFormat;
        failure.position = i;
        return false;
      }
      at = i + 1;
      c = pattern_[at];
      single = true;
      if (c == u'\'' || c == u'"' || c == u'\\') {
        i = at;
        continue;
      }
    }
    const size_t n = single ? 1 : RunLength(pattern_, at);
    size_t next = at + n;
    const std::u16string_view element = pattern_.substr(at, n);
    const bool isField = std::u16string_view(u"ghHmsfFtdMyzK").find(c) != std::u16string_view::npos;
    if (isField && InnerWhite()) SkipSpaces();
    const size_t start = pos_;
    switch (c) {
      case u'g': {
        std::vector<String> names;
        std::vector<String> abbreviations;
        const std::vector<int32_t> eras = info_.Calendar()->Eras();
        for (int32_t era : eras) {
          names.push_back(info_.GetEraName(era));
          abbreviations.push_back(info_.GetAbbreviatedEraName(era));
        }
        const int index = MatchName(names, &abbreviations);
        if (index < 0) return Fail(Failure::Kind::kExpected, element, failure);
        parsed.era = eras[static_cast<size_t>(index)];
        break;
      }
      case u'h':
      case u'H':
      case u'm':
      case u's': {
        const bool oneOrTwo = n == 1;
        const int64_t value = Digits(oneOrTwo ? 1 : 2, 2);
        if (value < 0) return Fail(Failure::Kind::kExpected, element, failure);
        if (c == u'h' || c == u'H') {
          parsed.hour = static_cast<int32_t>(value);
          parsed.hourElement = element;
          parsed.hourText = s_.substr(start, pos_ - start);
          if ((c == u'h' && (value < 1 || value > 12)) || value > 23) {
            failure.value = std::u16string(parsed.hourText);
            return Fail(Failure::Kind::kValue, element, failure);
          }
        } else if (value > 59) {
          failure.value = std::u16string(s_.substr(start, pos_ - start));
          return Fail(Failure::Kind::kValue, element, failure);
        } else if (c == u'm') {
          parsed.minute = static_cast<int32_t>(value);
        } else {
          parsed.second = static_cast<int32_t>(value);
        }
        break;
      }
      case u'f':
      case u'F': {
        if (n > 7) {
          failure.kind = Failure::Kind::kInvalidFormat;
          failure.position = at;
          return false;
        }
        size_t count = 0;
        const int64_t value = Digits(c == u'f' ? n : 0, n, &count);
        if (value < 0) return Fail(Failure::Kind::kExpected, element, failure);
        // count digits of the second, down to the microsecond (a seventh is dropped).
        int64_t micro = value;
        for (size_t k = count; k < 6; ++k) micro *= 10;
        if (count == 7) micro /= 10;
        parsed.microseconds = micro;
        break;
      }
      case u't': {
        const String& am = DateTimeFormatAccess::Designator(info_, false);
        const String& pm = DateTimeFormatAccess::Designator(info_, true);
        if (am.empty() && pm.empty()) break;  // a culture without designators
        int index;
        if (n == 1) {
          index = -1;
          if (pos_ < s_.size()) {
            if (!am.empty() && SameIgnoringCase(s_[pos_], am[0])) index = 0;
            else if (!pm.empty() && SameIgnoringCase(s_[pos_], pm[0])) index = 1;
          }
          if (index >= 0) ++pos_;
        } else {
          index = MatchName({am, pm});
        }
        if (index < 0) return Fail(Failure::Kind::kExpected, element, failure);
        parsed.designator = index;
        parsed.designatorElement = element;
        break;
      }
      case u'd':
      case u'M': {
        if (n <= 2) {
          const int64_t value = Digits(n, 2);
          if (value < 0) return Fail(Failure::Kind::kExpected, element, failure);
          (c == u'd' ? parsed.day : parsed.month) = static_cast<int32_t>(value);
          (c == u'd' ? parsed.dayElement : parsed.monthElement) = element;
          (c == u'd' ? parsed.dayText : parsed.monthText) = s_.substr(start, pos_ - start);
        } else if (c == u'd') {
          const int index = MatchName(n == 3 ? info_.AbbreviatedDayNames() : info_.DayNames());
          if (index < 0) return Fail(Failure::Kind::kExpected, element, failure);
          parsed.weekday = index;
          parsed.weekdayElement = element;
        } else {
          // The plain and the genitive names, whichever the text has.
          const std::vector<String>& names = n == 3 ? info_.AbbreviatedMonthNames() : info_.MonthNames();
          const std::vector<String>& genitive =
              n == 3 ? info_.AbbreviatedMonthGenitiveNames() : info_.MonthGenitiveNames();
          const int index = MatchName(names, &genitive);
          if (index < 0) return Fail(Failure::Kind::kExpected, element, failure);
          parsed.month = index + 1;
          parsed.monthElement = element;
          parsed.monthText = s_.substr(start, pos_ - start);
        }
        break;
      }
      case u'y': {
        const bool digitsFollow = DigitsFollow(next);
        size_t min = n;
        size_t max = n;
        if (n <= 2) {
          max = digitsFollow ? 2 : (eraYears_ ? 4 : 2);
          min = n;
        } else if (!digitsFollow) {
          max = std::max<size_t>(n, 5);
        }
        size_t count = 0;
        const int64_t value = Digits(min, max, &count);
        if (value < 0) return Fail(Failure::Kind::kExpected, element, failure);
        parsed.year = static_cast<int32_t>(value);
        parsed.twoDigitYear = n <= 2 && count <= 2 && !eraYears_;
        parsed.yearElement = element;
        parsed.yearText = s_.substr(start, pos_ - start);
        break;
      }
      case u'z':
        if (!Offset(n, parsed)) {
          pos_ = start;
          return Fail(Failure::Kind::kExpected, element, failure);
        }
        parsed.zoneElement = element;
        break;
      case u'K':
        next = at + 1;
        if (pos_ < s_.size() && (s_[pos_] == u'Z' || s_[pos_] == u'z')) {
          ++pos_;
          parsed.zone = Zone::kUtc;
        } else if (pos_ < s_.size() && (s_[pos_] == u'+' || s_[pos_] == u'-')) {
          if (!Offset(3, parsed)) {
            pos_ = start;
            return Fail(Failure::Kind::kExpected, pattern_.substr(at, 1), failure);
          }
        }
        parsed.zoneElement = pattern_.substr(at, 1);
        break;
      case u':':
      case u'/': {
        next = at + 1;
        if (InnerWhite()) SkipSpaces();
        const String& separator = c == u':' ? DateTimeFormatAccess::TimeSeparator(info_)
                                            : DateTimeFormatAccess::DateSeparator(info_);
        if (!MatchText(separator)) return Fail(Failure::Kind::kExpected, separator, failure);
        break;
      }
      case u'\'':
      case u'"': {
        // The quoted text, exactly.
        std::u16string literal;
        const size_t end = QuotedText(pattern_, i, &literal);
        if (end == std::u16string_view::npos) {
          failure.kind = Failure::Kind::kInvalidFormat;
          failure.position = i;
          return false;
        }
        next = end;
        if (InnerWhite()) SkipSpaces();
        if (!MatchText(literal)) return Fail(Failure::Kind::kExpected, pattern_.substr(i, next - i), failure);
        break;
      }
      case u'\\':
        if (i + 1 >= pattern_.size()) {
          failure.kind = Failure::Kind::kInvalidFormat;
          failure.position = i;
          return false;
        }
        next = i + 2;
        if (InnerWhite()) SkipSpaces();
        if (!MatchText(pattern_.substr(i + 1, 1))) {
          return Fail(Failure::Kind::kExpected, pattern_.substr(i + 1, 1), failure);
        }
        break;
      default:
        next = at + 1;
        if (IsSpace(c)) {
          // One white space of any kind; any amount with AllowInnerWhite.
          if (InnerWhite()) {
            SkipSpaces();
          } else if (pos_ < s_.size() && IsSpace(s_[pos_])) {
            ++pos_;
          } else {
            return Fail(Failure::Kind::kExpected, pattern_.substr(at, 1), failure);
          }
          break;
        }
        if (InnerWhite()) SkipSpaces();
        if (pos_ < s_.size() && s_[pos_] == c) {
          ++pos_;
        } else if (c == u'.' && next < pattern_.size() && pattern_[next] == u'F') {
          // "ss.FFF" writes no point when there is no fraction.
          next += RunLength(pattern_, next);
        } else {
          return Fail(Failure::Kind::kExpected, pattern_.substr(at, 1), failure);
        }
        break;
    }
    i = next;
  }
  if (globalization::HasFlags(styles_, DateTimeStyles::AllowTrailingWhite)) SkipSpaces();
  if (pos_ != s_.size()) return Fail(Failure::Kind::kUnparsed, {}, failure);
  return true;
}

// The instant of what the pattern read, under the culture's calendar and the styles.
bool Resolve(Parsed& p, const DateTimeFormatInfo& info, DateTimeStyles styles, DateTime& result,
             Failure& failure) {
  auto valueFailure = [&failure](std::u16string_view value, std::u16string_view element) {
    failure.kind = Failure::Kind::kValue;
    failure.value = std::u16string(value);
    failure.element = std::u16string(element);
    return false;
  };
  const globalization::Calendar& calendar = *info.Calendar();
  // The clock: with a designator, 12 AM is midnight and 1 to 11 PM the afternoon;
  // an hour past 12 cannot be AM.
  int32_t hour = p.hour < 0 ? 0 : p.hour;
  if (p.designator == 0) {
    if (hour > 12) return valueFailure(p.hourText, p.hourElement);
    if (hour == 12) hour = 0;
  } else if (p.designator == 1 && hour < 12) {
    hour += 12;
  }
  const int64_t clock = hour * dt::kTicksPerHour + std::max(p.minute, 0) * dt::kTicksPerMinute +
                        std::max(p.second, 0) * dt::kTicksPerSecond + p.microseconds;

  // The date: today when the text has none.
  int64_t date;
  const bool noDate = p.year < 0 && p.month < 0 && p.day < 0;
  if (noDate) {
    date = globalization::HasFlags(styles, DateTimeStyles::NoCurrentDateDefault)
               ? 0
               : LocalToday().Ticks();
  } else {
    const int32_t era = p.era < 0 ? globalization::Calendar::CurrentEra : p.era;
    int32_t year = p.year;
    try {
      if (year < 0) {
        year = calendar.GetYear(LocalToday());
      } else if (p.twoDigitYear) {
        year = calendar.ToFourDigitYear(year);
      }
      date = calendar.ToDateTime(year, p.month < 0 ? 1 : p.month, p.day < 0 ? 1 : p.day, 0, 0, 0, 0, era)
                 .Ticks();
    } catch (const ArgumentOutOfRangeException& e) {
      const String name = e.ParamName();
      if (name == String(u"month")) return valueFailure(p.monthText, p.monthElement);
      if (name == String(u"day")) return valueFailure(p.dayText, p.dayElement);
      return valueFailure(p.yearText, p.yearElement);
    }
  }
  const int64_t local = date - date % dt::kTicksPerDay + clock;
  if (p.weekday >= 0 && static_cast<int32_t>(calendar.GetDayOfWeek(DateTime(local))) != p.weekday) {
    return valueFailure(info.DayNames()[static_cast<size_t>(p.weekday)],
                        p.weekdayElement);
  }

  // The kind, and the conversions the zone and the styles ask for.
  const bool adjust = globalization::HasFlags(styles, DateTimeStyles::AdjustToUniversal);
  const bool roundtrip = globalization::HasFlags(styles, DateTimeStyles::RoundtripKind);
  Zone zone = p.zone;
  int64_t offset = p.offsetTicks;
  bool assumedLocal = false;
  if (zone == Zone::kNone) {
    if (globalization::HasFlags(styles, DateTimeStyles::AssumeUniversal)) {
      zone = Zone::kUtc;
    } else if (globalization::HasFlags(styles, DateTimeStyles::AssumeLocal)) {
      assumedLocal = true;
    }
  }
  const auto inRange = [](int64_t ticks) { return ticks >= 0 && ticks <= DateTime::kMaxTicks; };
  if (zone == Zone::kNone) {
    if (!assumedLocal) {
      result = DateTime(local);
      return true;
    }
    if (!adjust) {
      result = DateTime(local, DateTimeKind::Local);
      return true;
    }
    offset = LocalUtcOffset(DateTime(local)).Ticks();
    zone = Zone::kOffset;
  }
  const int64_t utc = zone == Zone::kUtc ? local : local - offset;
  if (!inRange(utc)) return valueFailure({}, p.zoneElement);
  if (adjust || (roundtrip && zone == Zone::kUtc)) {
    result = DateTime(utc, DateTimeKind::Utc);
    return true;
  }
  // To local time. A local time written with the local offset of that very time
  // stays as written (so that times in a daylight-saving gap read back).
  if (zone == Zone::kOffset && LocalUtcOffset(DateTime(local)).Ticks() == offset) {
    result = DateTime(local, DateTimeKind::Local);
    return true;
  }
  const int64_t converted = utc + LocalUtcOffsetAtUtc(DateTime(utc)).Ticks();
  if (!inRange(converted)) return valueFailure({}, p.zoneElement);
  result = LocalFromUtc(DateTime(utc));
  return true;
}

// One pattern with the zone a standard letter implies ("r" and "u" are UTC).
struct Candidate {
  std::u16string_view pattern;
  const DateTimeFormatInfo* info;
  bool utc;
};

// The patterns a format stands for (those of a standard letter kept in owned, whose
// elements never move: a short String holds its units inside itself, so a view of
// it would not survive a move); false (with the position) for an invalid format.
bool Expand(std::u16string_view format, const DateTimeFormatInfo& info, std::vector<Candidate>& out,
            std::deque<String>& owned, size_t& invalidAt) {
  invalidAt = 0;
  if (format.size() != 1) {
    invalidAt = InvalidPatternPosition(format);
    if (format.empty() || invalidAt != std::u16string_view::npos) {
      if (format.empty()) invalidAt = 0;
      return false;
    }
    out.push_back({format, &info, false});
    return true;
  }
  const char16_t letter = format[0];
  const DateTimeFormatInfo& invariant = *DateTimeFormatInfo::InvariantInfo();
  switch (letter) {
    case u'o':
    case u'O':
    case u's':
    case u'r':
    case u'R':
    case u'u':
      owned.push_back(StandardPattern(letter, invariant));
      out.push_back({owned.back(), &invariant, letter == u'r' || letter == u'R' || letter == u'u'});
      return true;
    default:
      break;
  }
  if (StandardPattern(letter, info).IsNull()) return false;
  for (const String& pattern : info.GetAllDateTimePatterns(letter)) {
    owned.push_back(pattern);
    out.push_back({owned.back(), &info, letter == u'U'});
  }
  return true;
}

bool MatchCandidate(std::u16string_view s, const Candidate& candidate, DateTimeStyles styles,
                    DateTime& result, Failure& failure, size_t& reached) {
  Parsed parsed;
  PatternMatcher matcher(s, candidate.pattern, *candidate.info, styles);
  if (!matcher.Match(parsed, failure)) {
    reached = failure.kind == Failure::Kind::kInvalidFormat ? 0 : failure.position + 1;
    return false;
  }
  if (candidate.utc && parsed.zone == Zone::kNone) parsed.zone = Zone::kUtc;
  if (!Resolve(parsed, *candidate.info, styles, result, failure)) {
    reached = s.size() + 1;
    return false;
  }
  return true;
}

}  // namespace

void CheckStyles(DateTimeStyles styles) {
  const auto bits = static_cast<int32_t>(styles);
  const bool local = globalization::HasFlags(styles, DateTimeStyles::AssumeLocal);
  const bool universal = globalization::HasFlags(styles, DateTimeStyles::AssumeUniversal);
  const bool roundtrip = globalization::HasFlags(styles, DateTimeStyles::RoundtripKind);
  if ((bits & ~0xFF) != 0 || (local && universal) ||
      (roundtrip && (local || universal ||
                     globalization::HasFlags(styles, DateTimeStyles::AdjustToUniversal)))) {
    ThrowArgument(u"style");
  }
}

bool ParseExactDateTime(std::u16string_view s, std::span<const std::u16string_view> formats,
                        const DateTimeFormatInfo& info, DateTimeStyles styles, DateTime& result,
                        Ref<Exception>* error) {
  // The failure of the pattern that read furthest, for the message.
  Failure best;
  std::u16string_view bestPattern = u"";
  size_t bestReach = 0;
  bool haveBest = false;
  std::vector<Candidate> candidates;
  std::deque<String> owned;  // the patterns of standard letters, alive to the end
  for (const std::u16string_view format : formats) {
    candidates.clear();
    size_t invalidAt = 0;
    if (format.data() == nullptr || !Expand(format, info, candidates, owned, invalidAt)) {
      if (!haveBest) {
        best = Failure{Failure::Kind::kInvalidFormat, invalidAt, {}, {}};
        bestPattern = format;
      }
      continue;
    }
    for (const Candidate& candidate : candidates) {
      Failure failure;
      size_t reached = 0;
      if (MatchCandidate(s, candidate, styles, result, failure, reached)) return true;
      if (!haveBest || reached > bestReach) {
        haveBest = true;
        bestReach = reached;
        best = std::move(failure);
        bestPattern = candidate.pattern;
      }
    }
  }
  if (error != nullptr) *error = ExceptionOf(best, s, bestPattern);
  return false;
}

bool ParseExactDateTime(std::u16string_view s, const std::vector<String>& formats,
                        const DateTimeFormatInfo& info, DateTimeStyles styles, DateTime& result,
                        Ref<Exception>* error) {
  std::vector<std::u16string_view> views;
  views.reserve(formats.size());
  for (const String& format : formats) views.emplace_back(format.IsNull() ? std::u16string_view() : format.View());
  return ParseExactDateTime(s, views, info, styles, result, error);
}

namespace {

// ISO 8601: yyyy-MM-dd or yyyyMMdd, optionally with a time (after 'T' or a space)
// hh:mm[:ss[.f...]] or hhmm[ss[.f...]], optionally with a zone Z, +hh[:mm] or
// +hhmm. More than six fraction digits are cut to the microsecond.
bool ParseIso8601(std::u16string_view s, DateTimeStyles styles, DateTime& result) {
  size_t pos = 0;
  auto skipSpaces = [&] {
    while (pos < s.size() && IsSpace(s[pos])) ++pos;
  };
  auto digits = [&](size_t count) -> int64_t {
    if (pos + count > s.size()) return -1;
    int64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
      if (!IsDigit(s[pos + i])) return -1;
      value = value * 10 + (s[pos + i] - u'0');
    }
    pos += count;
    return value;
  };
  auto accept = [&](char16_t c) {
    if (pos < s.size() && s[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  };
  if (globalization::HasFlags(styles, DateTimeStyles::AllowLeadingWhite)) skipSpaces();
  Parsed p;
  p.year = static_cast<int32_t>(digits(4));
  if (p.year < 0) return false;
  const bool extended = accept(u'-');
  p.month = static_cast<int32_t>(digits(2));
  if (p.month < 0) return false;
  if (extended && !accept(u'-')) return false;
  p.day = static_cast<int32_t>(digits(2));
  if (p.day < 0) return false;
  if (pos < s.size() && (s[pos] == u'T' || s[pos] == u't' || s[pos] == u' ')) {
    ++pos;
    p.hour = static_cast<int32_t>(digits(2));
    if (p.hour < 0) return false;
    const bool colons = accept(u':');
    p.minute = static_cast<int32_t>(digits(2));
    if (p.minute < 0) return false;
    if (colons ? accept(u':') : (pos < s.size() && IsDigit(s[pos]))) {
      p.second = static_cast<int32_t>(digits(2));
      if (p.second < 0) return false;
      if (accept(u'.') || accept(u',')) {
        size_t count = 0;
        int64_t micro = 0;
        while (pos < s.size() && IsDigit(s[pos])) {
          if (count < 6) micro = micro * 10 + (s[pos] - u'0');
          ++count;
          ++pos;
        }
        if (count == 0) return false;
        for (size_t k = count; k < 6; ++k) micro *= 10;
        p.microseconds = micro;
      }
    }
    if (p.hour > 23 || p.minute > 59 || p.second > 59) return false;
    if (accept(u'Z') || accept(u'z')) {
      p.zone = Zone::kUtc;
    } else if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
      const bool negative = s[pos++] == u'-';
      const int64_t hours = digits(2);
      if (hours < 0) return false;
      int64_t minutes = 0;
      if (accept(u':') || (pos < s.size() && IsDigit(s[pos]))) {
        minutes = digits(2);
        if (minutes < 0) return false;
      }
      if (hours > 14 || minutes > 59) return false;
      p.zone = Zone::kOffset;
      p.offsetTicks = (negative ? -1 : 1) * (hours * dt::kTicksPerHour + minutes * dt::kTicksPerMinute);
    }
  }
  if (globalization::HasFlags(styles, DateTimeStyles::AllowTrailingWhite)) skipSpaces();
  if (pos != s.size()) return false;
  if (p.month < 1 || p.month > 12 || p.year < 1 || p.day < 1 ||
      p.day > DateTime::DaysInMonth(p.year, p.month)) {
    return false;
  }
  Failure failure;
  return Resolve(p, *DateTimeFormatInfo::InvariantInfo(), styles, result, failure);
}

}  // namespace

bool ParseDateTime(std::u16string_view s, const DateTimeFormatInfo& info, DateTimeStyles styles,
                   DateTime& result, Ref<Exception>* error) {
  const DateTimeStyles lenient = styles | DateTimeStyles::AllowWhiteSpaces;
  if (ParseIso8601(s, lenient, result)) return true;
  // The culture's forms: date and time, date alone, time alone; then the same of
  // the invariant culture, and the RFC 1123 form.
  std::vector<String> formats;
  const auto add = [&formats](const std::vector<String>& list) {
    for (const String& pattern : list) {
      if (std::find(formats.begin(), formats.end(), pattern) == formats.end()) formats.push_back(pattern);
    }
  };
  const auto addCulture = [&add](const DateTimeFormatInfo& culture) {
    for (char16_t letter : {u'G', u'g', u'F', u'f'}) add(culture.GetAllDateTimePatterns(letter));
    for (char16_t letter : {u'd', u'D', u'y', u'm', u'T', u't'}) add(culture.GetAllDateTimePatterns(letter));
  };
  addCulture(info);
  formats.push_back(String(u"r"));
  Ref<Exception> ignored;
  if (ParseExactDateTime(s, formats, info, lenient, result, &ignored)) return true;
  const DateTimeFormatInfo& invariant = *DateTimeFormatInfo::InvariantInfo();
  if (&invariant != &info) {
    formats.clear();
    addCulture(invariant);
    if (ParseExactDateTime(s, formats, invariant, lenient, result, &ignored)) return true;
  }
  if (error != nullptr) {
    *error = std::make_shared<FormatException>(
        res::GetString(res::kFormatUnrecognized, String(s), String(u"DateTime")));
  }
  return false;
}

}  // namespace detail

DateTime DateTime::Parse(std::u16string_view s) { return Parse(s, nullptr); }

DateTime DateTime::Parse(std::u16string_view s, const Ref<IFormatProvider>& provider,
                         DateTimeStyles styles) {
  if (s.data() == nullptr) detail::ThrowArgumentNull(u"s");
  detail::CheckStyles(styles);
  Ref<DateTimeFormatInfo> hold;
  const DateTimeFormatInfo& info = detail::FormatInfoOf(provider, hold);
  DateTime result;
  Ref<Exception> error;
  if (!detail::ParseDateTime(s, info, styles, result, &error)) error->Rethrow();
  return result;
}

bool DateTime::TryParse(std::u16string_view s, DateTime& result) {
  return TryParse(s, nullptr, DateTimeStyles::None, result);
}

bool DateTime::TryParse(std::u16string_view s, const Ref<IFormatProvider>& provider,
                        DateTimeStyles styles, DateTime& result) {
  detail::CheckStyles(styles);
  if (s.data() == nullptr) {
    result = DateTime();
    return false;
  }
  Ref<DateTimeFormatInfo> hold;
  const DateTimeFormatInfo& info = detail::FormatInfoOf(provider, hold);
  if (detail::ParseDateTime(s, info, styles, result, nullptr)) return true;
  result = DateTime();
  return false;
}

DateTime DateTime::ParseExact(std::u16string_view s, std::u16string_view format,
                              const Ref<IFormatProvider>& provider, DateTimeStyles styles) {
  if (s.data() == nullptr) detail::ThrowArgumentNull(u"s");
  if (format.data() == nullptr) detail::ThrowArgumentNull(u"format");
  detail::CheckStyles(styles);
  Ref<DateTimeFormatInfo> hold;
  const DateTimeFormatInfo& info = detail::FormatInfoOf(provider, hold);
  DateTime result;
  Ref<Exception> error;
  if (!detail::ParseExactDateTime(s, std::span(&format, 1), info, styles, result, &error)) {
    error->Rethrow();
  }
  return result;
}

DateTime DateTime::ParseExact(std::u16string_view s, const std::vector<String>& formats,
                              const Ref<IFormatProvider>& provider, DateTimeStyles styles) {
  if (s.data() == nullptr) detail::ThrowArgumentNull(u"s");
  if (formats.empty()) detail::ThrowArgumentNull(u"formats");
  detail::CheckStyles(styles);
  Ref<DateTimeFormatInfo> hold;
  const DateTimeFormatInfo& info = detail::FormatInfoOf(provider, hold);
  DateTime result;
  Ref<Exception> error;
  if (!detail::ParseExactDateTime(s, formats, info, styles, result, &error)) error->Rethrow();
  return result;
}

bool DateTime::TryParseExact(std::u16string_view s, std::u16string_view format,
                             const Ref<IFormatProvider>& provider, DateTimeStyles styles,
                             DateTime& result) {
  detail::CheckStyles(styles);
  if (s.data() == nullptr || format.data() == nullptr) {
    result = DateTime();
    return false;
  }
  Ref<DateTimeFormatInfo> hold;
  const DateTimeFormatInfo& info = detail::FormatInfoOf(provider, hold);
  if (detail::ParseExactDateTime(s, std::span(&format, 1), info, styles, result, nullptr)) return true;
  result = DateTime();
  return false;
}

bool DateTime::TryParseExact(std::u16string_view s, const std::vector<String>& formats,
                             const Ref<IFormatProvider>& provider, DateTimeStyles styles,
                             DateTime& result) {
  detail::CheckStyles(styles);
  if (s.data() == nullptr || formats.empty()) {
    result = DateTime();
    return false;
  }
  Ref<DateTimeFormatInfo> hold;
  const DateTimeFormatInfo& info = detail::FormatInfoOf(provider, hold);
  if (detail::ParseExactDateTime(s, formats, info, styles, result, nullptr)) return true;
  result = DateTime();
  return false;
}

}  // namespace orbel::system
