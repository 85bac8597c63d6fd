#include "internals/interop/SystemErrorMessage.h"
#include "orbel/system/runtime/interopservices/COMException.h"

namespace orbel::system::runtime::interopservices {

COMException::COMException(int32_t errorCode)
    : ExternalException(internals::interop::SystemErrorMessage(errorCode)) {
  SetHResult(errorCode);
}

}  // namespace orbel::system::runtime::interopservices
