// Compiled by tests/compile/CMakeLists.txt, which expects the compilation to fail with
// the message that lists the supported types: ValueType<T> and Nullable<T> of a type
// the library has no rules for are compile-time errors, not link-time ones.
#include <cstdint>

#include "orbel/system/Nullable.h"
#include "orbel/system/ValueType.h"

struct Unsupported {
  int value = 0;
  bool operator==(const Unsupported&) const = default;
};

#if defined(ORBEL_CHECK_NULLABLE)
orbel::system::Nullable<Unsupported> value;
#else
orbel::system::ValueType<Unsupported> value{Unsupported{}};
#endif
