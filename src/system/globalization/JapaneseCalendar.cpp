/*
 * Supplies EraCalendar with the loaded list of Japanese eras and has years counted within each
 * era.
 */
#include "orbel/system/globalization/JapaneseCalendar.h"

#include "internals/datetime/JapaneseEras.h"

namespace orbel::system::globalization {

JapaneseCalendar::JapaneseCalendar() : EraCalendar(internals::datetime::LoadJapaneseEras(), true) {}

int32_t JapaneseCalendar::ID() const { return 3; }

}  // namespace orbel::system::globalization
