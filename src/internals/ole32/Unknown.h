// IUnknown, the base of every COM interface, its asynchronous form and the class factory.
//
// Interfaces are abstract classes of pure virtual functions in the order of the
// published definitions, with the system's calling convention, so that their
// virtual tables match the COM binary layout. They have no virtual destructor:
// a COM object is released, never deleted.
#pragma once

#include "internals/ole32/ComTypes.h"

namespace orbel::internals::ole32 {

inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000,
                                  {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_AsyncIUnknown{0x000E0000, 0x0000, 0x0000,
                                       {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IClassFactory{0x00000001, 0x0000, 0x0000,
                                       {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

class IUnknown {
 public:
  virtual HRESULT ORBEL_WINAPI QueryInterface(const IID& riid, void** ppvObject) = 0;
  virtual ULONG ORBEL_WINAPI AddRef() = 0;
  virtual ULONG ORBEL_WINAPI Release() = 0;

 protected:
  ~IUnknown() = default;
};

class AsyncIUnknown : public IUnknown {
 public:
  virtual HRESULT ORBEL_WINAPI Begin_QueryInterface(const IID& riid) = 0;
  virtual HRESULT ORBEL_WINAPI Finish_QueryInterface(void** ppvObject) = 0;
  virtual HRESULT ORBEL_WINAPI Begin_AddRef() = 0;
  virtual ULONG ORBEL_WINAPI Finish_AddRef() = 0;
  virtual HRESULT ORBEL_WINAPI Begin_Release() = 0;
  virtual ULONG ORBEL_WINAPI Finish_Release() = 0;

 protected:
  ~AsyncIUnknown() = default;
};

class IClassFactory : public IUnknown {
 public:
  virtual HRESULT ORBEL_WINAPI CreateInstance(IUnknown* pUnkOuter, const IID& riid,
                                              void** ppvObject) = 0;
  virtual HRESULT ORBEL_WINAPI LockServer(BOOL fLock) = 0;

 protected:
  ~IClassFactory() = default;
};

}  // namespace orbel::internals::ole32
