// Text of Boolean values.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/String.h"

namespace orbel::system {

class ORBEL_API Boolean {
 public:
  Boolean() = delete;

  // "True" or "False".
  static String ToString(bool value);
};

}  // namespace orbel::system
