/*
 * Answers category and numeric-value queries by forwarding them to CharUnicodeInfoTable.
 */
#include "orbel/system/globalization/CharUnicodeInfo.h"

#include "orbel/system/Char.h"
#include "system/globalization/CharUnicodeInfoTable.h"

namespace orbel::system::globalization {

UnicodeCategory CharUnicodeInfo::GetUnicodeCategory(char16_t ch) {
  return CharUnicodeInfoTable::CategoryOfUnit(ch);
}

UnicodeCategory CharUnicodeInfo::GetUnicodeCategory(const String& s, int32_t index) {
  // Looks up the code point read at index, whereas the char16_t overload sees just one UTF-16
  // unit.
  return CharUnicodeInfoTable::CategoryOf(static_cast<char32_t>(Char::ConvertToUtf32(s, index)));
}

double CharUnicodeInfo::GetNumericValue(char16_t ch) {
  return CharUnicodeInfoTable::NumericValueOf(ch);
}

}  // namespace orbel::system::globalization
