// The MLang code-page and locale services: IMultiLanguage2 with its enumerators, the
// charset converter and their records, and the wrapper the library declares for it.
#pragma once

#include <cstddef>

#include "internals/ole32/ComTypes.h"
#include "internals/ole32/Stream.h"
#include "internals/ole32/Unknown.h"
#include "orbel/system/runtime/interopservices/COMImport.h"

namespace orbel::internals::ole32 {

// The class of the system's MLang object, which implements IMultiLanguage2.
inline constexpr CLSID CLSID_CMultiLanguage{0x275C23E2, 0x3747, 0x11D0,
                                            {0x9F, 0xEA, 0x00, 0xAA, 0x00, 0x3F, 0x86, 0x46}};

// Bit flags for EnumCodePages and SetMimeDBSource. The enumeration is unscoped, so a combination
// passes straight into a DWORD parameter, but the | of two flags is an int: MIMECONTF_BROWSER |
// MIMECONTF_SAVABLE_BROWSER is 0x202 and needs a cast before SetMimeDBSource accepts it.
enum MIMECONTF : int32_t {
  MIMECONTF_MAILNEWS = 0x1,
  MIMECONTF_BROWSER = 0x2,
  MIMECONTF_MINIMAL = 0x4,
  MIMECONTF_IMPORT = 0x8,
  MIMECONTF_SAVABLE_MAILNEWS = 0x100,
  MIMECONTF_SAVABLE_BROWSER = 0x200,
  MIMECONTF_EXPORT = 0x400,
  MIMECONTF_PRIVCONVERTER = 0x10000,
  MIMECONTF_VALID = 0x20000,
  MIMECONTF_VALID_NLS = 0x40000,
  MIMECONTF_MIME_IE4 = 0x10000000,
  MIMECONTF_MIME_LATEST = 0x20000000,
  MIMECONTF_MIME_REGISTRY = 0x40000000,
};

using SCRIPT_ID = BYTE;

// MLang writes to these exact offsets, so member order and array lengths are part of the binary
// contract. The texts lie inside the record and need no separate freeing.
struct MIMECPINFO {
  DWORD dwFlags;
  UINT uiCodePage;
  UINT uiFamilyCodePage;
  WCHAR wszDescription[64];
  WCHAR wszWebCharset[50];
  WCHAR wszHeaderCharset[50];
  WCHAR wszBodyCharset[50];
  WCHAR wszFixedWidthFont[32];
  WCHAR wszProportionalFont[32];
  BYTE bGDICharset;
};
// Three 4-byte fields take 12 bytes, the 278 WCHARs 556 and bGDICharset 1; the sum of 569 is
// padded to 572 for 4-byte alignment. This holds only while WCHAR is 2 bytes wide.
static_assert(sizeof(MIMECPINFO) == 572);

struct MIMECHARSETINFO {
  UINT uiCodePage;
  UINT uiInternetEncoding;
  WCHAR wszCharset[50];
};
static_assert(sizeof(MIMECHARSETINFO) == 108);

struct RFC1766INFO {
  LCID lcid;
  // Room for five characters and the terminator, as in "en-us".
  WCHAR wszRfc1766[6];
  WCHAR wszLocaleName[32];
};
static_assert(sizeof(RFC1766INFO) == 80);

// One candidate of a detection call. Callers pass an array of these, so the size checked below is
// also the array stride.
struct DetectEncodingInfo {
  UINT nLangID;
  UINT nCodePage;
  INT nDocPercent;
  INT nConfidence;
};
static_assert(sizeof(DetectEncodingInfo) == 16);

struct SCRIPTINFO {
  SCRIPT_ID ScriptId;
  UINT uiCodePage;
  WCHAR wszDescription[48];
  WCHAR wszFixedWidthFont[32];
  WCHAR wszProportionalFont[32];
};
// ScriptId takes one byte and three bytes of padding follow, which puts uiCodePage at 4; the 112
// WCHARs then start at 8 and end at 232. Packing the structure would break both numbers.
static_assert(offsetof(SCRIPTINFO, uiCodePage) == 4 && sizeof(SCRIPTINFO) == 232);

// The MLang enumerators declare Clone first, whereas the common COM enumerators start with Next.
// Declaration order fixes the virtual table: after the three slots of IUnknown, Clone is slot 3
// and Next slot 4, so swapping declarations would call the wrong function.
class IEnumCodePage : public IUnknown {
 public:
  virtual HRESULT ORBEL_WINAPI Clone(IEnumCodePage** ppEnum) = 0;
  // rgelt needs room for celt records. S_FALSE reports that fewer were left, which SUCCEEDED still
  // accepts, so a loop must look at the exact result or at the fetched count.
  virtual HRESULT ORBEL_WINAPI Next(ULONG celt, MIMECPINFO* rgelt, ULONG* pceltFetched) = 0;
  virtual HRESULT ORBEL_WINAPI Reset() = 0;
  virtual HRESULT ORBEL_WINAPI Skip(ULONG celt) = 0;

