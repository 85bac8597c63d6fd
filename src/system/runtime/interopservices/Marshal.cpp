#include "orbel/system/runtime/interopservices/Marshal.h"

#include <memory>

#include "orbel/system/Exceptions.h"
#include "orbel/system/runtime/interopservices/COMException.h"
#include "orbel/system/runtime/interopservices/ExternalException.h"
#include "orbel/system/runtime/serialization/SerializationException.h"
#include "platform/Errors.h"

namespace orbel::system::runtime::interopservices {
namespace {

template <class T>
Ref<Exception> Make() {
  return std::make_shared<T>();
}

struct HResultMapping {
  uint32_t hr;
  Ref<Exception> (*make)();
};

// HRESULTs with an exception class of their own.
constexpr HResultMapping kMappings[] = {
    {0x80004001, &Make<NotImplementedException>},
    {0x80004002, &Make<InvalidCastException>},
    {0x80004003, &Make<ArgumentNullException>},
    {0x80004005, &Make<ExternalException>},
    {0x8002000A, &Make<OverflowException>},
    {0x8007000E, &Make<OutOfMemoryException>},
    {0x80070057, &Make<ArgumentException>},
    {0x80070216, &Make<ArithmeticException>},
    {0x80131500, &Make<OrbelException>},
    {0x80131501, &Make<SystemException>},
    {0x80131502, &Make<ArgumentOutOfRangeException>},
    {0x80131509, &Make<InvalidOperationException>},
    {0x8013150C, &Make<serialization::SerializationException>},
    {0x80131515, &Make<NotSupportedException>},
    {0x80131516, &Make<OverflowException>},
    {0x80131522, &Make<TypeLoadException>},
    {0x80131523, &Make<EntryPointNotFoundException>},
    {0x80131524, &Make<DLLNotFoundException>},
    {0x80131537, &Make<FormatException>},
    {0x80131622, &Make<ObjectDisposedException>},
};

constexpr uint32_t kTopBit = 0x80000000u;
constexpr uint32_t kFacilityWin32Failure = 0x80070000u;

}  // namespace

int32_t Marshal::GetLastWin32Error() { return static_cast<int32_t>(platform::GetLastError()); }

int32_t Marshal::GetHRForLastWin32Error() {
  const uint32_t error = platform::GetLastError();
  if ((error & kTopBit) != 0) return static_cast<int32_t>(error);
  return static_cast<int32_t>(kFacilityWin32Failure | (error & 0xFFFFu));
}

Ref<Exception> Marshal::GetExceptionForHR(int32_t hr) {
  if (hr >= 0) return nullptr;
  for (const HResultMapping& mapping : kMappings) {
    if (mapping.hr == static_cast<uint32_t>(hr)) return mapping.make();
  }
  return std::make_shared<COMException>(hr);
}

void Marshal::ThrowExceptionForHR(int32_t hr) {
  if (const Ref<Exception> exception = GetExceptionForHR(hr)) exception->Rethrow();
}

}  // namespace orbel::system::runtime::interopservices
