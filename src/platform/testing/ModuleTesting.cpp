// Fake and hidden modules for tests, shared by both backends.
#include "platform/testing/ModuleTesting.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "platform/TestingSeam.h"
#include "platform/testing/ModuleHooks.h"
#include "platform/testing/TestHooks.h"

namespace orbel::platform::testing {
namespace {

// The address of a FakeModule doubles as its HMODULE, so an element must never move or be freed
// once added.
struct FakeModule {
  FakeEntryPoints entries;
};

struct ModuleTestingState {
  std::mutex mutex;
  // Fake modules are never destroyed, so that handed-out handles stay valid.
  std::deque<FakeModule> fakeModules;
  // Points into fakeModules; appending to a deque leaves references to its elements valid.
  std::map<std::u16string, FakeModule*> fakeByName;
  // Kept disjoint from fakeByName: adding a fake unhides the name, and hiding a name drops its
  // fake.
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
  // Compares addresses without dereferencing handle, so a real module's handle or null simply
  // finds nothing.
  for (FakeModule& module : state.fakeModules) {
    if (HandleOf(&module) == handle) return &module;
  }
  return nullptr;
}

}  // namespace

void AddFakeModule(std::u16string_view fileName, FakeEntryPoints entries) {
  InstallTestHooks();
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  // Adding a name again creates a second module, and handles to the first keep their old entries.
  FakeModule& module = state.fakeModules.emplace_back(FakeModule{std::move(entries)});
  const std::u16string name = NormalizeModuleName(fileName);
  state.hidden.erase(name);
  state.fakeByName[name] = &module;
}

void HideModule(std::u16string_view fileName) {
  InstallTestHooks();
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  const std::u16string name = NormalizeModuleName(fileName);
  state.fakeByName.erase(name);
  state.hidden.insert(name);
}

size_t LoadLibraryCallCount(std::u16string_view fileName) {
  InstallTestHooks();
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  // Uses find rather than operator[] so that a query adds no entry.
  const auto found = state.loadCounts.find(NormalizeModuleName(fileName));
  return found == state.loadCounts.end() ? 0 : found->second;
}

void ResetModuleTesting() {
  InstallTestHooks();
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  // fakeModules is left alone, because handles given out earlier are still looked up there.
  state.fakeByName.clear();
  state.hidden.clear();
  state.loadCounts.clear();
}

std::optional<HMODULE> InterceptLoadLibrary(std::u16string_view moduleName) {
  const std::u16string name(moduleName);
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  // Counted before the outcome is chosen, so loads of hidden and real modules count too.
  ++state.loadCounts[name];
  // A null handle inside the optional means the load fails, while nullopt means the name is
  // neither hidden nor faked.
  if (state.hidden.count(name) != 0) return HMODULE{nullptr};
  const auto fake = state.fakeByName.find(name);
  if (fake != state.fakeByName.end()) return HandleOf(fake->second);
  return std::nullopt;
}

bool InterceptGetProcAddress(HMODULE module, const char* procName, FARPROC& entry) {
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  const FakeModule* fake = FindFake(state, module);
  if (fake == nullptr) return false;
  // For a fake module the result is true even when the name is unknown, and entry is then null.
  entry = nullptr;
  // Comparing a std::string with a null pointer is undefined, hence the check.
  if (procName != nullptr) {
    for (const auto& [name, address] : fake->entries) {
      // The loop runs on after a match, so the last of several entries with the same name wins.
      if (name == procName) entry = address;
    }
  }
  return true;
}

bool IsFakeModule(HMODULE module) {
  ModuleTestingState& state = State();
  const std::lock_guard lock(state.mutex);
  return FindFake(state, module) != nullptr;
}

}  // namespace orbel::platform::testing
