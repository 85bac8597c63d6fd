// Typed equality.
#pragma once

namespace orbel::system {

template <class T>
class IEquatable {
 public:
  virtual ~IEquatable() = default;
  virtual bool Equals(const T& other) const = 0;
};

}  // namespace orbel::system
