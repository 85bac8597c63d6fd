// A reference that does not keep its target alive (declared for completeness of
// the class tree; it has no operations of its own).
#pragma once

#include "orbel/system/Object.h"

namespace orbel::system {

class WeakReference : public Object {};

}  // namespace orbel::system
