#include "internals/datetime/RegistryTimeZones.h"

#include <cstdint>
#include <string>

#include "internals/datetime/TziRules.h"
#include "internals/registry/RegistryKey.h"
#include "internals/registry/RegistryValues.h"
#include "orbel/system/Exceptions.h"

namespace orbel::internals::datetime {

using registry::QueryDwordValue;
using registry::QueryStringValue;
using registry::QueryTziValue;
using registry::RegistryKey;
using system::DateTime;
using system::Ref;
using system::String;
using system::TimeZoneInfo;

namespace {

std::u16string ZoneKeyPath(const String& id, std::u16string_view subKey = {}) {
  std::u16string path(kTimeZonesKey);
  path += u'\\';
  path += id.View();
  if (!subKey.empty()) {
    path += u'\\';
    path += subKey;
  }
  return path;
}

// The failure for a malformed record, recording the line that found it (through
// std::make_shared alone it would record the standard library's construction site).
Ref<system::Exception> Invalid(system::SourceLocation where = system::SourceLocation::Current()) {
  return std::make_shared<system::InvalidTimeZoneException>(where);
}

// The rule of the record for the span, appended unless there is none; the record's
// standard offset is measured against zoneBias, the Bias of the zone's "TZI".
void AppendRule(TimeZoneInfo::AdjustmentRules& rules, const REG_TZI_FORMAT& record,
                DateTime startDate, DateTime endDate, int32_t zoneBias) {
  Ref<TimeZoneInfo::AdjustmentRule> rule =
      CreateAdjustmentRuleFromTimeZoneInformation(record, startDate, endDate, zoneBias);
  if (rule != nullptr) rules.push_back(std::move(rule));
}

// The record named after year (its decimal digits).
bool QueryYearRecord(platform::HKEY key, uint32_t year, REG_TZI_FORMAT& record) {
  const std::u16string name = [&] {
    const std::string digits = std::to_string(year);
    return std::u16string(digits.begin(), digits.end());
  }();
  return QueryTziValue(key, name.c_str(), record);
}

// The value name (an "MUI_" one first, then the plain one).
bool QueryDisplayName(platform::HKEY key, const char16_t* muiName, const char16_t* plainName,
                      String& value) {
  return QueryStringValue(key, muiName, value) || QueryStringValue(key, plainName, value);
}

// Years outside 1 to 9,999 make DateTime throw ArgumentOutOfRangeException("year").
int32_t AsYear(uint32_t year) { return year > 9999 ? 0 : static_cast<int32_t>(year); }

}  // namespace

Ref<system::Exception> TryCreateAdjustmentRules(const String& id,
                                                const REG_TZI_FORMAT& defaultRecord,
                                                TimeZoneInfo::AdjustmentRules& rules) {
  rules.clear();
  RegistryKey dynamic;
  if (!registry::OpenSubKey(platform::HKEY_LOCAL_MACHINE, ZoneKeyPath(id, u"Dynamic DST"),
                            dynamic)) {
    AppendRule(rules, defaultRecord, FirstRuleDate(), LastRuleDate(), defaultRecord.Bias);
    return nullptr;
  }
  uint32_t first = 0;
  uint32_t last = 0;
  if (!QueryDwordValue(dynamic.get(), u"FirstEntry", first) ||
      !QueryDwordValue(dynamic.get(), u"LastEntry", last) || last < first) {
    return Invalid();
  }
  REG_TZI_FORMAT record;
  if (!QueryYearRecord(dynamic.get(), first, record)) return Invalid();
  if (first == last) {
    AppendRule(rules, record, FirstRuleDate(), LastRuleDate(), defaultRecord.Bias);
    return nullptr;
  }
  AppendRule(rules, record, FirstRuleDate(), DateTime(AsYear(first), 12, 31), defaultRecord.Bias);
  for (uint64_t year = uint64_t{first} + 1; year <= last; ++year) {
    if (!QueryYearRecord(dynamic.get(), static_cast<uint32_t>(year), record)) {
      rules.clear();
      return Invalid();
    }
    const int32_t y = AsYear(static_cast<uint32_t>(year));
    AppendRule(rules, record, DateTime(y, 1, 1), year == last ? LastRuleDate() : DateTime(y, 12, 31),
               defaultRecord.Bias);
  }
  return nullptr;
}

Ref<system::Exception> TryGetTimeZoneByRegistryKey(const String& id, Ref<TimeZoneInfo>& zone) {
  zone = nullptr;
  RegistryKey key;
  if (!registry::OpenSubKey(platform::HKEY_LOCAL_MACHINE, ZoneKeyPath(id), key)) {
    return std::make_shared<system::TimeZoneNotFoundException>(system::SourceLocation::Current());
  }
  REG_TZI_FORMAT record;
  String displayName;
  String standardName;
  String daylightName;
  if (!QueryTziValue(key.get(), u"TZI", record) ||
      !QueryDisplayName(key.get(), u"MUI_Display", u"Display", displayName) ||
      !QueryDisplayName(key.get(), u"MUI_Std", u"Std", standardName) ||
      !QueryDisplayName(key.get(), u"MUI_Dlt", u"Dlt", daylightName)) {
    return Invalid();
  }
  try {
    // A record whose fields are out of range (a month 13, an hour 24, a delta
    // beyond 14 hours) makes this zone invalid rather than failing the caller.
    TimeZoneInfo::AdjustmentRules rules;
    if (Ref<system::Exception> failure = TryCreateAdjustmentRules(id, record, rules)) {
      return failure;
    }
    zone = std::make_shared<TimeZoneInfo>(id, NegatedMinutes(record.Bias), displayName,
                                          standardName, daylightName, rules, false);
  } catch (const system::ArgumentException& e) {
    return e.Clone();
  } catch (const system::InvalidTimeZoneException& e) {
    return e.Clone();
  }
  return nullptr;
}

}  // namespace orbel::internals::datetime
