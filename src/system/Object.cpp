/*
 * Gives objects their default text, identity, equality and member-wise copy. The class name found
 * at run time feeds both toString and ToString, and the same run-time class decides how Equals
 * asks its two objects and whether a copy is accepted. Copying relies on CloneMembers, whose
 * default of null means that no copy is offered.
 */
#include "orbel/system/Object.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "internals/utf/Utf.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system {

namespace {
// The dynamic class of a present object (taking typeid of a plain reference keeps
// the operand free of side effects).
const std::type_info& ClassOf(const Object& o) { return typeid(o); }
}  // namespace

namespace detail {

// Turns "orbel::system::Object" into "system.Object". The root is removed only at the front, so
// one inside template arguments stays and becomes "orbel.". If demangling fails, the raw type name
// is used.
std::string QualifiedNameOf(const std::type_info& type) {
  std::string name = type.name();
#if defined(__GNUG__)
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  if (status == 0 && demangled) name = demangled.get();
#endif
  // The C++ namespace orbel::system::x is the library's namespace system.x.
  constexpr std::string_view kRoot = "orbel::";
  if (name.starts_with(kRoot)) name.erase(0, kRoot.size());
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace detail

std::string Object::QualifiedClassName() const { return detail::QualifiedNameOf(typeid(*this)); }

std::string Object::toString() const { return QualifiedClassName(); }

std::size_t Object::toHash() const { return reinterpret_cast<std::uintptr_t>(this); }

int32_t Object::opCmp(const Ref<Object>&) const {
  throw Exception("need opCmp for class " + QualifiedClassName());
}

// A null other gives false, since this is never null.
bool Object::opEquals(const Ref<Object>& other) const { return other.get() == this; }

Ref<Object> Object::CloneMembers() const { return nullptr; }

std::string OrbelObject::toString() const { return internals::utf::ToUtf8(ToString().View()); }

String OrbelObject::ToString() const { return internals::utf::ToUtf16String(QualifiedClassName()); }

// The qualified name reaches the namespace function; a bare Equals would find this member again.
bool OrbelObject::Equals(const Ref<Object>& a, const Ref<Object>& b) { return system::Equals(a, b); }

Ref<Object> OrbelObject::MemberwiseClone() const {
  Ref<Object> copy = CloneMembers();
  // A class that does not declare its member-wise copy would be sliced to a base.
  if (!copy || ClassOf(*copy) != ClassOf(*this)) throw NotSupportedException();
  return copy;
}

bool Equals(const Ref<Object>& a, const Ref<Object>& b) {
  if (a.get() == b.get()) return true;
  if (!a || !b) return false;
  // Objects of one class share one opEquals, so one question is enough. Across classes both sides
  // must agree, or the answer could depend on the argument order.
  if (ClassOf(*a) == ClassOf(*b)) return a->opEquals(b);
  return a->opEquals(b) && b->opEquals(a);
}

Ref<Object> MemberwiseClone(const Ref<Object>& o) {
  // A null reference copies to null and does not throw.
  if (!o) return nullptr;
  Ref<Object> copy = o->CloneMembers();
  if (!copy || ClassOf(*copy) != ClassOf(*o)) throw NotSupportedException();
  return copy;
}

}  // namespace orbel::system
