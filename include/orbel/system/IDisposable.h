// Objects that hold resources to be released explicitly.
#pragma once

namespace orbel::system {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace orbel::system
