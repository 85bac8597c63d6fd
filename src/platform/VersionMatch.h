// The version comparison behind VerifyVersionInfoW, for the portable backend and
// for simulated versions in both backends.
#pragma once

#include "platform/Version.h"

namespace orbel::platform::detail {

// VerSetConditionMask computed without the system.
DWORDLONG SetConditionMask(DWORDLONG conditionMask, DWORD typeMask, BYTE condition);

// VerifyVersionInfoW for a system whose version is system (last error included).
BOOL VerifyVersionAgainst(const OSVERSIONINFOEXW& system, const OSVERSIONINFOEXW& wanted,
                          DWORD typeMask, DWORDLONG conditionMask);

// The version record of a system with this version, an NT workstation.
inline OSVERSIONINFOEXW MakeVersionInfo(DWORD major, DWORD minor, DWORD build,
                                        WORD servicePackMajor) {
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof info;
  info.dwMajorVersion = major;
  info.dwMinorVersion = minor;
  info.dwBuildNumber = build;
  info.dwPlatformId = VER_PLATFORM_WIN32_NT;
  info.wServicePackMajor = servicePackMajor;
  info.wProductType = VER_NT_WORKSTATION;
  return info;
}

}  // namespace orbel::platform::detail
