// The registry functions: advapi32's.
#include "platform/Registry.h"

#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {
namespace {

// The platform types have the sizes and layouts of the system's; only their C++
// types differ (uint32_t against unsigned long), and the system writes through the
// pointers in its own code.
static_assert(sizeof(::DWORD) == sizeof(DWORD) && sizeof(::FILETIME) == sizeof(FILETIME));

::HKEY Native(HKEY key) { return reinterpret_cast<::HKEY>(key); }
::DWORD* Native(DWORD* value) { return reinterpret_cast<::DWORD*>(value); }
::FILETIME* Native(FILETIME* time) { return reinterpret_cast<::FILETIME*>(time); }

}  // namespace

// As with the other functions here, the error code is the return value and not the last error. On
// success the caller owns the key in result and closes it with RegCloseKey.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result) {
  return static_cast<LONG>(::RegOpenKeyExW(Native(key), win32::Wide(subKey), options, desired,
                                           reinterpret_cast<::HKEY*>(result)));
}

// dataSize is in bytes and goes both ways: capacity in, size out. Null data with a dataSize asks
// for the size alone. Stored text may lack its terminating null, so callers must not rely on one.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize) {
  return static_cast<LONG>(::RegQueryValueExW(Native(key), win32::Wide(valueName), Native(reserved),
                                              Native(type), data, Native(dataSize)));
}

// The maximum name lengths are in characters without the terminating null, so a maxValueNameLength
// of 5 calls for a buffer of 6; maxValueLength is in bytes.
LONG RegQueryInfoKeyW(HKEY key, LPWSTR className, LPDWORD classNameLength, LPDWORD reserved,
                      LPDWORD subKeyCount, LPDWORD maxSubKeyLength, LPDWORD maxClassLength,
                      LPDWORD valueCount, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                      LPDWORD securityDescriptorSize, FILETIME* lastWriteTime) {
  return static_cast<LONG>(::RegQueryInfoKeyW(
      Native(key), win32::Wide(className), Native(classNameLength), Native(reserved),
      Native(subKeyCount), Native(maxSubKeyLength), Native(maxClassLength), Native(valueCount),
      Native(maxValueNameLength), Native(maxValueLength), Native(securityDescriptorSize),
      Native(lastWriteTime)));
}

// nameLength is overwritten with the length found, without the null, so a loop must reset it to
// the full capacity before each call. Indexes run from 0 until ERROR_NO_MORE_ITEMS.
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                   LPWSTR className, LPDWORD classNameLength, FILETIME* lastWriteTime) {
  return static_cast<LONG>(
      ::RegEnumKeyExW(Native(key), index, win32::Wide(name), Native(nameLength), Native(reserved),
                      win32::Wide(className), Native(classNameLength), Native(lastWriteTime)));
}

// The two sizes differ in unit: nameLength counts characters, dataSize bytes. Both are overwritten
// and need resetting for each index.
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                   LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  return static_cast<LONG>(::RegEnumValueW(Native(key), index, win32::Wide(name), Native(nameLength),
                                           Native(reserved), Native(type), data, Native(dataSize)));
}

LONG RegCloseKey(HKEY key) { return static_cast<LONG>(::RegCloseKey(Native(key))); }

}  // namespace orbel::platform
