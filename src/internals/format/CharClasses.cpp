#include "internals/format/CharClasses.h"

namespace orbel::internals::format {

// The classes are limited to ASCII while the library's character table has no
// category lookup; with it, these become category tests (U+0660 is then a digit).
bool IsDecimalDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

bool IsCasedLetter(char16_t c) noexcept {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace orbel::internals::format
