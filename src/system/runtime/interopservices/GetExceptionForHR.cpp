/*
 * Turns a failure HRESULT into an exception object, which is returned and not thrown. A linear
 * search of a fixed table picks the class by code, and a code without a row becomes a
 * COMException. Codes of zero or above mean success and give null, so a caller must test the
 * result before using it.
 */
#include "orbel/system/runtime/interopservices/GetExceptionForHR.h"

#include <memory>

#include "orbel/system/Exceptions.h"
#include "orbel/system/runtime/interopservices/COMException.h"
#include "orbel/system/runtime/interopservices/ExternalException.h"
#include "orbel/system/runtime/serialization/SerializationException.h"

namespace orbel::system::runtime::interopservices {

namespace {

// Exceptions made here record GetExceptionForHR as their place of construction
// (through std::make_shared alone they would record the standard library's).
template <class E>
Ref<Exception> Make(SourceLocation where) {
  return std::make_shared<E>(where);
}

struct HResultClass {
  uint32_t hr;
  Ref<Exception> (*make)(SourceLocation where);
};

// Rows hold function pointers, so nothing is constructed until a code matches. A class may serve
// several codes, as OverflowException does, but of two rows with the same code only the first
// would be found.
constexpr HResultClass kClasses[] = {
    {0x80004001, Make<NotImplementedException>},
    {0x80004002, Make<InvalidCastException>},
    {0x80004003, Make<ArgumentNullException>},
    {0x80004005, Make<ExternalException>},
    {0x8002000A, Make<OverflowException>},  // DISP_E_OVERFLOW
    {0x8007000E, Make<OutOfMemoryException>},
    {0x80070057, Make<ArgumentException>},
    {0x80070216, Make<ArithmeticException>},
    {0x80131500, Make<OrbelException>},
    {0x80131501, Make<SystemException>},
    {0x80131502, Make<ArgumentOutOfRangeException>},
    {0x80131509, Make<InvalidOperationException>},
    {0x8013150C, Make<serialization::SerializationException>},
    {0x80131515, Make<NotSupportedException>},
    {0x80131516, Make<OverflowException>},
    {0x80131522, Make<TypeLoadException>},
    {0x80131523, Make<EntryPointNotFoundException>},
    {0x80131524, Make<DLLNotFoundException>},
    {0x80131537, Make<FormatException>},
    {0x80131622, Make<ObjectDisposedException>},
};

}  // namespace

Ref<Exception> GetExceptionForHR(int32_t hr) {
  if (hr >= 0) return nullptr;
  const SourceLocation here = SourceLocation::Current();
  for (const auto& entry : kClasses) {
    // The table holds unsigned codes, hence the cast: -2147467259 becomes 0x80004005 and gives an
    // ExternalException.
    if (entry.hr == static_cast<uint32_t>(hr)) return entry.make(here);
  }
  // This class stands for many codes, so unlike the table's makers it is also passed hr.
  return std::make_shared<COMException>(hr, here);
}

}  // namespace orbel::system::runtime::interopservices
