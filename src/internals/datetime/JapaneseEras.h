// The eras of the Japanese calendar, read from the system's list of them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "orbel/system/detail/EraCalendar.h"

namespace orbel::internals::datetime {

using system::detail::EraSpan;

// The eras the system lists (below HKEY_LOCAL_MACHINE, the registry key
// "SYSTEM\CurrentControlSet\Control\Nls\Calendars\Japanese\Eras"), newest first, numbered from 1
// for the oldest. Values whose names or dates do not parse are left out. When no
// value is usable (no key, as under Wine), the built-in list of the five eras from
// Meiji (1868-09-08) to Reiwa (2019-05-01).
std::shared_ptr<const std::vector<EraSpan>> LoadJapaneseEras();

// The eras of one registry value each: the value names ("1989 01 08") and data
// ("平成_平_Heisei_H"), in any order. Exposed for tests. Empty when none parses.
std::vector<EraSpan> ParseJapaneseEras(
    const std::vector<std::pair<std::u16string, std::u16string>>& values);

}  // namespace orbel::internals::datetime
