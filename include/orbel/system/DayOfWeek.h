// The days of the week, Sunday first.
#pragma once

#include <cstdint>

namespace orbel::system {

enum class DayOfWeek : int32_t {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6,
};

}  // namespace orbel::system
