#include "orbel/system/runtime/interopservices/COMException.h"
#include "orbel/system/runtime/interopservices/ExternalException.h"
#include "orbel/system/runtime/serialization/SerializationException.h"

#include "internals/resources/StringResources.h"
#include "internals/resources/ResourceKeys.h"

namespace orbel::system::runtime::interopservices {

namespace res = internals::resources;

ExternalException::ExternalException() : SystemException(res::kExceptionExternal, kHResult) {
  SetHResult(kHResult);
}

ExternalException::ExternalException(const String& message) : SystemException(message) {
  SetHResult(kHResult);
}

COMException::COMException() : ExternalException(res::kExceptionCOM, kHResult) {}

}  // namespace orbel::system::runtime::interopservices

namespace orbel::system::runtime::serialization {

SerializationException::SerializationException()
    : SystemException(internals::resources::kExceptionSerialization, kHResult) {}

}  // namespace orbel::system::runtime::serialization
