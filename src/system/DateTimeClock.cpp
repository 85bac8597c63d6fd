// DateTime from the system clock, with another kind, and to and from std::chrono.
#include "internals/datetime/DateArithmetic.h"
#include "internals/datetime/DateTimeEnums.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/TimeZoneInfo.h"
#include "platform/SystemTime.h"

namespace orbel::system {

namespace dt = internals::datetime;

namespace {

// Ticks of 1601-01-01, the epoch of FILETIME.
constexpr int64_t kFileTimeEpochTicks = 50'491'123'200'000'000;

uint64_t KindBits(DateTimeKind kind) { return static_cast<uint64_t>(kind) << 62; }

// Ticks since 0001-01-01 of a count of microseconds since 1970-01-01, checked
// against the calendar ("time").
int64_t TicksOfUnixTime(int64_t microseconds) {
  constexpr int64_t kEpoch = 719'162 * dt::kTicksPerDay;  // days from 0001-01-01 to 1970-01-01
  // Compared before adding, so that no sum can overflow.
  dt::CheckInRange(microseconds, -kEpoch, DateTime::kMaxTicks - kEpoch, u"time");
  return microseconds + kEpoch;
}

}  // namespace

DateTime DateTime::UtcNow() {
  platform::FILETIME now{};
  platform::GetSystemTimeAsFileTime(&now);
  const uint64_t intervals = uint64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime;
  return DateTime(static_cast<uint64_t>(static_cast<int64_t>(intervals / 10) + kFileTimeEpochTicks) |
                      KindBits(DateTimeKind::Utc),
                  Raw{});
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() {
  return DateTime(static_cast<uint64_t>(Now().Date().Ticks()) | KindBits(DateTimeKind::Local), Raw{});
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
  dt::CheckEnumMember(kind, u"kind");
  return DateTime(static_cast<uint64_t>(value.Ticks()) | KindBits(kind), Raw{});
}

DateTime::DateTime(std::chrono::sys_time<std::chrono::microseconds> time)
    : data_(static_cast<uint64_t>(TicksOfUnixTime(time.time_since_epoch().count())) |
            KindBits(DateTimeKind::Utc)) {}

DateTime::DateTime(std::chrono::local_time<std::chrono::microseconds> time)
    : data_(static_cast<uint64_t>(
          TicksOfUnixTime(time.time_since_epoch().count()))) {}

std::chrono::sys_time<std::chrono::microseconds> DateTime::ToSysTime() const {
  const DateTime utc = Kind() == DateTimeKind::Local ? ToUniversalTime() : *this;
  return std::chrono::sys_time<std::chrono::microseconds>(
      std::chrono::microseconds(utc.Ticks() - kUnixEpochTicks));
}

}  // namespace orbel::system
