// Comparison, search, case mapping, sort keys and sort-data versions from kernel32.
//
// The name-based functions (CompareStringEx, FindNLSStringEx, LCMapStringEx,
// GetNLSVersionEx), FindNLSString and GetNLSVersion are bound by name on first use, so
// that the program still starts on systems that lack them; there the calls fail with
// ERROR_PROC_NOT_FOUND. A null locale name or a user-default LCID honours the testing
// override of the user's default locale.
#include "platform/Collation.h"

#include <optional>
#include <string>

#include "platform/Errors.h"
#include "platform/TestingSeam.h"

#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {
namespace {

using CompareStringExFn = int(WINAPI*)(const wchar_t*, DWORD, const wchar_t*, int,
                                       const wchar_t*, int, void*, void*, LPARAM);
using FindNLSStringExFn = int(WINAPI*)(const wchar_t*, DWORD, const wchar_t*, int,
                                       const wchar_t*, int, int*, void*, void*, LPARAM);
using FindNLSStringFn = int(WINAPI*)(::LCID, DWORD, const wchar_t*, int, const wchar_t*, int,
                                     int*);
using LCMapStringExFn = int(WINAPI*)(const wchar_t*, DWORD, const wchar_t*, int, wchar_t*, int,
                                     void*, void*, LPARAM);
using GetNLSVersionExFn = ::BOOL(WINAPI*)(DWORD, const wchar_t*, void*);
using GetNLSVersionFn = ::BOOL(WINAPI*)(DWORD, ::LCID, void*);
using LocaleNameToLCIDFn = ::LCID(WINAPI*)(const wchar_t*, DWORD);

// The kernel32 entry point name, or nullptr when this system lacks it.
template <typename Function>
Function Kernel32Entry(const char* name) {
  const ::HMODULE kernel32 = ::GetModuleHandleW(L"kernel32.dll");
  if (kernel32 == nullptr) return nullptr;
  // Through void (*)(), which converts to any function pointer type without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(kernel32, name)));
}

#define ORBEL_KERNEL32_ENTRY(name) \
  ([] {                            \
    static const auto entry = Kernel32Entry<name##Fn>(#name); \
    return entry;                  \
  }())

int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// The locale name to pass: the override of the user's default for a null name.
class LocaleNameArgument {
 public:
  explicit LocaleNameArgument(LPCWSTR name) : name_(name) {
    if (name_ == nullptr) {
      override_ = CurrentTestingHooks().UserDefaultLocale();
      if (override_) name_ = override_->c_str();
    }
  }
  const wchar_t* get() const { return win32::Wide(name_); }

 private:
  LPCWSTR name_;
  std::optional<std::u16string> override_;
};

// The LCID to pass: the override's LCID for the user-default LCIDs.
::LCID LcidArgument(LCID locale) {
  if (locale != 0x0000 && locale != 0x0400 && locale != 0x0C00) return locale;
  const auto override = CurrentTestingHooks().UserDefaultLocale();
  const auto toLcid = ORBEL_KERNEL32_ENTRY(LocaleNameToLCID);
  if (!override || toLcid == nullptr) return locale;
  const ::LCID lcid = toLcid(win32::Wide(override->c_str()), 0);
  return lcid != 0 ? lcid : locale;
}

}  // namespace

int CompareStringEx(LPCWSTR localeName, DWORD flags, LPCWSTR string1, int length1,
                    LPCWSTR string2, int length2, NLSVERSIONINFO* versionInformation,
                    void* reserved, LPARAM param) {
  const auto compare = ORBEL_KERNEL32_ENTRY(CompareStringEx);
  if (compare == nullptr) return Fail(ERROR_PROC_NOT_FOUND);
  const LocaleNameArgument name(localeName);
  return compare(name.get(), flags, win32::Wide(string1), length1, win32::Wide(string2), length2,
                 versionInformation, reserved, param);
}

