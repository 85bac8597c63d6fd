// The DateTime operations that take wider arguments than the public ones.
#pragma once

#include <cstdint>

#include "orbel/system/DateTime.h"

namespace orbel::internals::datetime {

// value x scale milliseconds (scale: milliseconds per unit of value), rounded half
// away from zero to whole milliseconds. Throws
// ArgumentOutOfRangeException("milliseconds") unless they lie within
// +-315,537,897,600,000 (a NaN value included).
int64_t MillisecondsToAdd(double value, int32_t scale);

// time + value x scale milliseconds (scale: milliseconds per unit of value),
// rounded half away from zero to whole milliseconds. Throws
// ArgumentOutOfRangeException("milliseconds") unless they lie within
// +-315,537,897,600,000 (a NaN value included), then as DateTime::AddTicks.
system::DateTime Add(system::DateTime time, double value, int32_t scale);

// DateTime::AddMonths for a month count of any size: months must lie in -12,000
// to 12,000 ("months").
system::DateTime AddMonths(system::DateTime time, int64_t months);

}  // namespace orbel::internals::datetime
