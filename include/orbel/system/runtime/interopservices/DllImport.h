// Late binding of functions in optional system libraries: the library is loaded and
// the entry point found on the first call, and both are remembered for the process.
#pragma once

#include <string>
#include <string_view>

#include "orbel/Export.h"
#include "orbel/system/runtime/interopservices/Charset.h"

// The calling convention of functions that system libraries export (stdcall on
// 32-bit Windows).
#if defined(_WIN32) && defined(__i386__)
#define ORBEL_SYSTEM_CALL __attribute__((stdcall))
#else
#define ORBEL_SYSTEM_CALL
#endif

namespace orbel::system::runtime::interopservices {

namespace detail {

using EntryAddress = void (*)();

// What a binding is bound to. The key names it in the process-wide entry cache.
struct ORBEL_API Binding {
  Binding(std::string_view moduleName, std::string_view entryName, Charset charset,
          bool exactSpelling, bool setLastError, bool preserveSig);

  std::string moduleName;
  std::string entryName;
  Charset charset;
  bool exactSpelling;
  bool setLastError;
  bool preserveSig;
  std::string key;  // "Nlsdl.dll.DownlevelLCIDToLocaleName.3.1"
};

// The entry point of binding, loading its module on first use. Throws
// DLLNotFoundException when the module cannot be loaded (now or on an earlier call)
// and EntryPointNotFoundException when it has no such entry point.
ORBEL_API EntryAddress BindEntryPoint(const Binding& binding);

}  // namespace detail

template <class Signature>
class DllImport;

// A function `R entryName(Args...)` of module moduleName (for example "Nlsdl.dll"),
// bound on the first call.
//
// The module is loaded at most once per process, whichever binding asks first, and a
// module that failed to load is not tried again; the entry point is looked up once
// per binding key. With exactSpelling, the entry point is found by exactly
// entryName; otherwise, when that name is missing, by entryName with the suffix of
// the character set ("W" for Unicode and Auto, "A" for Ansi). setLastError and
// preserveSig are part of the declaration only: the callee's last error is always
// left in place for Marshal::GetLastWin32Error, and its result is returned as is.
template <class R, class... Args>
class DllImport<R(Args...)> {
 public:
  using EntryPoint = R(ORBEL_SYSTEM_CALL*)(Args...);

  DllImport(std::string_view moduleName, std::string_view entryName,
            Charset charset = Charset::Unicode, bool exactSpelling = true,
            bool setLastError = false, bool preserveSig = false)
      : binding_(moduleName, entryName, charset, exactSpelling, setLastError, preserveSig) {}

  // Calls the entry point, binding it first if needed (see detail::BindEntryPoint for
  // the exceptions). Failures of the function itself come back in its result.
  R operator()(Args... args) const {
    const auto entry = reinterpret_cast<EntryPoint>(detail::BindEntryPoint(binding_));
    return entry(args...);
  }

  // Module name, entry name, character-set number and exactSpelling as 1 or 0,
  // joined by full stops.
  const std::string& BindingKey() const { return binding_.key; }

 private:
  detail::Binding binding_;
};

}  // namespace orbel::system::runtime::interopservices
