// Conversions between zones, offsets and the daylight, ambiguous and invalid tests
// of TimeZoneInfo, and DateTime::ToLocalTime and ToUniversalTime, over the zones'
// offset tables.
#include <algorithm>

#include "DateTimeAccess.h"
#include "TimeZoneInfoCache.h"
#include "TimeZoneOffsetTable.h"
#include "internals/resources/ResourceKeys.h"
#include "internals/resources/StringResources.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {

namespace res = internals::resources;

namespace {

// The null check of the checked guards, with the parameter's name made only when
// it fails.
void CheckZone(const Ref<TimeZoneInfo>& zone, const char16_t* paramName) {
  if (zone == nullptr) [[unlikely]] {
    detail::ThrowArgumentNull(String(paramName));
  }
}

}  // namespace

struct TimeZoneInfo::Conversion {
  // The piece a local time is taken in: the only one, or for a skipped or repeated
  // time the standard one (the one outside daylight saving time; between two of a
  // kind the lower offset), or with daylightSide the other.
  static const OffsetPiece& Chosen(const LocalPieces& pieces, bool daylightSide) {
    if (pieces.count == 1) return pieces.earlier;
    const OffsetPiece& a = pieces.earlier;
    const OffsetPiece& b = pieces.later;
    const bool aIsStandard = a.daylight != b.daylight ? !a.daylight : a.offset < b.offset;
    if (pieces.count == 2 && daylightSide) return aIsStandard ? b : a;
    return aIsStandard ? a : b;
  }

  static bool IsUtc(const TimeZoneInfo& zone) { return &zone == zone_cache::UtcZone(); }
  static bool IsLocal(const TimeZoneInfo& zone) { return &zone == zone_cache::LocalZone(); }

  static DateTimeKind KindOf(const TimeZoneInfo& zone) {
    return IsUtc(zone) ? DateTimeKind::Utc
                       : (IsLocal(zone) ? DateTimeKind::Local : DateTimeKind::Unspecified);
  }

  // The UTC ticks of a local time of zone (standard time where it is skipped or
  // repeated, unless daylightSide). Throws ArgumentException("dateTime") for a
  // skipped time when asked to.
  static int64_t LocalToUtc(const TimeZoneInfo& zone, int64_t local, bool daylightSide,
                            bool throwIfSkipped) {
    const LocalPieces pieces = zone.Offsets().AtLocal(local);
    if (pieces.count == 0 && throwIfSkipped) {
      throw ArgumentException(res::GetString(res::kArgumentInvalidDateTime), String(u"dateTime"));
    }
    return local - Chosen(pieces, daylightSide).offset;
  }

  // The UTC ticks of dateTime read as a time of source, after the checks of
  // ConvertTime.
  static int64_t SourceToUtc(DateTime dateTime, const TimeZoneInfo& source) {
    const DateTimeKind kind = dateTime.Kind();
    if ((kind == DateTimeKind::Local && !IsLocal(source)) ||
        (kind == DateTimeKind::Utc && !IsUtc(source))) {
      throw ArgumentException(res::GetString(res::kArgumentTimeZoneMismatch),
                              String(u"sourceTimeZone"));
    }
    if (IsUtc(source)) return dateTime.Ticks();
    return LocalToUtc(source, dateTime.Ticks(), DateTimeAccess::IsAmbiguousDaylight(dateTime),
                      true);
  }

  // UTC ticks (any value) as a time of zone with kind; a Local result that the
  // clock shows twice remembers which of the two it is.
  static DateTime FromUtc(int64_t utc, const TimeZoneInfo& zone, DateTimeKind kind) {
    const OffsetTable& table = zone.Offsets();
    const OffsetPiece piece = table.AtUtc(utc);
    const int64_t local = utc + piece.offset;
    if (local < 0) return DateTimeAccess::Make(0, kind, false);
    if (local > DateTime::kMaxTicks) return DateTimeAccess::Make(DateTime::kMaxTicks, kind, false);
    bool daylightSide = false;
    if (kind == DateTimeKind::Local) {
      const LocalPieces pieces = table.AtLocal(local);
      daylightSide = pieces.count == 2 && Chosen(pieces, false).utcStart != piece.utcStart;
    }
    return DateTimeAccess::Make(local, kind, daylightSide);
  }

