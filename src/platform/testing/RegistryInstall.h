// What each backend does to serve a loaded .reg file as HKEY_LOCAL_MACHINE.
#pragma once

#include <vector>

#include "platform/testing/RegFileParser.h"

namespace orbel::platform::testing::backend {

// keys hold HKEY_LOCAL_MACHINE sections only. Throws std::runtime_error when the
// system refuses them.
void InstallLocalMachine(const std::vector<RegFileKey>& keys);
void RestoreLocalMachine();
bool LocalMachineIsGenerated();

}  // namespace orbel::platform::testing::backend
