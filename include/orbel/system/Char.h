// Operations on characters (UTF-16 code units): classification, numeric values, case
// mapping, surrogates, UTF-32 conversion, parsing and narrowing.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/UnicodeCategory.h"

namespace orbel::system {

class IFormatProvider;

// Static operations on one UTF-16 code unit. Classification, numeric values and the
// invariant case mappings come from the library's Unicode 7.0 table; a surrogate unit
// is classified as Surrogate. Functions taking a string and an index throw
// ArgumentNullException ("s") for an absent string, then ArgumentOutOfRangeException
// ("index") unless 0 <= index < Length().
class ORBEL_API Char {
 public:
  Char() = delete;

  // ----- Classification -----

  static globalization::UnicodeCategory GetUnicodeCategory(char16_t c);
  // The numeric value (0.25 for U+00BC), or -1.0 when the character has none.
  static double GetNumericValue(char16_t c);

  static bool IsControl(char16_t c);        // Control
  static bool IsDigit(char16_t c);          // DecimalDigitNumber
  static bool IsLetter(char16_t c);         // the five letter categories
  static bool IsLetterOrDigit(char16_t c);  // a letter or DecimalDigitNumber
  static bool IsLower(char16_t c);          // LowercaseLetter
  static bool IsUpper(char16_t c);          // UppercaseLetter
  static bool IsNumber(char16_t c);         // DecimalDigitNumber, LetterNumber, OtherNumber
  static bool IsSeparator(char16_t c);      // the three separator categories
  // The separator test: space, line and paragraph separators. Tab, line feed and
  // carriage return are Control characters and not white space.
  static bool IsWhiteSpace(char16_t c);
  static bool IsPunctuation(char16_t c);  // the seven punctuation categories
  static bool IsSymbol(char16_t c);       // the four symbol categories

  // ----- Surrogates -----

  static constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
  static constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
  static constexpr bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
  static constexpr bool IsSurrogatePair(char16_t high, char16_t low) {
    return IsHighSurrogate(high) && IsLowSurrogate(low);
  }
  // The tests on the unit s[index] (after the argument checks above).
  static bool IsHighSurrogate(const String& s, int32_t index);
  static bool IsLowSurrogate(const String& s, int32_t index);
  // True when s[index] is a high and s[index + 1] a low surrogate (after the checks).
  static bool IsSurrogatePair(const String& s, int32_t index);

  // ----- UTF-32 -----

  // The one or two UTF-16 units of a code point. Throws ArgumentOutOfRangeException
  // ("ch") for negative values, values above U+10FFFF and surrogate code points.
  static String ConvertFromUtf32(int32_t utf32);
  // The code point of a surrogate pair. Throws ArgumentOutOfRangeException ("high")
  // when `high` is not a high surrogate, then ("low") when `low` is not a low one.
  static int32_t ConvertToUtf32(char16_t high, char16_t low);
  // The code point that starts at s[index]: a surrogate pair or a single unit. After the
  // argument checks, throws ArgumentOutOfRangeException ("s") at a surrogate that is
  // not part of a pair.
  static int32_t ConvertToUtf32(const String& s, int32_t index);

  // ----- Parsing and text -----

  // Sets `result` to U+FFFF, then, when `s` is exactly one unit long, to that unit and
  // returns true. An absent string counts as length 0.
  static bool TryParse(const String& s, char16_t& result);
  // The only unit of `s`. Throws FormatException unless `s` is one unit long.
  static char16_t Parse(const String& s);
  // A new one-unit string; the provider is ignored.
  static String ToString(char16_t c);
  static String ToString(char16_t c, const Ref<IFormatProvider>& provider);

  // ----- Case mapping -----

  // The simple case mappings of the Unicode table; a unit without one (or whose
  // mapping lies outside the BMP) is returned unchanged.
  static char16_t ToUpperInvariant(char16_t c);
  static char16_t ToLowerInvariant(char16_t c);
  // The current culture's mappings.
  static char16_t ToUpper(char16_t c);
  static char16_t ToLower(char16_t c);

  // ----- Narrowing conversions (each provider is ignored) -----

  // Throw OverflowException when the unit does not fit: above 127 for signed 8-bit,
  // above 255 for unsigned 8-bit, above 32,767 for signed 16-bit. The wider targets
  // take the unit's value zero-extended.
  static int8_t ToSByte(char16_t c);
  static int8_t ToSByte(char16_t c, const Ref<IFormatProvider>& provider);
  static uint8_t ToByte(char16_t c);
  static uint8_t ToByte(char16_t c, const Ref<IFormatProvider>& provider);
  static int16_t ToInt16(char16_t c);
  static int16_t ToInt16(char16_t c, const Ref<IFormatProvider>& provider);
  static uint16_t ToUInt16(char16_t c) { return c; }
  static uint16_t ToUInt16(char16_t c, const Ref<IFormatProvider>&) { return c; }
  static int32_t ToInt32(char16_t c) { return c; }
  static int32_t ToInt32(char16_t c, const Ref<IFormatProvider>&) { return c; }
  static uint32_t ToUInt32(char16_t c) { return c; }
  static uint32_t ToUInt32(char16_t c, const Ref<IFormatProvider>&) { return c; }
  static int64_t ToInt64(char16_t c) { return c; }
  static int64_t ToInt64(char16_t c, const Ref<IFormatProvider>&) { return c; }
  static uint64_t ToUInt64(char16_t c) { return c; }
  static uint64_t ToUInt64(char16_t c, const Ref<IFormatProvider>&) { return c; }
  static char16_t ToChar(char16_t c) { return c; }
  static char16_t ToChar(char16_t c, const Ref<IFormatProvider>&) { return c; }
};

}  // namespace orbel::system