  static DateTime Utc(int64_t utc) {
    return DateTimeAccess::Make(std::clamp<int64_t>(utc, 0, DateTime::kMaxTicks),
                                DateTimeKind::Utc, false);
  }

  // The pieces of dateTime's local time in zone: converted first when it is a UTC
  // time or a Local time of another zone.
  static LocalPieces LocalPiecesOf(const TimeZoneInfo& zone, DateTime dateTime) {
    const DateTimeKind kind = dateTime.Kind();
    int64_t local = dateTime.Ticks();
    if (kind == DateTimeKind::Utc || (kind == DateTimeKind::Local && !IsLocal(zone))) {
      const int64_t utc = kind == DateTimeKind::Utc ? local : LocalUtcTicks(dateTime);
      local = std::clamp<int64_t>(utc + zone.Offsets().AtUtc(utc).offset, 0, DateTime::kMaxTicks);
    }
    return zone.Offsets().AtLocal(local);
  }

  // The UTC ticks of a Local (or Unspecified taken as local) value.
  static int64_t LocalUtcTicks(DateTime dateTime) {
    const Ref<TimeZoneInfo> local = TimeZoneInfo::Local();
    return LocalToUtc(*local, dateTime.Ticks(), DateTimeAccess::IsAmbiguousDaylight(dateTime),
                      false);
  }

  // The piece in effect at dateTime in zone.
  static OffsetPiece PieceOf(const TimeZoneInfo& zone, DateTime dateTime) {
    switch (dateTime.Kind()) {
      case DateTimeKind::Utc:
        return zone.Offsets().AtUtc(dateTime.Ticks());
      case DateTimeKind::Local:
        if (!IsLocal(zone)) return zone.Offsets().AtUtc(LocalUtcTicks(dateTime));
        return Chosen(zone.Offsets().AtLocal(dateTime.Ticks()),
                      DateTimeAccess::IsAmbiguousDaylight(dateTime));
      case DateTimeKind::Unspecified:
        break;
    }
    return Chosen(zone.Offsets().AtLocal(dateTime.Ticks()), false);
  }
};

const TimeZoneInfo::OffsetTable& TimeZoneInfo::Offsets() const {
  const OffsetTable* table = offsets_.load(std::memory_order_acquire);
  if (table == nullptr) [[unlikely]] {
    const auto* built = new OffsetTable(baseUtcOffset_, adjustmentRules_);
    if (offsets_.compare_exchange_strong(table, built, std::memory_order_acq_rel,
                                         std::memory_order_acquire)) {
      table = built;
    } else {
      delete built;  // another thread was first; table holds its table
    }
  }
  return *table;
}

TimeZoneInfo::~TimeZoneInfo() { delete offsets_.load(std::memory_order_acquire); }

DateTime TimeZoneInfo::ConvertTime(DateTime dateTime, const Ref<TimeZoneInfo>& destinationTimeZone) {
  CheckZone(destinationTimeZone, u"destinationTimeZone");
  const int64_t utc = dateTime.Kind() == DateTimeKind::Utc
                          ? dateTime.Ticks()
                          : Conversion::LocalToUtc(*Local(), dateTime.Ticks(),
                                                   DateTimeAccess::IsAmbiguousDaylight(dateTime),
                                                   true);
  return Conversion::FromUtc(utc, *destinationTimeZone, Conversion::KindOf(*destinationTimeZone));
}

DateTime TimeZoneInfo::ConvertTime(DateTime dateTime, const Ref<TimeZoneInfo>& sourceTimeZone,
                                   const Ref<TimeZoneInfo>& destinationTimeZone) {
  CheckZone(sourceTimeZone, u"sourceTimeZone");
  CheckZone(destinationTimeZone, u"destinationTimeZone");
  const int64_t utc = Conversion::SourceToUtc(dateTime, *sourceTimeZone);
  return Conversion::FromUtc(utc, *destinationTimeZone, Conversion::KindOf(*destinationTimeZone));
}

