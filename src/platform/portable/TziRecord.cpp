// Layout and date arithmetic of the registry's time-zone record.
#include "platform/portable/TziRecord.h"

#include <algorithm>

namespace orbel::platform::portable {
namespace {

// Stores the low byte first and advances the caller's pointer, so consecutive calls lay fields out
// back to back: 0x1234 becomes 34 12. The caller must have room for two bytes.
void Put16(uint8_t*& out, uint16_t value) {
  *out++ = static_cast<uint8_t>(value);
  *out++ = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t*& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    *out++ = static_cast<uint8_t>(bits >> shift);
  }
}

uint16_t Get16(const uint8_t*& in) {
  const auto value = static_cast<uint16_t>(in[0] | (in[1] << 8));
  in += 2;
  return value;
}

int32_t Get32(const uint8_t*& in) {
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
  // would be shifted into the sign bit.
  const uint32_t bits = static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) |
                        (static_cast<uint32_t>(in[2]) << 16) | (static_cast<uint32_t>(in[3]) << 24);
  in += 4;
  return static_cast<int32_t>(bits);
}

void PutDate(uint8_t*& out, const TziDate& date) {
  // This order is the stored layout, with dayOfWeek ahead of day, and GetDate has to list the
  // fields in the same order.
  for (uint16_t field : {date.year, date.month, date.dayOfWeek, date.day, date.hour, date.minute,
                         date.second, date.milliseconds}) {
    Put16(out, field);
  }
}

TziDate GetDate(const uint8_t*& in) {
  TziDate date;
  for (uint16_t* field : {&date.year, &date.month, &date.dayOfWeek, &date.day, &date.hour,
                          &date.minute, &date.second, &date.milliseconds}) {
    *field = Get16(in);
  }
  return date;
}

}  // namespace

// Three 4-byte biases and two 16-byte dates fill the 44 bytes exactly. The standard date precedes
// the daylight date, and FromBytes reads in the same sequence.
std::array<uint8_t, 44> TziRecord::ToBytes() const {
  std::array<uint8_t, 44> bytes{};
  uint8_t* out = bytes.data();
  Put32(out, bias);
  Put32(out, standardBias);
  Put32(out, daylightBias);
  PutDate(out, standardDate);
  PutDate(out, daylightDate);
  return bytes;
}

TziRecord TziRecord::FromBytes(const std::array<uint8_t, 44>& bytes) {
  const uint8_t* in = bytes.data();
  TziRecord record;
  record.bias = Get32(in);
  record.standardBias = Get32(in);
  record.daylightBias = Get32(in);
  record.standardDate = GetDate(in);
  record.daylightDate = GetDate(in);
  return record;
}

int64_t DaysFromCivil(int year, int month, int day) {
  // Howard Hinnant's days_from_civil.
  const int y = year - (month <= 2 ? 1 : 0);
  // Subtracting 399 makes the division round down for negative years: y = -1 gives era -1 and yoe
  // 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;                                             // [0, 399]
  // Months count from March, so a leap day comes last in its year. For April the month term is
  // (153 * 1 + 2) / 5 = 31, the days of March.
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;  // [0, 365]
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                     // [0, 146096]
  return static_cast<int64_t>(era) * 146097 + doe - 719468;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month must be 1 to 12, so a date whose month 0 means "none" must be sorted out before it
  // gets here.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

int DayOfWeek(int year, int month, int day) {
  const int64_t days = DaysFromCivil(year, month, day);  // 1970-01-01 was a Thursday
  // The remainder is negative before 1970, hence the added 7. For 1969-12-31, -1 + 7 + 4 = 10
  // gives 3, a Wednesday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

int ResolveTziDay(const TziDate& date, int year) {
  const int last = DaysInMonth(year, date.month);
  if (date.year != 0) {
    return std::min<int>(date.day, last);
  }
  const int firstDow = DayOfWeek(year, date.month, 1);
  // In March 2024 the 1st is a Friday (5), so the second Sunday is 1 + 2 + 7 = 10. In April 2024
  // week 5 first gives 35, which the loop brings back to 28.
  int day = 1 + (date.dayOfWeek - firstDow + 7) % 7 + 7 * (date.day - 1);
  while (day > last) {
    day -= 7;  // week 5 (or a week past the end): the last such weekday
  }
  return day;
}

int64_t WallOfDate(const TziDate& date, int year) {
  constexpr int64_t kMsPerDay = 86'400'000;
  const int64_t time =
      ((date.hour * 60 + date.minute) * 60 + date.second) * 1000 + date.milliseconds;
  return DaysFromCivil(year, date.month, ResolveTziDay(date, year)) * kMsPerDay + time;
}

int32_t RecordOffsetMinutes(const TziRecord& record, int year, int64_t utcMs) {
  constexpr int64_t kMsPerMinute = 60'000;
  if (!record.HasDaylightTime()) {
    return -record.bias;
  }
  // The two dates are read on different clocks. With bias 300 and daylightBias -60, a start at
  // 02:00 is 07:00 UTC, but an end at 02:00 is 06:00 UTC.
  const int64_t start = WallOfDate(record.daylightDate, year) + record.bias * kMsPerMinute;
  const int64_t end =
      WallOfDate(record.standardDate, year) + (record.bias + record.daylightBias) * kMsPerMinute;
  // When daylight time starts later in the year than it ends, as in the southern hemisphere, it
  // covers both ends of the year and the test becomes an "or".
  const bool daylight =
      start < end ? (utcMs >= start && utcMs < end) : (utcMs < end || utcMs >= start);
  return -(record.bias + (daylight ? record.daylightBias : 0));
}

}  // namespace orbel::platform::portable
