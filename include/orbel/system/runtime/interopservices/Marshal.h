// The thread's last Windows error as an HRESULT, and HRESULTs as exceptions.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Exception.h"
#include "orbel/system/Ref.h"

namespace orbel::system::runtime::interopservices {

class ORBEL_API Marshal {
 public:
  Marshal() = delete;

  // The calling thread's last Windows error code.
  static int32_t GetLastWin32Error();

  // The last error as an HRESULT: a code with its top bit set is one already;
  // any other code c gives 0x80070000 | (c & 0xFFFF), so 0 gives 0x80070000.
  static int32_t GetHRForLastWin32Error();

  // The exception for a failing HRESULT, made with its class's no-argument
  // constructor (so it carries that class's own message and HResult); an HRESULT
  // without a class of its own gives COMException(hr). Null for hr >= 0.
  static Ref<Exception> GetExceptionForHR(int32_t hr);

  // Throws GetExceptionForHR(hr) with its dynamic type; returns for hr >= 0.
  static void ThrowExceptionForHR(int32_t hr);
};

}  // namespace orbel::system::runtime::interopservices
