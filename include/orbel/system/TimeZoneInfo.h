// TimeZoneInfo: a time zone with its base offset from UTC and the adjustment rules
// that say when daylight saving time applies; the zones of the system registry,
// found by their Windows ids or by IANA ids, and conversions between them.
//
//   using orbel::system::DateTime, orbel::system::TimeZoneInfo;
//   const DateTime berlin(2024, 7, 1, 9, 30, 0, 0);  // 09:30 in Berlin
//   const DateTime losAngeles = TimeZoneInfo::ConvertTimeBySystemTimeZoneId(
//       berlin, u"Europe/Berlin", u"America/Los_Angeles");  // 2024-07-01 00:30
//
// Zones come from the registry's time-zone keys (on Linux a registry generated from
// the system's tz database). A zone answers for every year its rules cover: each
// year's rule carries that year's standard offset (AdjustmentRule::
// BaseUtcOffsetDelta), and a daylight period that runs past 31 December goes on
// into the next year without a break. Local times that the clock skips (invalid) or
// shows twice (ambiguous) are taken as standard time unless stated otherwise.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "orbel/Export.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/DayOfWeek.h"
#include "orbel/system/IEquatable.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/TimeZoneInformation.h"
#include "orbel/system/collections/objectmodel/ReadOnlyCollection.h"
#include "orbel/system/detail/OutOfLineValueRules.h"
#include "orbel/system/globalization/DaylightTime.h"

namespace orbel::system {

// A time zone: an identifier, three display names, the base offset from UTC and an
// ordered list of adjustment rules. Immutable; the zone keeps its own copy of the
// rules. Its hash is the string hash of the id; two zones are equal when they have
// the same id (ordinal), base offset, daylight support and equal rules.
class ORBEL_API TimeZoneInfo : public Object {
 public:
  // When a daylight saving period starts or ends: a clock time on a fixed day of a
  // month ("March 30") or on the week-th day of the week of a month ("the last
  // Sunday of March", week 5 being the last). A value, compared by value.
  class ORBEL_API TransitionTime {
   public:
    // Midnight, month 0: the value before anything is stored.
    constexpr TransitionTime() noexcept = default;

    // Both factories check, in this order: timeOfDay has kind Unspecified
    // (ArgumentException "kind"); month 1 to 12, day 1 to 31, week 1 to 5
    // (ArgumentOutOfRangeException "month", "day", "week"); dayOfWeek a member of
    // its enumeration (ArgumentOutOfRangeException "dayOfWeek"); timeOfDay lies on
    // 0001-01-01 and in whole milliseconds (ArgumentException "timeOfDay").
    //
    // A transition on day `day` of `month` (in a shorter month, on its last day);
    // week 1, day of week Sunday.
    static TransitionTime CreateFixedDateRule(DateTime timeOfDay, int32_t month, int32_t day);
    // A transition on the week-th (1 to 4, 5 = last) dayOfWeek of month; day 1.
    static TransitionTime CreateFloatingDateRule(DateTime timeOfDay, int32_t month, int32_t week,
                                                 system::DayOfWeek dayOfWeek);

    // The clock time, as a DateTime on 0001-01-01.
    constexpr DateTime TimeOfDay() const noexcept { return timeOfDay_; }
    constexpr int32_t Month() const noexcept { return month_; }
    constexpr int32_t Week() const noexcept { return week_; }
    constexpr int32_t Day() const noexcept { return day_; }
    constexpr system::DayOfWeek DayOfWeek() const noexcept { return dayOfWeek_; }
    constexpr bool IsFixedDateRule() const noexcept { return isFixedDateRule_; }

    // The same kind of rule, clock time (ticks) and month; then for fixed rules the
    // same day, for floating rules the same week and day of week.
    bool Equals(const TransitionTime& other) const noexcept;
    // (month << 8) | week.
    constexpr int32_t GetHashCode() const noexcept { return month_ << 8 | week_; }

    friend bool operator==(const TransitionTime& a, const TransitionTime& b) noexcept {
      return a.Equals(b);
    }

