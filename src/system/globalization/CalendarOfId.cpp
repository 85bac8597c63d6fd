/*
 * Turns a calendar identifier into a new calendar object. CalendarOrGregorian calls CalendarOfId
 * and replaces a null result with a default GregorianCalendar, so its callers need no null check.
 */
#include "system/globalization/CalendarOfId.h"

#include <memory>

#include "orbel/system/globalization/GregorianCalendar.h"
#include "orbel/system/globalization/JapaneseCalendar.h"
#include "orbel/system/globalization/KoreanCalendar.h"
#include "orbel/system/globalization/TaiwanCalendar.h"
#include "orbel/system/globalization/ThaiBuddhistCalendar.h"

namespace orbel::system::detail {

Ref<globalization::Calendar> CalendarOfId(int32_t id) {
  switch (id) {
    case 1:
    case 2:
    case 9:
    case 10:
    case 11:
    case 12:
      // The six Gregorian identifiers double as GregorianCalendarTypes values, so id is passed on
      // unchanged: 9 becomes the type with value 9.
      return std::make_shared<globalization::GregorianCalendar>(static_cast<globalization::GregorianCalendarTypes>(id));
    case 3:
      return std::make_shared<globalization::JapaneseCalendar>();
    case 4:
      return std::make_shared<globalization::TaiwanCalendar>();
    case 5:
      return std::make_shared<globalization::KoreanCalendar>();
    case 7:
      return std::make_shared<globalization::ThaiBuddhistCalendar>();
    default:
      // Identifiers such as 6 and 8 land here, so a direct caller must test the result.
      return nullptr;
  }
}

Ref<globalization::Calendar> CalendarOrGregorian(int32_t id) {
  Ref<globalization::Calendar> calendar = CalendarOfId(id);
  return calendar ? calendar : std::make_shared<globalization::GregorianCalendar>();
}

}  // namespace orbel::system::detail
