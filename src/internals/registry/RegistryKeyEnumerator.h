// Walks the subkey names of an open registry key.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Registry.h"

namespace orbel::internals::registry {

class RegistryKeyEnumerator {
 public:
  // The key stays owned by the caller and must stay open while the walk runs.
  explicit RegistryKeyEnumerator(platform::HKEY key) noexcept : key_(key) {}

  // Calls visit(name) for each subkey name, in registry order, until it returns a
  // non-zero value, which is then the result; 0 when every name was visited or a
  // name could not be read. The name is valid only during the call.
  template <class Visitor>
  int32_t Visit(Visitor&& visit) const {
    platform::DWORD count = 0;
    platform::DWORD longest = 0;
    if (platform::RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, &count, &longest, nullptr,
                                   nullptr, nullptr, nullptr, nullptr,
                                   nullptr) != platform::ERROR_SUCCESS) {
      return 0;
    }
    std::vector<char16_t> name(static_cast<std::size_t>(longest) + 1);
    for (platform::DWORD index = 0;; ++index) {
      auto length = static_cast<platform::DWORD>(name.size());
      if (platform::RegEnumKeyExW(key_, index, name.data(), &length, nullptr, nullptr, nullptr,
                                  nullptr) != platform::ERROR_SUCCESS) {
        return 0;
      }
      const int32_t result = visit(std::u16string_view(name.data(), length));
      if (result != 0) return result;
    }
  }

 private:
  platform::HKEY key_;
};

}  // namespace orbel::internals::registry
