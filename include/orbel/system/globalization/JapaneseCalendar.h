// JapaneseCalendar: the Gregorian months and days with years counted from the
// start of each imperial era (Meiji 1, Taisho 2, Showa 3, Heisei 4, Reiwa 5, and any
// era the system adds later).
//
//   using namespace orbel::system;
//   globalization::JapaneseCalendar calendar;
//   const DateTime day(2019, 5, 1);
//   int32_t era = calendar.GetEra(day);    // 5 (Reiwa)
//   int32_t year = calendar.GetYear(day);  // 1
#pragma once

#include "orbel/Export.h"
#include "orbel/system/detail/EraCalendar.h"

namespace orbel::system::globalization {

// The eras come from the system: on Windows its registry list of Japanese eras
// (HKEY_LOCAL_MACHINE "SYSTEM\CurrentControlSet\Control\Nls\Calendars\Japanese\Eras"),
// on Linux the same list, which the platform layer builds from ICU's Japanese
// calendar. Where the system has no such list (Wine has none) the five eras from
// Meiji to Reiwa are used. The list is read when the calendar is constructed.
//
// Supports the first era's start (1868-09-08 in ICU's data, 1868-01-01 in
// Windows') to 9999-12-31. Two-digit years are years of the era, so ToFourDigitYear
// gives them back unchanged.
class ORBEL_API JapaneseCalendar : public system::detail::EraCalendar {
  ORBEL_MEMBERWISE_CLONEABLE(JapaneseCalendar)

 public:
  JapaneseCalendar();
  // 3.
  int32_t ID() const override;
};

}  // namespace orbel::system::globalization
