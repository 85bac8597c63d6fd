// The sort-data version of a locale record, as one value fetched once.
#pragma once

#include <cstdint>

#include "internals/locale/LocaleData.h"
#include "orbel/system/Guid.h"

namespace orbel::internals::locale {

struct LocaleData::SortVersionValues {
  uint32_t nlsVersion = 0;
  uint32_t effectiveId = 0;  // 0 when the record is addressed by LCID
  system::Guid customVersion;  // all zero when the record is addressed by LCID
};

}  // namespace orbel::internals::locale
