// The character classes that format strings are parsed by.
#pragma once

namespace orbel::internals::format {

// The classes of characters outside ASCII, from the Unicode tables.
bool IsDecimalDigitBeyondAscii(char16_t c);
bool IsCasedLetterBeyondAscii(char16_t c);

// True for a character of the Unicode category DecimalDigitNumber. Parsers take its
// value as the unit minus u'0', so only u'0' to u'9' stand for 0 to 9. In ASCII
// those are the only such characters.
inline bool IsDecimalDigit(char16_t c) {
  if (c < 0x80) return c >= u'0' && c <= u'9';
  return IsDecimalDigitBeyondAscii(c);
}

// True for a character of the Unicode category UppercaseLetter or LowercaseLetter;
// in ASCII, "A" to "Z" and "a" to "z".
inline bool IsCasedLetter(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  return IsCasedLetterBeyondAscii(c);
}

}  // namespace orbel::internals::format
