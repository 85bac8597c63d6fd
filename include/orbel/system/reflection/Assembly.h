// The abstract description of a loaded module of code (declared for completeness of
// the class tree; it has no operations of its own).
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Object.h"

namespace orbel::system::reflection {

class ORBEL_API Assembly : public Object {
 public:
  ~Assembly() override = 0;
};

inline Assembly::~Assembly() = default;

}  // namespace orbel::system::reflection