 protected:
  ~IEnumCodePage() = default;
};

class IEnumRfc1766 : public IUnknown {
 public:
  virtual HRESULT ORBEL_WINAPI Clone(IEnumRfc1766** ppEnum) = 0;
  virtual HRESULT ORBEL_WINAPI Next(ULONG celt, RFC1766INFO* rgelt, ULONG* pceltFetched) = 0;
  virtual HRESULT ORBEL_WINAPI Reset() = 0;
  virtual HRESULT ORBEL_WINAPI Skip(ULONG celt) = 0;

 protected:
  ~IEnumRfc1766() = default;
};

class IEnumScript : public IUnknown {
 public:
  virtual HRESULT ORBEL_WINAPI Clone(IEnumScript** ppEnum) = 0;
  virtual HRESULT ORBEL_WINAPI Next(ULONG celt, SCRIPTINFO* rgelt, ULONG* pceltFetched) = 0;
  virtual HRESULT ORBEL_WINAPI Reset() = 0;
  virtual HRESULT ORBEL_WINAPI Skip(ULONG celt) = 0;

 protected:
  ~IEnumScript() = default;
};

class IMLangConvertCharset : public IUnknown {
 public:
  virtual HRESULT ORBEL_WINAPI Initialize(UINT uiSrcCodePage, UINT uiDstCodePage,
                                          DWORD dwProperty) = 0;
  virtual HRESULT ORBEL_WINAPI GetSourceCodePage(UINT* puiSrcCodePage) = 0;
  virtual HRESULT ORBEL_WINAPI GetDestinationCodePage(UINT* puiDstCodePage) = 0;
  virtual HRESULT ORBEL_WINAPI GetProperty(DWORD* pdwProperty) = 0;
  // Both sizes are in and out: on entry the bytes available at each pointer, on return the bytes
  // consumed and written. The caller must therefore set them again before each call.
  virtual HRESULT ORBEL_WINAPI DoConversion(BYTE* pSrcStr, UINT* pcSrcSize, BYTE* pDstStr,
                                            UINT* pcDstSize) = 0;
  // The source size counts bytes but the destination size counts WCHARs: a buffer of 10 WCHARs is
  // passed as 10, not 20. DoConversionFromUnicode has the units the other way round.
  virtual HRESULT ORBEL_WINAPI DoConversionToUnicode(CHAR* pSrcStr, UINT* pcSrcSize,
                                                     WCHAR* pDstStr, UINT* pcDstSize) = 0;
  virtual HRESULT ORBEL_WINAPI DoConversionFromUnicode(WCHAR* pSrcStr, UINT* pcSrcSize,
                                                       CHAR* pDstStr, UINT* pcDstSize) = 0;

