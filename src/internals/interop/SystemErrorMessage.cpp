/*
 * Asks Windows for the text of an error code and falls back to a resource string holding the
 * number. The system allocates the text, and a small owner struct frees it on every way out.
 */
#include "internals/interop/SystemErrorMessage.h"

#include <string_view>

#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "platform/Errors.h"

namespace orbel::internals::interop {
namespace {

// Releases the system's buffer however the copy ends.
struct LocalBuffer {
  char16_t* text = nullptr;
  ~LocalBuffer() {
    if (text != nullptr) platform::LocalFree(text);
  }
};

}  // namespace

system::String SystemErrorMessage(int32_t errorCode) {
  constexpr platform::DWORD kFlags = platform::FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                     platform::FORMAT_MESSAGE_IGNORE_INSERTS |
                                     platform::FORMAT_MESSAGE_FROM_SYSTEM;
  LocalBuffer buffer;
  // With ALLOCATE_BUFFER the function stores a pointer to its own allocation, hence the address of
  // text cast to a character pointer.
  const platform::DWORD length =
      platform::FormatMessageW(kFlags, nullptr, static_cast<platform::DWORD>(errorCode), 0,
                               reinterpret_cast<char16_t*>(&buffer.text), 0, nullptr);
  if (length != 0 && buffer.text != nullptr && buffer.text[0] != u'\0') {
    // The length excludes the terminator: "Denied." with carriage return and line feed counts 9,
    // so 8 are kept.
    return system::String(std::u16string_view(buffer.text, length - 1));
  }
  return resources::GetString(resources::kExceptionSystemError, errorCode);
}

}  // namespace orbel::internals::interop
