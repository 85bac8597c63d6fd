// The registry testing interface: reading and checking .reg files, shared by both
// backends.
#include "platform/testing/RegistryTesting.h"

#include <fstream>
#include <iterator>

#include "platform/testing/RegFileParser.h"
#include "platform/testing/RegistryInstall.h"
#include "platform/testing/TestHooks.h"

namespace orbel::platform::testing {

void LoadRegistryFromRegFile(const std::string& path) {
  // Binary mode keeps the bytes as they are; newline translation on Windows would damage UTF-16
  // text.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot open the .reg file " + path);
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    throw std::runtime_error("cannot read the .reg file " + path);
  }
  // The path becomes the source name, so parse errors read "path:line: problem".
  LoadRegistryFromRegText(bytes, path);
}

void LoadRegistryFromRegText(std::string_view text, const std::string& sourceName) {
  InstallTestHooks();
  // The whole text is parsed and its roots are checked before anything is installed, so a rejected
  // file leaves the current registry in place.
  const std::vector<RegFileKey> keys = ParseRegFile(text, sourceName);
  for (const RegFileKey& key : keys) {
    // An exact comparison is enough because the parser stores the root in upper case.
    if (key.root != u"HKEY_LOCAL_MACHINE") {
      throw RegFileError(sourceName, key.line, "only keys below HKEY_LOCAL_MACHINE can be loaded");
    }
  }
  backend::InstallLocalMachine(keys);
}

void RestoreDefaultRegistry() {
  InstallTestHooks();
  backend::RestoreLocalMachine();
}

bool DefaultRegistryIsGenerated() { return backend::LocalMachineIsGenerated(); }

}  // namespace orbel::platform::testing