 protected:
  ~IMLangConvertCharset() = default;
};

// The 27 methods follow the three of IUnknown, in slots 3 to 29. A method without a caller must
// still be declared, since dropping one would shift the slots after it.
class IMultiLanguage2 : public IUnknown {
 public:
  virtual HRESULT ORBEL_WINAPI GetNumberOfCodePageInfo(UINT* pcCodePage) = 0;
  virtual HRESULT ORBEL_WINAPI GetCodePageInfo(UINT uiCodePage, LANGID LangId,
                                               MIMECPINFO* pCodePageInfo) = 0;
  virtual HRESULT ORBEL_WINAPI GetFamilyCodePage(UINT uiCodePage, UINT* puiFamilyCodePage) = 0;
  virtual HRESULT ORBEL_WINAPI EnumCodePages(DWORD grfFlags, LANGID LangId,
                                             IEnumCodePage** ppEnumCodePage) = 0;
  virtual HRESULT ORBEL_WINAPI GetCharsetInfo(BSTR Charset, MIMECHARSETINFO* pCharsetInfo) = 0;
  // The answer is the HRESULT itself: S_OK for a supported pair, S_FALSE for an unsupported one.
  // Both pass SUCCEEDED, so compare with S_OK.
  virtual HRESULT ORBEL_WINAPI IsConvertible(DWORD dwSrcEncoding, DWORD dwDstEncoding) = 0;
  // *pdwMode carries the conversion state from one call to the next, so text split over several
  // calls must keep using the same variable, starting from 0.
  virtual HRESULT ORBEL_WINAPI ConvertString(DWORD* pdwMode, DWORD dwSrcEncoding,
                                             DWORD dwDstEncoding, BYTE* pSrcStr, UINT* pcSrcSize,
                                             BYTE* pDstStr, UINT* pcDstSize) = 0;
  virtual HRESULT ORBEL_WINAPI ConvertStringToUnicode(DWORD* pdwMode, DWORD dwEncoding,
                                                      CHAR* pSrcStr, UINT* pcSrcSize,
                                                      WCHAR* pDstStr, UINT* pcDstSize) = 0;
  virtual HRESULT ORBEL_WINAPI ConvertStringFromUnicode(DWORD* pdwMode, DWORD dwEncoding,
                                                        WCHAR* pSrcStr, UINT* pcSrcSize,
                                                        CHAR* pDstStr, UINT* pcDstSize) = 0;
  virtual HRESULT ORBEL_WINAPI ConvertStringReset() = 0;
  // The caller owns the returned BSTR and frees it with SysFreeString.
  virtual HRESULT ORBEL_WINAPI GetRfc1766FromLcid(LCID Locale, BSTR* pbstrRfc1766) = 0;
  // The out parameter comes first here, the reverse of GetRfc1766FromLcid.
  virtual HRESULT ORBEL_WINAPI GetLcidFromRfc1766(LCID* pLocale, BSTR bstrRfc1766) = 0;
  virtual HRESULT ORBEL_WINAPI EnumRfc1766(LANGID LangId, IEnumRfc1766** ppEnumRfc1766) = 0;
  virtual HRESULT ORBEL_WINAPI GetRfc1766Info(LCID Locale, LANGID LangId,
                                              RFC1766INFO* pRfc1766Info) = 0;
  // The converter comes back with a reference that the caller must release.
  virtual HRESULT ORBEL_WINAPI CreateConvertCharset(
      UINT uiSrcCodePage, UINT uiDstCodePage, DWORD dwProperty,
      IMLangConvertCharset** ppMLangConvertCharset) = 0;
  virtual HRESULT ORBEL_WINAPI ConvertStringInIStream(DWORD* pdwMode, DWORD dwFlag,
                                                      WCHAR* lpFallBack, DWORD dwSrcEncoding,
                                                      DWORD dwDstEncoding, IStream* pstmIn,
                                                      IStream* pstmOut) = 0;
  virtual HRESULT ORBEL_WINAPI ConvertStringToUnicodeEx(DWORD* pdwMode, DWORD dwEncoding,
                                                        CHAR* pSrcStr, UINT* pcSrcSize,
                                                        WCHAR* pDstStr, UINT* pcDstSize,
                                                        DWORD dwFlag, WCHAR* lpFallBack) = 0;
  virtual HRESULT ORBEL_WINAPI ConvertStringFromUnicodeEx(DWORD* pdwMode, DWORD dwEncoding,
                                                          WCHAR* pSrcStr, UINT* pcSrcSize,
                                                          CHAR* pDstStr, UINT* pcDstSize,
                                                          DWORD dwFlag, WCHAR* lpFallBack) = 0;
  virtual HRESULT ORBEL_WINAPI DetectCodepageInIStream(DWORD dwFlag, DWORD dwPrefWinCodePage,
                                                       IStream* pstmIn,
                                                       DetectEncodingInfo* lpEncoding,
                                                       INT* pnScores) = 0;
  // *pnScores is in and out: the capacity of lpEncoding in records on entry, the number filled on
  // return. *pcSrcSize is a signed INT, unlike the UINT sizes of the conversion methods.
  virtual HRESULT ORBEL_WINAPI DetectInputCodepage(DWORD dwFlag, DWORD dwPrefWinCodePage,
                                                   CHAR* pSrcStr, INT* pcSrcSize,
                                                   DetectEncodingInfo* lpEncoding,
                                                   INT* pnScores) = 0;
  virtual HRESULT ORBEL_WINAPI ValidateCodePage(UINT uiCodePage, HWND hwnd) = 0;
  virtual HRESULT ORBEL_WINAPI GetCodePageDescription(UINT uiCodePage, LCID lcid,
                                                      LPWSTR lpWideCharStr, INT cchWideChar) = 0;
  virtual HRESULT ORBEL_WINAPI IsCodePageInstallable(UINT uiCodePage) = 0;
  virtual HRESULT ORBEL_WINAPI SetMimeDBSource(MIMECONTF dwSource) = 0;
  virtual HRESULT ORBEL_WINAPI GetNumberOfScripts(UINT* pnScripts) = 0;
  virtual HRESULT ORBEL_WINAPI EnumScripts(DWORD dwFlags, LANGID LangId,
                                           IEnumScript** ppEnumScript) = 0;
  virtual HRESULT ORBEL_WINAPI ValidateCodePageEx(UINT uiCodePage, HWND hwnd,
                                                  DWORD dwfIODControl) = 0;

 protected:
  ~IMultiLanguage2() = default;
};

// The library's wrapper for the MLang object (no operation of the library creates one).
using MultiLanguage =
    system::runtime::interopservices::COMImport<IMultiLanguage2, CLSID_CMultiLanguage>;

}  // namespace orbel::internals::ole32
