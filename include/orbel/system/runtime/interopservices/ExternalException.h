// Failures reported by components outside the library.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::runtime::interopservices {

// Represents a failure from outside the library as a SystemException, whose constructors it
// inherits beside its own two.
class ORBEL_API ExternalException : public SystemException {
  ORBEL_EXCEPTION_CLASS(ExternalException)

 public:
  // The literal exceeds int32_t, so the cast turns it into -2147467259, negative as failing
  // HRESULTs are.
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80004005);  // E_FAIL
  explicit ExternalException(Where where = Where::Current());
  explicit ExternalException(const String& message, Where where = Where::Current());

 protected:
  using SystemException::SystemException;
};

}  // namespace orbel::system::runtime::interopservices
