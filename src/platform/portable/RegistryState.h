// Which tree the portable registry's HKEY_LOCAL_MACHINE serves: the generated
// default or one a test loaded.
#pragma once

#include <memory>

#include "platform/portable/RegistryTree.h"

namespace orbel::platform::portable {

// The tree of HKEY_LOCAL_MACHINE as it is now.
std::shared_ptr<const RegistryKey> CurrentLocalMachine();

// Serves root from now on; null returns to the generated default. Keys already open
// keep reading the tree they were opened in.
void ReplaceLocalMachine(std::shared_ptr<const RegistryKey> root);

}  // namespace orbel::platform::portable
