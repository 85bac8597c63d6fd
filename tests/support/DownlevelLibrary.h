// A stand-in for the down-level locale-name library (Nlsdl.dll) of systems older than
// version 6.0, for tests that simulate such a system: its two functions answer as the
// library does, through the platform's own conversions. Fresh late bindings while it
// lives, so that the library code binds the stand-in (or finds it missing).
#pragma once

#include "internals/interop/BindingCacheTesting.h"
#include "orbel/system/runtime/interopservices/DllImport.h"
#include "platform/Locale.h"
#include "platform/testing/ModuleTesting.h"

namespace orbel::testing {

class DownlevelLibrary {
 public:
  enum class Kind { kPresent, kMissing };

  explicit DownlevelLibrary(Kind kind = Kind::kPresent) {
    internals::interop::ResetBindingCachesForTesting();
    if (kind == Kind::kMissing) {
      platform::testing::HideModule(u"Nlsdl.dll");
    } else {
      platform::testing::AddFakeModule(
          u"Nlsdl.dll", {{"DownlevelLCIDToLocaleName", Entry(&LcidToName)},
                         {"DownlevelLocaleNameToLCID", Entry(&NameToLcid)}});
    }
  }
  ~DownlevelLibrary() { internals::interop::ResetBindingCachesForTesting(); }
  DownlevelLibrary(const DownlevelLibrary&) = delete;
  DownlevelLibrary& operator=(const DownlevelLibrary&) = delete;

 private:
  static int32_t ORBEL_SYSTEM_CALL LcidToName(uint32_t lcid, char16_t* buffer, int32_t capacity,
                                              uint32_t flags) {
    return platform::LCIDToLocaleName(lcid, buffer, capacity, flags);
  }
  static uint32_t ORBEL_SYSTEM_CALL NameToLcid(const char16_t* name, uint32_t flags) {
    return platform::LocaleNameToLCID(name, flags);
  }
  template <class F>
  static platform::FARPROC Entry(F* function) {
    return reinterpret_cast<platform::FARPROC>(function);
  }

  platform::testing::ScopedModuleTesting modules_;
};

}  // namespace orbel::testing
