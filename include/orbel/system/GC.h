// The two services of the memory manager the library uses.
//
// Objects are owned through Ref (reference counting): an object is reclaimed, and
// its destructor run, as soon as its last reference goes away.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"

namespace orbel::system {

class ORBEL_API GC {
 public:
  GC() = delete;

  // Reclaims unreachable objects now. Reference counting has already reclaimed every
  // object that no reference reaches, so there is nothing left to do.
  static void Collect();

  // Marks obj as needing no finalisation. Throws ArgumentNullException for "value"
  // when obj is null. A destructor always runs (skipping it would leak what the
  // object holds); classes with finalisation work (COMImport) skip that work
  // themselves once they are disposed, so the mark has no further effect.
  static void SuppressFinalize(const Ref<Object>& obj);
};

}  // namespace orbel::system
