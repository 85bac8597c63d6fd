// Read-only counted and indexed sequences.
#pragma once

#include <cstdint>

#include "orbel/system/collections/generic/IEnumerable.h"

namespace orbel::system::collections::generic {

// Adds a count to plain enumeration, then indexed reads on top; virtual inheritance lets a class
// that also implements IList share one IEnumerable base.
template <class T>
class IReadOnlyCollection : public virtual IEnumerable<T> {
 public:
  virtual int32_t Count() const = 0;
};

template <class T>
class IReadOnlyList : public virtual IReadOnlyCollection<T> {
 public:
  virtual T Item(int32_t index) const = 0;
};

}  // namespace orbel::system::collections::generic