   private:
    TransitionTime(DateTime timeOfDay, int32_t month, int32_t week, int32_t day,
                   system::DayOfWeek dayOfWeek, bool isFixedDateRule);

    DateTime timeOfDay_;
    uint8_t month_ = 0;
    uint8_t week_ = 0;
    uint8_t day_ = 0;
    system::DayOfWeek dayOfWeek_ = system::DayOfWeek::Sunday;
    bool isFixedDateRule_ = false;
  };

  // For the dates from DateStart to DateEnd (midnights), daylight saving time runs
  // from DaylightTransitionStart to DaylightTransitionEnd of each year and moves
  // the clock by DaylightDelta. In those dates the zone's standard offset is its
  // BaseUtcOffset plus BaseUtcOffsetDelta (zero unless the zone's standard time
  // was another in those years, as in Moscow from 2011 to 2014).
  class ORBEL_API AdjustmentRule : public OrbelObject, public IEquatable<Ref<AdjustmentRule>> {
   public:
    // A validated rule. Checks, in this order, each an ArgumentException naming the
    // parameter: dateStart of kind Unspecified ("dateStart"), dateEnd of kind
    // Unspecified ("dateEnd"), the two transitions different
    // ("daylightTransitionEnd"), dateStart not after dateEnd ("dateEnd"), dateStart
    // and dateEnd at midnight ("dateStart", "dateEnd"), daylightDelta in whole
    // minutes ("daylightDelta"); then ArgumentOutOfRangeException("daylightDelta")
    // unless it lies within +-14 hours.
    static Ref<AdjustmentRule> CreateAdjustmentRule(DateTime dateStart, DateTime dateEnd,
                                                    TimeSpan daylightDelta,
                                                    const TransitionTime& daylightTransitionStart,
                                                    const TransitionTime& daylightTransitionEnd);
    // As above, with the standard offset moved by baseUtcOffsetDelta, which must be
    // whole minutes (ArgumentException "baseUtcOffsetDelta", checked last); the zone
    // checks that the offset it gives lies within +-14 hours.
    static Ref<AdjustmentRule> CreateAdjustmentRule(DateTime dateStart, DateTime dateEnd,
                                                    TimeSpan daylightDelta,
                                                    const TransitionTime& daylightTransitionStart,
                                                    const TransitionTime& daylightTransitionEnd,
                                                    TimeSpan baseUtcOffsetDelta);

    DateTime DateStart() const noexcept { return dateStart_; }
    DateTime DateEnd() const noexcept { return dateEnd_; }
    TimeSpan DaylightDelta() const noexcept { return daylightDelta_; }
    TransitionTime DaylightTransitionStart() const noexcept { return daylightTransitionStart_; }
    TransitionTime DaylightTransitionEnd() const noexcept { return daylightTransitionEnd_; }
    TimeSpan BaseUtcOffsetDelta() const noexcept { return baseUtcOffsetDelta_; }
    // Whether the rule has daylight saving time; false only for a rule that moves
    // the standard offset alone (a zero DaylightDelta with a BaseUtcOffsetDelta).
    bool HasDaylightSaving() const noexcept {
      return daylightDelta_ != TimeSpan() || baseUtcOffsetDelta_ == TimeSpan();
    }

    using OrbelObject::Equals;
    // False for an absent rule; otherwise all six fields equal.
    bool Equals(const Ref<AdjustmentRule>& other) const override;
    bool opEquals(const Ref<Object>& other) const override;
    // Of the two dates, consistent with Equals.
    std::size_t toHash() const override;

   private:
    AdjustmentRule(DateTime dateStart, DateTime dateEnd, TimeSpan daylightDelta,
                   const TransitionTime& daylightTransitionStart,
                   const TransitionTime& daylightTransitionEnd, TimeSpan baseUtcOffsetDelta);

    DateTime dateStart_;
    DateTime dateEnd_;
    TimeSpan daylightDelta_;
    TransitionTime daylightTransitionStart_;
    TransitionTime daylightTransitionEnd_;
    TimeSpan baseUtcOffsetDelta_;
  };

  using AdjustmentRules = std::vector<Ref<AdjustmentRule>>;
  using SystemTimeZones = collections::objectmodel::ReadOnlyCollection<Ref<TimeZoneInfo>>;

