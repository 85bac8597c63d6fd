// String comparison, search, case mapping, sort keys and the sort-data version of the
// national-language services.
//
// Windows contract on both backends. Lengths are UTF-16 code units; a negative length
// (exactly -1 for FindNLSString*) means "zero-terminated". Failures return 0 (or -1
// for the find functions, FALSE for the version queries) and leave in the thread's
// last error: ERROR_INVALID_PARAMETER (unknown locale, null pointer, bad length or
// capacity), ERROR_INVALID_FLAGS (a flag outside the function's set, or a combination
// it does not allow) or ERROR_INSUFFICIENT_BUFFER (the result does not fit; nothing is
// written past the given capacity). A null locale name is the user's default locale;
// "" is the invariant locale.
#pragma once

#include "platform/Types.h"

namespace orbel::platform {

// Comparison flags (CompareString*, FindNLSString*, LCMapString* with LCMAP_SORTKEY).
inline constexpr DWORD NORM_IGNORECASE = 0x00000001;
inline constexpr DWORD NORM_IGNORENONSPACE = 0x00000002;
inline constexpr DWORD NORM_IGNORESYMBOLS = 0x00000004;
inline constexpr DWORD SORT_DIGITSASNUMBERS = 0x00000008;
inline constexpr DWORD LINGUISTIC_IGNORECASE = 0x00000010;
inline constexpr DWORD LINGUISTIC_IGNOREDIACRITIC = 0x00000020;
inline constexpr DWORD SORT_STRINGSORT = 0x00001000;
inline constexpr DWORD NORM_IGNOREKANATYPE = 0x00010000;
inline constexpr DWORD NORM_IGNOREWIDTH = 0x00020000;
inline constexpr DWORD NORM_LINGUISTIC_CASING = 0x08000000;

// Mapping flags of LCMapString*. LCMAP_TITLECASE is LCMAP_LOWERCASE | LCMAP_UPPERCASE.
inline constexpr DWORD LCMAP_LOWERCASE = 0x00000100;
inline constexpr DWORD LCMAP_UPPERCASE = 0x00000200;
inline constexpr DWORD LCMAP_TITLECASE = 0x00000300;
inline constexpr DWORD LCMAP_SORTKEY = 0x00000400;
inline constexpr DWORD LCMAP_LINGUISTIC_CASING = 0x01000000;

// Find flags of FindNLSString*; at most one of them (none means FIND_FROMSTART).
inline constexpr DWORD FIND_STARTSWITH = 0x00100000;
inline constexpr DWORD FIND_ENDSWITH = 0x00200000;
inline constexpr DWORD FIND_FROMSTART = 0x00400000;
inline constexpr DWORD FIND_FROMEND = 0x00800000;

// Results of CompareString*.
inline constexpr int CSTR_LESS_THAN = 1;
inline constexpr int CSTR_EQUAL = 2;
inline constexpr int CSTR_GREATER_THAN = 3;

// The NLS function whose data version GetNLSVersion* reports.
using NLS_FUNCTION = DWORD;
inline constexpr NLS_FUNCTION COMPARE_STRING = 0x0001;

// A GUID in the Windows layout.
struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};

// Version of the sort data. dwNLSVersionInfoSize must be set to the size of the
// structure passed (12 or 32 bytes).
struct NLSVERSIONINFO {
  DWORD dwNLSVersionInfoSize;
  DWORD dwNLSVersion;
  DWORD dwDefinedVersion;
};

struct NLSVERSIONINFOEX {
  DWORD dwNLSVersionInfoSize;
  DWORD dwNLSVersion;
  DWORD dwDefinedVersion;
  DWORD dwEffectiveId;  // LCID of the locale whose sort data is used
  GUID guidCustomVersion;
};

static_assert(sizeof(GUID) == 16);
static_assert(sizeof(NLSVERSIONINFO) == 12);
static_assert(sizeof(NLSVERSIONINFOEX) == 32);

// Compares two strings under the comparison flags: CSTR_LESS_THAN, CSTR_EQUAL or
// CSTR_GREATER_THAN, 0 on failure. Both strings must be non-null (even with length 0).
// versionInformation, reserved and param are accepted and ignored.
int CompareStringEx(LPCWSTR localeName, DWORD flags, LPCWSTR string1, int length1,
                    LPCWSTR string2, int length2, NLSVERSIONINFO* versionInformation,
                    void* reserved, LPARAM param);
int CompareStringW(LCID locale, DWORD flags, LPCWSTR string1, int length1, LPCWSTR string2,
                   int length2);

// Finds value in source under one find flag plus comparison flags. Returns the
// zero-based position of the match in source and stores the length of the matched
// text of source in *foundLength (when not null); returns -1 with last error
// ERROR_SUCCESS when value does not occur (also when value is wholly ignorable), and
// -1 with another last error on failure. Lengths must be positive or -1.
int FindNLSStringEx(LPCWSTR localeName, DWORD flags, LPCWSTR source, int sourceLength,
                    LPCWSTR value, int valueLength, int* foundLength,
                    NLSVERSIONINFO* versionInformation, void* reserved, LPARAM sortHandle);
int FindNLSString(LCID locale, DWORD flags, LPCWSTR source, int sourceLength, LPCWSTR value,
                  int valueLength, int* foundLength);

// Maps source (sourceLength must not be 0) into destination:
// - LCMAP_LOWERCASE, LCMAP_UPPERCASE or LCMAP_TITLECASE, optionally with
//   LCMAP_LINGUISTIC_CASING (the locale's casing rules, such as the Turkish dotted and
//   dotless i): one UTF-16 unit out for each unit in; a zero-terminated source
//   (negative length) gives a zero-terminated result. The result count is in
//   characters. destination may equal source.
// - LCMAP_SORTKEY, optionally with comparison flags: the sort key, a byte string that
//   ends with one zero byte; destination is then a byte buffer and capacity and the
//   result count are in bytes. Byte-wise comparison of two keys orders their strings
//   as CompareStringEx does with the same flags.
// capacity 0 (destination may then be null) returns the size needed.
// versionInformation, reserved and sortHandle are accepted and ignored.
int LCMapStringEx(LPCWSTR localeName, DWORD flags, LPCWSTR source, int sourceLength,
                  LPWSTR destination, int capacity, NLSVERSIONINFO* versionInformation,
                  void* reserved, LPARAM sortHandle);
int LCMapStringW(LCID locale, DWORD flags, LPCWSTR source, int sourceLength,
                 LPWSTR destination, int capacity);

// The version of the sort data of a locale, for COMPARE_STRING only (otherwise
// ERROR_INVALID_FLAGS). GetNLSVersionEx needs a 32-byte NLSVERSIONINFOEX,
// GetNLSVersion at least a 12-byte NLSVERSIONINFO (ERROR_INSUFFICIENT_BUFFER when the
// size field is smaller or the pointer null).
BOOL GetNLSVersionEx(NLS_FUNCTION function, LPCWSTR localeName,
                     NLSVERSIONINFOEX* versionInformation);
BOOL GetNLSVersion(NLS_FUNCTION function, LCID locale, NLSVERSIONINFO* versionInformation);

}  // namespace orbel::platform
