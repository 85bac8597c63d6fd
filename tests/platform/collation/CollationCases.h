// Shared pieces of the collation tests: marks for cases whose answer legitimately
// differs between Windows and the stand-ins the tests run on, and printable text.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {

// Where a case's Windows answer is known not to hold. Such a case is left out there;
// its reason says why.
enum class Differs {
  kNowhere,
  kOnIcu,   // the portable backend: ICU's collation data or model differ from Windows'
  kOnWine,  // Wine's national-language services differ from Windows'
};

inline bool LeftOut(Differs differs) {
  switch (differs) {
    case Differs::kNowhere:
      return false;
    case Differs::kOnIcu:
      return !kWindowsTarget;
    case Differs::kOnWine:
      return RunningUnderWine();
  }
  return false;
}

// ASCII as it is, everything else as \uXXXX, for failure messages.
inline std::string Printable(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    }
  }
  return out;
}

inline std::string Printable(const char16_t* text) {
  return text == nullptr ? "(null)" : Printable(std::u16string_view(text));
}

}  // namespace orbel::tests
