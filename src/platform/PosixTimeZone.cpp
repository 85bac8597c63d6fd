// A parser of POSIX TZ strings.
#include "platform/PosixTimeZone.h"

namespace orbel::platform::tzif {
namespace {

// Reads a POSIX TZ string such as "EST5EDT,M3.2.0,M11.1.0" into offsets and daylight rules, and
// turns one rule into a calendar date for a given year. ParsePosixTimeZone drives a Scanner
// strictly left to right; a failed step leaves the cursor where it stopped, so the parser gives up
// instead of trying another reading. ResolvePosixDate works on the parsed rule alone and yields
// only month and day, leaving the rule's time to the caller.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
  bool Accept(char c) {
    if (Peek() != c) return false;
    ++position_;
    return true;
  }

  // A zone abbreviation: three or more letters, or <...> of letters, digits, '+'
  // and '-'.
  bool Name() {
    size_t length = 0;
    if (Accept('<')) {
      while (IsQuotedNameChar(Peek())) ++position_, ++length;
      return Accept('>') && length >= 3;
    }
    while (IsLetter(Peek())) ++position_, ++length;
    return length >= 3;
  }

  // A decimal number of one to maxDigits digits no greater than max.
  bool Number(int maxDigits, int max, int& value) {
    // Stops after maxDigits even if more digits follow; the leftover digit then fails the caller's
    // next expected character. The digit cap also keeps value far from overflow.
    value = 0;
    int digits = 0;
    while (digits < maxDigits && Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (text_[position_++] - '0');
      ++digits;
    }
    return digits > 0 && value <= max;
  }

  // [+-]hh[:mm[:ss]] in seconds, hours at most maxHours.
  bool Duration(int maxHours, int32_t& seconds) {
    const bool negative = Accept('-');
    if (!negative) Accept('+');
    int hours = 0;
    int minutes = 0;
    int secs = 0;
    // Three digits are read because rule times may reach 167 hours. maxHours bounds the hour field
    // alone, so 24:59:59 passes a limit of 24.
    if (!Number(3, maxHours, hours)) return false;
    if (Accept(':')) {
      if (!Number(2, 59, minutes)) return false;
      if (Accept(':') && !Number(2, 59, secs)) return false;
    }
    seconds = (hours * 60 + minutes) * 60 + secs;
    if (negative) seconds = -seconds;
    return true;
  }

  bool Date(PosixDate& date) {
    // Set first, because Duration overwrites it only when a '/' follows the date.
    date.time = 2 * 3600;
    if (Accept('M')) {
      date.form = PosixDate::Form::kMonthWeekDay;
      if (!Number(2, 12, date.month) || date.month < 1 || !Accept('.') ||
          !Number(1, 5, date.week) || date.week < 1 || !Accept('.') || !Number(1, 6, date.day)) {
        return false;
      }
    } else if (Accept('J')) {
      date.form = PosixDate::Form::kJulian;
      if (!Number(3, 365, date.day) || date.day < 1) return false;
    } else {
      date.form = PosixDate::Form::kZeroBased;
      if (!Number(3, 365, date.day)) return false;
    }
    return !Accept('/') || Duration(167, date.time);
  }

 private:
  static bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  static bool IsQuotedNameChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-';
  }

  std::string_view text_;
  size_t position_ = 0;
};

constexpr bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int kDaysBefore[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

// 0 = Sunday, by Sakamoto's method.
int WeekDay(int year, int month, int day) {
  static constexpr int kShift[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + kShift[month - 1] + day) % 7;
}

}  // namespace

std::optional<PosixTimeZone> ParsePosixTimeZone(std::string_view text) {
  Scanner in(text);
  PosixTimeZone zone{};
  int32_t westOffset = 0;
  if (!in.Name() || !in.Duration(24, westOffset)) return std::nullopt;
  // TZ text counts hours west of Greenwich as positive, so "EST5" is read as 18000 and stored as
  // -18000.
  zone.standardOffset = -westOffset;
  if (in.AtEnd()) return zone;
  if (!in.Name()) return std::nullopt;
  zone.hasDaylight = true;
  zone.daylightOffset = zone.standardOffset + 3600;
  if (in.Peek() != ',' && !in.AtEnd()) {
    if (!in.Duration(24, westOffset)) return std::nullopt;
    zone.daylightOffset = -westOffset;
  }
  // A daylight name without rules gets the second Sunday of March to the first Sunday of November,
  // both at 02:00.
  if (in.AtEnd()) {
    zone.start = {PosixDate::Form::kMonthWeekDay, 3, 2, 0, 2 * 3600};
    zone.end = {PosixDate::Form::kMonthWeekDay, 11, 1, 0, 2 * 3600};
    return zone;
  }
  if (!in.Accept(',') || !in.Date(zone.start) || !in.Accept(',') || !in.Date(zone.end) ||
      !in.AtEnd()) {
    return std::nullopt;
  }
  return zone;
}

void ResolvePosixDate(const PosixDate& date, int year, int& month, int& dayOfMonth) {
  const int* before = kDaysBefore[IsLeap(year) ? 1 : 0];
  int dayOfYear = 0;  // 0-based
  switch (date.form) {
    case PosixDate::Form::kJulian:
      // This form never counts February 29, so day 60 is March 1 in every year: index 59 in common
      // years, 60 in leap years.
      dayOfYear = date.day - 1 + (IsLeap(year) && date.day >= 60 ? 1 : 0);
      break;
    case PosixDate::Form::kZeroBased:
      // Day 365 exists only in leap years; in others it is clamped to December 31.
      dayOfYear = date.day < before[12] ? date.day : before[12] - 1;
      break;
    case PosixDate::Form::kMonthWeekDay: {
      month = date.month;
      const int daysInMonth = before[month] - before[month - 1];
      // First matching weekday, then whole weeks. For M3.2.0 in 2024, March 1 is a Friday (5), so
      // 1 + 2 + 7 gives March 10. Week 5 means the last such weekday, hence the step back when the
      // month is too short.
      dayOfMonth = 1 + (date.day - WeekDay(year, month, 1) + 7) % 7 + 7 * (date.week - 1);
      while (dayOfMonth > daysInMonth) dayOfMonth -= 7;
      return;
    }
  }
  month = 1;
  while (before[month] <= dayOfYear) ++month;
  dayOfMonth = dayOfYear - before[month - 1] + 1;
}

}  // namespace orbel::platform::tzif
