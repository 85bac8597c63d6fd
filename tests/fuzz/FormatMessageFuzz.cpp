// System error texts through FormatMessageW with random flags, message identifiers,
// language identifiers and buffer sizes, and the library's SystemErrorMessage over
// it: a text is zero-terminated inside its buffer and ends with "\r\n", a failure
// leaves a last error, an allocated text is released by LocalFree, and
// SystemErrorMessage is the text less its line feed or "System error <code>.".
//
// On the Windows target inserts are always ignored and no source is given (the
// system would read arguments that are not there); the portable backend gets the
// flags as they come.
//
// Input: requests until the input ends, each a flag mode byte (and flags), a message
// identifier mode byte (and identifier), a language mode byte and a size byte.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "internals/interop/SystemErrorMessage.h"
#include "platform/Errors.h"
#include "platform/support/Printable.h"
#include "support/CountContract.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

namespace {

namespace platform = orbel::platform;
using orbel::fuzz::FuzzFail;
using orbel::fuzz::FuzzInput;
using orbel::fuzz::kCheckContract;
using orbel::tests::Printable;
using platform::DWORD;

// Codes that have texts, and some that do not.
constexpr DWORD kCodes[] = {0,          2,          5,          87,         122,        1004,
                            1815,       0x80004001, 0x80004002, 0x80004003, 0x80004005, 0x8000FFFF,
                            0x80070002, 0x80070057, 0x8007000E, 0x80131509, 0x80020012, 0x8002000A,
                            0x80070000, 0x7FFFFFFF, 0xFFFFFFFF, 10000,      317};

constexpr DWORD kLanguages[] = {0, 0x0409, 0x0809, 0x0009, 0x0407, 0x0400, 0x0800, 0x0C09, 0x0411};

DWORD ReadFlags(FuzzInput& in) {
  const uint8_t mode = in.Byte();
  DWORD flags = mode % 4 == 0 ? in.U32()
                              : platform::FORMAT_MESSAGE_FROM_SYSTEM | platform::FORMAT_MESSAGE_IGNORE_INSERTS |
                                    ((mode & 4) != 0 ? platform::FORMAT_MESSAGE_ALLOCATE_BUFFER : 0) |
                                    ((mode & 8) != 0 ? platform::FORMAT_MESSAGE_FROM_HMODULE : 0);
  if (orbel::tests::kWindowsTarget) {
    flags |= platform::FORMAT_MESSAGE_IGNORE_INSERTS;
    flags &= ~(platform::FORMAT_MESSAGE_FROM_STRING | platform::FORMAT_MESSAGE_ARGUMENT_ARRAY);
  }
  return flags;
}

bool EndsWithLineBreak(std::u16string_view text) { return text.size() >= 2 && text.substr(text.size() - 2) == u"\r\n"; }

// The text of a code as FormatMessageW gives it, or nothing; checks what it returns.
std::u16string Format(DWORD flags, DWORD code, DWORD language, DWORD size, const std::string& what) {
  platform::SetLastError(0);
  if ((flags & platform::FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0) {
    char16_t* text = nullptr;
    const DWORD length = platform::FormatMessageW(flags, nullptr, code, language, reinterpret_cast<char16_t*>(&text),
                                                  size, nullptr);
    if (length == 0) {
      if (kCheckContract && platform::GetLastError() == 0) FuzzFail(what + ": a failure without a last error");
      if (text != nullptr) platform::LocalFree(text);
      return u"";
    }
    if (text == nullptr) FuzzFail(what + ": no allocated text");
    const std::u16string copy(text, length);
    if (text[length] != 0) FuzzFail(what + ": an allocated text without its terminator");
    if (platform::LocalFree(text) != nullptr) FuzzFail(what + ": LocalFree failed");
    return copy;
  }
  const std::unique_ptr<char16_t[]> buffer(size > 0 ? new char16_t[size] : nullptr);
  const DWORD length = platform::FormatMessageW(flags, nullptr, code, language, buffer.get(), size, nullptr);
  if (length == 0) {
    if (kCheckContract && platform::GetLastError() == 0) FuzzFail(what + ": a failure without a last error");
    return u"";
  }
  if (length >= size || buffer[length] != 0) FuzzFail(what + ": a text that does not end inside its buffer");
  return std::u16string(buffer.get(), length);
}

void Request(FuzzInput& in) {
  const DWORD flags = ReadFlags(in);
  const uint8_t codeMode = in.Byte();
  DWORD code = in.Pick(kCodes);
  if (codeMode % 4 == 0) code = in.U32();
  if (codeMode % 4 == 1) code = 0x80070000 | in.U16();  // an HRESULT of a Win32 code
  const uint8_t languageMode = in.Byte();
  const DWORD language = languageMode % 8 == 0 ? in.U32() : kLanguages[languageMode % std::size(kLanguages)];
  const DWORD size = in.Byte() % 8 == 0 ? 0 : 1 + in.U16() % 2048;
  const std::string what = "flags " + std::to_string(flags) + " code " + std::to_string(code) + " language " +
                           std::to_string(language) + " size " + std::to_string(size);

  const std::u16string text = Format(flags, code, language, size, what);
  if (kCheckContract && !text.empty() && !EndsWithLineBreak(text))
    FuzzFail(what + ": a system text that does not end with a line break: " + Printable(text));
  // Win32 codes and their HRESULTs have the same text.
  if (kCheckContract && !text.empty() && code <= 0xFFFF &&
      Format(flags, 0x80070000 | code, language, size, what + " as an HRESULT") != text) {
    FuzzFail(what + ": the HRESULT of the code has another text");
  }

  const std::u16string expected = [&] {
    constexpr DWORD kLibraryFlags = platform::FORMAT_MESSAGE_ALLOCATE_BUFFER | platform::FORMAT_MESSAGE_IGNORE_INSERTS |
                                    platform::FORMAT_MESSAGE_FROM_SYSTEM;
    const std::u16string system = Format(kLibraryFlags, code, 0, 0, what + " for the library");
    if (!system.empty() && system[0] != 0) {
      return system.back() == u'\n' ? system.substr(0, system.size() - 1) : system;
    }
    const std::string digits = "System error " + std::to_string(static_cast<int32_t>(code)) + ".";
    return std::u16string(digits.begin(), digits.end());
  }();
  const orbel::system::String message = orbel::internals::interop::SystemErrorMessage(static_cast<int32_t>(code));
  if (message.View() != expected)
    FuzzFail(what + ": SystemErrorMessage gave \"" + Printable(message.View()) + "\", expected \"" + Printable(expected) + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  for (int requests = 0; !in.Empty() && requests < 32; ++requests) Request(in);
  return 0;
}
