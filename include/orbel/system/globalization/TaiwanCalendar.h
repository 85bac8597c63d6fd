// TaiwanCalendar: the Gregorian months and days with years counted from 1912, the
// first year of the Republic of China (era 1, years 1 to 8,088).
//
//   using namespace orbel::system;
//   globalization::TaiwanCalendar calendar;
//   int32_t year = calendar.GetYear(DateTime(2024, 3, 5));   // 113
#pragma once

#include "orbel/Export.h"
#include "orbel/system/detail/EraCalendar.h"

namespace orbel::system::globalization {

// Supports 1912-01-01 to 9999-12-31. Two-digit years are years of the era, so
// ToFourDigitYear gives them back unchanged.
class ORBEL_API TaiwanCalendar : public system::detail::EraCalendar {
  ORBEL_MEMBERWISE_CLONEABLE(TaiwanCalendar)

 public:
  TaiwanCalendar();
  // 4.
  int32_t ID() const override;
};

}  // namespace orbel::system::globalization
