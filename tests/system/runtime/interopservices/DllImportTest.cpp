// Late binding: the two down-level bindings, the caches behind them, and calls into
// real and fake modules.
#include "orbel/system/runtime/interopservices/DllImport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "internals/interop/BindingCacheTesting.h"
#include "internals/interop/DownlevelLocaleNames.h"
#include "orbel/system/Exceptions.h"
#include "platform/testing/ModuleTesting.h"

namespace orbel::system::runtime::interopservices {
namespace {

namespace interop = internals::interop;
namespace platformTesting = platform::testing;

// Each test starts with empty binding caches and no fake or hidden modules.
class DllImportTest : public ::testing::Test {
 protected:
  // The caches outlive a single test, so a binding found by an earlier test would hide this test's
  // fake modules and spoil its load counts.
  DllImportTest() { interop::ResetBindingCachesForTesting(); }
  ~DllImportTest() override { interop::ResetBindingCachesForTesting(); }

  // As a member it is built before the constructor body and destroyed after the destructor body,
  // so both cache resets run while the module overrides are in place.
  platformTesting::ScopedModuleTesting modules_;
};

// The handler takes E by reference, so a class derived from E passes too; an exception of another
// type leaves the helper and fails the test.
template <class E, class F>
void ExpectThrows(F call, const char16_t* message, uint32_t hresult) {
  try {
    call();
    ADD_FAILURE() << "no exception";
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), String(message));
    EXPECT_EQ(static_cast<uint32_t>(e.HResult), hresult);
  }
}

// The result is dropped because the callers of this helper expect the binding to throw before it
// returns.
void CallLcidToName() {
  char16_t buffer[85];
  interop::DownlevelLCIDToLocaleName(0x0409, buffer, 85, 0);
}

void CallNameToLcid() { interop::DownlevelLocaleNameToLCID(u"en-US", 0); }

// Two rounds of two functions make four failing calls but one load attempt, so the failed load
// itself has to be remembered and turned into a new exception on each call.
TEST_F(DllImportTest, MissingDownlevelLibraryThrowsOnEveryCallAndLoadsOnce) {
  platformTesting::HideModule(u"Nlsdl.dll");
  for (int round = 0; round < 2; ++round) {
    ExpectThrows<DLLNotFoundException>(CallLcidToName, u"Dll was not found.", 0x80131524);
    ExpectThrows<DLLNotFoundException>(CallNameToLcid, u"Dll was not found.", 0x80131524);
  }
  EXPECT_EQ(platformTesting::LoadLibraryCallCount(u"Nlsdl.dll"), 1u);
}

// Returns the count of units written with the terminator, here five letters plus one, and 0 for
// arguments it does not accept. The capacity check comes before the copy, so a short buffer is
// never overrun.
int32_t ORBEL_SYSTEM_CALL FakeLcidToName(uint32_t lcid, char16_t* buffer, int32_t capacity,
                                         uint32_t flags) {
  if (lcid != 0x0409 || capacity < 6 || flags != 0) return 0;
  std::memcpy(buffer, u"en-US", 6 * sizeof(char16_t));
  return 6;
}

uint32_t ORBEL_SYSTEM_CALL FakeNameToLcid(const char16_t* name, uint32_t flags) {
  return std::u16string_view(name) == u"en-US" && flags == 0 ? 0x0409 : 0;
}

// The cast drops the signature. The DllImport type that calls the entry must name the same
// parameters, result and calling convention as the fake, or the call is undefined.
template <class F>
platform::FARPROC Entry(F* function) {
  return reinterpret_cast<platform::FARPROC>(function);
}

TEST_F(DllImportTest, PresentDownlevelLibraryIsCalled) {
  platformTesting::AddFakeModule(u"Nlsdl.dll",
                                 {{"DownlevelLCIDToLocaleName", Entry(&FakeLcidToName)},
                                  {"DownlevelLocaleNameToLCID", Entry(&FakeNameToLcid)}});
  char16_t buffer[85] = {};
  EXPECT_EQ(interop::DownlevelLCIDToLocaleName(0x0409, buffer, 85, 0), 6);
  EXPECT_EQ(std::u16string(buffer), u"en-US");
  EXPECT_EQ(interop::DownlevelLocaleNameToLCID(u"en-US", 0), 0x0409u);
  EXPECT_EQ(interop::DownlevelLocaleNameToLCID(u"xx", 0), 0u);
  EXPECT_EQ(platformTesting::LoadLibraryCallCount(u"Nlsdl.dll"), 1u) << "one load for both";
}

