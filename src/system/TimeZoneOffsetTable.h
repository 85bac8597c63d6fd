// The offsets of a zone over time: the UTC time line cut into pieces of one offset
// each, built from the zone's adjustment rules, with lookups by UTC time and by
// local time.
#pragma once

#include <cstdint>
#include <vector>

#include "orbel/system/TimeSpan.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {

// From utcStart until the next piece's utcStart the local time is UTC + offset.
struct OffsetPiece {
  int64_t utcStart;  // UTC ticks; INT64_MIN for the first piece
  int64_t offset;    // ticks
  bool daylight;     // within a daylight saving period of a rule

  bool SameState(const OffsetPiece& other) const {
    return offset == other.offset && daylight == other.daylight;
  }
};

// The pieces whose local readings include a local time: one for an ordinary time,
// two (earlier, later) for one the clock shows twice, none for one it skips (then
// earlier and later are the pieces before and after the skip).
struct LocalPieces {
  int count = 0;
  OffsetPiece earlier{};
  OffsetPiece later{};
};

// How the pieces are made. Every change of a rule (a daylight period's start or
// end, the start of a rule's dates, the start of a year) is a local clock reading
// on the clock in effect just before it: a daylight period starts at a standard-time
// reading and ends at a daylight-time one, and a year (or a rule) starts when the
// old clock reads midnight. A daylight period that starts at the first instant of a
// year, or ends at its last (23:59:59.999 is read as 24:00), runs on into the
// neighbouring year, so that a period across 31 December has no break.
class TimeZoneInfo::OffsetTable {
 public:
  OffsetTable(TimeSpan baseUtcOffset, const AdjustmentRules& rules);

  // The piece in effect at a UTC tick count (any value).
  OffsetPiece AtUtc(int64_t utcTicks) const {
    if (utcTicks >= windowStart_ && utcTicks < windowEnd_) [[likely]] {
      return Find(pieces_, utcTicks);
    }
    return AtUtcOutsideWindow(utcTicks);
  }

  // The pieces a local tick count (0 to DateTime::kMaxTicks) belongs to.
  LocalPieces AtLocal(int64_t localTicks) const;

 private:
  // The pieces exact from the start of firstYear - 1 to the end of lastYear (both
  // within 1 to 9,999).
  static std::vector<OffsetPiece> Build(int64_t baseOffset, const AdjustmentRules& rules,
                                        int32_t firstYear, int32_t lastYear);
  static OffsetPiece Find(const std::vector<OffsetPiece>& pieces, int64_t utcTicks);
  static LocalPieces FindLocal(const std::vector<OffsetPiece>& pieces, int64_t localTicks);

  OffsetPiece AtUtcOutsideWindow(int64_t utcTicks) const;
  // Pieces exact around the year that holds ticks (a UTC or local tick count).
  std::vector<OffsetPiece> PiecesAround(int64_t ticks) const;

  int64_t baseOffset_;
  AdjustmentRules rules_;
  std::vector<OffsetPiece> pieces_;
  // UTC ticks between which pieces_ is exact.
  int64_t windowStart_;
  int64_t windowEnd_;
};

}  // namespace orbel::system
