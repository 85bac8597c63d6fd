// Sources of format objects (number settings, custom formatters).
#pragma once

#include <typeinfo>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"

namespace orbel::system {

class ORBEL_API IFormatProvider {
 public:
  virtual ~IFormatProvider() = default;
  // The provider's format object for the class `formatType`, or null when it has none.
  virtual Ref<Object> GetFormat(const std::type_info& formatType) const = 0;
};

}  // namespace orbel::system
