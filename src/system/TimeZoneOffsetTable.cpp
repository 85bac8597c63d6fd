#include "TimeZoneOffsetTable.h"

#include <algorithm>
#include <array>
#include <limits>

#include "internals/datetime/DateArithmetic.h"

namespace orbel::system {

namespace dt = internals::datetime;
using AdjustmentRule = TimeZoneInfo::AdjustmentRule;
using TransitionTime = TimeZoneInfo::TransitionTime;

namespace {

// The greatest offset a zone can have, in either direction.
constexpr int64_t kMaxOffset = 14 * dt::kTicksPerHour;
constexpr int64_t kEndOfCalendar = DateTime::kMaxTicks + 1;  // 10000-01-01

// The years the table of a zone holds; outside them each lookup computes the
// pieces of its own year and its neighbours.
constexpr int32_t kTableFirstYear = 1900;
constexpr int32_t kTableLastYear = 2199;

// Local ticks of January 1 of year (1 to 10,000).
int64_t YearStart(int32_t year) {
  return year > 9999 ? kEndOfCalendar : dt::DateToTicks(year, 1, 1);
}

// 0 = Sunday; day 0 (0001-01-01) was a Monday.
int32_t WeekDayOf(int64_t ticks) { return static_cast<int32_t>((ticks / dt::kTicksPerDay + 1) % 7); }

// The local ticks at which transition falls in year, as TransitionTimeToDateTime
// finds it, except that a clock time of 23:59:59.999 stands for the end of its day.
int64_t TransitionTicks(int32_t year, const TransitionTime& transition) {
  const int64_t clock = transition.TimeOfDay().Ticks();  // the time of day on 0001-01-01
  const int32_t month = transition.Month();
  const auto& table = dt::DaysToMonth(dt::IsLeap(year));
  const int32_t daysInMonth = table[month] - table[month - 1];
  int64_t day;
  if (transition.IsFixedDateRule()) {
    day = dt::DateToTicks(year, month, std::min<int32_t>(transition.Day(), daysInMonth));
  } else {
    const auto weekDay = static_cast<int32_t>(transition.DayOfWeek());
    if (transition.Week() <= 4) {
      const int64_t first = dt::DateToTicks(year, month, 1);
      int32_t delta = weekDay - WeekDayOf(first);
      if (delta < 0) delta += 7;
      day = first + (delta + 7 * (transition.Week() - 1)) * dt::kTicksPerDay;
    } else {
      const int64_t last = dt::DateToTicks(year, month, daysInMonth);
      int32_t delta = WeekDayOf(last) - weekDay;
      if (delta < 0) delta += 7;
      day = last - delta * dt::kTicksPerDay;
    }
  }
  constexpr int64_t kLastMillisecond = dt::kTicksPerDay - dt::kTicksPerMillisecond;
  return day + (clock == kLastMillisecond ? dt::kTicksPerDay : clock);
}

// Collects the pieces in time order from changes given as local readings.
class PieceBuilder {
 public:
  explicit PieceBuilder(int64_t offset) {
    pieces_.push_back({std::numeric_limits<int64_t>::min(), offset, false});
  }

  // From the moment the clock now in effect shows local, offset and daylight hold.
  void ChangeAt(int64_t local, int64_t offset, bool daylight) {
    const OffsetPiece next{local - pieces_.back().offset, offset, daylight};
    OffsetPiece& last = pieces_.back();
    if (next.SameState(last)) return;
    if (next.utcStart > last.utcStart) {
      pieces_.push_back(next);
      return;
    }
    // A change that comes no later than the one before it (only rules that
    // contradict each other make one): the earlier state never holds.
    last.offset = offset;
    last.daylight = daylight;
    if (pieces_.size() > 1 && pieces_[pieces_.size() - 2].SameState(last)) pieces_.pop_back();
  }

  std::vector<OffsetPiece> Take() { return std::move(pieces_); }

 private:
  std::vector<OffsetPiece> pieces_;
};

// The changes of rule in year from spanStart to spanEnd (local ticks within the
// year's [yearStart, yearEnd)).
void AppendRuleSpan(PieceBuilder& builder, const AdjustmentRule& rule, int64_t baseOffset,
                    int32_t year, int64_t yearStart, int64_t yearEnd, int64_t spanStart,
                    int64_t spanEnd) {
  const int64_t standard = baseOffset + rule.BaseUtcOffsetDelta().Ticks();
  const int64_t daylight = standard + rule.DaylightDelta().Ticks();
  if (standard == daylight) {
    builder.ChangeAt(spanStart, standard, false);
    return;
  }
  // The year's daylight intervals in local readings: [start, end), or for a period
  // that wraps around the year's end [yearStart, end) and [start, yearEnd). A start
  // at the year's first instant and an end at (or past) its last are the year's
  // edges, not changes.
  const int64_t start = TransitionTicks(year, rule.DaylightTransitionStart());
  const int64_t end = std::min(TransitionTicks(year, rule.DaylightTransitionEnd()), yearEnd);
  std::array<int64_t, 4> bounds{};
  int count = 0;
  if (start < end) {
    bounds = {start, end};
    count = 2;
  } else if (start > end) {
    bounds = {yearStart, end, start, yearEnd};
    count = 4;
  }
  auto inDaylight = [&](int64_t local) {
    for (int i = 0; i < count; i += 2) {
      if (local >= bounds[i] && local < bounds[i + 1]) return true;
    }
    return false;
  };
  auto changeAt = [&](int64_t local) {
    const bool dst = inDaylight(local);
    builder.ChangeAt(local, dst ? daylight : standard, dst);
  };
  changeAt(spanStart);
  for (int i = 0; i < count; ++i) {
    if (bounds[i] > spanStart && bounds[i] < spanEnd) changeAt(bounds[i]);
  }
}

// The changes of year; rules before *cursor end before it.
void AppendYear(PieceBuilder& builder, const TimeZoneInfo::AdjustmentRules& rules,
                int64_t baseOffset, int32_t year, size_t& cursor) {
  const int64_t yearStart = YearStart(year);
  const int64_t yearEnd = YearStart(year + 1);
  auto ruleEnd = [](const AdjustmentRule& rule) {
    return std::min(rule.DateEnd().Ticks() + dt::kTicksPerDay, kEndOfCalendar);
  };
  while (cursor < rules.size() && ruleEnd(*rules[cursor]) <= yearStart) ++cursor;
  int64_t position = yearStart;
  for (size_t i = cursor; i < rules.size(); ++i) {
    const AdjustmentRule& rule = *rules[i];
    if (rule.DateStart().Ticks() >= yearEnd) break;
    const int64_t spanStart = std::max(yearStart, rule.DateStart().Ticks());
    const int64_t spanEnd = std::min(yearEnd, ruleEnd(rule));
    // Between rules the zone keeps its base offset.
    if (position < spanStart) builder.ChangeAt(position, baseOffset, false);
    AppendRuleSpan(builder, rule, baseOffset, year, yearStart, yearEnd, spanStart, spanEnd);
    position = spanEnd;
  }
  if (position < yearEnd) builder.ChangeAt(position, baseOffset, false);
}

int32_t YearOf(int64_t ticks) {
  return dt::GetDatePart(std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks), dt::DatePart::Year);
}

}  // namespace

