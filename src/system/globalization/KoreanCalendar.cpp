/*
 * Presents the Korean calendar to EraCalendar as one era whose years run 2333 ahead of the
 * Gregorian ones.
 */
#include "orbel/system/globalization/KoreanCalendar.h"

namespace orbel::system::globalization {

namespace {

// Gregorian year 1 is Dangi 2334.
std::shared_ptr<const std::vector<system::detail::EraSpan>> DangiEra() {
  // The bounds match Gregorian 1 to 9999: 2334 - 2333 = 1 and 12332 - 2333 = 9999.
  static const auto eras = std::make_shared<const std::vector<system::detail::EraSpan>>(
      std::vector<system::detail::EraSpan>{{KoreanCalendar::KoreanEra, 0, -2333, 2334, 12332, {}, {}, {}, {}}});
  return eras;
}

}  // namespace

KoreanCalendar::KoreanCalendar() : EraCalendar(DangiEra(), false) {}

int32_t KoreanCalendar::ID() const { return 5; }

}  // namespace orbel::system::globalization
