// The offset changes of a zone from ICU's transitions and annual rules.
#include <unicode/basictz.h>
#include <unicode/dtrule.h>
#include <unicode/timezone.h>
#include <unicode/tzrule.h>
#include <unicode/tztrans.h>

#include <memory>

#include "platform/portable/TimeZoneSources.h"

namespace orbel::platform::portable {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// The rule as the record derivation takes it: its clock time on the wall clock
// before the change (ICU states rules in wall, standard or UTC time).
std::optional<AnnualRule> RuleOf(const icu::DateTimeRule& rule, int32_t fromRaw, int32_t fromDst) {
  int64_t time = rule.getRuleMillisInDay();
  if (rule.getTimeRuleType() == icu::DateTimeRule::STANDARD_TIME) {
    time += fromDst;
  } else if (rule.getTimeRuleType() == icu::DateTimeRule::UTC_TIME) {
    time += fromRaw + fromDst;
  }
  AnnualRule result{AnnualRule::Form::kOnOrAfter, rule.getRuleMonth() + 1,
                    rule.getRuleDayOfMonth(), rule.getRuleDayOfWeek() - UCAL_SUNDAY, time};
  switch (rule.getDateRuleType()) {
    case icu::DateTimeRule::DOM:
      result.form = AnnualRule::Form::kFixed;
      break;
    case icu::DateTimeRule::DOW: {
      const int week = rule.getRuleWeekInMonth();
      if (week == -1) {
        result.form = AnnualRule::Form::kLast;
      } else if (week > 0) {
        result.day = 7 * (week - 1) + 1;
      } else {
        return std::nullopt;  // a week counted from the end other than the last
      }
      break;
    }
    case icu::DateTimeRule::DOW_GEQ_DOM:
      break;
    case icu::DateTimeRule::DOW_LEQ_DOM:
      result.form = AnnualRule::Form::kOnOrBefore;
      break;
  }
  return result;
}

}  // namespace

std::optional<ZoneChanges> ChangesFromIcu(std::u16string_view icuZoneId, int firstYear,
                                          int lastYear) {
  const icu::UnicodeString id(false, icuZoneId.data(), static_cast<int32_t>(icuZoneId.size()));
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
  const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(zone.get());
  if (basic == nullptr || *zone == icu::TimeZone::getUnknown() || lastYear < firstYear) {
    return std::nullopt;
  }
  const auto begin = static_cast<UDate>((DaysFromCivil(firstYear, 1, 1) - 2) * kMsPerDay);
  const auto end = static_cast<UDate>((DaysFromCivil(lastYear + 1, 1, 1) + 2) * kMsPerDay);
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone->getOffset(begin, false, raw, dst, status);
  if (U_FAILURE(status)) {
    return std::nullopt;
  }
  ZoneChanges result;
  result.initialTotal = raw + dst;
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
    OffsetChange change{static_cast<int64_t>(base) + fromTotal, fromTotal, toTotal, std::nullopt};
    if (const auto* annual = dynamic_cast<const icu::AnnualTimeZoneRule*>(to)) {
      change.rule = RuleOf(*annual->getRule(), from->getRawOffset(), from->getDSTSavings());
    }
    result.changes.push_back(change);
  }
  return result;
}

}  // namespace orbel::platform::portable
