// Number, currency and percent values of a locale, from ICU's number formats.
#pragma once

#include <string>

#include "platform/portable/LocaleRecords.h"

namespace orbel::platform::portable {

// Adds the number LCTYPEs (separators, grouping, symbols, signs, digits and the
// pattern indices) of the ICU locale dataId to record. Windows writes numbers with
// Latin digits and offers the native ones separately, so the separators and
// patterns are those of ICU's Latin-digit formats; rightToLeft selects contextual
// digit substitution for locales with native digits.
void AddNumberValues(const std::string& dataId, bool rightToLeft, LocaleRecord& record);

}  // namespace orbel::platform::portable
