// Read access to the system registry: open a key, read its values, list its subkeys.
//
// The Windows contract: every function returns ERROR_SUCCESS or a Win32 error code
// (it does not set the last error). Key and value names are case-insensitive; a
// subkey path separates its keys with backslashes. Sizes of data are in bytes and
// include the terminator of string data; sizes of names are in characters.
//
// On Windows these are the advapi32 functions. The portable backend serves a
// read-only registry held in memory: HKEY_LOCAL_MACHINE holds the time zones under
// "SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones", generated from ICU's
// time-zone data on first use (platform/testing/RegistryTesting.h can replace it);
// the other predefined keys are empty.
#pragma once

#include <cstdint>

#include "platform/FileTime.h"
#include "platform/Types.h"

namespace orbel::platform {

using REGSAM = DWORD;
using PHKEY = HKEY*;
using LPDWORD = DWORD*;
using LPBYTE = BYTE*;

namespace detail {
// The predefined keys are pseudo-handles whose values are sign-extended 32-bit
// numbers, as on Windows.
inline HKEY PredefinedKey(LONG value) {
  return reinterpret_cast<HKEY>(static_cast<intptr_t>(value));
}
}  // namespace detail

inline const HKEY HKEY_CLASSES_ROOT = detail::PredefinedKey(static_cast<LONG>(0x80000000));
inline const HKEY HKEY_CURRENT_USER = detail::PredefinedKey(static_cast<LONG>(0x80000001));
inline const HKEY HKEY_LOCAL_MACHINE = detail::PredefinedKey(static_cast<LONG>(0x80000002));
inline const HKEY HKEY_USERS = detail::PredefinedKey(static_cast<LONG>(0x80000003));
inline const HKEY HKEY_CURRENT_CONFIG = detail::PredefinedKey(static_cast<LONG>(0x80000005));

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_DWORD_LITTLE_ENDIAN = 4;
inline constexpr DWORD REG_DWORD_BIG_ENDIAN = 5;
inline constexpr DWORD REG_LINK = 6;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

// Access rights (the portable registry is read-only and checks none of them).
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_EXECUTE = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Opens the subkey path of key into *result (a new handle, to be closed with
// RegCloseKey; an empty or null path opens key itself again). On failure *result is
// null: ERROR_FILE_NOT_FOUND when a key of the path does not exist,
// ERROR_INVALID_HANDLE for a key that is not open, ERROR_INVALID_PARAMETER for a
// null result, ERROR_BAD_PATHNAME (161) for a path that starts with a backslash.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result);

// Reads the value name of key (null or "" for the key's default value). Stores its
// type in *type and its data in data, whose capacity in bytes *dataSize gives on
// entry; *dataSize receives the data's size. A null data asks for the size only.
// A capacity below the size gives ERROR_MORE_DATA with the size in *dataSize and
// nothing written to data. Other errors: ERROR_FILE_NOT_FOUND for a missing value,
// ERROR_INVALID_HANDLE, ERROR_INVALID_PARAMETER (reserved not null, or data without
// dataSize). String data read into a buffer with room to spare is zero-terminated
// if it was stored without a terminator.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize);

// Describes key; every out argument may be null. The counts are the numbers of
// subkeys and values; the longest subkey and value names are counted in characters
// without the terminator, the longest value data in bytes. The class name is empty.
LONG RegQueryInfoKeyW(HKEY key, LPWSTR className, LPDWORD classNameLength, LPDWORD reserved,
                      LPDWORD subKeyCount, LPDWORD maxSubKeyLength, LPDWORD maxClassLength,
                      LPDWORD valueCount, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                      LPDWORD securityDescriptorSize, FILETIME* lastWriteTime);

// Copies the name of subkey number index of key into name, zero-terminated; *nameLength
// gives its capacity in characters on entry and receives the name's length without
// the terminator. ERROR_NO_MORE_ITEMS when index is past the last subkey,
// ERROR_MORE_DATA (nothing written, *nameLength unchanged) when the name and its
// terminator do not fit. Subkeys come in the order of their upper-cased names.
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                   LPWSTR className, LPDWORD classNameLength, FILETIME* lastWriteTime);

// Copies the name of value number index of key into name, zero-terminated, and hands
// out its type and data as RegQueryValueExW does; *nameLength gives the name's
// capacity in characters on entry and receives its length without the terminator.
// ERROR_NO_MORE_ITEMS when index is past the last value, ERROR_MORE_DATA when the
// name and its terminator do not fit (nothing written) or the data does not fit
// (the name is written, *dataSize receives the size). Values come in the order
// they were stored.
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                   LPDWORD type, LPBYTE data, LPDWORD dataSize);

// Closes a key that RegOpenKeyExW opened (predefined keys need no closing and give
// ERROR_SUCCESS). ERROR_INVALID_HANDLE for anything else, a key closed twice included.
LONG RegCloseKey(HKEY key);

}  // namespace orbel::platform
