// KoreanCalendar: the Gregorian months and days with the years of the Dangi era,
// which starts 2,333 years before the Gregorian one (era 1, years 2,334 to 12,332).
//
//   using namespace orbel::system;
//   globalization::KoreanCalendar calendar;
//   int32_t year = calendar.GetYear(DateTime(2024, 3, 5));   // 4357
#pragma once

#include "orbel/Export.h"
#include "orbel/system/detail/EraCalendar.h"

namespace orbel::system::globalization {

// Supports all of DateTime.
class ORBEL_API KoreanCalendar : public system::detail::EraCalendar {
  ORBEL_MEMBERWISE_CLONEABLE(KoreanCalendar)

 public:
  static constexpr int32_t KoreanEra = 1;

  KoreanCalendar();
  // 5.
  int32_t ID() const override;
};

}  // namespace orbel::system::globalization
