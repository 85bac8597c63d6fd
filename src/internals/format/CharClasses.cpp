/*
 * Sorts single UTF-16 units by their Unicode category, for the header's inline tests, which settle
 * units below 0x80 themselves.
 */
#include "internals/format/CharClasses.h"

#include "orbel/system/globalization/CharUnicodeInfo.h"

namespace orbel::internals::format {

using system::globalization::CharUnicodeInfo;
using system::globalization::UnicodeCategory;

bool IsDecimalDigitBeyondAscii(char16_t c) {
  return CharUnicodeInfo::GetUnicodeCategory(c) == UnicodeCategory::DecimalDigitNumber;
}

bool IsCasedLetterBeyondAscii(char16_t c) {
  const UnicodeCategory category = CharUnicodeInfo::GetUnicodeCategory(c);
  // Titlecase, modifier and other letters give false, as does either half of a surrogate pair.
  return category == UnicodeCategory::UppercaseLetter ||
         category == UnicodeCategory::LowercaseLetter;
}

}  // namespace orbel::internals::format
