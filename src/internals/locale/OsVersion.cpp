/*
 * Answers whether the running system has at least a given version by handing the platform the
 * wanted numbers and a mask of comparisons.
 */
#include "internals/locale/OsVersion.h"

#include "platform/Version.h"

namespace orbel::internals::locale {

bool IsOsAtLeast(uint32_t major, uint32_t minor, uint16_t servicePackMajor) {
  using namespace platform;
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
  info.dwMajorVersion = major;
  info.dwMinorVersion = minor;
  info.wServicePackMajor = servicePackMajor;
  DWORDLONG mask = 0;
  mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  // The fields are compared from major to minor to service pack, so 10.0 satisfies 6.1.
  return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR,
                            mask) != 0;
}

}  // namespace orbel::internals::locale
