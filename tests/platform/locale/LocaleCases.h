// Shared pieces of the locale tests: marks for answers that legitimately differ
// between Windows and the stand-ins the tests run on, and small call helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/support/Differs.h"
#include "platform/support/Printable.h"

namespace orbel::tests {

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

// One locale value with Windows' answer, and where and why a stand-in answers
// otherwise.
struct ValueCase {
  const char16_t* locale;
  platform::LCTYPE type;
  const char16_t* expected;  // Windows' value
  Differs differs = Differs::kNowhere;
  const char* reason = nullptr;
};

// Checks every case that holds where the test runs.
template <std::size_t N>
void ExpectLocaleValues(const ValueCase (&cases)[N]) {
  for (const ValueCase& c : cases) {
    if (LeftOut(c.differs)) continue;
    EXPECT_EQ(Printable(LocaleText(c.locale, c.type)), Printable(c.expected))
        << Printable(c.locale) << " LCTYPE 0x" << std::hex << c.type;
  }
}

}  // namespace orbel::tests