  // A validated zone (see ValidateTimeZoneInfo). With daylight saving time disabled
  // the zone keeps no rules and no daylight name (absent); otherwise it keeps a copy
  // of the rules and supports daylight saving time when there are any.
  TimeZoneInfo(const String& id, TimeSpan baseUtcOffset, const String& displayName,
               const String& standardDisplayName, const String& daylightDisplayName,
               const AdjustmentRules& adjustmentRules, bool disableDaylightSavingTime);
  // The zone of a TIME_ZONE_INFORMATION record: the id and both display names are
  // the standard name ("Local" when it is empty), the daylight name is the daylight
  // name, and unless daylight saving time is disabled the record's transitions make
  // one rule for all years. Throws the exceptions of rule and zone validation.
  TimeZoneInfo(const TIME_ZONE_INFORMATION& zone, bool dstDisabled);

  const String& Id() const noexcept { return id_; }
  const String& DisplayName() const noexcept { return displayName_; }
  const String& StandardName() const noexcept { return standardDisplayName_; }
  // Absent when daylight saving time is disabled.
  const String& DaylightName() const noexcept { return daylightDisplayName_; }
  TimeSpan BaseUtcOffset() const noexcept { return baseUtcOffset_; }
  bool SupportsDaylightSavingTime() const noexcept { return supportsDaylightSavingTime_; }
  // A copy of the rules, in date order.
  AdjustmentRules GetAdjustmentRules() const { return adjustmentRules_; }

  // A zone without rules whose daylight name is its standard name.
  static Ref<TimeZoneInfo> CreateCustomTimeZone(const String& id, TimeSpan baseUtcOffset,
                                                const String& displayName,
                                                const String& standardDisplayName);

  // Whether the zone data is sound and has daylight saving time: a rule other than
  // one that only moves the standard offset (AdjustmentRule::HasDaylightSaving).
  // Throws ArgumentNullException("id") for an absent id, ArgumentException("id")
  // for an empty one, ArgumentOutOfRangeException("baseUtcOffset") for an offset
  // beyond +-14 hours, ArgumentException("baseUtcOffset") for one not in whole
  // minutes, and InvalidTimeZoneException for an absent rule, a rule whose standard
  // offset (with its BaseUtcOffsetDelta) or daylight offset passes +-14 hours, or
  // rules out of date order or overlapping.
  static bool ValidateTimeZoneInfo(const String& id, TimeSpan baseUtcOffset,
                                   const AdjustmentRules& adjustmentRules);

  // ----- Daylight saving computations (all throw only what the date arithmetic
  // throws; ArgumentNullException for a rule or daylight time that must be present) -----

  // The rule's daylight period in year.
  static Ref<globalization::DaylightTime> GetDaylightTime(int32_t year,
                                                          const Ref<AdjustmentRule>& rule);
  // The transition's date and time in year, kind Unspecified.
  static DateTime TransitionTimeToDateTime(int32_t year, const TransitionTime& transition);
  // Whether time lies in [start, end), both moved into start's year; when start is
  // later in the year than end (southern hemisphere), whether it lies outside
  // [end, start).
  static bool CheckIsDst(DateTime start, DateTime time, DateTime end);
  // Whether the local time falls in the hour repeated when the clock goes back
  // (false for an absent rule or a zero delta).
  static bool GetIsAmbiguousTime(DateTime time, const Ref<AdjustmentRule>& rule,
                                 const Ref<globalization::DaylightTime>& daylightTime);
  // Whether the local time falls in the hour skipped when the clock goes forward
  // (false for an absent rule or a zero delta).
  static bool GetIsInvalidTime(DateTime time, const Ref<AdjustmentRule>& rule,
                               const Ref<globalization::DaylightTime>& daylightTime);
  // Whether the UTC time falls in the rule's daylight period of year for a zone of
  // the given base offset; isAmbiguousLocalDst tells whether its local time is one
  // that occurs twice. False for an absent rule.
  static bool GetIsDaylightSavingsFromUtc(DateTime time, int32_t year, TimeSpan utcOffset,
                                          const Ref<AdjustmentRule>& rule,
                                          bool& isAmbiguousLocalDst);