DateTime TimeZoneInfo::ConvertTimeFromUtc(DateTime dateTime,
                                          const Ref<TimeZoneInfo>& destinationTimeZone) {
  if (dateTime.Kind() == DateTimeKind::Local) [[unlikely]] {
    return ConvertTime(dateTime, Utc(), destinationTimeZone);
  }
  CheckZone(destinationTimeZone, u"destinationTimeZone");
  return Conversion::FromUtc(dateTime.Ticks(), *destinationTimeZone,
                             Conversion::KindOf(*destinationTimeZone));
}

DateTime TimeZoneInfo::ConvertTimeToUtc(DateTime dateTime) {
  if (dateTime.Kind() == DateTimeKind::Utc) return dateTime;
  return Conversion::Utc(Conversion::LocalToUtc(
      *Local(), dateTime.Ticks(), DateTimeAccess::IsAmbiguousDaylight(dateTime), true));
}

DateTime TimeZoneInfo::ConvertTimeToUtc(DateTime dateTime, const Ref<TimeZoneInfo>& sourceTimeZone) {
  return ConvertTime(dateTime, sourceTimeZone, Utc());
}

DateTime TimeZoneInfo::ConvertTimeBySystemTimeZoneId(DateTime dateTime,
                                                     const String& destinationTimeZoneId) {
  return ConvertTime(dateTime, FindSystemTimeZoneById(destinationTimeZoneId));
}

DateTime TimeZoneInfo::ConvertTimeBySystemTimeZoneId(DateTime dateTime,
                                                     const String& sourceTimeZoneId,
                                                     const String& destinationTimeZoneId) {
  return ConvertTime(dateTime, FindSystemTimeZoneById(sourceTimeZoneId),
                     FindSystemTimeZoneById(destinationTimeZoneId));
}

TimeSpan TimeZoneInfo::GetUtcOffset(DateTime dateTime) const {
  return TimeSpan(Conversion::PieceOf(*this, dateTime).offset);
}

bool TimeZoneInfo::IsDaylightSavingTime(DateTime dateTime) const {
  return Conversion::PieceOf(*this, dateTime).daylight;
}

bool TimeZoneInfo::IsAmbiguousTime(DateTime dateTime) const {
  return Conversion::LocalPiecesOf(*this, dateTime).count == 2;
}

bool TimeZoneInfo::IsInvalidTime(DateTime dateTime) const {
  const DateTimeKind kind = dateTime.Kind();
  if (kind == DateTimeKind::Utc || (kind == DateTimeKind::Local && !Conversion::IsLocal(*this))) {
    return false;
  }
  return Offsets().AtLocal(dateTime.Ticks()).count == 0;
}

std::vector<TimeSpan> TimeZoneInfo::GetAmbiguousTimeOffsets(DateTime dateTime) const {
  const LocalPieces pieces = Conversion::LocalPiecesOf(*this, dateTime);
  if (pieces.count != 2) {
    throw ArgumentException(res::GetString(res::kArgumentNotAmbiguous), String(u"dateTime"));
  }
  const int64_t low = std::min(pieces.earlier.offset, pieces.later.offset);
  const int64_t high = std::max(pieces.earlier.offset, pieces.later.offset);
  return {TimeSpan(low), TimeSpan(high)};
}

DateTime DateTime::ToLocalTime() const {
  if (Kind() == DateTimeKind::Local) return *this;
  return TimeZoneInfo::Conversion::FromUtc(Ticks(), *TimeZoneInfo::Local(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (Kind() == DateTimeKind::Utc) return *this;
  return TimeZoneInfo::Conversion::Utc(TimeZoneInfo::Conversion::LocalUtcTicks(*this));
}

}  // namespace orbel::system
