// The root of the class tree, the library's own root OrbelObject, and the
// library-wide identity operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system {

// The root of every class of the library. Instances are owned through Ref<T>.
class ORBEL_API Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;

  // Narrow (UTF-8) text form; by default the qualified class name.
  virtual std::string toString() const;
  // Hash; by default the object's identity.
  virtual std::size_t toHash() const;
  // Ordering; by default there is none: throws Exception "need opCmp for class <name>".
  virtual int32_t opCmp(const Ref<Object>& other) const;
  // Equality; by default identity.
  virtual bool opEquals(const Ref<Object>& other) const;

  // The namespace path and class name joined with dots ("system.text.StringBuilder").
  // Generic classes name their type arguments with the library's own type names
  // ("system.ValueType<system.Int32>"), the same on every platform.
  virtual std::string QualifiedClassName() const;

 protected:
  // Copies the receiver's fields into a new instance of its dynamic class. Classes
  // that can be cloned declare ORBEL_MEMBERWISE_CLONEABLE(Self).
  virtual Ref<Object> CloneMembers() const;

  friend ORBEL_API Ref<Object> MemberwiseClone(const Ref<Object>& o);
};

// Declares the member-wise copy of `Self` (a shallow copy: referenced objects are
// shared). Put it in every class whose instances MemberwiseClone may copy, best first
// in the class body. It holds no access specifier, so the access of what follows is
// unchanged; MemberwiseClone reaches the copy through Object, whatever its access here.
#define ORBEL_MEMBERWISE_CLONEABLE(Self)                                        \
  ::orbel::system::Ref<::orbel::system::Object> CloneMembers() const override { \
    return ::orbel::system::Ref<Self>(new Self(*this));                         \
  }

// The library's own root: adds the UTF-16 text form.
class ORBEL_API OrbelObject : public Object {
 public:
  // The UTF-8 form of ToString().
  std::string toString() const override;
  // UTF-16 text form; by default the qualified class name.
  virtual String ToString() const;

  // The library-wide equality (see the free function Equals).
  static bool Equals(const Ref<Object>& a, const Ref<Object>& b);
  // True exactly when a and b are the same reference (two nulls included).
  static bool ReferenceEquals(const Ref<Object>& a, const Ref<Object>& b) noexcept {
    return a.get() == b.get();
  }

 protected:
  // A shallow copy of this object (see ORBEL_MEMBERWISE_CLONEABLE).
  Ref<Object> MemberwiseClone() const;
};

// Library-wide equality: the same reference, or both present and accepted by
// opEquals; objects of different classes must accept each other.
ORBEL_API bool Equals(const Ref<Object>& a, const Ref<Object>& b);

inline bool ReferenceEquals(const Ref<Object>& a, const Ref<Object>& b) noexcept {
  return a.get() == b.get();
}

// A shallow copy of any object; null gives null. Throws NotSupportedException when
// the object's class does not declare ORBEL_MEMBERWISE_CLONEABLE.
ORBEL_API Ref<Object> MemberwiseClone(const Ref<Object>& o);

template <class T>
Ref<T> MemberwiseClone(const Ref<T>& o) {
  return std::static_pointer_cast<T>(MemberwiseClone(Ref<Object>(o)));
}

namespace detail {
// "orbel::system::text::StringBuilder" -> "system.text.StringBuilder".
ORBEL_API std::string QualifiedNameOf(const std::type_info& type);
}  // namespace detail

}  // namespace orbel::system
