// Which tree the portable registry's HKEY_LOCAL_MACHINE serves: the generated
// default, or the sections a test put in force through the testing seam.
#pragma once

#include <memory>

#include "platform/portable/RegistryTree.h"

namespace orbel::platform::portable {

// The tree of HKEY_LOCAL_MACHINE as it is now. Keys already open keep reading the
// tree they were opened in.
std::shared_ptr<const RegistryKey> CurrentLocalMachine();

}  // namespace orbel::platform::portable
