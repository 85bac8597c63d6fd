// Byte streams: ISequentialStream, IStream and the STATSTG record.
#pragma once

#include <cstddef>

#include "internals/ole32/ComTypes.h"
#include "internals/ole32/Unknown.h"

namespace orbel::internals::ole32 {

inline constexpr IID IID_ISequentialStream{0x0C733A30, 0x2A1C, 0x11CE,
                                           {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};
inline constexpr IID IID_IStream{0x0000000C, 0x0000, 0x0000,
                                 {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Stat fills this in. The stream allocates pwcsName, and the caller frees it with CoTaskMemFree
// unless the flags asked Stat to leave the name out.
struct STATSTG {
  LPOLESTR pwcsName;
  DWORD type;
  // Gives the record 8-byte alignment also on ABIs that align 64-bit integers to 4 inside a
  // structure. With 4-byte pointers, pwcsName and type fill bytes 0 to 7, so cbSize lands on 8
  // without padding.
  alignas(8) ULARGE_INTEGER cbSize;
  FILETIME mtime;
  FILETIME ctime;
  FILETIME atime;
  DWORD grfMode;
  DWORD grfLocksSupported;
  CLSID clsid;
  DWORD grfStateBits;
  DWORD reserved;
};
// The 32-bit Windows layout (the only one COM objects are shared with).
static_assert(sizeof(void*) != 4 || (offsetof(STATSTG, cbSize) == 8 && sizeof(STATSTG) == 72));

class ISequentialStream : public IUnknown {
 public:
  // Fewer than cb bytes may arrive, for instance at the end of the stream; *pcbRead tells how many
  // are valid.
  virtual HRESULT ORBEL_WINAPI Read(void* pv, ULONG cb, ULONG* pcbRead) = 0;
  virtual HRESULT ORBEL_WINAPI Write(const void* pv, ULONG cb, ULONG* pcbWritten) = 0;

 protected:
  // A virtual destructor here would take slots between Write and Seek and shift the methods of
  // IStream.
  ~ISequentialStream() = default;
};

class IStream : public ISequentialStream {
 public:
  virtual HRESULT ORBEL_WINAPI Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin,
                                    ULARGE_INTEGER* plibNewPosition) = 0;
  virtual HRESULT ORBEL_WINAPI SetSize(ULARGE_INTEGER libNewSize) = 0;
  virtual HRESULT ORBEL_WINAPI CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                                      ULARGE_INTEGER* pcbWritten) = 0;
  virtual HRESULT ORBEL_WINAPI Commit(DWORD grfCommitFlags) = 0;
  virtual HRESULT ORBEL_WINAPI Revert() = 0;
  virtual HRESULT ORBEL_WINAPI LockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb,
                                          DWORD dwLockType) = 0;
  virtual HRESULT ORBEL_WINAPI UnlockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb,
                                            DWORD dwLockType) = 0;
  virtual HRESULT ORBEL_WINAPI Stat(STATSTG* pstatstg, DWORD grfStatFlag) = 0;
  // The clone shares the bytes of the stream but has its own seek position.
  virtual HRESULT ORBEL_WINAPI Clone(IStream** ppstm) = 0;

 protected:
  ~IStream() = default;
};

}  // namespace orbel::internals::ole32
