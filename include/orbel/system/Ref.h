// Shared-ownership references to library objects.
#pragma once

#include <memory>

namespace orbel::system {

// Every class instance of the library is owned through a Ref; an absent object is nullptr.
template <class T>
using Ref = std::shared_ptr<T>;

class Object;
class IFormatProvider;

}  // namespace orbel::system
