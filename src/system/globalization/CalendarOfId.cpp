#include "system/globalization/CalendarOfId.h"

#include <memory>

#include "orbel/system/globalization/GregorianCalendar.h"
#include "orbel/system/globalization/JapaneseCalendar.h"
#include "orbel/system/globalization/KoreanCalendar.h"
#include "orbel/system/globalization/TaiwanCalendar.h"
#include "orbel/system/globalization/ThaiBuddhistCalendar.h"

namespace orbel::system::globalization::detail {

Ref<Calendar> CalendarOfId(int32_t id) {
  switch (id) {
    case 1:
    case 2:
    case 9:
    case 10:
    case 11:
    case 12:
      return std::make_shared<GregorianCalendar>(static_cast<GregorianCalendarTypes>(id));
    case 3:
      return std::make_shared<JapaneseCalendar>();
    case 4:
      return std::make_shared<TaiwanCalendar>();
    case 5:
      return std::make_shared<KoreanCalendar>();
    case 7:
      return std::make_shared<ThaiBuddhistCalendar>();
    default:
      return nullptr;
  }
}

Ref<Calendar> CalendarOrGregorian(int32_t id) {
  Ref<Calendar> calendar = CalendarOfId(id);
  return calendar ? calendar : std::make_shared<GregorianCalendar>();
}

}  // namespace orbel::system::globalization::detail
