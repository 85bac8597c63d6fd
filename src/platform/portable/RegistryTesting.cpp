// The portable backend's side of the registry testing interface: a loaded .reg file
// becomes the in-memory HKEY_LOCAL_MACHINE.
#include <memory>
#include <string_view>

#include "platform/portable/RegistryState.h"
#include "platform/portable/RegistryTree.h"
#include "platform/testing/RegistryInstall.h"

namespace orbel::platform::testing::backend {
namespace {

// The key at path below root (made, with every key on the way, when create is set),
// or null; *parent receives the key above it.
portable::RegistryKey* Walk(portable::RegistryKey& root, std::u16string_view path, bool create,
                            portable::RegistryKey** parent, std::u16string_view* leaf) {
  portable::RegistryKey* key = &root;
  *parent = nullptr;
  while (!path.empty()) {
    const size_t slash = path.find(u'\\');
    const std::u16string_view name = path.substr(0, slash);
    path = slash == std::u16string_view::npos ? std::u16string_view() : path.substr(slash + 1);
    *parent = key;
    *leaf = name;
    if (create) {
      key = &key->AddSubKey(name);
    } else {
      key = key->FindSubKeyToEdit(name);
      if (key == nullptr) {
        return nullptr;
      }
    }
  }
  return key;
}

}  // namespace

void InstallLocalMachine(const std::vector<RegFileKey>& keys) {
  auto root = std::make_shared<portable::RegistryKey>(u"HKEY_LOCAL_MACHINE");
  for (const RegFileKey& section : keys) {
    portable::RegistryKey* parent = nullptr;
    std::u16string_view leaf;
    if (section.remove) {
      if (Walk(*root, section.path, false, &parent, &leaf) != nullptr && parent != nullptr) {
        parent->RemoveSubKey(leaf);
      }
      continue;
    }
    portable::RegistryKey* key = Walk(*root, section.path, true, &parent, &leaf);
    for (const RegFileValue& value : section.values) {
      if (value.remove) {
        key->RemoveValue(value.name);
      } else {
        key->SetValue(value.name, value.type, value.data);
      }
    }
  }
  portable::ReplaceLocalMachine(std::move(root));
}

void RestoreLocalMachine() { portable::ReplaceLocalMachine(nullptr); }

bool LocalMachineIsGenerated() { return true; }

}  // namespace orbel::platform::testing::backend
