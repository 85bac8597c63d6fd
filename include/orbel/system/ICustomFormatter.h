// Formatters that take over the formatting of every argument of a composite format.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system {

class ORBEL_API ICustomFormatter {
 public:
  virtual ~ICustomFormatter() = default;
  virtual String Format(const String& format, const Ref<Object>& argument,
                        const Ref<IFormatProvider>& provider) const = 0;
};

}  // namespace orbel::system
