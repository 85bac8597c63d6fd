// A wrapper that owns one reference to a COM object's interface.
#pragma once

#include "orbel/system/Exceptions.h"
#include "orbel/system/GC.h"
#include "orbel/system/Guid.h"
#include "orbel/system/IDisposable.h"
#include "orbel/system/Object.h"

namespace orbel::system::runtime::interopservices {

// Holds the interface `Interface` (a COM interface with AddRef and Release) of an
// object of the COM class kClassId, and releases it once: on Dispose(), or when the
// wrapper is destroyed undisposed.
//
// The wrapper forwards every interface method: wrapper->Method(arguments) calls the
// same method of the held interface with the same arguments and returns its HRESULT.
// After Dispose that throws ObjectDisposedException instead of reaching a released
// interface.
template <class Interface, const Guid& kClassId>
class COMImport : public OrbelObject, public IDisposable {
 public:
  // Takes over one reference to held. Throws ArgumentNullException for "value" when
  // held is null.
  explicit COMImport(Interface* held) : interface_(held) {
    if (held == nullptr) ::orbel::system::detail::ThrowArgumentNull(u"value");
  }
  ~COMImport() override { Dispose(false); }
  COMImport(const COMImport&) = delete;
  COMImport& operator=(const COMImport&) = delete;

  static const Guid& ClassId() { return kClassId; }

  Interface* operator->() const {
    if (disposed_) throw ObjectDisposedException();
    return interface_;
  }

  bool IsDisposed() const { return disposed_; }

  void Dispose() override { Dispose(true); }

  // Releases the interface unless that happened already. disposing is true when called
  // through Dispose() (then finalisation is suppressed), false from the destructor.
  virtual void Dispose(bool disposing) {
    if (disposed_) return;
    if (disposing) {
      // A wrapper that no Ref owns has no finalisation to suppress.
      if (const Ref<Object> self = weak_from_this().lock()) GC::SuppressFinalize(self);
    }
    interface_->Release();
    disposed_ = true;
  }

 private:
  Interface* interface_;
  bool disposed_ = false;
};

}  // namespace orbel::system::runtime::interopservices
