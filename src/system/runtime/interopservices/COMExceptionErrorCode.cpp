/*
 * Builds a COM exception whose message is looked up from its error code.
 */
#include "internals/interop/SystemErrorMessage.h"
#include "orbel/system/runtime/interopservices/COMException.h"

namespace orbel::system::runtime::interopservices {

COMException::COMException(int32_t errorCode, Where where)
    : ExternalException(internals::interop::SystemErrorMessage(errorCode), where) {
  // Must follow the base constructor, which sets its own default code.
  SetHResult(errorCode);
}

}  // namespace orbel::system::runtime::interopservices
