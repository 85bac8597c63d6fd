// Time zones built from random registry records: the 44-byte "TZI" record, a
// "Dynamic DST" key with random first and last years and per-year records, and the
// TIME_ZONE_INFORMATION record a caller may give for the local zone.
//
// Each input becomes one zone key of a .reg text loaded as the registry. Reading the
// zone may fail only with the exceptions it is documented to give (as a result, not
// thrown); a zone that is read must have the rules the years of its "Dynamic DST" key
// call for, and the daylight computations over its rules may throw only argument
// exceptions.
//
// Input: a flag byte, the default record (44 bytes), then with bit 0 the years
// (bit 3: first and last as two 32-bit numbers, else a base year byte and a span
// byte) and up to six year records, each a gap byte and 44 bytes; the rest chooses
// the years that the daylight computations are asked about and the local record's
// names.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "internals/datetime/RegistryTimeZones.h"
#include "internals/datetime/TziRules.h"
#include "internals/registry/RegTziFormat.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeZoneInfo.h"
#include "orbel/system/TimeZoneInformation.h"
#include "orbel/system/globalization/DaylightTime.h"
#include "platform/testing/RegistryTesting.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

namespace {

using orbel::fuzz::FuzzCheck;
using orbel::fuzz::FuzzFail;
using orbel::fuzz::FuzzInput;
using orbel::internals::registry::REG_TZI_FORMAT;
using orbel::system::ArgumentException;
using orbel::system::DateTime;
using orbel::system::InvalidTimeZoneException;
using orbel::system::Ref;
using orbel::system::String;
using orbel::system::TimeZoneInfo;
namespace datetime = orbel::internals::datetime;

using Record = std::array<uint8_t, REG_TZI_FORMAT::kSize>;

constexpr char16_t kZoneId[] = u"Fuzz Zone";

Record ReadRecord(FuzzInput& in) {
  Record record{};
  const std::string_view bytes = in.Bytes(record.size());
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return record;
}

std::string Hex(const uint8_t* bytes, std::size_t count) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 0xF];
  }
  return out;
}

std::string Dword(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "dword:%08x", static_cast<unsigned>(value));
  return text;
}

// The fields of the record, read here byte by byte.
void CheckDecoding(const Record& bytes) {
  const REG_TZI_FORMAT record = REG_TZI_FORMAT::FromBytes(bytes);
  const auto u16 = [&](std::size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); };
  const auto i32 = [&](std::size_t at) {
    return static_cast<int32_t>(uint32_t{u16(at)} | uint32_t{u16(at + 2)} << 16);
  };
  const auto date = [&](std::size_t at) {
    return orbel::system::SYSTEMTIME{u16(at), u16(at + 2), u16(at + 4), u16(at + 6),
                                     u16(at + 8), u16(at + 10), u16(at + 12), u16(at + 14)};
  };
  const REG_TZI_FORMAT expected{i32(0), i32(4), i32(8), date(12), date(28)};
  FuzzCheck(record == expected, "REG_TZI_FORMAT::FromBytes decodes the fields otherwise");
}

// Transitions and a rule straight from the record: only argument exceptions.
void CheckRecordRules(const REG_TZI_FORMAT& record, FuzzInput& in) {
  try {
    TimeZoneInfo::TransitionTime transition;
    datetime::TransitionTimeFromTimeZoneInformation(record, transition, in.Bool());
    const int32_t year = 1 + static_cast<int32_t>(in.Below(9999));
    const DateTime start(year, 1, 1);
    const DateTime end = in.Bool() ? datetime::LastRuleDate() : DateTime(year, 12, 31);
    datetime::CreateAdjustmentRuleFromTimeZoneInformation(record, start, end);
  } catch (const ArgumentException&) {
  }
}

// The date and time of a transition in a year, computed here with the calendar of
// <chrono>: a fixed rule on its day (the month's last day when the month is shorter),
// a floating rule on the week-th given weekday of the month (week 5: the last one).
int64_t ExpectedTransitionTicks(int32_t year, const TimeZoneInfo::TransitionTime& transition) {
  namespace chrono = std::chrono;
  const chrono::year_month month{chrono::year{year}, chrono::month{static_cast<unsigned>(transition.Month())}};
  const chrono::weekday weekday{static_cast<unsigned>(transition.DayOfWeek())};
  chrono::sys_days day;
  if (transition.IsFixedDateRule()) {
    const unsigned last = static_cast<unsigned>((month / chrono::last).day());
    day = chrono::sys_days{month / chrono::day{std::min(static_cast<unsigned>(transition.Day()), last)}};
  } else if (transition.Week() < 5) {
    day = chrono::sys_days{month / weekday[static_cast<unsigned>(transition.Week())]};
  } else {
    day = chrono::sys_days{month / weekday[chrono::last]};
  }
  const auto days = (day - chrono::sys_days{chrono::year{1} / chrono::January / 1}).count();
  return int64_t{days} * 86400 * 1000 * 1000 + transition.TimeOfDay().Ticks();
}

