/*
 * Orders UTF-16 text without regard to case by the first pair of units whose upper-case forms
 * differ, then by length.
 */
#include "system/globalization/OrdinalComparison.h"

#include <algorithm>

#include "system/globalization/CharUnicodeInfoTable.h"

namespace orbel::system::globalization {
namespace {

// The invariant simple upper case of one unit (a mapping beyond U+FFFF keeps it).
char16_t UpperUnit(char16_t c) noexcept {
  if (c < 0x80) return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
  const char32_t upper = CharUnicodeInfoTable::UpperOf(c);
  return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

}  // namespace

int32_t CompareOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b) noexcept {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const char16_t x = a[i];
    const char16_t y = b[i];
    if (x == y) continue;
    const char16_t upperX = UpperUnit(x);
    const char16_t upperY = UpperUnit(y);
    // Upper case decides the order: '_' (0x5F) comes after 'a', which counts as 'A' (0x41),
    // although the raw 'a' (0x61) is larger.
    if (upperX != upperY) return upperX < upperY ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace orbel::system::globalization
