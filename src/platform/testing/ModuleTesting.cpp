// Fake and hidden modules for tests, shared by both backends.
#include "platform/testing/ModuleTesting.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "platform/Errors.h"
#include "platform/testing/ModuleHooks.h"

namespace orbel::platform::testing {
namespace {

struct FakeModule {
  FakeEntryPoints entries;
};

struct ModuleTestingState {
  std::mutex mutex;
  // Fake modules are never destroyed, so that handed-out handles stay valid.
  std::deque<FakeModule> fakeModules;
  std::map<std::u16string, FakeModule*> fakeByName;
  std::set<std::u16string> hidden;
  std::map<std::u16string, size_t> loadCounts;
};

ModuleTestingState& State() {
  static ModuleTestingState state;
  return state;
}

HMODULE HandleOf(FakeModule* module) { return reinterpret_cast<HMODULE>(module); }

// The fake module behind handle, or nullptr; requires the state's mutex.
FakeModule* FindFake(ModuleTestingState& state, HMODULE handle) {
  for (FakeModule& module : state.fakeModules) {
    if (HandleOf(&module) == handle) return &module;
  }
  return nullptr;
}

}  // namespace

std::u16string NormalizeModuleName(std::u16string_view fileName) {
  const size_t slash = fileName.find_last_of(u"\\/");
  if (slash != fileName.npos) fileName.remove_prefix(slash + 1);
  std::u16string name(fileName);
  for (char16_t& c : name) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  if (!name.empty() && name.back() == u'.') {
    name.pop_back();  // a trailing dot means "no extension, do not add one"
  } else if (name.find(u'.') == name.npos) {
    name += u".dll";
  }
  return name;
}

void AddFakeModule(std::u16string_view fileName, FakeEntryPoints entries) {
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  FakeModule& module = state.fakeModules.emplace_back(FakeModule{std::move(entries)});
  const std::u16string name = NormalizeModuleName(fileName);
  state.hidden.erase(name);
  state.fakeByName[name] = &module;
}

void HideModule(std::u16string_view fileName) {
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  const std::u16string name = NormalizeModuleName(fileName);
  state.fakeByName.erase(name);
  state.hidden.insert(name);
}

size_t LoadLibraryCallCount(std::u16string_view fileName) {
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  const auto found = state.loadCounts.find(NormalizeModuleName(fileName));
  return found == state.loadCounts.end() ? 0 : found->second;
}

void ResetModuleTesting() {
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  state.fakeByName.clear();
  state.hidden.clear();
  state.loadCounts.clear();
}

std::optional<HMODULE> InterceptLoadLibrary(LPCWSTR fileName) {
  if (fileName == nullptr) return std::nullopt;
  const std::u16string name = NormalizeModuleName(fileName);
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  ++state.loadCounts[name];
  if (state.hidden.count(name) != 0) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return HMODULE{nullptr};
  }
  const auto fake = state.fakeByName.find(name);
  if (fake != state.fakeByName.end()) return HandleOf(fake->second);
  return std::nullopt;
}

bool InterceptGetProcAddress(HMODULE module, const char* procName, FARPROC& entry) {
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  const FakeModule* fake = FindFake(state, module);
  if (fake == nullptr) return false;
  entry = nullptr;
  if (procName != nullptr) {
    for (const auto& [name, address] : fake->entries) {
      if (name == procName) entry = address;
    }
  }
  if (entry == nullptr) SetLastError(ERROR_PROC_NOT_FOUND);
  return true;
}

bool IsFakeModule(HMODULE module) {
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  return FindFake(state, module) != nullptr;
}

}  // namespace orbel::platform::testing
