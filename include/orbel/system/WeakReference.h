// A reference that does not keep its target alive (declared for completeness of
// the class tree; it has no operations of its own).
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Object.h"

namespace orbel::system {

class ORBEL_API WeakReference : public Object {};

}  // namespace orbel::system
