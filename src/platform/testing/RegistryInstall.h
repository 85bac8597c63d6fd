// What each backend's testing side does to serve a loaded .reg file as
// HKEY_LOCAL_MACHINE (testing/portable/ and testing/win32/).
#pragma once

#include <memory>
#include <vector>

#include "platform/TestingSeam.h"
#include "platform/testing/RegFileParser.h"

namespace orbel::platform::testing::backend {

// keys hold HKEY_LOCAL_MACHINE sections only. Throws std::runtime_error when the
// system refuses them.
void InstallLocalMachine(const std::vector<RegFileKey>& keys);
void RestoreLocalMachine();
bool LocalMachineIsGenerated();

// The sections the test hooks hand to the backend as HKEY_LOCAL_MACHINE (null for the
// default): the installed ones on the portable backend, always null on Windows, where
// the system's key is redirected instead.
std::shared_ptr<const std::vector<RegistrySection>> InstalledLocalMachine();

}  // namespace orbel::platform::testing::backend
