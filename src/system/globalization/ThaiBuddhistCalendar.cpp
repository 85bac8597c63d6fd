/*
 * Defines a calendar with a single era, starting at tick 0, whose table all instances share.
 */
#include "orbel/system/globalization/ThaiBuddhistCalendar.h"

namespace orbel::system::globalization {

namespace {

// Gregorian year 1 is Buddhist year 544.
std::shared_ptr<const std::vector<system::detail::EraSpan>> BuddhistEra() {
  // The offset -543 is subtracted from the Gregorian year: 1 + 543 = 544 and 9999 + 543 = 10542.
  static const auto eras =
      std::make_shared<const std::vector<system::detail::EraSpan>>(std::vector<system::detail::EraSpan>{
          {ThaiBuddhistCalendar::ThaiBuddhistEra, 0, -543, 544, 10542, {}, {}, {}, {}}});
  return eras;
}

}  // namespace

ThaiBuddhistCalendar::ThaiBuddhistCalendar() : EraCalendar(BuddhistEra(), false) {}

int32_t ThaiBuddhistCalendar::ID() const { return 7; }

}  // namespace orbel::system::globalization
