/*
 * Supplies CoUninitialize as an empty function, so calling it changes nothing.
 */
#include "platform/Com.h"

namespace orbel::platform {

void CoUninitialize() {}

}  // namespace orbel::platform
