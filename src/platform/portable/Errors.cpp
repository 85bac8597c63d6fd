// Last error and system error texts without an operating system to ask.
#include "platform/Errors.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/portable/SystemMessages.h"

namespace orbel::platform {
namespace {

// Each thread keeps its own value, so a failure on one thread never overwrites the code another is
// about to read.
thread_local DWORD lastError = ERROR_SUCCESS;

constexpr DWORD kSupportedFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                  FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM |
                                  FORMAT_MESSAGE_FROM_HMODULE;
constexpr DWORD kLangNeutral = 0x00;
constexpr DWORD kLangEnglish = 0x09;

// Returns 0, the failure result of FormatMessageW, so a failing path can record its code and leave
// in one statement.
DWORD Fail(DWORD errorCode) {
  lastError = errorCode;
  return 0;
}

}  // namespace

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD errorCode) { lastError = errorCode; }

DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId,
                     LPWSTR buffer, DWORD size, va_list* /*arguments*/) {
  const bool fromModule = (flags & FORMAT_MESSAGE_FROM_HMODULE) != 0;
  if ((flags & ~kSupportedFlags) != 0 || (flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 ||
      (fromModule && source != nullptr) || buffer == nullptr) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // The low ten bits hold the primary language: 0x0409 gives 0x09 and passes, 0x0407 gives 0x07
  // and is refused.
  const DWORD primaryLanguage = languageId & 0x3FF;
  if (languageId != 0 && primaryLanguage != kLangNeutral && primaryLanguage != kLangEnglish) {
    return Fail(ERROR_RESOURCE_LANG_NOT_FOUND);
  }
  const std::u16string_view text = portable::FindSystemMessage(messageId);
  if (text.empty()) return Fail(ERROR_MR_MID_NOT_FOUND);
  if ((flags & FORMAT_MESSAGE_IGNORE_INSERTS) == 0 && text.find(u'%') != text.npos) {
    return Fail(ERROR_INVALID_PARAMETER);  // inserts without arguments
  }

  const size_t length = text.size();
  // In this mode buffer is really the address of a pointer that receives the new block, and size
  // is not looked at. The block comes from malloc because LocalFree releases it with free; the two
  // must stay paired.
  if ((flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0) {
    auto* copy = static_cast<char16_t*>(std::malloc((length + 1) * sizeof(char16_t)));
    if (copy == nullptr) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    std::memcpy(copy, text.data(), length * sizeof(char16_t));
    copy[length] = u'\0';
    *reinterpret_cast<LPWSTR*>(buffer) = copy;
  } else {
    // Sizes count UTF-16 units including the terminator: a text of 5 units needs size 6. On
    // failure the buffer is left untouched.
    if (size < length + 1) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(buffer, text.data(), length * sizeof(char16_t));
    buffer[length] = u'\0';
  }
  // The terminator is not counted, and success leaves the last error as it was.
  return static_cast<DWORD>(length);
}

HLOCAL LocalFree(HLOCAL memory) {
  std::free(memory);
  return nullptr;
}

}  // namespace orbel::platform
