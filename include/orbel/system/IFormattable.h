// Objects with a text form that honours a format string and a provider.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system {

class ORBEL_API IFormattable {
 public:
  virtual ~IFormattable() = default;
  virtual String ToString(const String& format, const Ref<IFormatProvider>& provider) const = 0;
};

}  // namespace orbel::system
