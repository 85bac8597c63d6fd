/*
 * Reads the platform's last error, raw or as an HRESULT, and turns HRESULTs into exceptions to
 * return or throw.
 */
#include "orbel/system/runtime/interopservices/Marshal.h"

#include "orbel/system/runtime/interopservices/GetExceptionForHR.h"
#include "platform/Errors.h"

namespace orbel::system::runtime::interopservices {
namespace {

constexpr uint32_t kTopBit = 0x80000000u;
constexpr uint32_t kFacilityWin32Failure = 0x80070000u;

}  // namespace

int32_t Marshal::GetLastWin32Error() { return static_cast<int32_t>(platform::GetLastError()); }

int32_t Marshal::GetHRForLastWin32Error() {
  const uint32_t error = platform::GetLastError();
  // A value with the top bit set is already a failure HRESULT and passes unchanged.
  if ((error & kTopBit) != 0) return static_cast<int32_t>(error);
  // Only the low 16 bits fit beside the facility: error 5 gives 0x80070005.
  return static_cast<int32_t>(kFacilityWin32Failure | (error & 0xFFFFu));
}

Ref<Exception> Marshal::GetExceptionForHR(int32_t hr) {
  // The qualification is needed: the bare name would find this member and recurse without end.
  return interopservices::GetExceptionForHR(hr);
}

void Marshal::ThrowExceptionForHR(int32_t hr) {
  if (const Ref<Exception> exception = GetExceptionForHR(hr)) exception->Rethrow();
}

}  // namespace orbel::system::runtime::interopservices
