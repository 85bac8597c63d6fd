// DateTime's text for streams: the round-trip form.
#include <ostream>

#include "orbel/system/DateTime.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"

namespace orbel::system {

std::ostream& operator<<(std::ostream& out, DateTime time) {
  return out << time.ToString(u"o", globalization::DateTimeFormatInfo::InvariantInfo());
}

}  // namespace orbel::system
