// Last error and system error texts.
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <iterator>
#include <string>
#include <thread>

#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using platform::DWORD;

// The message is allocated by the call, so its length need not be guessed. Ignoring inserts leaves
// placeholders such as %1 untouched, which matters because no arguments are passed.
constexpr DWORD kSystemTextFlags = platform::FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                   platform::FORMAT_MESSAGE_IGNORE_INSERTS |
                                   platform::FORMAT_MESSAGE_FROM_SYSTEM;
static_assert(kSystemTextFlags == 0x1300);

// The system text of code as the library asks for it; empty when there is none.
std::u16string SystemText(DWORD code) {
  char16_t* buffer = nullptr;
  // With the allocate flag the buffer parameter really takes the address of a pointer, hence the
  // cast, and the size of 0 is a minimum to allocate. The returned length leaves out the
  // terminator.
  const DWORD length = platform::FormatMessageW(kSystemTextFlags, nullptr, code, 0,
                                                reinterpret_cast<char16_t*>(&buffer), 0, nullptr);
  std::u16string text;
  if (length != 0 && buffer != nullptr) text.assign(buffer, length);
  // Freed after the text has been copied. The call is also made when there was no text and the
  // pointer is still null, and null is expected back then too.
  EXPECT_EQ(platform::LocalFree(buffer), nullptr);
  return text;
}

// Turns each 16-bit unit into one char, which preserves ASCII, as used in the table of expected
// texts, and lets gtest print a mismatch readably.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST(Errors, LastErrorIsPerThread) {
  // The two threads take turns through `step`; neither makes another platform call
  // between setting its last error and reading it back (starting and joining a
  // thread may change the last error on Windows).
  std::atomic<int> step{0};
  DWORD seenByOther = 0;
  // Sets its own error, hands over with step 1, and reads the error back after the main thread has
  // set a different one and stored step 2. If the value were shared, this thread would read
  // ERROR_ACCESS_DENIED. Both waits spin on the atomic so that no system wait comes in between.
  std::thread other([&] {
    platform::SetLastError(platform::ERROR_FILE_NOT_FOUND);
    step = 1;
    while (step.load() != 2) {
    }
    seenByOther = platform::GetLastError();
  });
  while (step.load() != 1) {
  }
  platform::SetLastError(platform::ERROR_ACCESS_DENIED);
  const DWORD seenHere = platform::GetLastError();
  step = 2;
  other.join();
  // seenByOther is not atomic; reading it here is sound because join has already returned.
  EXPECT_EQ(seenHere, platform::ERROR_ACCESS_DENIED);
  EXPECT_EQ(seenByOther, platform::ERROR_FILE_NOT_FOUND);
}

TEST(Errors, SystemTexts) {
  // Windows' English texts. Wine words them its own way and lacks some (E_POINTER,
  // the DISP_E_ codes); there only the form of the texts it has is checked.
  const struct {
    DWORD code;
    std::u16string_view text;
  } cases[] = {
      {platform::ERROR_FILE_NOT_FOUND, u"The system cannot find the file specified.\r\n"},
      {platform::ERROR_ACCESS_DENIED, u"Access is denied.\r\n"},
      {platform::ERROR_INVALID_PARAMETER, u"The parameter is incorrect.\r\n"},
      {platform::ERROR_MOD_NOT_FOUND, u"The specified module could not be found.\r\n"},
      {static_cast<DWORD>(platform::E_ACCESSDENIED), u"Access is denied.\r\n"},
      {static_cast<DWORD>(platform::E_INVALIDARG), u"The parameter is incorrect.\r\n"},
      {static_cast<DWORD>(platform::E_OUTOFMEMORY),
       u"Not enough memory resources are available to complete this operation.\r\n"},
      {static_cast<DWORD>(platform::E_FAIL), u"Unspecified error\r\n"},
      {static_cast<DWORD>(platform::E_NOTIMPL), u"Not implemented\r\n"},
      {static_cast<DWORD>(platform::E_POINTER), u"Invalid pointer\r\n"},
      {static_cast<DWORD>(platform::DISP_E_OVERFLOW), u"Out of present range.\r\n"},
      {static_cast<DWORD>(platform::DISP_E_DIVBYZERO), u"Division by zero.\r\n"},
  };
  int wineWordings = 0;
  for (const auto& c : cases) {
    const std::u16string text = SystemText(c.code);
    if (RunningUnderWine()) {
      if (!text.empty()) {
        EXPECT_EQ(text.substr(text.size() - 2), u"\r\n") << c.code;
      }
      // A missing text is empty and therefore also counts as different, so the note covers both
      // kinds.
      wineWordings += text != c.text;
    } else {
      EXPECT_EQ(Narrow(text), Narrow(std::u16string(c.text))) << c.code;
    }
  }
  if (wineWordings > 0) {
    std::printf("[ NOTE     ] Wine lacks or words differently %d of the %zu texts\n",
                wineWordings, std::size(cases));
  }
}

// A code without a text must give length 0, leave the pointer null, so there is nothing to free,
// and set ERROR_MR_MID_NOT_FOUND. The last error is cleared in each round so that the one left by
// the previous code cannot satisfy the check.
TEST(Errors, CodesWithoutTextFail) {
  const DWORD codes[] = {0x80131500, 0x80131524, 0x2FFFFFFF};
  for (DWORD code : codes) {
    char16_t* buffer = nullptr;
    platform::SetLastError(platform::ERROR_SUCCESS);
    EXPECT_EQ(platform::FormatMessageW(kSystemTextFlags, nullptr, code, 0,
                                       reinterpret_cast<char16_t*>(&buffer), 0, nullptr),
              0u)
        << code;
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(platform::GetLastError(), platform::ERROR_MR_MID_NOT_FOUND) << code;
  }
}

TEST(Errors, TextIntoCallersBuffer) {
  // Taken from the platform itself rather than written out, so the test also holds where the
  // wording differs from Windows'.
  const std::u16string expected = SystemText(platform::ERROR_ACCESS_DENIED);
  constexpr DWORD kFlags = platform::FORMAT_MESSAGE_FROM_SYSTEM | platform::FORMAT_MESSAGE_IGNORE_INSERTS;
  char16_t buffer[128];
  ASSERT_EQ(platform::FormatMessageW(kFlags, nullptr, platform::ERROR_ACCESS_DENIED, 0, buffer,
                                     128, nullptr),
            expected.size());
  EXPECT_EQ(std::u16string(buffer), expected);

  platform::SetLastError(platform::ERROR_SUCCESS);
  // A size equal to the text's length leaves no room for the terminator: "Access is denied." with
  // its line break has 19 characters and needs 20. The call must then fail instead of cutting the
  // text short.
  EXPECT_EQ(platform::FormatMessageW(kFlags, nullptr, platform::ERROR_ACCESS_DENIED, 0, buffer,
                                     static_cast<DWORD>(expected.size()), nullptr),
            0u);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_INSUFFICIENT_BUFFER);
}

}  // namespace
}  // namespace orbel::tests
