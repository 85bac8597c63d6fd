// Failures while serialising or deserialising.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::runtime::serialization {

// Reports a serialisation failure as a SystemException with its own HRESULT constant.
class ORBEL_API SerializationException : public SystemException {
  ORBEL_EXCEPTION_CLASS(SerializationException)

 public:
  // As a signed value this is -2146233076, below zero like every failing HRESULT.
  static constexpr int32_t kHResult = static_cast<int32_t>(0x8013150C);
  explicit SerializationException(Where where = Where::Current());
};

}  // namespace orbel::system::runtime::serialization
