#include "internals/locale/PlatformFailure.h"

#include <cstdint>
#include <cstdlib>

#include "orbel/system/runtime/interopservices/GetExceptionForHR.h"
#include "platform/Errors.h"

namespace orbel::internals::locale {

void ThrowLastPlatformError() {
  const uint32_t error = platform::GetLastError();
  const uint32_t hr = (error & 0x80000000u) != 0 ? error : 0x80070000u | (error & 0xFFFFu);
  // hr is a failure code, for which there is always an exception.
  system::runtime::interopservices::GetExceptionForHR(static_cast<int32_t>(hr))->Rethrow();
  std::abort();  // not reached: Rethrow throws
}

}  // namespace orbel::internals::locale
