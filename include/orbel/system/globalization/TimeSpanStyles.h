// How TimeSpan::ParseExact reads custom patterns, which write no sign.
#pragma once

#include <cstdint>

namespace orbel::system::globalization {

enum class TimeSpanStyles : int32_t {
  None = 0,
  // The text of a custom pattern stands for a negative interval.
  AssumeNegative = 1,
};

}  // namespace orbel::system::globalization
