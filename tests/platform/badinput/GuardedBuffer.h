// Destination buffers between guard units, and the capacity sweep of the count
// contract that the national-language functions share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Errors.h"

namespace orbel::tests {

// A buffer of `capacity` units with kGuardUnits canary units on each side. Writes past
// either end of the capacity change a guard unit.
template <typename Unit>
class GuardedBuffer {
 public:
  static constexpr size_t kGuardUnits = 16;
  static constexpr Unit kCanary = static_cast<Unit>(0xA5A5u);

  explicit GuardedBuffer(size_t capacity)
      : capacity_(capacity), units_(capacity + 2 * kGuardUnits, kCanary) {}

  Unit* data() { return units_.data() + kGuardUnits; }
  size_t capacity() const { return capacity_; }

  bool GuardsIntact() const {
    const auto intact = [](auto first, auto last) {
      return std::all_of(first, last, [](Unit u) { return u == kCanary; });
    };
    return intact(units_.begin(), units_.begin() + kGuardUnits) &&
           intact(units_.end() - kGuardUnits, units_.end());
  }

  // True when no unit of the buffer or its guards was written.
  bool Untouched() const {
    return std::all_of(units_.begin(), units_.end(), [](Unit u) { return u == kCanary; });
  }

  std::basic_string<Unit> Contents(size_t count) const {
    return std::basic_string<Unit>(units_.data() + kGuardUnits, count);
  }

 private:
  size_t capacity_;
  std::vector<Unit> units_;
};

inline constexpr platform::DWORD kUntouchedLastError = 0xDEADBEEF;

// Checks call(destination, capacity) -> count against the count contract: capacity 0
// (destination null or not) returns the count needed and writes nothing; every smaller
// capacity returns 0 with ERROR_INSUFFICIENT_BUFFER; capacity needed and needed + 1
// return the count and the same units (zero-terminated when `text`). No call writes
// outside the capacity it is given.
template <typename Unit, typename Call>
void ExpectCountContract(Call call, bool text) {
  platform::SetLastError(kUntouchedLastError);
  const int needed = call(static_cast<Unit*>(nullptr), 0);
  ASSERT_GT(needed, 0) << "size query failed with " << platform::GetLastError();
  const auto size = static_cast<size_t>(needed);

  GuardedBuffer<Unit> full(size);
  ASSERT_EQ(call(full.data(), needed), needed);
  const std::basic_string<Unit> expected = full.Contents(size);
  if (text) {
    EXPECT_EQ(expected.back(), Unit{0});
  }

  for (int capacity = 0; capacity <= needed + 1; ++capacity) {
    GuardedBuffer<Unit> buffer(static_cast<size_t>(capacity));
    platform::SetLastError(kUntouchedLastError);
    const int result = call(buffer.data(), capacity);
    EXPECT_TRUE(buffer.GuardsIntact()) << "capacity " << capacity;
    if (capacity == 0) {
      EXPECT_EQ(result, needed);
      EXPECT_TRUE(buffer.Untouched());
    } else if (capacity < needed) {
      EXPECT_EQ(result, 0) << "capacity " << capacity;
      EXPECT_EQ(platform::GetLastError(), platform::ERROR_INSUFFICIENT_BUFFER)
          << "capacity " << capacity;
    } else {
      EXPECT_EQ(result, needed) << "capacity " << capacity;
      EXPECT_EQ(buffer.Contents(size), expected) << "capacity " << capacity;
    }
  }
}

}  // namespace orbel::tests
