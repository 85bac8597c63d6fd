// Forward-only cursors over a sequence.
#pragma once

#include "orbel/system/IDisposable.h"

namespace orbel::system::collections::generic {

template <class T>
class IEnumerator : public IDisposable {
 public:
  // The element at the cursor; InvalidOperationException before the first MoveNext
  // and after the last element.
  virtual T Current() const = 0;
  // Advances the cursor; false once it has passed the last element.
  virtual bool MoveNext() = 0;
  // Puts the cursor back before the first element.
  virtual void Reset() = 0;
};

}  // namespace orbel::system::collections::generic
