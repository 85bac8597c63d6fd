// The version test of kernel32 (which, unlike GetVersionEx, does not pretend to be an
// older Windows), or the simulated version of a test.
#include "platform/Version.h"

#include "platform/VersionMatch.h"
#include "platform/TestingSeam.h"

#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {

static_assert(sizeof(OSVERSIONINFOEXW) == sizeof(::OSVERSIONINFOEXW));

DWORDLONG VerSetConditionMask(DWORDLONG conditionMask, DWORD typeMask, BYTE condition) {
  return ::VerSetConditionMask(conditionMask, typeMask, condition);
}

BOOL VerifyVersionInfoW(OSVERSIONINFOEXW* versionInfo, DWORD typeMask,
                        DWORDLONG conditionMask) {
  if (const auto simulated = CurrentTestingHooks().OsVersion()) {
    return detail::VerifyVersionAgainst(*simulated, *versionInfo, typeMask, conditionMask);
  }
  return ::VerifyVersionInfoW(reinterpret_cast<::OSVERSIONINFOEXW*>(versionInfo), typeMask,
                              conditionMask);
}

}  // namespace orbel::platform
