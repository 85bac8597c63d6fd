/*
 * Packs a three-bit condition per version field into a 64-bit mask, then tests a system's version
 * record against a wanted one under such a mask. SetConditionMask writes the slots and
 * VerifyVersionAgainst reads them back through ConditionOf, so both must keep the same layout.
 * Major, minor and service pack are decided together, at the first level that differs; build,
 * platform, suite and product type must each hold as well. A failed check returns 0 with the
 * reason in the last error.
 */
#include "platform/VersionMatch.h"

#include <bit>

#include "platform/Errors.h"

namespace orbel::platform::detail {
namespace {

constexpr int kConditionBits = 3;
constexpr DWORD kKnownFields = 0xFF;

// The condition stored for the field bit `field`.
BYTE ConditionOf(DWORDLONG conditionMask, DWORD field) {
  // The field must be exactly one set bit. VER_BUILDNUMBER (0x4) has two trailing zeros, so its
  // condition sits at bits 6 to 8; a zero field would shift by 96, past the mask's width.
  const int shift = kConditionBits * std::countr_zero(field);
  return static_cast<BYTE>((conditionMask >> shift) & 0x7);
}

bool Holds(DWORD systemValue, DWORD wanted, BYTE condition) {
  switch (condition) {
    case VER_EQUAL: return systemValue == wanted;
    case VER_GREATER: return systemValue > wanted;
    case VER_GREATER_EQUAL: return systemValue >= wanted;
    case VER_LESS: return systemValue < wanted;
    case VER_LESS_EQUAL: return systemValue <= wanted;
    default: return false;
  }
}

// With wanted 0x300 and system 0x100, VER_AND fails and VER_OR holds. A wanted mask of 0 satisfies
// VER_AND but never VER_OR.
bool HoldsForSuite(DWORD systemSuite, DWORD wanted, BYTE condition) {
  switch (condition) {
    case VER_AND: return (systemSuite & wanted) == wanted;
    case VER_OR: return (systemSuite & wanted) != 0;
    default: return Holds(systemSuite, wanted, condition);
  }
}

BOOL Fail(DWORD errorCode) {
  SetLastError(errorCode);
  return 0;
}

}  // namespace

DWORDLONG SetConditionMask(DWORDLONG conditionMask, DWORD typeMask, BYTE condition) {
  condition &= 0x7;
  if (condition == 0) return conditionMask;
  for (DWORD fields = typeMask & kKnownFields; fields != 0; fields &= fields - 1) {
    const DWORD field = fields & (~fields + 1);  // lowest remaining bit
    // OR keeps the bits already in the slot: VER_EQUAL (1) followed by VER_GREATER (2) reads back
    // as 3, VER_GREATER_EQUAL.
    conditionMask |= static_cast<DWORDLONG>(condition)
                     << (kConditionBits * std::countr_zero(field));
  }
  return conditionMask;
}

BOOL VerifyVersionAgainst(const OSVERSIONINFOEXW& system, const OSVERSIONINFOEXW& wanted,
                          DWORD typeMask, DWORDLONG conditionMask) {
  if ((typeMask & kKnownFields) == 0 || (typeMask & ~kKnownFields) != 0) {
    return Fail(ERROR_BAD_ARGUMENTS);
  }
  // After this loop each requested field has a nonzero condition, so a zero lastCondition below
  // can only mean that no hierarchy field was requested.
  for (DWORD fields = typeMask; fields != 0; fields &= fields - 1) {
    if (ConditionOf(conditionMask, fields & (~fields + 1)) == 0) return Fail(ERROR_BAD_ARGUMENTS);
  }

  // Major, minor, service-pack major, service-pack minor: one hierarchical version.
  const struct {
    DWORD field;
    DWORD systemValue;
    DWORD wantedValue;
  } hierarchy[] = {
      {VER_MAJORVERSION, system.dwMajorVersion, wanted.dwMajorVersion},
      {VER_MINORVERSION, system.dwMinorVersion, wanted.dwMinorVersion},
      {VER_SERVICEPACKMAJOR, system.wServicePackMajor, wanted.wServicePackMajor},
      {VER_SERVICEPACKMINOR, system.wServicePackMinor, wanted.wServicePackMinor},
  };
  bool meets = true;
  BYTE lastCondition = 0;
  bool decided = false;
  for (const auto& level : hierarchy) {
    if ((typeMask & level.field) == 0) continue;
    lastCondition = ConditionOf(conditionMask, level.field);
    // The first difference settles the result under that level's own condition. For system 10.0
    // and wanted 6.1 with VER_GREATER_EQUAL, 10 against 6 decides and the minor numbers are not
    // compared.
    if (level.systemValue != level.wantedValue) {
      meets = Holds(level.systemValue, level.wantedValue, lastCondition);
      decided = true;
      break;
    }
  }
  // The requested levels are all equal here, so comparing 0 with 0 asks whether the last condition
  // accepts equality: VER_GREATER_EQUAL does, VER_GREATER does not.
  if (!decided && lastCondition != 0) meets = Holds(0, 0, lastCondition);

  if ((typeMask & VER_BUILDNUMBER) != 0) {
    meets = meets && Holds(system.dwBuildNumber, wanted.dwBuildNumber,
                           ConditionOf(conditionMask, VER_BUILDNUMBER));
  }
  if ((typeMask & VER_PLATFORMID) != 0) {
    meets = meets && Holds(system.dwPlatformId, wanted.dwPlatformId,
                           ConditionOf(conditionMask, VER_PLATFORMID));
  }
  if ((typeMask & VER_SUITENAME) != 0) {
    meets = meets && HoldsForSuite(system.wSuiteMask, wanted.wSuiteMask,
                                   ConditionOf(conditionMask, VER_SUITENAME));
  }
  if ((typeMask & VER_PRODUCT_TYPE) != 0) {
    meets = meets && Holds(system.wProductType, wanted.wProductType,
                           ConditionOf(conditionMask, VER_PRODUCT_TYPE));
  }
  return meets ? 1 : Fail(ERROR_OLD_WIN_VERSION);
}

}  // namespace orbel::platform::detail
