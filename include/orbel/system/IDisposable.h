// Objects that hold resources to be released explicitly.
#pragma once

#include "orbel/Export.h"

namespace orbel::system {

class ORBEL_API IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace orbel::system