// The daylight computations over a zone's rules, for some years: the daylight period
// is the rule's two transitions in the year, and the other questions throw nothing
// but argument exceptions.
void CheckDaylight(const TimeZoneInfo& zone, FuzzInput& in) {
  for (const Ref<TimeZoneInfo::AdjustmentRule>& rule : zone.GetAdjustmentRules()) {
    FuzzCheck(rule != nullptr, "an absent rule in a zone");
    const int32_t year = 1 + static_cast<int32_t>(in.Below(9999));
    try {
      const Ref<orbel::system::globalization::DaylightTime> daylight = TimeZoneInfo::GetDaylightTime(year, rule);
      FuzzCheck(daylight != nullptr, "GetDaylightTime gave no daylight time");
      if (daylight->Start().Ticks() != ExpectedTransitionTicks(year, rule->DaylightTransitionStart()) ||
          daylight->End().Ticks() != ExpectedTransitionTicks(year, rule->DaylightTransitionEnd()) ||
          daylight->Delta().Ticks() != rule->DaylightDelta().Ticks()) {
        FuzzFail("GetDaylightTime(" + std::to_string(year) + ") gave another period than the rule's transitions");
      }
      const DateTime probe(year, 1 + static_cast<int32_t>(in.Below(12)), 1 + static_cast<int32_t>(in.Below(28)));
      TimeZoneInfo::GetIsAmbiguousTime(probe, rule, daylight);
      TimeZoneInfo::GetIsInvalidTime(probe, rule, daylight);
      bool ambiguous = false;
      TimeZoneInfo::GetIsDaylightSavingsFromUtc(probe, year, zone.BaseUtcOffset(), rule, ambiguous);
    } catch (const ArgumentException&) {
    }
  }
}

// A period that a rule may cover, and the bias of the record it comes from.
struct Span {
  int64_t start;
  int64_t end;
  int32_t bias;
};

