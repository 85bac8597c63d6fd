// The win32 backend's side of the registry testing interface: the keys of a .reg file
// go to a volatile key below HKEY_CURRENT_USER, and this process's HKEY_LOCAL_MACHINE
// is redirected to it.
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/testing/RegistryInstall.h"
#include "platform/win32/WindowsSupport.h"

namespace {
// <windows.h> defines the predefined keys as macros that name HKEY, which inside the
// platform namespace would mean the platform's HKEY.
const ::HKEY kLocalMachine = HKEY_LOCAL_MACHINE;
const ::HKEY kCurrentUser = HKEY_CURRENT_USER;
}  // namespace

namespace orbel::platform::testing::backend {
namespace {

struct Override {
  std::mutex mutex;
  ::HKEY storage = nullptr;  // the volatile key HKEY_LOCAL_MACHINE is redirected to
  std::wstring storageName;  // its path below HKEY_CURRENT_USER
  unsigned counter = 0;
};

Override& State() {
  static Override state;
  return state;
}

[[noreturn]] void Refused(const char* what, LONG code) {
  throw std::runtime_error(std::string("registry testing: ") + what + " failed with error " +
                           std::to_string(code));
}

void Check(const char* what, LONG code) {
  if (code != ERROR_SUCCESS) {
    Refused(what, code);
  }
}

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

// Undoes the redirection and removes its storage. Holds the state's lock.
void RestoreLocked(Override& state) {
  if (state.storage == nullptr) {
    return;
  }
  ::RegOverridePredefKey(kLocalMachine, nullptr);
  ::RegCloseKey(state.storage);
  state.storage = nullptr;
  ::RegDeleteTreeW(kCurrentUser, state.storageName.c_str());
}

void Fill(::HKEY storage, const std::vector<RegFileKey>& keys) {
  for (const RegFileKey& section : keys) {
    const std::wstring path = Wide(section.path);
    if (section.remove) {
      if (!path.empty()) {
        const LONG code = ::RegDeleteTreeW(storage, path.c_str());
        if (code != ERROR_SUCCESS && code != ERROR_FILE_NOT_FOUND) {
          Refused("RegDeleteTreeW", code);
        }
      }
      continue;
    }
    ::HKEY key = nullptr;
    Check("RegCreateKeyExW",
          ::RegCreateKeyExW(storage, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr));
    for (const RegFileValue& value : section.values) {
      const std::wstring name = Wide(value.name);
      LONG code = ERROR_SUCCESS;
      if (value.remove) {
        code = ::RegDeleteValueW(key, name.c_str());
        code = code == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : code;
      } else {
        code = ::RegSetValueExW(key, name.c_str(), 0, value.type, value.data.data(),
                                static_cast<::DWORD>(value.data.size()));
      }
      if (code != ERROR_SUCCESS) {
        ::RegCloseKey(key);
        Refused(value.remove ? "RegDeleteValueW" : "RegSetValueExW", code);
      }
    }
    ::RegCloseKey(key);
  }
}

}  // namespace

void InstallLocalMachine(const std::vector<RegFileKey>& keys) {
  Override& state = State();
  std::lock_guard lock(state.mutex);
  RestoreLocked(state);
  state.storageName = L"Software\\Orbel registry testing " +
                      std::to_wstring(::GetCurrentProcessId()) + L"-" +
                      std::to_wstring(++state.counter);
  ::HKEY storage = nullptr;
  Check("RegCreateKeyExW",
        ::RegCreateKeyExW(kCurrentUser, state.storageName.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                          KEY_ALL_ACCESS, nullptr, &storage, nullptr));
  try {
    Fill(storage, keys);
    Check("RegOverridePredefKey", ::RegOverridePredefKey(kLocalMachine, storage));
  } catch (...) {
    ::RegCloseKey(storage);
    ::RegDeleteTreeW(kCurrentUser, state.storageName.c_str());
    throw;
  }
  state.storage = storage;
}

void RestoreLocalMachine() {
  Override& state = State();
  std::lock_guard lock(state.mutex);
  RestoreLocked(state);
}

bool LocalMachineIsGenerated() { return false; }

std::shared_ptr<const std::vector<RegistrySection>> InstalledLocalMachine() { return nullptr; }

}  // namespace orbel::platform::testing::backend
