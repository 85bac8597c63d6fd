// The lazily filled values of DateTimeFormatInfo, shared by its source files.
#pragma once

#include <array>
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

struct DateTimeFormatInfo::Patterns {
  std::array<std::optional<std::vector<String>>, kListKinds> lists;
  std::array<String, kListKinds + 1> single;  // absent until read or set
  String fullDateTime;                        // absent unless set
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