// The module exists but exports nothing. The second round must fail the same way while still using
// the module handle kept from the first.
TEST_F(DllImportTest, MissingEntryPointThrowsOnEveryCall) {
  platformTesting::AddFakeModule(u"Nlsdl.dll", {});
  for (int round = 0; round < 2; ++round) {
    ExpectThrows<EntryPointNotFoundException>(CallNameToLcid, u"Entry point was not found.",
                                              0x80131523);
  }
  EXPECT_EQ(platformTesting::LoadLibraryCallCount(u"Nlsdl.dll"), 1u);
}

// The key joins library, entry name, charset number and exact-spelling flag with dots. The last
// two constructor arguments of the second binding add no part to it.
TEST_F(DllImportTest, BindingKeys) {
  using Binding = DllImport<int32_t(uint32_t, char16_t*, int32_t, uint32_t)>;
  EXPECT_EQ(Binding("Nlsdl.dll", "DownlevelLCIDToLocaleName").BindingKey(),
            "Nlsdl.dll.DownlevelLCIDToLocaleName.3.1");
  EXPECT_EQ(Binding("x.dll", "F", Charset::Ansi, false, true, true).BindingKey(), "x.dll.F.2.0");
}

// The module exports just the name with the W suffix, which the inexact binding may try. The exact
// binding runs second on purpose: both name the same library and entry, so if the spelling flag
// were missing from the cache key it would pick up the address already found and not throw.
TEST_F(DllImportTest, InexactSpellingFindsTheCharsetVariant) {
  platformTesting::AddFakeModule(u"Fake.dll", {{"NameToLcidW", Entry(&FakeNameToLcid)}});
  const DllImport<uint32_t(const char16_t*, uint32_t)> inexact("Fake.dll", "NameToLcid",
                                                               Charset::Unicode, false);
  EXPECT_EQ(inexact(u"en-US", 0), 0x0409u);
  const DllImport<uint32_t(const char16_t*, uint32_t)> exact("Fake.dll", "NameToLcid");
  ExpectThrows<EntryPointNotFoundException>([&exact] { exact(u"en-US", 0); },
                                            u"Entry point was not found.", 0x80131523);
}

// Threads that bind and call at once share the caches: every call gets the right
// answer or the right exception, and the module is loaded at most once per thread
// that found it missing from the cache (the load runs outside the lock), not once per
// call.
TEST_F(DllImportTest, ConcurrentBindingsShareTheCaches) {
  platformTesting::AddFakeModule(u"Nlsdl.dll",
                                 {{"DownlevelLocaleNameToLCID", Entry(&FakeNameToLcid)}});
  constexpr int kThreads = 8;
  constexpr int kCalls = 200;
  // Worker threads count problems here and the main thread asserts after the joins. Other
  // exception types are not caught below, and one that left a thread function would end the
  // process.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&wrong] {
      for (int call = 0; call < kCalls; ++call) {
        if (interop::DownlevelLocaleNameToLCID(u"en-US", 0) != 0x0409u) ++wrong;
        try {
          CallLcidToName();  // the fake module has no such entry
          ++wrong;
        } catch (const EntryPointNotFoundException&) {
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  // The 8 threads make 3200 calls in all, 200 rounds of two each, yet at most 8 loads are allowed.
  const size_t loads = platformTesting::LoadLibraryCallCount(u"Nlsdl.dll");
  EXPECT_GE(loads, 1u);
  EXPECT_LE(loads, static_cast<size_t>(kThreads));
}

// A function of a real system library, called through a binding.
#ifdef _WIN32
TEST_F(DllImportTest, CallsSystemLibraryFunction) {
  // The expected 7 is the number of UTF-16 units before the terminator.
  const DllImport<int32_t(const char16_t*)> length("kernel32.dll", "lstrlenW");
  EXPECT_EQ(length(u"binding"), 7);
}
#else
TEST_F(DllImportTest, CallsSystemLibraryFunction) {
  const DllImport<size_t(const char*)> length("libc.so.6", "strlen");
  EXPECT_EQ(length("binding"), 7u);
}
#endif

}  // namespace
}  // namespace orbel::system::runtime::interopservices
