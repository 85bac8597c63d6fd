// GregorianCalendar: the proleptic Gregorian calendar of DateTime, in one of its
// language variants (GregorianCalendarTypes), with the single era A.D.
//
//   using namespace orbel::system;
//   globalization::GregorianCalendar calendar;
//   DateTime leapDay = calendar.ToDateTime(2024, 2, 29, 0, 0, 0, 0);
//   bool leap = calendar.IsLeapDay(2024, 2, 29);             // true
//   int32_t year = calendar.ToFourDigitYear(49);             // 2049 by default
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/globalization/GregorianCalendarTypes.h"
#include "orbel/system/detail/EraCalendar.h"

namespace orbel::system::globalization {

// Years 1 to 9,999 of era 1 (A.D.). The variant decides only which names and
// patterns a culture gives the calendar; the arithmetic is the same for all.
class ORBEL_API GregorianCalendar : public system::detail::EraCalendar {
  ORBEL_MEMBERWISE_CLONEABLE(GregorianCalendar)

 public:
  // The one era.
  static constexpr int32_t ADEra = 1;

  // The Localized variant.
  GregorianCalendar();
  // Throws ArgumentOutOfRangeException("type") for a value that names no variant.
  explicit GregorianCalendar(GregorianCalendarTypes type);

  // The variant's number: 1, 2 or 9 to 12.
  int32_t ID() const override;

  GregorianCalendarTypes CalendarType() const noexcept { return type_; }
  // Throws InvalidOperationException when read-only, then
  // ArgumentOutOfRangeException("value") for a value that names no variant.
  GregorianCalendarTypes CalendarType(GregorianCalendarTypes value);

 private:
  GregorianCalendarTypes type_;
};

}  // namespace orbel::system::globalization
