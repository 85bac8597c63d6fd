/*
 * Classifies single UTF-16 units and converts them to and from code points, strings, the other
 * case and narrower integers. Classification looks up the unit's category in CharUnicodeInfoTable
 * and compares it with one enum value or a range, so the range tests depend on the order of
 * UnicodeCategory. The (string, index) forms check both arguments before they read a unit. Nothing
 * here keeps state between calls.
 */
#include "orbel/system/Char.h"

#include <string_view>

#include "internals/checked/Checked.h"
#include "internals/resources/ResourceKeys.h"
#include "internals/resources/StringResources.h"
#include "orbel/system/Exceptions.h"
#include "system/globalization/CharUnicodeInfoTable.h"

namespace orbel::system {

namespace res = internals::resources;
using globalization::CharUnicodeInfoTable;
using globalization::UnicodeCategory;

namespace {

// Subtracting this from (high << 10) + low combines a surrogate pair:
// (high - 0xD800) * 0x400 + (low - 0xDC00) + 0x10000 == (high << 10) + low - kPairOffset.
constexpr int32_t kPairOffset = (0xD800 << 10) + 0xDC00 - 0x10000;  // 56,613,888

// Callers rely on this not returning: the code after each check assumes that the check held.
[[noreturn]] void ThrowOutOfRange(const char16_t* paramName, std::u16string_view key) {
  detail::ThrowArgumentOutOfRange(String(paramName), res::GetString(key));
}

// The argument checks of every (string, index) operation.
void CheckStringIndex(const String& s, int32_t index) {
  // Null is ruled out before the index is measured against the string.
  internals::checked::CheckNotNull(s, String(u"s"));
  internals::checked::CheckIndex(s, index, String(u"index"));
}

// Both ends are included, and first must not come after last in the enum's order.
bool CategoryIn(char16_t c, UnicodeCategory first, UnicodeCategory last) {
  const UnicodeCategory category = CharUnicodeInfoTable::CategoryOf(c);
  return category >= first && category <= last;
}

// A code point mapped back to a unit; mappings outside the BMP leave the unit alone.
char16_t MappedUnit(char16_t c, char32_t mapped) {
  // 0xFFFF still fits one unit. A mapping to U+10400 would need two, so c comes back unchanged.
  return mapped > 0xFFFF ? c : static_cast<char16_t>(mapped);
}

}  // namespace

// ----- Classification -----

UnicodeCategory Char::GetUnicodeCategory(char16_t c) { return CharUnicodeInfoTable::CategoryOf(c); }

double Char::GetNumericValue(char16_t c) { return CharUnicodeInfoTable::NumericValueOf(c); }

bool Char::IsControl(char16_t c) {
  return CharUnicodeInfoTable::CategoryOf(c) == UnicodeCategory::Control;
}

bool Char::IsDigit(char16_t c) {
  return CharUnicodeInfoTable::CategoryOf(c) == UnicodeCategory::DecimalDigitNumber;
}

bool Char::IsLetter(char16_t c) {
  return CategoryIn(c, UnicodeCategory::UppercaseLetter, UnicodeCategory::OtherLetter);
}

bool Char::IsLetterOrDigit(char16_t c) {
  const UnicodeCategory category = CharUnicodeInfoTable::CategoryOf(c);
  // There is no lower bound here, so this agrees with IsLetter only while UppercaseLetter is the
  // lowest enum value.
  return category <= UnicodeCategory::OtherLetter ||
         category == UnicodeCategory::DecimalDigitNumber;
}

bool Char::IsLower(char16_t c) {
  return CharUnicodeInfoTable::CategoryOf(c) == UnicodeCategory::LowercaseLetter;
}

bool Char::IsUpper(char16_t c) {
  return CharUnicodeInfoTable::CategoryOf(c) == UnicodeCategory::UppercaseLetter;
}

bool Char::IsNumber(char16_t c) {
  // Wider than IsDigit, which accepts the decimal digits alone.
  return CategoryIn(c, UnicodeCategory::DecimalDigitNumber, UnicodeCategory::OtherNumber);
}

bool Char::IsSeparator(char16_t c) {
  return CategoryIn(c, UnicodeCategory::SpaceSeparator, UnicodeCategory::ParagraphSeparator);
}

bool Char::IsWhiteSpace(char16_t c) { return IsSeparator(c); }

bool Char::IsPunctuation(char16_t c) {
  return CategoryIn(c, UnicodeCategory::ConnectorPunctuation, UnicodeCategory::OtherPunctuation);
}

bool Char::IsSymbol(char16_t c) {
  return CategoryIn(c, UnicodeCategory::MathSymbol, UnicodeCategory::OtherSymbol);
}

// ----- Surrogates -----

bool Char::IsHighSurrogate(const String& s, int32_t index) {
  CheckStringIndex(s, index);
  return IsHighSurrogate(s[static_cast<std::size_t>(index)]);
}

bool Char::IsLowSurrogate(const String& s, int32_t index) {
  CheckStringIndex(s, index);
  return IsLowSurrogate(s[static_cast<std::size_t>(index)]);
}

bool Char::IsSurrogatePair(const String& s, int32_t index) {
  CheckStringIndex(s, index);
  const auto i = static_cast<std::size_t>(index);
  // The last unit has no partner. The length test runs first and keeps s[i + 1] inside the string:
  // with length 1 and index 0, 0 < 0 is false.
  return index < s.Length() - 1 && IsSurrogatePair(s[i], s[i + 1]);
}

// ----- UTF-32 -----

String Char::ConvertFromUtf32(int32_t utf32) {
  // 0x10FFFF is the last code point, and 0xD800 to 0xDFFF are reserved for surrogates, so none of
  // them stands for a character.
  if (utf32 < 0 || utf32 > 0x10FFFF || (utf32 >= 0xD800 && utf32 <= 0xDFFF)) {
    ThrowOutOfRange(u"ch", res::kArgumentInvalidUTF32);
  }
  if (utf32 < 0x10000) {
    const char16_t unit = static_cast<char16_t>(utf32);
    return String(&unit, 1);
  }
  // 0xD7C0 is 0xD800 - (0x10000 >> 10), which folds the subtraction of 0x10000 into the high half.
  // For U+1F600, 0x7D + 0xD7C0 gives 0xD83D and 0x200 + 0xDC00 gives 0xDE00.
  const char16_t pair[2] = {static_cast<char16_t>((utf32 >> 10) + 0xD7C0),
                            static_cast<char16_t>((utf32 & 0x3FF) + 0xDC00)};
  return String(pair, 2);
}

int32_t Char::ConvertToUtf32(char16_t high, char16_t low) {
  if (!IsHighSurrogate(high)) ThrowOutOfRange(u"high", res::kArgumentInvalidHighSurrogate);
  if (!IsLowSurrogate(low)) ThrowOutOfRange(u"low", res::kArgumentInvalidLowSurrogate);
  // For 0xD83D and 0xDE00: 56,685,568 + 56,832 - 56,613,888 = 128,512, which is U+1F600. The sums
  // stay far below the 32-bit limit.
  return (int32_t{high} << 10) + low - kPairOffset;
}

int32_t Char::ConvertToUtf32(const String& s, int32_t index) {
  CheckStringIndex(s, index);
  const auto i = static_cast<std::size_t>(index);
  const char16_t unit = s[i];
  // A unit outside the surrogate range is its own code point.
  if (!IsSurrogate(unit)) return unit;
  // A low surrogate at index means that the high one due before it is not where the pair should
  // start.
  if (IsLowSurrogate(unit)) ThrowOutOfRange(u"s", res::kArgumentInvalidHighSurrogate);
  // A high surrogate: at the end of the string there is no low one to look at.
  if (index == s.Length() - 1) ThrowOutOfRange(u"s", res::kArgumentInvalidHighSurrogate);
  if (!IsLowSurrogate(s[i + 1])) ThrowOutOfRange(u"s", res::kArgumentInvalidLowSurrogate);
  return (int32_t{unit} << 10) + s[i + 1] - kPairOffset;
}

// ----- Parsing and text -----

bool Char::TryParse(const String& s, char16_t& result) {
  // The result is set before the length test, so a caller that gets false still finds a defined
  // value.
  result = u'\xFFFF';
  if (s.Length() != 1) return false;
  result = s[0];
  return true;
}

char16_t Char::Parse(const String& s) {
  // Left unset because TryParse assigns it on both of its paths.
  char16_t result;
  if (!TryParse(s, result)) detail::ThrowFormat(res::GetString(res::kArgumentStringOneChar));
  return result;
}

String Char::ToString(char16_t c) { return String(&c, 1); }

// The provider has no effect on the text.
String Char::ToString(char16_t c, const Ref<IFormatProvider>&) { return ToString(c); }

// ----- Case mapping -----

char16_t Char::ToUpperInvariant(char16_t c) {
  return MappedUnit(c, CharUnicodeInfoTable::UpperOf(c));
}

char16_t Char::ToLowerInvariant(char16_t c) {
  return MappedUnit(c, CharUnicodeInfoTable::LowerOf(c));
}

// Char::ToUpper and Char::ToLower, which follow the current culture: CharCasing.cpp.

// ----- Narrowing conversions -----

int8_t Char::ToSByte(char16_t c) {
  // char16_t is unsigned, so an upper bound is enough: 127 passes and 128 throws.
  if (c > 127) detail::ThrowOverflow();
  return static_cast<int8_t>(c);
}

int8_t Char::ToSByte(char16_t c, const Ref<IFormatProvider>&) { return ToSByte(c); }

uint8_t Char::ToByte(char16_t c) {
  if (c > 255) detail::ThrowOverflow();
  return static_cast<uint8_t>(c);
}

uint8_t Char::ToByte(char16_t c, const Ref<IFormatProvider>&) { return ToByte(c); }

int16_t Char::ToInt16(char16_t c) {
  if (c > 32767) detail::ThrowOverflow();
  return static_cast<int16_t>(c);
}

int16_t Char::ToInt16(char16_t c, const Ref<IFormatProvider>&) { return ToInt16(c); }

}  // namespace orbel::system
