// Typed ordering: negative, zero or positive.
#pragma once

#include <cstdint>

namespace orbel::system {

template <class T>
class IComparable {
 public:
  virtual ~IComparable() = default;
  virtual int32_t CompareTo(const T& other) const = 0;
};

}  // namespace orbel::system
