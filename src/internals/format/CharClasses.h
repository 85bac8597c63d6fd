// The character classes that format strings are parsed by.
#pragma once

namespace orbel::internals::format {

// True for a character of the Unicode category DecimalDigitNumber. Parsers take its
// value as the unit minus u'0', so only u'0' to u'9' stand for 0 to 9.
bool IsDecimalDigit(char16_t c);

// True for a character of the Unicode category UppercaseLetter or LowercaseLetter.
bool IsCasedLetter(char16_t c);

}  // namespace orbel::internals::format
