// Testing interface of module loading: makes a module present or missing whatever
// the system has, and counts the LoadLibraryW calls per module name.
//
// The state is process-wide and honoured by both backends. Names are matched by
// their last path component ignoring ASCII letter case ("C:\x\NLSDL.dll" is
// "Nlsdl.dll").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Types.h"

namespace orbel::platform::testing {

using FakeEntryPoints = std::vector<std::pair<std::string, FARPROC>>;

// From now on LoadLibraryW(fileName) succeeds with a handle of its own whose
// GetProcAddress serves exactly entries; FreeLibrary accepts it.
void AddFakeModule(std::u16string_view fileName, FakeEntryPoints entries);

// From now on LoadLibraryW(fileName) fails with ERROR_MOD_NOT_FOUND.
void HideModule(std::u16string_view fileName);

// The number of LoadLibraryW calls for fileName since the last reset.
size_t LoadLibraryCallCount(std::u16string_view fileName);

// Removes every fake and hidden module and zeroes the counts. Handles of fake modules
// that were handed out stay valid and keep serving their entries.
void ResetModuleTesting();

// Resets the module testing state when created and when destroyed.
class ScopedModuleTesting {
 public:
  ScopedModuleTesting() { ResetModuleTesting(); }
  ~ScopedModuleTesting() { ResetModuleTesting(); }
  ScopedModuleTesting(const ScopedModuleTesting&) = delete;
  ScopedModuleTesting& operator=(const ScopedModuleTesting&) = delete;
};

}  // namespace orbel::platform::testing
