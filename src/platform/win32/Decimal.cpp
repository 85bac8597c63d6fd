// The decimal operations of oleaut32.
#include "platform/Decimal.h"

#include "platform/win32/WindowsSupport.h"

#include <oleauto.h>

namespace orbel::platform {
namespace {

// The operands and results below are not converted but reinterpreted in place, so size, alignment
// and these field offsets must agree; a mismatch would make oleaut32 read or write the wrong
// bytes.
static_assert(sizeof(DECIMAL) == sizeof(::DECIMAL));
static_assert(alignof(DECIMAL) == alignof(::DECIMAL));
static_assert(offsetof(DECIMAL, scale) == offsetof(::DECIMAL, scale));
static_assert(offsetof(DECIMAL, sign) == offsetof(::DECIMAL, sign));
static_assert(offsetof(DECIMAL, Hi32) == offsetof(::DECIMAL, Hi32));
static_assert(offsetof(DECIMAL, Lo64) == offsetof(::DECIMAL, Lo64));

// oleaut32 takes non-const pointers but does not write through its operands.
::DECIMAL* System(const DECIMAL* value) {
  return reinterpret_cast<::DECIMAL*>(const_cast<DECIMAL*>(value));
}
::DECIMAL* System(DECIMAL* value) { return reinterpret_cast<::DECIMAL*>(value); }

}  // namespace

// The HRESULT is handed back unchanged, so overflow reaches the caller as a failure code and not
// through the last error.
HRESULT VarDecAdd(const DECIMAL* left, const DECIMAL* right, DECIMAL* result) {
  return ::VarDecAdd(System(left), System(right), System(result));
}

HRESULT VarDecMul(const DECIMAL* left, const DECIMAL* right, DECIMAL* result) {
  return ::VarDecMul(System(left), System(right), System(result));
}

HRESULT VarDecDiv(const DECIMAL* left, const DECIMAL* right, DECIMAL* result) {
  return ::VarDecDiv(System(left), System(right), System(result));
}

// The order itself comes back as the HRESULT: VARCMP_LT is 0, VARCMP_EQ 1 and VARCMP_GT 2. A mere
// success test therefore does not mean that the operands are equal.
HRESULT VarDecCmp(const DECIMAL* left, const DECIMAL* right) {
  return ::VarDecCmp(System(left), System(right));
}

}  // namespace orbel::platform