// The periods the rules of a "Dynamic DST" key cover, or false when its entries are
// missing or out of order (the zone is then invalid). Years beyond 1 to 9,999 make
// `datesValid` false: their dates do not exist.
bool ExpectedSpans(uint32_t first, uint32_t last, const std::map<uint32_t, Record>& years,
                   std::vector<Span>& spans, bool& datesValid) {
  if (last < first) return false;
  for (uint64_t year = first; year <= last; ++year) {
    if (years.count(static_cast<uint32_t>(year)) == 0) return false;
  }
  const auto ticks = [&](uint64_t year, int month, int day) -> int64_t {
    if (year < 1 || year > 9999) {
      datesValid = false;
      return 0;
    }
    return DateTime(static_cast<int32_t>(year), month, day).Ticks();
  };
  const auto bias = [&](uint64_t year) {
    return REG_TZI_FORMAT::FromBytes(years.at(static_cast<uint32_t>(year))).Bias;
  };
  datesValid = true;
  const int64_t firstDate = datetime::FirstRuleDate().Ticks();
  const int64_t lastDate = datetime::LastRuleDate().Ticks();
  if (first == last) {
    spans.push_back({firstDate, lastDate, bias(first)});
    return true;
  }
  spans.push_back({firstDate, ticks(first, 12, 31), bias(first)});
  for (uint64_t year = uint64_t{first} + 1; year <= last; ++year) {
    spans.push_back({ticks(year, 1, 1), year == last ? lastDate : ticks(year, 12, 31), bias(year)});
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const uint8_t flags = in.Byte();
  const Record defaultRecord = ReadRecord(in);
  CheckDecoding(defaultRecord);
  const REG_TZI_FORMAT record = REG_TZI_FORMAT::FromBytes(defaultRecord);
  CheckRecordRules(record, in);

  std::string reg = "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\"
                    "Windows NT\\CurrentVersion\\Time Zones\\Fuzz Zone]\n";
  reg += "\"Display\"=\"(UTC) Fuzz\"\n\"Std\"=\"Fuzz Standard Time\"\n";
  if ((flags & 4) == 0) reg += "\"Dlt\"=\"Fuzz Daylight Time\"\n";
  // A record of another length is not a record.
  reg += "\"TZI\"=hex:" + Hex(defaultRecord.data(), (flags & 2) != 0 ? 40 : defaultRecord.size()) + "\n";

  const bool dynamic = (flags & 1) != 0;
  uint32_t first = 0;
  uint32_t last = 0;
  std::map<uint32_t, Record> years;
  if (dynamic) {
    if ((flags & 8) != 0) {
      first = in.U32(), last = in.U32();
    } else {
      first = 1990 + in.Byte(), last = first + static_cast<uint32_t>(in.Below(8)) - 1;
    }
    reg += "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\Fuzz Zone\\Dynamic DST]\n";
    reg += "\"FirstEntry\"=" + Dword(first) + "\n\"LastEntry\"=" + Dword(last) + "\n";
    uint32_t year = first;
    for (std::size_t count = in.Below(7); count > 0 && !in.Empty(); --count) {
      if (in.Byte() % 4 == 0) ++year;  // a gap: that year has no record
      const Record yearRecord = ReadRecord(in);
      CheckDecoding(yearRecord);
      years[year] = yearRecord;
      reg += "\"" + std::to_string(year) + "\"=hex:" + Hex(yearRecord.data(), yearRecord.size()) + "\n";
      ++year;
    }
  }
  orbel::platform::testing::LoadRegistryFromRegText(reg, "zone.reg");
  TimeZoneInfo::ClearCachedData();  // the zones found in the last input's registry

  Ref<TimeZoneInfo> zone;
  const Ref<orbel::system::Exception> failure = datetime::TryGetTimeZoneByRegistryKey(String(kZoneId), zone);
  FuzzCheck((failure == nullptr) == (zone != nullptr), "TryGetTimeZoneByRegistryKey gave both or neither");
  if (failure != nullptr) {
    const orbel::system::Exception& e = *failure;
    if (dynamic_cast<const InvalidTimeZoneException*>(&e) == nullptr && dynamic_cast<const ArgumentException*>(&e) == nullptr)
      FuzzFail("reading the zone failed with " + e.QualifiedClassName());
  }
  if ((flags & 6) != 0) {
    FuzzCheck(dynamic_cast<const InvalidTimeZoneException*>(failure.get()) != nullptr,
              "a zone without its daylight name or a 44-byte record was read");
  }

  std::vector<Span> spans;
  bool datesValid = true;
  const bool sound = !dynamic || ExpectedSpans(first, last, years, spans, datesValid);
  if (!dynamic) spans.push_back({datetime::FirstRuleDate().Ticks(), datetime::LastRuleDate().Ticks(), record.Bias});
  if (!sound && zone != nullptr) FuzzFail("a zone whose Dynamic DST entries are missing or out of order was read");
  if (!datesValid && zone != nullptr) FuzzFail("a zone with rules for years beyond 1 to 9999 was read");
  if (zone != nullptr) {
    FuzzCheck(zone->Id().View() == kZoneId, "the zone has another id");
    FuzzCheck(zone->BaseUtcOffset().Ticks() == -int64_t{record.Bias} * 60 * 1000 * 1000,
              "the zone's offset is not the record's bias");
    // Each rule covers one of the expected periods, in order, and moves the standard
    // offset by the difference of its record's bias from the zone's.
    const TimeZoneInfo::AdjustmentRules rules = zone->GetAdjustmentRules();
    const bool daylight = std::any_of(rules.begin(), rules.end(), [](const auto& r) { return r->HasDaylightSaving(); });
    FuzzCheck(zone->SupportsDaylightSavingTime() == daylight, "daylight support other than the rules give");
    auto next = spans.begin();
    for (const Ref<TimeZoneInfo::AdjustmentRule>& rule : rules) {
      const int64_t start = rule->DateStart().Ticks();
      const int64_t end = rule->DateEnd().Ticks();
      next = std::find_if(next, spans.end(), [&](const Span& span) { return span.start == start && span.end == end; });
      if (next == spans.end()) FuzzFail("a rule covers a period that the zone's years do not give");
      if (rule->BaseUtcOffsetDelta().Ticks() != (int64_t{record.Bias} - next->bias) * 60 * 1000 * 1000)
        FuzzFail("a rule moves the standard offset otherwise than its record's bias");
      ++next;
    }
    CheckDaylight(*zone, in);
    const Ref<TimeZoneInfo> found = TimeZoneInfo::FindSystemTimeZoneById(String(kZoneId));
    FuzzCheck(found != nullptr && found->GetAdjustmentRules().size() == rules.size(),
              "FindSystemTimeZoneById read the zone otherwise");
  }

  // The local zone from a caller's record: never throws, always a zone.
  orbel::system::TIME_ZONE_INFORMATION local;
  local.Bias = record.Bias;
  local.StandardBias = record.StandardBias;
  local.DaylightBias = record.DaylightBias;
  local.StandardDate = record.StandardDate;
  local.DaylightDate = record.DaylightDate;
  const std::u16string standardName = in.CountedUnits(32);
  const std::u16string daylightName = in.CountedUnits(32);
  std::copy(standardName.begin(), standardName.end(), local.StandardName);
  std::copy(daylightName.begin(), daylightName.end(), local.DaylightName);
  const bool dstDisabled = (flags & 16) != 0;
  FuzzCheck(TimeZoneInfo::GetLocalTimeZoneFromWin32Data(local, dstDisabled) != nullptr,
            "GetLocalTimeZoneFromWin32Data gave no zone");
  TimeZoneInfo::FindIdFromTimeZoneInformation(local, dstDisabled);
  try {
    const TimeZoneInfo fromRecord(local, dstDisabled);
    CheckDaylight(fromRecord, in);
  } catch (const ArgumentException&) {
  } catch (const InvalidTimeZoneException&) {
  }
  return 0;
}
