// IErrorInfo: the description of an error that a COM object reports.
#pragma once

#include "internals/ole32/ComTypes.h"
#include "internals/ole32/Unknown.h"

namespace orbel::internals::ole32 {

inline constexpr IID IID_IErrorInfo{0x1CF2B120, 0x547D, 0x101B,
                                    {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

// Declaration order fixes the vtable slots after those of IUnknown, so methods must not be
// reordered or inserted. Results come back through the pointers, the HRESULT tells success.
class IErrorInfo : public IUnknown {
 public:
  virtual HRESULT ORBEL_WINAPI GetGUID(GUID* pGUID) = 0;
  virtual HRESULT ORBEL_WINAPI GetSource(BSTR* pBstrSource) = 0;
  virtual HRESULT ORBEL_WINAPI GetDescription(BSTR* pBstrDescription) = 0;
  virtual HRESULT ORBEL_WINAPI GetHelpFile(BSTR* pBstrHelpFile) = 0;
  virtual HRESULT ORBEL_WINAPI GetHelpContext(DWORD* pdwHelpContext) = 0;

 protected:
  // Non-virtual, so it adds no vtable slot; protected, so callers cannot delete through the
  // interface and must use Release.
  ~IErrorInfo() = default;
};

}  // namespace orbel::internals::ole32
