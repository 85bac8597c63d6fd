// The portable registry's current HKEY_LOCAL_MACHINE tree.
#include "platform/portable/RegistryState.h"

#include <mutex>
#include <string_view>

#include "platform/TestingSeam.h"
#include "platform/portable/JapaneseEraKey.h"
#include "platform/portable/TimeZoneTree.h"

namespace orbel::platform::portable {
namespace {

// The key at path below root (made, with every key on the way, when create is set),
// or null; *parent receives the key above it and *leaf its name.
RegistryKey* Walk(RegistryKey& root, std::u16string_view path, bool create, RegistryKey** parent,
                  std::u16string_view* leaf) {
  RegistryKey* key = &root;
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

// The last sections put in force and the tree built from them.
struct Replacement {
  std::mutex mutex;
  std::shared_ptr<const std::vector<RegistrySection>> sections;
  std::shared_ptr<const RegistryKey> tree;
};

Replacement& LastReplacement() {
  static Replacement replacement;
  return replacement;
}

// The tree that sections describe, applied in order to an empty HKEY_LOCAL_MACHINE.
std::shared_ptr<const RegistryKey> BuildLocalMachine(const std::vector<RegistrySection>& sections) {
  auto root = std::make_shared<RegistryKey>(u"HKEY_LOCAL_MACHINE");
  for (const RegistrySection& section : sections) {
    RegistryKey* parent = nullptr;
    std::u16string_view leaf;
    if (section.remove) {
      if (Walk(*root, section.path, false, &parent, &leaf) != nullptr && parent != nullptr) {
        parent->RemoveSubKey(leaf);
      }
      continue;
    }
    RegistryKey* key = Walk(*root, section.path, true, &parent, &leaf);
    for (const RegistrySectionValue& value : section.values) {
      if (value.remove) {
        key->RemoveValue(value.name);
      } else {
        key->SetValue(value.name, value.type, value.data);
      }
    }
  }
  return root;
}

// The generated time zones with the other keys the backend serves beside them.
std::shared_ptr<const RegistryKey> DefaultLocalMachine() {
  static const std::shared_ptr<const RegistryKey> root = [] {
    // A copy of the root shares the time zones' subkeys; the ones added here are its own.
    auto copy = std::make_shared<RegistryKey>(*GeneratedTimeZoneData().localMachine);
    AddJapaneseEraKey(*copy);
    return copy;
  }();
  return root;
}

}  // namespace

std::shared_ptr<const RegistryKey> CurrentLocalMachine() {
  if (auto sections = CurrentTestingHooks().LocalMachine()) {
    Replacement& replacement = LastReplacement();
    const std::lock_guard lock(replacement.mutex);
    // The sections stay referenced here, so the same address means the same sections.
    if (replacement.sections != sections) {
      replacement.tree = BuildLocalMachine(*sections);
      replacement.sections = std::move(sections);
    }
    return replacement.tree;
  }
  // Generated on the first call, which takes a while.
  return DefaultLocalMachine();
}

}  // namespace orbel::platform::portable
