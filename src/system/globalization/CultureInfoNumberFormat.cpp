// The culture's number settings and their GetFormat answer.
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/NumberFormatInfo.h"
#include "system/globalization/CultureFormats.h"

namespace orbel::system::globalization {

Ref<NumberFormatInfo> CultureInfo::NumberFormat() const {
  return Lazy(numberFormat_, [this] { return std::make_shared<NumberFormatInfo>(locale_, isReadOnly_); });
}

ORBEL_CULTURE_FORMAT(NumberFormatInfo, NumberFormat);

}  // namespace orbel::system::globalization
