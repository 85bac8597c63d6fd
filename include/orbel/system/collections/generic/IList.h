// Indexed collections.
#pragma once

#include <cstdint>

#include "orbel/system/collections/generic/ICollection.h"

namespace orbel::system::collections::generic {

template <class T>
class IList : public virtual ICollection<T> {
 public:
  virtual T Item(int32_t index) const = 0;
  virtual void Item(int32_t index, const T& value) = 0;
  virtual bool IsReadOnly() const = 0;
  virtual bool IsFixedSize() const = 0;
  // Appends `value`; returns its index.
  virtual int32_t Add(const T& value) = 0;
  virtual bool Contains(const T& value) const = 0;
  virtual void Clear() = 0;
  // The index of the first element equal to `value`, or -1.
  virtual int32_t IndexOf(const T& value) const = 0;
  virtual void Insert(int32_t index, const T& value) = 0;
  virtual void Remove(const T& value) = 0;
  virtual void RemoveAt(int32_t index) = 0;
};

}  // namespace orbel::system::collections::generic
