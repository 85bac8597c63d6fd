// The keys and values of the portable backend's in-memory registry.
//
// A tree is built once (from ICU's time-zone data or from a .reg file) and is
// read-only afterwards, so any number of threads may read it. Keys are shared:
// an open key handle keeps its key alive after the tree it came from was replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace orbel::platform::portable {

// Registry names compare case-insensitively: by their simple upper-case mapping,
// unit by unit.
std::u16string FoldRegistryName(std::u16string_view name);

struct RegistryValue {
  std::u16string name;  // as written; "" is the key's default value
  std::u16string folded;
  DWORD type = 0;
  std::vector<uint8_t> data;
};

class RegistryKey {
 public:
  explicit RegistryKey(std::u16string name);

  const std::u16string& Name() const { return name_; }

  // Subkeys in the order of their folded names.
  const std::vector<std::shared_ptr<RegistryKey>>& SubKeys() const { return subKeys_; }
  const std::vector<RegistryValue>& Values() const { return values_; }

  // The subkey or value with this name (any letter case), or null.
  std::shared_ptr<const RegistryKey> FindSubKey(std::u16string_view name) const;
  const RegistryValue* FindValue(std::u16string_view name) const;
  RegistryKey* FindSubKeyToEdit(std::u16string_view name);

  // Building. AddSubKey returns the existing subkey of that name if there is one;
  // SetValue replaces a value of the same name.
  RegistryKey& AddSubKey(std::u16string_view name);
  void SetValue(std::u16string_view name, DWORD type, std::vector<uint8_t> data);
  void SetString(std::u16string_view name, std::u16string_view text);  // REG_SZ
  void SetDword(std::u16string_view name, DWORD value);                // REG_DWORD
  bool RemoveSubKey(std::u16string_view name);
  bool RemoveValue(std::u16string_view name);

 private:
  std::vector<std::shared_ptr<RegistryKey>>::const_iterator LowerBound(
      const std::u16string& folded) const;

  std::u16string name_;
  std::u16string folded_;
  std::vector<std::shared_ptr<RegistryKey>> subKeys_;
  std::vector<RegistryValue> values_;
};

// The bytes of a REG_SZ value: the UTF-16LE units of text and a terminating zero.
std::vector<uint8_t> RegistryStringBytes(std::u16string_view text);

}  // namespace orbel::platform::portable
