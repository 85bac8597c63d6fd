/*
 * Forwards two locale-name calls to an optional library. Each function owns a static binding to
 * its entry point, constructed when that function is first called and reused afterwards, so a
 * program that calls neither constructs none.
 */
#include "internals/interop/DownlevelLocaleNames.h"

#include "orbel/system/runtime/interopservices/DllImport.h"

namespace orbel::internals::interop {
namespace {

using system::runtime::interopservices::Charset;
using system::runtime::interopservices::DllImport;

constexpr const char* kModule = "Nlsdl.dll";

}  // namespace

int32_t DownlevelLCIDToLocaleName(uint32_t lcid, char16_t* buffer, int32_t capacity,
                                  uint32_t flags) {
  // C++ initializes a local static once even when several threads make the first call together.
  static const DllImport<int32_t(uint32_t, char16_t*, int32_t, uint32_t)> binding(
      kModule, "DownlevelLCIDToLocaleName", Charset::Unicode, true, false, false);
  return binding(lcid, buffer, capacity, flags);
}

uint32_t DownlevelLocaleNameToLCID(const char16_t* name, uint32_t flags) {
  static const DllImport<uint32_t(const char16_t*, uint32_t)> binding(
      kModule, "DownlevelLocaleNameToLCID", Charset::Unicode, true, false, false);
  return binding(name, flags);
}

}  // namespace orbel::internals::interop