int CompareStringW(LCID locale, DWORD flags, LPCWSTR string1, int length1, LPCWSTR string2,
                   int length2) {
  return ::CompareStringW(LcidArgument(locale), flags, win32::Wide(string1), length1,
                          win32::Wide(string2), length2);
}

// Windows reports "no match" as -1 with ERROR_SUCCESS; Wine leaves the last error as
// it was, so it is cleared before the call.
int FindNLSStringEx(LPCWSTR localeName, DWORD flags, LPCWSTR source, int sourceLength,
                    LPCWSTR value, int valueLength, int* foundLength,
                    NLSVERSIONINFO* versionInformation, void* reserved, LPARAM sortHandle) {
  const auto find = ORBEL_KERNEL32_ENTRY(FindNLSStringEx);
  if (find == nullptr) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return -1;
  }
  const LocaleNameArgument name(localeName);
  SetLastError(ERROR_SUCCESS);
  return find(name.get(), flags, win32::Wide(source), sourceLength, win32::Wide(value),
              valueLength, foundLength, versionInformation, reserved, sortHandle);
}

int FindNLSString(LCID locale, DWORD flags, LPCWSTR source, int sourceLength, LPCWSTR value,
                  int valueLength, int* foundLength) {
  const auto find = ORBEL_KERNEL32_ENTRY(FindNLSString);
  if (find == nullptr) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return -1;
  }
  SetLastError(ERROR_SUCCESS);
  return find(LcidArgument(locale), flags, win32::Wide(source), sourceLength, win32::Wide(value),
              valueLength, foundLength);
}

// A null destination with a capacity is refused here as Windows documents it
// (ERROR_INVALID_PARAMETER); Wine would write through it.
int LCMapStringEx(LPCWSTR localeName, DWORD flags, LPCWSTR source, int sourceLength,
                  LPWSTR destination, int capacity, NLSVERSIONINFO* versionInformation,
                  void* reserved, LPARAM sortHandle) {
  const auto map = ORBEL_KERNEL32_ENTRY(LCMapStringEx);
  if (map == nullptr) return Fail(ERROR_PROC_NOT_FOUND);
  if (destination == nullptr && capacity > 0) return Fail(ERROR_INVALID_PARAMETER);
  const LocaleNameArgument name(localeName);
  return map(name.get(), flags, win32::Wide(source), sourceLength, win32::Wide(destination),
             capacity, versionInformation, reserved, sortHandle);
}

int LCMapStringW(LCID locale, DWORD flags, LPCWSTR source, int sourceLength,
                 LPWSTR destination, int capacity) {
  if (destination == nullptr && capacity > 0) return Fail(ERROR_INVALID_PARAMETER);
  return ::LCMapStringW(LcidArgument(locale), flags, win32::Wide(source), sourceLength,
                        win32::Wide(destination), capacity);
}

// A null structure is refused here as Windows documents it (ERROR_INSUFFICIENT_BUFFER);
// Wine would dereference it.
BOOL GetNLSVersionEx(NLS_FUNCTION function, LPCWSTR localeName,
                     NLSVERSIONINFOEX* versionInformation) {
  const auto version = ORBEL_KERNEL32_ENTRY(GetNLSVersionEx);
  if (version == nullptr) return Fail(ERROR_PROC_NOT_FOUND);
  if (versionInformation == nullptr) return Fail(ERROR_INSUFFICIENT_BUFFER);
  const LocaleNameArgument name(localeName);
  return version(function, name.get(), versionInformation);
}

BOOL GetNLSVersion(NLS_FUNCTION function, LCID locale, NLSVERSIONINFO* versionInformation) {
  const auto version = ORBEL_KERNEL32_ENTRY(GetNLSVersion);
  if (version == nullptr) return Fail(ERROR_PROC_NOT_FOUND);
  if (versionInformation == nullptr) return Fail(ERROR_INSUFFICIENT_BUFFER);
  return version(function, LcidArgument(locale), versionInformation);
}

}  // namespace orbel::platform