  // ----- Zones of the system registry -----

  // Every valid zone of the registry's time-zone key (HKEY_LOCAL_MACHINE, "SOFTWARE
  // \Microsoft\Windows NT\CurrentVersion\Time Zones"), in registry order; zones
  // whose data is faulty are left out. Empty when the key cannot be opened.
  static Ref<SystemTimeZones> GetSystemTimeZones();
  // The registry zone with that key name, else the zone of the Windows id that CLDR
  // maps the IANA id to (the zone then has the IANA id as its Id); "UTC" is Utc().
  // Found zones are kept: a second call with the same id (in any ASCII letter case)
  // returns the same object, until ClearCachedData. Throws
  // ArgumentNullException("id") for an absent id, TimeZoneNotFoundException when
  // there is no such zone, and InvalidTimeZoneException when its data is faulty
  // (with the validation error as inner exception where there is one).
  static Ref<TimeZoneInfo> FindSystemTimeZoneById(const String& id);
  // The zone of a TIME_ZONE_INFORMATION record; when its rule is faulty, the zone
  // without daylight saving time; when that fails too, a custom zone "Local" with a
  // zero offset. Never throws.
  static Ref<TimeZoneInfo> GetLocalTimeZoneFromWin32Data(const TIME_ZONE_INFORMATION& zone,
                                                         bool dstDisabled);
  // The key name of the first registry zone whose offsets, standard date and
  // standard name (its "MUI_Std") match the record, and whose daylight data matches
  // unless daylight saving time is disabled or the zone has none; absent if none.
  static String FindIdFromTimeZoneInformation(const TIME_ZONE_INFORMATION& zone,
                                              bool dstDisabled);

  // ----- Conversions -----
  //
  // The kind of a DateTime says which zone it is in: Utc values are UTC times,
  // Local values times of Local(), Unspecified values times of the zone at hand (of
  // the source zone, or of Local() where no source is given). Results have kind Utc
  // in the Utc() zone, Local in the Local() zone (the very objects these return)
  // and Unspecified in any other; results beyond the calendar stop at
  // DateTime::MinValue() or MaxValue(). A null zone throws ArgumentNullException
  // naming it ("sourceTimeZone", "destinationTimeZone").

  // dateTime (UTC if its kind is Utc, else local) in destinationTimeZone.
  static DateTime ConvertTime(DateTime dateTime, const Ref<TimeZoneInfo>& destinationTimeZone);
  // dateTime from sourceTimeZone to destinationTimeZone. Throws ArgumentException
  // ("sourceTimeZone") when the kind is Local and sourceTimeZone is not Local(), or
  // Utc and it is not Utc(); ArgumentException("dateTime") when dateTime is a local
  // time that sourceTimeZone skips.
  static DateTime ConvertTime(DateTime dateTime, const Ref<TimeZoneInfo>& sourceTimeZone,
                              const Ref<TimeZoneInfo>& destinationTimeZone);
  // The UTC time dateTime (kind Utc or Unspecified) in destinationTimeZone; a Local
  // dateTime throws ArgumentException("sourceTimeZone").
  static DateTime ConvertTimeFromUtc(DateTime dateTime, const Ref<TimeZoneInfo>& destinationTimeZone);
  // dateTime in UTC: a Utc value unchanged, any other taken as a time of Local().
  // Throws ArgumentException("dateTime") for a local time the clock skips.
  static DateTime ConvertTimeToUtc(DateTime dateTime);
  // dateTime, a time of sourceTimeZone, in UTC; the errors of ConvertTime.
  static DateTime ConvertTimeToUtc(DateTime dateTime, const Ref<TimeZoneInfo>& sourceTimeZone);
  // ConvertTime with the zones found by FindSystemTimeZoneById (its exceptions).
  static DateTime ConvertTimeBySystemTimeZoneId(DateTime dateTime,
                                                const String& destinationTimeZoneId);
  static DateTime ConvertTimeBySystemTimeZoneId(DateTime dateTime,
                                                const String& sourceTimeZoneId,
                                                const String& destinationTimeZoneId);

