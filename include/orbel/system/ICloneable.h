// Objects that can make an independent copy of themselves.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Ref.h"

namespace orbel::system {

class ORBEL_API ICloneable {
 public:
  virtual ~ICloneable() = default;
  // A new, independent copy.
  virtual Ref<Object> Clone() const = 0;
};

}  // namespace orbel::system
