/*
 * Defines a calendar with a single era, whose table is built on first use and shared by all
 * instances.
 */
#include "orbel/system/globalization/TaiwanCalendar.h"

#include "internals/datetime/DateArithmetic.h"

namespace orbel::system::globalization {

namespace {

// Year 1 is 1912, and 9999 is year 8,088.
std::shared_ptr<const std::vector<system::detail::EraSpan>> RepublicEra() {
  // The offset 1911 links the years: 1912 - 1911 = 1 and 9999 - 1911 = 8088.
  static const auto eras =
      std::make_shared<const std::vector<system::detail::EraSpan>>(std::vector<system::detail::EraSpan>{
          {1, internals::datetime::DateToTicks(1912, 1, 1), 1911, 1, 8088, {}, {}, {}, {}}});
  return eras;
}

}  // namespace

TaiwanCalendar::TaiwanCalendar() : EraCalendar(RepublicEra(), true) {}

int32_t TaiwanCalendar::ID() const { return 4; }

}  // namespace orbel::system::globalization
