// The operating-system version test: VerifyVersionInfoW with its condition masks.
//
// The portable backend reports version 10.0 (build 19045, no service pack, an NT
// workstation). Tests can simulate another version (testing/VersionTesting.h).
#pragma once

#include "platform/Types.h"

namespace orbel::platform {

using DWORDLONG = uint64_t;

struct OSVERSIONINFOEXW {
  DWORD dwOSVersionInfoSize;  // sizeof(OSVERSIONINFOEXW), 284
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
  WORD wServicePackMajor;
  WORD wServicePackMinor;
  WORD wSuiteMask;
  BYTE wProductType;
  BYTE wReserved;
};
static_assert(sizeof(OSVERSIONINFOEXW) == 284);

// Fields of OSVERSIONINFOEXW a test compares (type mask bits).
inline constexpr DWORD VER_MINORVERSION = 0x01;
inline constexpr DWORD VER_MAJORVERSION = 0x02;
inline constexpr DWORD VER_BUILDNUMBER = 0x04;
inline constexpr DWORD VER_PLATFORMID = 0x08;
inline constexpr DWORD VER_SERVICEPACKMINOR = 0x10;
inline constexpr DWORD VER_SERVICEPACKMAJOR = 0x20;
inline constexpr DWORD VER_SUITENAME = 0x40;
inline constexpr DWORD VER_PRODUCT_TYPE = 0x80;

// Comparisons (system value against the given one); VER_AND and VER_OR are for
// VER_SUITENAME: all or any of the given suite bits.
inline constexpr BYTE VER_EQUAL = 1;
inline constexpr BYTE VER_GREATER = 2;
inline constexpr BYTE VER_GREATER_EQUAL = 3;
inline constexpr BYTE VER_LESS = 4;
inline constexpr BYTE VER_LESS_EQUAL = 5;
inline constexpr BYTE VER_AND = 6;
inline constexpr BYTE VER_OR = 7;

inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
inline constexpr BYTE VER_NT_WORKSTATION = 1;

inline constexpr DWORD ERROR_BAD_ARGUMENTS = 160;
inline constexpr DWORD ERROR_OLD_WIN_VERSION = 1150;

// conditionMask with condition set for the field typeMask names (a VER_* field bit;
// the portable backend sets it for every bit given). Each field has three bits in
// the mask, in the order of the type bits. A condition of 0 leaves the mask unchanged.
DWORDLONG VerSetConditionMask(DWORDLONG conditionMask, DWORD typeMask, BYTE condition);

// Nonzero when the running system meets every field of versionInfo that typeMask
// names, compared by the conditions of conditionMask. Major version, minor version,
// service-pack major and minor are compared as one hierarchical version: the first
// of them (in that order, among those named) that differs from the system's decides,
// by its condition; when all are equal, the condition of the last one decides. So
// 10.0 is at least 6.1. Fails with ERROR_OLD_WIN_VERSION when the system does not
// meet the version, ERROR_BAD_ARGUMENTS for an empty type mask or a field without
// a condition.
BOOL VerifyVersionInfoW(OSVERSIONINFOEXW* versionInfo, DWORD typeMask,
                        DWORDLONG conditionMask);

}  // namespace orbel::platform
