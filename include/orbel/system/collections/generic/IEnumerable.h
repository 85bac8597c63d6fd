// Sequences that can be enumerated.
#pragma once

#include "orbel/system/Ref.h"
#include "orbel/system/collections/generic/IEnumerator.h"

namespace orbel::system::collections::generic {

template <class T>
class IEnumerable {
 public:
  virtual ~IEnumerable() = default;
  virtual Ref<IEnumerator<T>> GetEnumerator() const = 0;
};

}  // namespace orbel::system::collections::generic
