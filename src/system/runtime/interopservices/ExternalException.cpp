/*
 * Gives external, COM and serialization exceptions their default messages and result codes.
 */
#include "orbel/system/runtime/interopservices/COMException.h"
#include "orbel/system/runtime/interopservices/ExternalException.h"
#include "orbel/system/runtime/serialization/SerializationException.h"

#include "internals/resources/StringResources.h"
#include "internals/resources/ResourceKeys.h"

namespace orbel::system::runtime::interopservices {

namespace res = internals::resources;

ExternalException::ExternalException(Where where)
    : SystemException(res::kExceptionExternal, kHResult, where) {
  SetHResult(kHResult);
}

// A custom message still gets the default result code. A derived class that needs another code has
// to set it after this constructor has run, as its own call would otherwise be overwritten.
ExternalException::ExternalException(const String& message, Where where)
    : SystemException(message, where) {
  SetHResult(kHResult);
}

COMException::COMException(Where where) : ExternalException(res::kExceptionCOM, kHResult, where) {}

}  // namespace orbel::system::runtime::interopservices

namespace orbel::system::runtime::serialization {

SerializationException::SerializationException(Where where)
    : SystemException(internals::resources::kExceptionSerialization, kHResult, where) {}

}  // namespace orbel::system::runtime::serialization
