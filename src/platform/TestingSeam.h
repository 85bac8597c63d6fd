// The seam through which tests change what the backends answer: another user-default
// locale, a simulated operating-system version, fake or hidden modules and another
// HKEY_LOCAL_MACHINE.
//
// The library holds only this interface, whose defaults change nothing. The test-only
// target (platform/testing/) installs hooks of its own; the backends ask the hooks in
// force at each call that a test may redirect.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"
#include "platform/Version.h"

// The installer is the one entry of the platform layer that a shared library exports
// besides the public API, so that tests of a shared build reach its backends.
#if !defined(ORBEL_SHARED)
#define ORBEL_TESTING_SEAM
#elif defined(_WIN32)
#if defined(ORBEL_BUILDING)
#define ORBEL_TESTING_SEAM __declspec(dllexport)
#else
#define ORBEL_TESTING_SEAM __declspec(dllimport)
#endif
#else
#define ORBEL_TESTING_SEAM __attribute__((visibility("default")))
#endif

namespace orbel::platform {

// One value of a registry section: set to type and data, or removed.
struct RegistrySectionValue {
  std::u16string name;  // "" for the key's default value
  bool remove = false;
  DWORD type = 0;
  std::vector<uint8_t> data;
};

// One section of a registry text: the key at path below the root ("" for the root
// itself), made with every key on the way, with values to set or remove; or the
// removal of that key and everything below it.
struct RegistrySection {
  std::u16string path;
  bool remove = false;
  std::vector<RegistrySectionValue> values;
};

class TestingHooks {
 public:
  virtual ~TestingHooks() = default;

  // The locale name ("" for the invariant locale) that the user-default locale queries
  // answer with, or nothing for the user's own settings.
  virtual std::optional<std::u16string> UserDefaultLocale() const { return std::nullopt; }

  // The version record VerifyVersionInfoW compares with, or nothing for the system's.
  virtual std::optional<OSVERSIONINFOEXW> OsVersion() const { return std::nullopt; }

  // Asked first by LoadLibraryW with the module's name (NormalizeModuleName): the
  // handle to give, nullptr for a module that must seem missing (the backend sets
  // ERROR_MOD_NOT_FOUND), or nothing to load the module as usual.
  virtual std::optional<HMODULE> LoadModule(std::u16string_view /*moduleName*/) {
    return std::nullopt;
  }

  // Asked first by GetProcAddress: true when module is a handle these hooks gave out;
  // then entry receives its entry point procName, or nullptr (the backend sets
  // ERROR_PROC_NOT_FOUND).
  virtual bool FindEntryPoint(HMODULE /*module*/, const char* /*procName*/,
                              FARPROC& /*entry*/) const {
    return false;
  }

  // True when module is a handle these hooks gave out (FreeLibrary accepts it).
  virtual bool IsOwnModule(HMODULE /*module*/) const { return false; }

  // The sections, in order, that make up HKEY_LOCAL_MACHINE in place of its default,
  // or null for the default. The portable backend builds its tree from them; on
  // Windows the testing target redirects the system's key itself.
  virtual std::shared_ptr<const std::vector<RegistrySection>> LocalMachine() const {
    return nullptr;
  }
};

// The hooks in force: the installed ones, or the defaults.
TestingHooks& CurrentTestingHooks();

// Puts hooks in force for the whole process; nullptr brings the defaults back. The
// hooks must stay alive as long as they are in force.
ORBEL_TESTING_SEAM void InstallTestingHooks(TestingHooks* hooks);

// The name a module is known by: the last path component of fileName in ASCII lower
// case, with ".dll" appended when it has no extension (as Windows does; a trailing
// dot means "no extension" and is dropped).
inline std::u16string NormalizeModuleName(std::u16string_view fileName) {
  const size_t slash = fileName.find_last_of(u"\\/");
  if (slash != fileName.npos) fileName.remove_prefix(slash + 1);
  std::u16string name(fileName);
  for (char16_t& c : name) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  if (!name.empty() && name.back() == u'.') {
    name.pop_back();
  } else if (name.find(u'.') == name.npos) {
    name += u".dll";
  }
  return name;
}

}  // namespace orbel::platform
