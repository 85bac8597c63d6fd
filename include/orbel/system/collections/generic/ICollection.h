// Counted sequences that can be copied into an array.
#pragma once

#include <cstdint>
#include <span>

#include "orbel/system/Object.h"
#include "orbel/system/collections/generic/IEnumerable.h"

namespace orbel::system::collections::generic {

template <class T>
class ICollection : public virtual IEnumerable<T> {
 public:
  virtual int32_t Count() const = 0;
  // An object to lock on when synchronising access (created on first request).
  virtual Ref<Object> SyncRoot() const = 0;
  virtual bool IsSynchronized() const = 0;
  // Copies every element into `array` from `index` on.
  virtual void CopyTo(std::span<T> array, int32_t index) const = 0;
};

}  // namespace orbel::system::collections::generic
