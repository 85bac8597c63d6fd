// An open registry key, closed when its owner goes out of scope (also when an
// exception passes).
#pragma once

#include <utility>

#include "platform/Registry.h"

namespace orbel::internals::registry {

class RegistryKey {
 public:
  RegistryKey() noexcept = default;
  // Takes over a key that RegOpenKeyExW opened.
  explicit RegistryKey(platform::HKEY key) noexcept : key_(key) {}
  ~RegistryKey() { Close(); }

  RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
  RegistryKey& operator=(RegistryKey&& other) noexcept {
    if (this != &other) {
      Close();
      key_ = std::exchange(other.key_, nullptr);
    }
    return *this;
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // The handle, or null when no key is open.
  platform::HKEY get() const noexcept { return key_; }
  explicit operator bool() const noexcept { return key_ != nullptr; }

  void Close() noexcept {
    if (key_ != nullptr) platform::RegCloseKey(std::exchange(key_, nullptr));
  }

 private:
  platform::HKEY key_ = nullptr;
};

}  // namespace orbel::internals::registry
