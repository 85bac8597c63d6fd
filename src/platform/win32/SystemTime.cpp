// The clock and the current zone: kernel32's. GetDynamicTimeZoneInformation is bound
// late, since systems before 6.0 lack it; there GetTimeZoneInformation gives the
// record without a key name.
#include "platform/SystemTime.h"

#include <cstring>

#include "platform/Errors.h"

#include "platform/win32/WindowsSupport.h"

namespace orbel::platform {
namespace {

static_assert(sizeof(DYNAMIC_TIME_ZONE_INFORMATION) == sizeof(::DYNAMIC_TIME_ZONE_INFORMATION));
static_assert(sizeof(FILETIME) == sizeof(::FILETIME));

using GetDynamicTimeZoneInformationFn = ::DWORD(WINAPI*)(::DYNAMIC_TIME_ZONE_INFORMATION*);

GetDynamicTimeZoneInformationFn DynamicZoneFunction() {
  static const GetDynamicTimeZoneInformationFn function = [] {
    const ::HMODULE kernel32 = ::GetModuleHandleW(L"kernel32.dll");
    if (kernel32 == nullptr) return GetDynamicTimeZoneInformationFn{};
    // void (*)() converts to and from every function pointer type without a warning.
    return reinterpret_cast<GetDynamicTimeZoneInformationFn>(reinterpret_cast<void (*)()>(
        ::GetProcAddress(kernel32, "GetDynamicTimeZoneInformation")));
  }();
  return function;
}

}  // namespace

void GetSystemTimeAsFileTime(FILETIME* time) {
  ::GetSystemTimeAsFileTime(reinterpret_cast<::FILETIME*>(time));
}

DWORD GetDynamicTimeZoneInformation(DYNAMIC_TIME_ZONE_INFORMATION* info) {
  if (info == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return TIME_ZONE_ID_INVALID;
  }
  if (const GetDynamicTimeZoneInformationFn function = DynamicZoneFunction()) {
    return function(reinterpret_cast<::DYNAMIC_TIME_ZONE_INFORMATION*>(info));
  }
  std::memset(info, 0, sizeof *info);
  // The leading part of the dynamic record is the plain one.
  return ::GetTimeZoneInformation(reinterpret_cast<::TIME_ZONE_INFORMATION*>(info));
}

}  // namespace orbel::platform