  // The offset from UTC at dateTime (a skipped or repeated local time: the standard
  // offset, unless a Local value converted from UTC is known to lie on the daylight
  // side).
  TimeSpan GetUtcOffset(DateTime dateTime) const;
  // Whether dateTime falls in daylight saving time (false for skipped and repeated
  // local times, as for GetUtcOffset).
  bool IsDaylightSavingTime(DateTime dateTime) const;
  // Whether the local time dateTime occurs twice because the clock goes back here
  // (a Utc or foreign Local value is converted to this zone first).
  bool IsAmbiguousTime(DateTime dateTime) const;
  // Whether the local time dateTime is skipped because the clock goes forward here
  // (false for Utc values and for Local values of another zone, which name real
  // instants).
  bool IsInvalidTime(DateTime dateTime) const;
  // The two offsets an ambiguous time can have, the smaller first. Throws
  // ArgumentException("dateTime") when dateTime is not ambiguous.
  std::vector<TimeSpan> GetAmbiguousTimeOffsets(DateTime dateTime) const;

  // The UTC zone: id "UTC", offset zero, no rules. The same object for the life of
  // the process.
  static Ref<TimeZoneInfo> Utc();
  // The system's current zone, found once and kept until ClearCachedData: on
  // Windows the registry zone of the key name the system reports (without daylight
  // saving time when the user turned it off), on Linux the zone of the IANA name in
  // TZ or /etc/localtime through CLDR's mapping. A zone that cannot be found, or
  // whose data is faulty, gives Utc().
  static Ref<TimeZoneInfo> Local();
  // Forgets the zones FindSystemTimeZoneById found and Local(); later calls read
  // the registry and the system's current zone again.
  static void ClearCachedData();

  // ----- IANA ids (CLDR's mapping) -----

  // The Windows id CLDR maps an IANA id (or one of its aliases) to: "Europe/Berlin"
  // and "Europe/Zurich" give "W. Europe Standard Time". ASCII letter case is
  // ignored. False (windowsId absent) for an absent or unmapped id.
  static bool TryConvertIanaIdToWindowsId(const String& ianaId, String& windowsId);
  // The IANA id of a Windows id: its zone for the world ("001"), or with a region
  // (an ISO 3166 code such as "CH") the region's zone when CLDR has one. False
  // (ianaId absent) for an absent or unknown id.
  static bool TryConvertWindowsIdToIanaId(const String& windowsId, String& ianaId);
  static bool TryConvertWindowsIdToIanaId(const String& windowsId, const String& region,
                                          String& ianaId);

  // GetStringHash of the id.
  std::size_t toHash() const override;
  bool opEquals(const Ref<Object>& other) const override;

  ~TimeZoneInfo() override;
  TimeZoneInfo(const TimeZoneInfo&) = delete;
  TimeZoneInfo& operator=(const TimeZoneInfo&) = delete;

 private:
  friend class DateTime;  // ToLocalTime, ToUniversalTime
  class OffsetTable;
  struct Conversion;

  // The zone's offsets over time, built on first use.
  const OffsetTable& Offsets() const;

  String id_;
  String displayName_;
  String standardDisplayName_;
  String daylightDisplayName_;
  TimeSpan baseUtcOffset_;
  bool supportsDaylightSavingTime_ = false;
  AdjustmentRules adjustmentRules_;
  mutable std::atomic<const OffsetTable*> offsets_{nullptr};
};

static_assert(std::is_trivially_copyable_v<TimeZoneInfo::TransitionTime>);

namespace detail {
// Boxes of TransitionTime values have TransitionTime equality and hash, and no
// order (CompareTo throws NotImplementedException); their text is "TransitionTime".
template <>
struct ValueRules<TimeZoneInfo::TransitionTime>
    : OutOfLineValueRules<TimeZoneInfo::TransitionTime> {};
template <>
struct ValueRules<Nullable<TimeZoneInfo::TransitionTime>>
    : OutOfLineValueRules<Nullable<TimeZoneInfo::TransitionTime>> {};
}  // namespace detail

}  // namespace orbel::system