TimeZoneInfo::OffsetTable::OffsetTable(TimeSpan baseUtcOffset, const AdjustmentRules& rules)
    : baseOffset_(baseUtcOffset.Ticks()), rules_(rules) {
  if (rules_.empty()) {
    pieces_.push_back({std::numeric_limits<int64_t>::min(), baseOffset_, false});
    windowStart_ = std::numeric_limits<int64_t>::min();
    windowEnd_ = std::numeric_limits<int64_t>::max();
    return;
  }
  pieces_ = Build(baseOffset_, rules_, kTableFirstYear, kTableLastYear);
  windowStart_ = YearStart(kTableFirstYear) - kMaxOffset;
  windowEnd_ = YearStart(kTableLastYear + 1) - kMaxOffset;
}

std::vector<OffsetPiece> TimeZoneInfo::OffsetTable::Build(int64_t baseOffset,
                                                          const AdjustmentRules& rules,
                                                          int32_t firstYear, int32_t lastYear) {
  // One year before the first, so that the changes at the start of firstYear see
  // the clock of the year before.
  PieceBuilder builder(baseOffset);
  size_t cursor = 0;
  for (int32_t year = std::max(1, firstYear - 1); year <= lastYear; ++year) {
    AppendYear(builder, rules, baseOffset, year, cursor);
  }
  return builder.Take();
}

OffsetPiece TimeZoneInfo::OffsetTable::Find(const std::vector<OffsetPiece>& pieces,
                                            int64_t utcTicks) {
  // The last piece that starts at or before utcTicks; the first starts at INT64_MIN.
  const auto after = std::upper_bound(
      pieces.begin() + 1, pieces.end(), utcTicks,
      [](int64_t ticks, const OffsetPiece& piece) { return ticks < piece.utcStart; });
  return *(after - 1);
}

LocalPieces TimeZoneInfo::OffsetTable::FindLocal(const std::vector<OffsetPiece>& pieces,
                                                 int64_t localTicks) {
  // Every piece that could hold the local time starts before localTicks + the
  // greatest offset and ends after localTicks - the greatest offset.
  const int64_t low = localTicks - kMaxOffset;
  const int64_t high = localTicks + kMaxOffset;
  auto i = std::upper_bound(pieces.begin() + 1, pieces.end(), low,
                            [](int64_t ticks, const OffsetPiece& piece) {
                              return ticks < piece.utcStart;
                            }) -
           1;
  LocalPieces result;
  bool before = false;
  for (; i != pieces.end() && i->utcStart <= high; ++i) {
    const int64_t utc = localTicks - i->offset;
    const int64_t next = i + 1 == pieces.end() ? std::numeric_limits<int64_t>::max() : (i + 1)->utcStart;
    if (utc >= i->utcStart && utc < next) {
      (result.count++ == 0 ? result.earlier : result.later) = *i;
    } else if (utc >= next) {
      result.earlier = *i;  // ends before the local time: the last such is before a skip
      before = true;
    } else if (result.count == 0 && before) {
      result.later = *i;  // the first piece after a skip
      return result;
    }
  }
  return result;
}

LocalPieces TimeZoneInfo::OffsetTable::AtLocal(int64_t localTicks) const {
  if (localTicks - kMaxOffset >= windowStart_ && localTicks + kMaxOffset < windowEnd_) {
    return FindLocal(pieces_, localTicks);
  }
  return FindLocal(PiecesAround(localTicks), localTicks);
}

OffsetPiece TimeZoneInfo::OffsetTable::AtUtcOutsideWindow(int64_t utcTicks) const {
  return Find(PiecesAround(utcTicks + baseOffset_), utcTicks);
}

std::vector<OffsetPiece> TimeZoneInfo::OffsetTable::PiecesAround(int64_t ticks) const {
  // The year and its neighbours: every UTC or local time within 14 hours of it.
  const int32_t year = YearOf(ticks);
  return Build(baseOffset_, rules_, year, std::min(9999, year + 1));
}

}  // namespace orbel::system
