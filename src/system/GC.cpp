/*
 * Both operations leave objects untouched; SuppressFinalize checks only that its argument is
 * present.
 */
#include "orbel/system/GC.h"

#include "orbel/system/Exceptions.h"

namespace orbel::system {

void GC::Collect() {}

void GC::SuppressFinalize(const Ref<Object>& obj) {
  if (obj == nullptr) detail::ThrowArgumentNull(u"value");
}

}  // namespace orbel::system
