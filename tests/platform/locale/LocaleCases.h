// Shared pieces of the locale tests: marks for answers that legitimately differ
// between Windows and the stand-ins the tests run on, and small call helpers.
#pragma once

#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {

// Where a case's Windows answer is known not to hold; the case is left out there.
enum class Differs {
  kNowhere,
  kOnIcu,   // the portable backend: ICU's locale data differ from Windows'
  kOnWine,  // Wine's locale data or checks differ from Windows'
  kOnBoth,  // both derive the value from CLDR, where Windows has a value of its own
};

inline bool LeftOut(Differs differs) {
  switch (differs) {
    case Differs::kNowhere:
      return false;
    case Differs::kOnIcu:
      return !kWindowsTarget;
    case Differs::kOnWine:
      return RunningUnderWine();
    case Differs::kOnBoth:
      return !kWindowsTarget || RunningUnderWine();
  }
  return false;
}

// ASCII as it is, everything else as \uXXXX, for failure messages.
inline std::string Printable(std::u16string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char16_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
    }
  }
  return out;
}

// A locale value by name as text; "!<error>" when the call fails.
inline std::u16string LocaleText(const char16_t* locale, platform::LCTYPE type) {
  char16_t buffer[256];
  const int n = platform::GetLocaleInfoEx(locale, type, buffer, 256);
  if (n <= 0) {
    std::string error = "!";
    error += std::to_string(platform::GetLastError());
    return std::u16string(error.begin(), error.end());
  }
  return std::u16string(buffer, static_cast<size_t>(n - 1));
}

}  // namespace orbel::tests
