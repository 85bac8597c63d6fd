// Per-year registry records of a zone, derived from the changes of its offset.
#include "platform/portable/TimeZoneYearRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace orbel::platform::portable {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kMsPerMinute = 60'000;
// Daylight time moves the clock by at most 14 hours, and no offset lies beyond 14
// hours (what the zone rules accept).
constexpr int32_t kMaxDaylightDelta = 14 * 3'600'000;
constexpr int32_t kMaxOffsetMinutes = 14 * 60;

// A stretch of the year spent above the year's lowest offset.
struct RaisedInterval {
  int64_t begin;
  int64_t end;
  const OffsetChange* beginChange;  // null when the interval starts with the year
  const OffsetChange* endChange;    // null when it lasts to the year's end
  std::map<int32_t, int64_t> durationByDelta;
};

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

struct CivilDate {
  int year;
  int month;
  int day;
};

CivilDate CivilFromDays(int64_t days) {
  // Howard Hinnant's civil_from_days.
  days += 719468;
  const int64_t era = FloorDiv(days, 146097);
  const int64_t doe = days - era * 146097;                                    // [0, 146096]
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

void SetTimeOfDay(TziDate& date, int64_t ms) {
  date.hour = static_cast<uint16_t>(ms / 3'600'000);
  date.minute = static_cast<uint16_t>(ms / kMsPerMinute % 60);
  date.second = static_cast<uint16_t>(ms / 1000 % 60);
  date.milliseconds = static_cast<uint16_t>(ms % 1000);
}

TziDate FloatingDate(int year, int month, int day, int64_t msInDay) {
  TziDate date;
  date.month = static_cast<uint16_t>(month);
  date.dayOfWeek = static_cast<uint16_t>(DayOfWeek(year, month, day));
  date.day = static_cast<uint16_t>(day + 7 > DaysInMonth(year, month) ? 5 : (day - 1) / 7 + 1);
  SetTimeOfDay(date, msInDay);
  return date;
}

// The floating date on which a local clock reading falls.
TziDate DateOfWall(int64_t wall) {
  const int64_t days = FloorDiv(wall, kMsPerDay);
  const CivilDate civil = CivilFromDays(days);
  return FloatingDate(civil.year, civil.month, civil.day, wall - days * kMsPerDay);
}

// The record's form of a yearly rule for a change in year, if it has one. The
// record's clock readings lie in [00:00, 24:00): a rule at 24:00 (or at a time past
// the day's end, or before its start) moves to a neighbouring day where that lets
// the record name it, else a rule at 24:00 stays on its own day at 23:59:59.999.
std::optional<TziDate> DateOfRule(const AnnualRule& rule, int year) {
  const int month = rule.month;
  const int daysInMonth = DaysInMonth(year, month);
  enum class Form { kOnOrAfter, kLast, kFixed } form = Form::kOnOrAfter;
  int day = rule.day;
  switch (rule.form) {
    case AnnualRule::Form::kOnOrAfter:
      break;
    case AnnualRule::Form::kOnOrBefore:
      if (day >= daysInMonth) {
        form = Form::kLast;
      } else {
        day -= 6;
      }
      break;
    case AnnualRule::Form::kLast:
      form = Form::kLast;
      break;
    case AnnualRule::Form::kFixed:
      form = Form::kFixed;
      break;
  }
  if (day < 1) {
    return std::nullopt;
  }
  const int64_t days = FloorDiv(rule.time, kMsPerDay);
  for (bool rounded : {false, true}) {
    for (int64_t shift : {days, days - 1, days + 1}) {
      int64_t shiftedTime = rule.time - shift * kMsPerDay;
      if (shiftedTime < 0 || shiftedTime > kMsPerDay || (shiftedTime == kMsPerDay) != rounded) {
        continue;
      }
      if (rounded) {
        shiftedTime = kMsPerDay - 1;
      }
      TziDate date;
      date.month = static_cast<uint16_t>(month);
      const int64_t shiftedDay = day + shift;
      if (form == Form::kLast) {
        if (shift != 0) {
          continue;
        }
        date.dayOfWeek = static_cast<uint16_t>(rule.dayOfWeek);
        date.day = 5;
      } else if (form == Form::kFixed) {
        if (shiftedDay < 1 || shiftedDay > daysInMonth) {
          continue;
        }
        date.year = static_cast<uint16_t>(year);
        date.day = static_cast<uint16_t>(shiftedDay);
      } else {
        date.dayOfWeek = static_cast<uint16_t>(((rule.dayOfWeek + shift) % 7 + 7) % 7);
        if (shiftedDay >= 1 && shiftedDay <= 22 && (shiftedDay - 1) % 7 == 0) {
          date.day = static_cast<uint16_t>((shiftedDay - 1) / 7 + 1);
        } else if (month != 2 && shiftedDay == daysInMonth - 6) {
          date.day = 5;
        } else {
          continue;
        }
      }
      SetTimeOfDay(date, shiftedTime);
      return date;
    }
  }
  return std::nullopt;
}

TziDate DateOfChange(const OffsetChange& change, int year) {
  if (change.rule) {
    const std::optional<TziDate> date = DateOfRule(*change.rule, year);
    // Keep the rule's form only where it names the very day of the change (within the
    // millisecond a 24:00 rule loses).
    if (date && std::llabs(WallOfDate(*date, year) - change.wall) <= 1) {
      return *date;
    }
  }
  return DateOfWall(change.wall);
}

int32_t RoundToMinutes(int64_t ms, bool& approximate) {
  if (ms % kMsPerMinute != 0) {
    approximate = true;
  }
  return static_cast<int32_t>(std::llround(static_cast<double>(ms) / kMsPerMinute));
}

bool Expressible(const std::vector<RaisedInterval>& intervals, int64_t yearBegin, int64_t yearEnd) {
  return intervals.size() <= 1 ||
         (intervals.size() == 2 && intervals[0].begin == yearBegin && intervals[1].end == yearEnd);
}

// The record of one year, given the offset at its start and the changes within it.
// Without daylight time the record's dates stay empty and its daylight bias is
// noDaylightBias.
TziRecord RecordOfYear(int year, int32_t startTotal, const OffsetChange* first,
                       const OffsetChange* last, int32_t noDaylightBias, bool& approximate) {
  const int64_t yearBegin = DaysFromCivil(year, 1, 1) * kMsPerDay;
  const int64_t yearEnd = DaysFromCivil(year + 1, 1, 1) * kMsPerDay;

  int32_t lowest = startTotal;
  for (const OffsetChange* change = first; change != last; ++change) {
    lowest = std::min(lowest, change->toTotal);
  }

  std::vector<RaisedInterval> intervals;
  int32_t total = startTotal;
  int64_t segmentBegin = yearBegin;
  const OffsetChange* segmentChange = nullptr;
  auto closeSegment = [&](int64_t end, const OffsetChange* endChange) {
    if (total == lowest || end <= segmentBegin) {
      return;
    }
    if (!intervals.empty() && intervals.back().end == segmentBegin) {
      intervals.back().end = end;
      intervals.back().endChange = endChange;
    } else {
      intervals.push_back({segmentBegin, end, segmentChange, endChange, {}});
    }
    intervals.back().durationByDelta[total - lowest] += end - segmentBegin;
  };
  for (const OffsetChange* change = first; change != last; ++change) {
    closeSegment(change->wall, change);
    total = change->toTotal;
    segmentBegin = change->wall;
    segmentChange = change;
  }
  closeSegment(yearEnd, nullptr);

  // The record holds one daylight period (which may wrap around the year's end):
  // close the shortest gaps until that is what remains.
  while (!Expressible(intervals, yearBegin, yearEnd)) {
    approximate = true;
    size_t best = 0;
    for (size_t i = 1; i + 1 < intervals.size(); ++i) {
      if (intervals[i + 1].begin - intervals[i].end <
          intervals[best + 1].begin - intervals[best].end) {
        best = i;
      }
    }
    RaisedInterval& merged = intervals[best];
    merged.end = intervals[best + 1].end;
    merged.endChange = intervals[best + 1].endChange;
    for (const auto& [delta, duration] : intervals[best + 1].durationByDelta) {
      merged.durationByDelta[delta] += duration;
    }
    intervals.erase(intervals.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }

  TziRecord record;
  record.bias = -RoundToMinutes(lowest, approximate);
  record.daylightBias = noDaylightBias;
  if (intervals.empty()) {
    return record;
  }
  std::map<int32_t, int64_t> durationByDelta;
  for (const RaisedInterval& interval : intervals) {
    for (const auto& [delta, duration] : interval.durationByDelta) {
      durationByDelta[delta] += duration;
    }
  }
  if (durationByDelta.size() > 1) {
    approximate = true;
  }
  const auto longest =
      std::max_element(durationByDelta.begin(), durationByDelta.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  if (longest->first > kMaxDaylightDelta) {
    // A jump across the date line, not daylight saving time: the record keeps the
    // year's lowest offset.
    approximate = true;
    return record;
  }
  record.daylightBias = -RoundToMinutes(longest->first, approximate);

  const RaisedInterval& daylight = intervals.back();   // begins the (wrapping) period
  const RaisedInterval& standard = intervals.front();  // ends it
  record.daylightDate = daylight.beginChange ? DateOfChange(*daylight.beginChange, year)
                                             : FloatingDate(year, 1, 1, 0);
  record.standardDate = standard.endChange ? DateOfChange(*standard.endChange, year)
                                           : FloatingDate(year, 12, 31, kMsPerDay - 1);
  return record;
}

void MarkApproximate(ZoneYearRecords& records, int year) {
  auto& years = records.approximateYears;
  const auto at = std::lower_bound(years.begin(), years.end(), year);
  if (at == years.end() || *at != year) {
    years.insert(at, year);
  }
}

void DropDaylightTime(TziRecord& record, int32_t noDaylightBias) {
  record.daylightBias = noDaylightBias;
  record.standardDate = TziDate{};
  record.daylightDate = TziDate{};
}

// Keeps every record's offsets within 14 hours: a daylight time beyond is dropped,
// a standard offset beyond stops at 14 hours.
void LimitOffsets(ZoneYearRecords& records, int32_t noDaylightBias) {
  for (size_t i = 0; i < records.records.size(); ++i) {
    TziRecord& record = records.records[i];
    const int year = records.firstYear + static_cast<int>(i);
    if (std::abs(record.bias) > kMaxOffsetMinutes) {
      record.bias = std::clamp(record.bias, -kMaxOffsetMinutes, kMaxOffsetMinutes);
      DropDaylightTime(record, noDaylightBias);
      MarkApproximate(records, year);
    }
    if (record.HasDaylightTime() && std::abs(record.bias + record.daylightBias) > kMaxOffsetMinutes) {
      DropDaylightTime(record, noDaylightBias);
      MarkApproximate(records, year);
    }
  }
}

}  // namespace

const TziRecord& ZoneYearRecords::ForYear(int year) const {
  const int index = std::clamp(year - firstYear, 0, static_cast<int>(records.size()) - 1);
  return records[static_cast<size_t>(index)];
}

ZoneYearRecords DeriveZoneYearRecords(const ZoneChanges& zone, int firstYear, int lastYear,
                                      int currentYear, const YearRecordOptions& options) {
  ZoneYearRecords result;
  result.firstYear = firstYear;
  result.currentYear = currentYear;
  int32_t total = zone.initialTotal;
  const OffsetChange* next = zone.changes.data();
  const OffsetChange* const stop = zone.changes.data() + zone.changes.size();
  for (int year = firstYear; year <= lastYear; ++year) {
    const int64_t yearBegin = DaysFromCivil(year, 1, 1) * kMsPerDay;
    const int64_t yearEnd = DaysFromCivil(year + 1, 1, 1) * kMsPerDay;
    while (next != stop && next->wall < yearBegin) {
      total = next->toTotal;
      ++next;
    }
    const OffsetChange* first = next;
    while (next != stop && next->wall < yearEnd) {
      ++next;
    }
    bool approximate = false;
    result.records.push_back(
        RecordOfYear(year, total, first, next, options.noDaylightBias, approximate));
    if (approximate) {
      result.approximateYears.push_back(year);
    }
    if (first != next) {
      total = (next - 1)->toTotal;
    }
  }
  // Without daylight time since daylightSinceYear, none at all.
  const bool daylightSince =
      std::any_of(result.records.begin(), result.records.end(), [&](const TziRecord& record) {
        return &record - result.records.data() + firstYear >= options.daylightSinceYear &&
               record.HasDaylightTime();
      });
  if (!daylightSince) {
    for (size_t i = 0; i < result.records.size(); ++i) {
      if (result.records[i].HasDaylightTime()) {
        DropDaylightTime(result.records[i], options.noDaylightBias);
        MarkApproximate(result, firstYear + static_cast<int>(i));
      }
    }
  }
  LimitOffsets(result, options.noDaylightBias);
  return result;
}

int32_t OffsetAt(const ZoneChanges& zone, int64_t utcMs) {
  int32_t total = zone.initialTotal;
  for (const OffsetChange& change : zone.changes) {
    if (change.wall - change.fromTotal > utcMs) {
      break;
    }
    total = change.toTotal;
  }
  return total;
}

}  // namespace orbel::platform::portable
