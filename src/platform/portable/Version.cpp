// The portable backend's version: 10.0, unless a test simulates another.
#include "platform/Version.h"

#include "platform/VersionMatch.h"
#include "platform/TestingSeam.h"

namespace orbel::platform {

DWORDLONG VerSetConditionMask(DWORDLONG conditionMask, DWORD typeMask, BYTE condition) {
  return detail::SetConditionMask(conditionMask, typeMask, condition);
}

BOOL VerifyVersionInfoW(OSVERSIONINFOEXW* versionInfo, DWORD typeMask,
                        DWORDLONG conditionMask) {
  // Built once, on the first call, and used whenever the hooks supply no version.
  static const OSVERSIONINFOEXW kPortableVersion = detail::MakeVersionInfo(10, 0, 19045, 0);
  // The hooks are asked on every call, so a version simulated later still takes effect. The
  // caller's versionInfo is dereferenced below and must not be null.
  const OSVERSIONINFOEXW system = CurrentTestingHooks().OsVersion().value_or(kPortableVersion);
  return detail::VerifyVersionAgainst(system, *versionInfo, typeMask, conditionMask);
}

}  // namespace orbel::platform
