// The exception that stands for a failing HRESULT.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Exception.h"
#include "orbel/system/Ref.h"

namespace orbel::system::runtime::interopservices {

// Null for success codes (hr >= 0). Otherwise a new exception of the class whose
// HRESULT is hr (made with its no-argument constructor, so it carries its own
// message and HRESULT); any other failing code gives COMException(hr).
ORBEL_API Ref<Exception> GetExceptionForHR(int32_t hr);

}  // namespace orbel::system::runtime::interopservices
