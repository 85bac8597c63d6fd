// Text of Boolean values.
#pragma once

#include "orbel/system/String.h"

namespace orbel::system {

class Boolean {
 public:
  Boolean() = delete;

  // "True" or "False".
  static String ToString(bool value);
};

}  // namespace orbel::system
