// A failing HRESULT returned by a COM component or a system call.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/runtime/interopservices/ExternalException.h"

namespace orbel::system::runtime::interopservices {

class ORBEL_API COMException : public ExternalException {
  ORBEL_EXCEPTION_CLASS(COMException)

 public:
  // "Error HRESULT E_FAIL has been returned from a call to a COM component.", E_FAIL.
  explicit COMException(Where where = Where::Current());
  // The system's text for errorCode (or "System error <code>."), HResult = errorCode.
  explicit COMException(int32_t errorCode, Where where = Where::Current());
};

}  // namespace orbel::system::runtime::interopservices
