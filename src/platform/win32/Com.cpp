/*
 * Forwards COM shutdown for the calling thread to the system's CoUninitialize.
 */
#include "platform/Com.h"

#include "platform/win32/WindowsSupport.h"

#include <objbase.h>

namespace orbel::platform {

void CoUninitialize() { ::CoUninitialize(); }

}  // namespace orbel::platform
