// FormatMessageW under bad input: every buffer size, codes without a text, and
// arguments it refuses.
#include <gtest/gtest.h>

#include <string>

#include "platform/Errors.h"
#include "platform/badinput/GuardedBuffer.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using namespace platform;

// Two tests of system message lookup. One gets each message once through a buffer the system
// allocates and uses that text as the reference for calls into guarded buffers of each size around
// its length, so no wording or language is assumed. The other runs a table of calls that must
// return 0 with a given error. Both store kUntouchedLastError before the call under test, so a
// stale error code cannot pass for the expected one.
constexpr DWORD kSystemFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;

// A size below the text and its terminator fails with ERROR_INSUFFICIENT_BUFFER;
// nothing is written past the size.
TEST(MessagesBadInput, TextsHonourEveryBufferSize) {
  for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_INVALID_PARAMETER, ERROR_MORE_DATA,
                           static_cast<DWORD>(E_INVALIDARG)}) {
    SCOPED_TRACE(code);
    LPWSTR allocated = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is the address of a pointer that
    // receives the text, hence the cast; the size of 0 is then only a minimum to allocate.
    const DWORD length = FormatMessageW(kSystemFlags | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr,
                                        code, 0, reinterpret_cast<LPWSTR>(&allocated), 0, nullptr);
    ASSERT_GT(length, 0u);
    ASSERT_NE(allocated, nullptr);
    // The returned length leaves out the terminator, so one more unit is copied to have it
    // compared too. The copy must come before LocalFree.
    const std::u16string expected(allocated, length + 1);
    EXPECT_EQ(LocalFree(allocated), nullptr);
    for (DWORD size = 0; size <= length + 2; ++size) {
      GuardedBuffer<WCHAR> buffer(size);
      SetLastError(kUntouchedLastError);
      const DWORD result = FormatMessageW(kSystemFlags, nullptr, code, 0, buffer.data(), size,
                                          nullptr);
      EXPECT_TRUE(buffer.GuardsIntact()) << "size " << size;
      // For a text of 5 units, sizes 0 to 5 fail and 6 and 7 succeed.
      if (size <= length) {
        EXPECT_EQ(result, 0u) << "size " << size;
        EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER) << "size " << size;
      } else {
        EXPECT_EQ(result, length) << "size " << size;
        EXPECT_EQ(buffer.Contents(length + 1), expected) << "size " << size;
      }
    }
  }
}

TEST(MessagesBadInput, CodesWithoutTextAndRefusedArguments) {
  WCHAR buffer[64];
  const struct {
    const char* what;
    DWORD flags;
    DWORD code;
    LPWSTR buffer;
    DWORD error;
    bool onWindows;  // whether the system agrees
  } cases[] = {
      {"unknown code", kSystemFlags, 0x2000FFFF, buffer, ERROR_MR_MID_NOT_FOUND, true},
      {"unknown HRESULT", kSystemFlags, 0x8007FFFF, buffer, ERROR_MR_MID_NOT_FOUND, true},
      {"unknown code, allocating", kSystemFlags | FORMAT_MESSAGE_ALLOCATE_BUFFER, 0x2000FFFF,
       buffer, ERROR_MR_MID_NOT_FOUND, true},
      {"no source flag", FORMAT_MESSAGE_IGNORE_INSERTS, ERROR_FILE_NOT_FOUND, buffer,
       ERROR_INVALID_PARAMETER, true},
      // Windows reads through a null buffer without checking.
      {"null buffer", kSystemFlags, ERROR_FILE_NOT_FOUND, nullptr, ERROR_INVALID_PARAMETER, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (kWindowsTarget && !c.onWindows) continue;
    SetLastError(kUntouchedLastError);
    // The size of 64 must match the array that the table's buffer pointers refer to.
    EXPECT_EQ(FormatMessageW(c.flags, nullptr, c.code, 0, c.buffer, 64, nullptr), 0u);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

}  // namespace
}  // namespace orbel::tests
