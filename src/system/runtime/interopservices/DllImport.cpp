// The process-wide caches of the late bindings: module handles by module name and
// entry-point addresses by binding key, both guarded by one lock. The lock is not
// held while a module is loaded or an entry point looked up; two threads binding the
// same function at once may both do it, and the last store wins (the system gives
// both the same handle and address).
#include "orbel/system/runtime/interopservices/DllImport.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "internals/interop/BindingCacheTesting.h"
#include "internals/utf/Utf.h"
#include "orbel/system/Exceptions.h"
#include "platform/Modules.h"

namespace orbel::system::runtime::interopservices::detail {
namespace {

struct BindingCaches {
  std::mutex lock;
  std::unordered_map<std::string, platform::HMODULE> modules;  // null: failed to load
  std::unordered_map<std::string, EntryAddress> entries;       // null: no such entry
};

BindingCaches& Caches() {
  static BindingCaches caches;
  return caches;
}

std::string MakeKey(std::string_view moduleName, std::string_view entryName, Charset charset,
                    bool exactSpelling) {
  std::string key;
  key.append(moduleName).append(".").append(entryName).append(".");
  key.append(std::to_string(static_cast<int32_t>(charset))).append(exactSpelling ? ".1" : ".0");
  return key;
}

EntryAddress LookUpEntry(platform::HMODULE module, const Binding& binding) {
  EntryAddress address = platform::GetProcAddress(module, binding.entryName.c_str());
  if (address == nullptr && !binding.exactSpelling) {
    const char* suffix = binding.charset == Charset::Ansi ? "A" : "W";
    address = platform::GetProcAddress(module, (binding.entryName + suffix).c_str());
  }
  return address;
}

}  // namespace

Binding::Binding(std::string_view moduleName, std::string_view entryName, Charset charset,
                 bool exactSpelling, bool setLastError, bool preserveSig)
    : moduleName(moduleName),
      entryName(entryName),
      charset(charset),
      exactSpelling(exactSpelling),
      setLastError(setLastError),
      preserveSig(preserveSig),
      key(MakeKey(moduleName, entryName, charset, exactSpelling)) {}

EntryAddress BindEntryPoint(const Binding& binding) {
  BindingCaches& caches = Caches();
  platform::HMODULE module = nullptr;
  bool moduleKnown = false;
  {
    const std::lock_guard guard(caches.lock);
    const auto entry = caches.entries.find(binding.key);
    if (entry != caches.entries.end()) {
      if (entry->second == nullptr) throw EntryPointNotFoundException();
      return entry->second;
    }
    const auto known = caches.modules.find(binding.moduleName);
    if (known != caches.modules.end()) {
      moduleKnown = true;
      module = known->second;
    }
  }
  if (!moduleKnown) {
    const std::u16string fileName = internals::utf::ToUtf16z(binding.moduleName);
    module = platform::LoadLibraryW(fileName.c_str());
    const std::lock_guard guard(caches.lock);
    caches.modules[binding.moduleName] = module;
  }
  if (module == nullptr) throw DLLNotFoundException();

  const EntryAddress address = LookUpEntry(module, binding);
  {
    const std::lock_guard guard(caches.lock);
    caches.entries[binding.key] = address;
  }
  if (address == nullptr) throw EntryPointNotFoundException();
  return address;
}

}  // namespace orbel::system::runtime::interopservices::detail

namespace orbel::internals::interop {

void ResetBindingCachesForTesting() {
  auto& caches = system::runtime::interopservices::detail::Caches();
  const std::lock_guard guard(caches.lock);
  caches.modules.clear();
  caches.entries.clear();
}

}  // namespace orbel::internals::interop
