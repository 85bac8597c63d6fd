// The lazily filled values of DateTimeFormatInfo, shared by its source files.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

#include "orbel/system/DayOfWeek.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CalendarWeekRule.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"

namespace orbel::system::globalization {

// The pattern lists and single patterns, by kind.
enum PatternKind : int { kShortDate, kLongDate, kShortTime, kLongTime, kYearMonth, kMonthDay };
inline constexpr int kListKinds = 5;

// A list or single pattern is valid once its flag is set (acquire on read, release
// under the object's mutex when published).
struct DateTimeFormatInfo::Patterns {
  std::array<std::optional<std::vector<String>>, kListKinds> lists;
  std::array<String, kListKinds + 1> single;
  String fullDateTime;  // absent unless set
  std::array<std::atomic<bool>, kListKinds> listReady{};
  std::array<std::atomic<bool>, kListKinds + 1> singleReady{};

  Patterns() = default;
  // Only while the source object's mutex is held.
  Patterns(const Patterns& other) : fullDateTime(other.fullDateTime) {
    for (std::size_t k = 0; k < lists.size(); ++k) {
      if (!other.listReady[k].load(std::memory_order_relaxed)) continue;
      lists[k] = other.lists[k];
      listReady[k].store(true, std::memory_order_relaxed);
    }
    for (std::size_t k = 0; k < single.size(); ++k) {
      if (!other.singleReady[k].load(std::memory_order_relaxed)) continue;
      single[k] = other.single[k];
      singleReady[k].store(true, std::memory_order_relaxed);
    }
  }
  Patterns& operator=(const Patterns&) = delete;
};

// Read all at once on first use of any name.
struct DateTimeFormatInfo::Names {
  std::vector<String> days, abbreviatedDays, shortestDays;  // Sunday first, 7 each
  std::vector<String> months, abbreviatedMonths;            // January first, 13 each
  std::vector<String> genitiveMonths, abbreviatedGenitiveMonths;
  String am, pm, dateSeparator, timeSeparator;
  DayOfWeek firstDayOfWeek = DayOfWeek::Sunday;
  globalization::CalendarWeekRule weekRule = globalization::CalendarWeekRule::FirstDay;
  std::vector<String> eras, abbreviatedEras;  // in the order of Calendar::Eras()
};

}  // namespace orbel::system::globalization
