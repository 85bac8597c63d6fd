// The offset changes of a zone from a TZif file: its transitions, then the yearly
// rules of its TZ string.
#include <algorithm>

#include "platform/PosixTimeZone.h"
#include "platform/portable/TimeZoneSources.h"

namespace orbel::platform::portable {
namespace {

constexpr int64_t kMsPerSecond = 1'000;
constexpr int64_t kMsPerDay = 86'400'000;

// The rule of a TZ string's date as the record derivation takes it.
AnnualRule RuleOf(const tzif::PosixDate& date, int year) {
  const int64_t time = date.time * kMsPerSecond;
  if (date.form == tzif::PosixDate::Form::kMonthWeekDay) {
    if (date.week == 5) return {AnnualRule::Form::kLast, date.month, 1, date.day, time};
    return {AnnualRule::Form::kOnOrAfter, date.month, 7 * (date.week - 1) + 1, date.day, time};
  }
  int month = 0;
  int day = 0;
  tzif::ResolvePosixDate(date, year, month, day);
  return {AnnualRule::Form::kFixed, month, day, 0, time};
}

// The local clock reading (ms since 1970) at which date falls in year.
int64_t WallOf(const tzif::PosixDate& date, int year) {
  int month = 0;
  int day = 0;
  tzif::ResolvePosixDate(date, year, month, day);
  return DaysFromCivil(year, month, day) * kMsPerDay + date.time * kMsPerSecond;
}

}  // namespace

std::optional<ZoneChanges> ChangesFromTzif(const tzif::TzifData& data, int firstYear,
                                           int lastYear) {
  std::optional<tzif::PosixTimeZone> rules;
  if (!data.footer.empty()) {
    rules = tzif::ParsePosixTimeZone(data.footer);
    if (!rules) return std::nullopt;
  }
  const int64_t begin = (DaysFromCivil(firstYear, 1, 1) - 2) * kMsPerDay;
  const int64_t end = (DaysFromCivil(lastYear + 1, 1, 1) + 2) * kMsPerDay;

  // Seconds far beyond the years of interest need not fit in milliseconds.
  auto milliseconds = [](int64_t seconds) {
    return std::clamp<int64_t>(seconds, INT64_MIN / 2000, INT64_MAX / 2000) * kMsPerSecond;
  };
  auto offsetOf = [&](size_t transition) {
    return data.types[data.transitionTypes[transition]].utcOffset * static_cast<int32_t>(kMsPerSecond);
  };
  const size_t count = data.transitionTimes.size();
  // Before the first transition the first type holds.
  int32_t total = data.types[0].utcOffset * static_cast<int32_t>(kMsPerSecond);
  size_t i = 0;
  for (; i < count && milliseconds(data.transitionTimes[i]) < begin; ++i) total = offsetOf(i);
  ZoneChanges result;
  result.initialTotal = total;
  for (; i < count; ++i) {
    const int64_t at = milliseconds(data.transitionTimes[i]);
    if (at >= end) break;
    const int32_t next = offsetOf(i);
    if (next != total) result.changes.push_back({at + total, total, next, std::nullopt});
    total = next;
  }
  const int64_t last = count == 0 ? INT64_MIN : milliseconds(data.transitionTimes[count - 1]);

  // The TZ string's rules after the last transition.
  if (rules && rules->hasDaylight) {
    const int32_t standard = rules->standardOffset * static_cast<int32_t>(kMsPerSecond);
    const int32_t daylight = rules->daylightOffset * static_cast<int32_t>(kMsPerSecond);
    const int fromYear = std::max(firstYear - 1, 1970);
    for (int year = fromYear; year <= lastYear + 1; ++year) {
      struct Candidate {
        int64_t wall;  // on the clock before the change
        int32_t from, to;
        const tzif::PosixDate* date;
      };
      Candidate candidates[] = {{WallOf(rules->start, year), standard, daylight, &rules->start},
                                {WallOf(rules->end, year), daylight, standard, &rules->end}};
      std::sort(std::begin(candidates), std::end(candidates),
                [](const Candidate& a, const Candidate& b) { return a.wall - a.from < b.wall - b.from; });
      for (const Candidate& change : candidates) {
        const int64_t at = change.wall - change.from;
        if (at <= last || at < begin || at >= end || change.from == change.to) continue;
        if (change.from != total) {
          // The file's last type and the string disagree: follow the string.
          total = change.from;
        }
        result.changes.push_back({change.wall, change.from, change.to, RuleOf(*change.date, year)});
        total = change.to;
      }
    }
  }
  return result;
}

}  // namespace orbel::platform::portable
