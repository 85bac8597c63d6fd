// ThaiBuddhistCalendar: the Gregorian months and days with the years of the
// Buddhist era, 543 years before the Gregorian one (era 1, years 544 to 10,542).
//
//   using namespace orbel::system;
//   globalization::ThaiBuddhistCalendar calendar;
//   int32_t year = calendar.GetYear(DateTime(2024, 3, 5));   // 2567
#pragma once

#include "orbel/Export.h"
#include "orbel/system/detail/EraCalendar.h"

namespace orbel::system::globalization {

// Supports all of DateTime.
class ORBEL_API ThaiBuddhistCalendar : public system::detail::EraCalendar {
  ORBEL_MEMBERWISE_CLONEABLE(ThaiBuddhistCalendar)

 public:
  static constexpr int32_t ThaiBuddhistEra = 1;

  ThaiBuddhistCalendar();
  // 7.
  int32_t ID() const override;
};

}  // namespace orbel::system::globalization
