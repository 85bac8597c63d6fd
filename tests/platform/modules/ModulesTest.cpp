// Loading modules, finding entry points, and the testing interface that makes modules
// present or missing.
#include "platform/Modules.h"

#include <gtest/gtest.h>

#include "platform/Com.h"
#include "platform/Errors.h"
#include "platform/support/RunningUnderWine.h"
#include "platform/testing/ModuleTesting.h"

#ifndef _WIN32
#include "platform/portable/BuiltinModules.h"
#endif

namespace orbel::tests {
namespace {

using platform::HMODULE;

// A module the system has, with one of its entry points.
#ifdef _WIN32
constexpr const char16_t* kSystemModule = u"kernel32.dll";
constexpr const char* kSystemEntry = "GetLastError";
#else
constexpr const char16_t* kSystemModule = u"libc.so.6";
constexpr const char* kSystemEntry = "strlen";
#endif

// Returns a value a test can recognise, so a call through the looked-up entry shows that the
// registered pointer came back.
int FakeAnswer() { return 42; }

TEST(Modules, SystemModuleAndEntryPoint) {
  const HMODULE module = platform::LoadLibraryW(kSystemModule);
  ASSERT_NE(module, nullptr);
  EXPECT_NE(platform::GetProcAddress(module, kSystemEntry), nullptr);

  // Clears the error first, so that a code left by an earlier call can't satisfy the check below.
  platform::SetLastError(platform::ERROR_SUCCESS);
  EXPECT_EQ(platform::GetProcAddress(module, "NoSuchEntryPoint"), nullptr);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_PROC_NOT_FOUND);
  EXPECT_NE(platform::FreeLibrary(module), 0);
}

// Bare names, a full path and a Unix-style library name must all fail alike, with a null handle
// and ERROR_MOD_NOT_FOUND.
TEST(Modules, MissingModules) {
  const char16_t* names[] = {u"Nlsdl.dll", u"NoSuchModule.dll", u"C:\\Windows\\nosuch.dll",
                             u"no-such-library.so.1"};
  for (const char16_t* name : names) {
    platform::SetLastError(platform::ERROR_SUCCESS);
    EXPECT_EQ(platform::LoadLibraryW(name), nullptr);
    EXPECT_EQ(platform::GetLastError(), platform::ERROR_MOD_NOT_FOUND);
  }
}

// Loaded for its resources only, a module runs no code. The portable backend then
// knows its built-in modules only: a shared library has no resources there.
TEST(Modules, ModulesLoadForTheirResources) {
  constexpr platform::DWORD kResourcesOnly =
      platform::LOAD_LIBRARY_AS_DATAFILE | platform::LOAD_LIBRARY_AS_IMAGE_RESOURCE;
  const HMODULE tzres = platform::LoadLibraryExW(u"tzres.dll", nullptr, kResourcesOnly);
  ASSERT_NE(tzres, nullptr);
  EXPECT_NE(platform::FreeLibrary(tzres), 0);
  const HMODULE system = platform::LoadLibraryExW(kSystemModule, nullptr, kResourcesOnly);
  if (kWindowsTarget) {
    ASSERT_NE(system, nullptr);
    EXPECT_NE(platform::FreeLibrary(system), 0);
  } else {
    EXPECT_EQ(system, nullptr);
    EXPECT_EQ(platform::GetLastError(), platform::ERROR_FILE_NOT_FOUND);
  }
  platform::SetLastError(platform::ERROR_SUCCESS);
  // The error differs from that of a plain load: LoadLibraryW gives ERROR_MOD_NOT_FOUND for this
  // same name, while a load for resources gives ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(platform::LoadLibraryExW(u"NoSuchModule.dll", nullptr, kResourcesOnly), nullptr);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_FILE_NOT_FOUND);
}

#ifndef _WIN32
TEST(Modules, PortableTzresIsBuiltIn) {
  // Letter case and directory don't matter, and the %windir% in the last name need not be expanded
  // first: all three spellings give the one built-in handle.
  for (const char16_t* name : {u"tzres.dll", u"TZRES.DLL", u"%windir%\\system32\\tzres.dll"}) {
    EXPECT_EQ(platform::LoadLibraryW(name), platform::portable::TzresModuleHandle());
  }
  EXPECT_NE(platform::FreeLibrary(platform::portable::TzresModuleHandle()), 0);
}
#endif

TEST(Modules, FakeModuleServesItsEntries) {
  const platform::testing::ScopedModuleTesting testing;
  platform::testing::AddFakeModule(
      u"Nlsdl.dll", {{"DownlevelAnswer", reinterpret_cast<platform::FARPROC>(&FakeAnswer)}});
  // The fake was added as Nlsdl.dll. A load by full path and in capitals must still find it, as
  // the match ignores directory and case.
  const HMODULE module = platform::LoadLibraryW(u"C:\\Windows\\System32\\NLSDL.DLL");
  ASSERT_NE(module, nullptr);
  const platform::FARPROC entry = platform::GetProcAddress(module, "DownlevelAnswer");
  ASSERT_NE(entry, nullptr);
  // FARPROC is a generic function pointer, so it must be cast back to FakeAnswer's real type
  // before the call.
  EXPECT_EQ(reinterpret_cast<int (*)()>(entry)(), 42);
  EXPECT_EQ(platform::GetProcAddress(module, "DownlevelOther"), nullptr);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_PROC_NOT_FOUND);
  EXPECT_NE(platform::FreeLibrary(module), 0);
  // Loads are counted by module, not by the spelling used: the one load by full path above shows
  // as 1 under the bare name.
  EXPECT_EQ(platform::testing::LoadLibraryCallCount(u"nlsdl.dll"), 1u);
  EXPECT_EQ(platform::testing::LoadLibraryCallCount(u"nlsdl"), 1u) << "no extension means .dll";
}

TEST(Modules, HiddenModuleIsMissingUntilReset) {
  const platform::testing::ScopedModuleTesting testing;
  platform::testing::HideModule(kSystemModule);
  platform::SetLastError(platform::ERROR_SUCCESS);
  EXPECT_EQ(platform::LoadLibraryW(kSystemModule), nullptr);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_MOD_NOT_FOUND);
  // A load that fails is counted as well.
  EXPECT_EQ(platform::testing::LoadLibraryCallCount(kSystemModule), 1u);

  // The reset undoes both effects within the test: the count returns to 0, and the module can be
  // loaded again.
  platform::testing::ResetModuleTesting();
  EXPECT_EQ(platform::testing::LoadLibraryCallCount(kSystemModule), 0u);
  const HMODULE module = platform::LoadLibraryW(kSystemModule);
  EXPECT_NE(module, nullptr);
  platform::FreeLibrary(module);
}

TEST(Com, CoUninitializeWithoutInitialisationIsHarmless) {
  // There is nothing to check except that the call returns, as this test makes no initialising
  // call before it.
  platform::CoUninitialize();
  SUCCEED();
}

}  // namespace
}  // namespace orbel::tests
