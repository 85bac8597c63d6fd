// Locale values where Windows' data depart from the CLDR data ICU carries, and the
// portable backend answers with Windows' values: a small table of plain data.
#pragma once

#include "platform/portable/LocaleNames.h"
#include "platform/portable/LocaleRecords.h"

namespace orbel::platform::portable {

// Replaces the values of record (of locale) that the table gives Windows' values for;
// a value with a number form gets both.
void ApplyWindowsValues(const LocaleEntry& locale, LocaleRecord& record);

}  // namespace orbel::platform::portable
