// Per-year registry records of a zone, derived from ICU's transitions and rules.
#include "platform/portable/TimeZoneYearRules.h"

#include <unicode/basictz.h>
#include <unicode/dtrule.h>
#include <unicode/timezone.h>
#include <unicode/tzrule.h>
#include <unicode/tztrans.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace orbel::platform::portable {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kMsPerMinute = 60'000;
// Daylight time moves the clock by at most 14 hours (what the zone rules accept).
constexpr int32_t kMaxDaylightDelta = 14 * 3'600'000;

// A change of the zone's UTC offset.
struct OffsetChange {
  int64_t wall;       // the local clock reading just before the change, ms since 1970
  int32_t fromTotal;  // UTC offset before and after, ms
  int32_t toTotal;
  int32_t fromRaw;                        // parts of the offset before, for rules stated in UTC or
  int32_t fromDst;                        // standard time
  std::optional<icu::DateTimeRule> rule;  // the annual rule that makes this change
};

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

// The record's form of an annual ICU rule for a change in year, if it has one. The
// record's clock readings lie in [00:00, 24:00): a rule at 24:00 (or at 00:00 of a day
// after a weekday the record cannot name) moves to the neighbouring day where that
// helps, else to 23:59:59.999 of its own day.
std::optional<TziDate> DateOfRule(const icu::DateTimeRule& rule, int32_t fromRaw, int32_t fromDst,
                                  int year) {
  int64_t time = rule.getRuleMillisInDay();
  if (rule.getTimeRuleType() == icu::DateTimeRule::STANDARD_TIME) {
    time += fromDst;
  } else if (rule.getTimeRuleType() == icu::DateTimeRule::UTC_TIME) {
    time += fromRaw + fromDst;
  }
  const int month = rule.getRuleMonth() + 1;
  const int daysInMonth = DaysInMonth(year, month);
  enum class Form { kOnOrAfter, kLast, kFixed } form = Form::kOnOrAfter;
  int day = rule.getRuleDayOfMonth();
  const int dayOfWeek = rule.getRuleDayOfWeek() - UCAL_SUNDAY;
  switch (rule.getDateRuleType()) {
    case icu::DateTimeRule::DOM:
      form = Form::kFixed;
      break;
    case icu::DateTimeRule::DOW: {
      const int week = rule.getRuleWeekInMonth();
      if (week == -1) {
        form = Form::kLast;
      } else if (week > 0) {
        day = 7 * (week - 1) + 1;
      } else {
        day = daysInMonth + 7 * (week + 1) - 6;
      }
      break;
    }
    case icu::DateTimeRule::DOW_GEQ_DOM:
      break;
    case icu::DateTimeRule::DOW_LEQ_DOM:
      if (day >= daysInMonth) {
        form = Form::kLast;
      } else {
        day -= 6;
      }
      break;
  }
  for (bool rounded : {false, true}) {
    for (int shift : {0, -1, 1}) {
      int64_t shiftedTime = time - shift * kMsPerDay;
      if (shiftedTime < 0 || shiftedTime > kMsPerDay || (shiftedTime == kMsPerDay) != rounded) {
        continue;
      }
      if (rounded) {
        shiftedTime = kMsPerDay - 1;
      }
      TziDate date;
      date.month = static_cast<uint16_t>(month);
      const int shiftedDay = day + shift;
      if (form == Form::kLast) {
        if (shift != 0) {
          continue;
        }
        date.dayOfWeek = static_cast<uint16_t>(dayOfWeek);
        date.day = 5;
      } else if (form == Form::kFixed) {
        if (shiftedDay < 1 || shiftedDay > daysInMonth) {
          continue;
        }
        date.year = static_cast<uint16_t>(year);
        date.day = static_cast<uint16_t>(shiftedDay);
      } else {
        date.dayOfWeek = static_cast<uint16_t>((dayOfWeek + shift + 7) % 7);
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
    const std::optional<TziDate> date =
        DateOfRule(*change.rule, change.fromRaw, change.fromDst, year);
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

// Drops the daylight time of records whose daylight bias, applied to the offset of
// the current record, leaves -14 to +14 hours.
void LimitToCurrentOffset(ZoneYearRecords& records, int32_t noDaylightBias) {
  constexpr int32_t kLimit = 14 * 60;
  const int32_t base = -records.Current().bias;
  for (size_t i = 0; i < records.records.size(); ++i) {
    TziRecord& record = records.records[i];
    const int32_t offset = base - record.daylightBias;
    if (record.HasDaylightTime() && (offset > kLimit || offset < -kLimit)) {
      record.daylightBias = noDaylightBias;
      record.standardDate = TziDate{};
      record.daylightDate = TziDate{};
      const int year = records.firstYear + static_cast<int>(i);
      auto& years = records.approximateYears;
      years.insert(std::lower_bound(years.begin(), years.end(), year), year);
      years.erase(std::unique(years.begin(), years.end()), years.end());
    }
  }
}

}  // namespace

const TziRecord& ZoneYearRecords::ForYear(int year) const {
  const int index = std::clamp(year - firstYear, 0, static_cast<int>(records.size()) - 1);
  return records[static_cast<size_t>(index)];
}

std::optional<ZoneYearRecords> DeriveZoneYearRecords(std::u16string_view icuZoneId, int firstYear,
                                                     int lastYear, int currentYear) {
  const icu::UnicodeString id(false, icuZoneId.data(), static_cast<int32_t>(icuZoneId.size()));
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
  const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(zone.get());
  if (basic == nullptr || *zone == icu::TimeZone::getUnknown() || lastYear < firstYear) {
    return std::nullopt;
  }

  // Every change from two days before the first year to two days after the last.
  const auto begin = static_cast<UDate>((DaysFromCivil(firstYear, 1, 1) - 2) * kMsPerDay);
  const auto end = static_cast<UDate>((DaysFromCivil(lastYear + 1, 1, 1) + 2) * kMsPerDay);
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone->getOffset(begin, false, raw, dst, status);
  if (U_FAILURE(status)) {
    return std::nullopt;
  }
  int32_t total = raw + dst;

  std::vector<OffsetChange> changes;
  icu::TimeZoneTransition transition;
  UDate base = begin;
  while (basic->getNextTransition(base, false, transition) && transition.getTime() < end) {
    base = transition.getTime();
    const icu::TimeZoneRule* from = transition.getFrom();
    const icu::TimeZoneRule* to = transition.getTo();
    const int32_t fromTotal = from->getRawOffset() + from->getDSTSavings();
    const int32_t toTotal = to->getRawOffset() + to->getDSTSavings();
    if (fromTotal == toTotal) {
      continue;  // a change of name or of the split between raw and daylight offset
    }
    OffsetChange change{static_cast<int64_t>(base) + fromTotal,
                        fromTotal,
                        toTotal,
                        from->getRawOffset(),
                        from->getDSTSavings(),
                        std::nullopt};
    if (const auto* annual = dynamic_cast<const icu::AnnualTimeZoneRule*>(to)) {
      change.rule = *annual->getRule();
    }
    changes.push_back(change);
  }

  // As in Windows' own records: the daylight bias of a record without daylight time
  // is the usual -60, except in the zones of one fixed offset ("UTC", "UTC-11").
  const int32_t noDaylightBias = icuZoneId.starts_with(u"Etc/") ? 0 : -60;
  ZoneYearRecords result;
  result.firstYear = firstYear;
  result.currentYear = currentYear;
  const OffsetChange* next = changes.data();
  const OffsetChange* const stop = changes.data() + changes.size();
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
    result.records.push_back(RecordOfYear(year, total, first, next, noDaylightBias, approximate));
    if (approximate) {
      result.approximateYears.push_back(year);
    }
    if (first != next) {
      total = (next - 1)->toTotal;
    }
  }
  LimitToCurrentOffset(result, noDaylightBias);
  return result;
}

}  // namespace orbel::platform::portable
