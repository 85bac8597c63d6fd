// The character group: classification, numeric values, UTF-32 conversion, parsing,
// narrowing and casing of Char.
#include <cstdint>
#include <memory>
#include <string_view>

#include "orbel/system/Char.h"
#include "orbel/system/String.h"
#include "orbel/system/ValueType.h"
#include "orbel/system/globalization/UnicodeCategory.h"
#include "unitests/Groups.h"
#include "unitests/Unittest.h"

namespace orbel::selfcheck {

namespace {

// ORBEL_UNITTEST picks this constant up by name, so it must be visible wherever the macro is used.
// A forced failure is matched against this exact text.
constexpr const char* kUnittestPath = "unitests/chars";

using system::Char;
using system::String;
using system::globalization::UnicodeCategory;

// Tests an inclusive range and stops at the first character the predicate rejects; an empty range
// (first > last) gives true. The caller sees only the result, so a failed check does not tell
// which character was at fault.
template <class Predicate>
bool AllOf(char16_t first, char16_t last, Predicate predicate) {
  // The counter is wider than char16_t so that the loop can end when last is 0xFFFF: a 16-bit
  // counter would wrap to 0 and never exceed it.
  for (uint32_t c = first; c <= last; ++c) {
    if (!predicate(static_cast<char16_t>(c))) return false;
  }
  return true;
}

}  // namespace

void CharGroup() {
  // The two boxes are separate objects, so this holds only if Equals compares the values inside
  // them and not their addresses.
  ORBEL_UNITTEST(15, system::Equals(std::make_shared<system::ValueType<char16_t>>(u'A'),
                                    std::make_shared<system::ValueType<char16_t>>(u'A')));

  ORBEL_UNITTEST(20, Char::ConvertFromUtf32(0x41) == String(u"A"));
  // A code point above 0xFFFF takes two UTF-16 units. 0x1D161 - 0x10000 = 0xD161; its upper bits
  // 0x34 give 0xD800 + 0x34 = 0xD834, and its low ten bits 0x161 give 0xDC00 + 0x161 = 0xDD61.
  const String clef = Char::ConvertFromUtf32(0x1D161);
  ORBEL_UNITTEST(21, clef.Length() == 2 && clef[0] == 0xD834);
  ORBEL_UNITTEST(22, clef[1] == 0xDD61);
  ORBEL_UNITTEST(23, Char::ConvertToUtf32(Char::ConvertFromUtf32(0x41), 0) == 0x41);
  // The way back is checked through both overloads: a string with an index, where the pair starts
  // at 0, and the two units passed separately.
  ORBEL_UNITTEST(24, Char::ConvertToUtf32(clef, 0) == 0x1D161);
  ORBEL_UNITTEST(25, Char::ConvertToUtf32(clef[0], clef[1]) == 0x1D161);

  // The expected values are whole numbers or sums of powers of two (0.875 = 0.5 + 0.25 + 0.125),
  // so a double holds them exactly and == needs no tolerance.
  ORBEL_UNITTEST(29, Char::GetNumericValue(u'8') == 8.0);
  ORBEL_UNITTEST(30, Char::GetNumericValue(u'\u00BC') == 0.25);
  ORBEL_UNITTEST(31, Char::GetNumericValue(u'\u00BD') == 0.5);
  ORBEL_UNITTEST(32, Char::GetNumericValue(u'\u00BE') == 0.75);
  ORBEL_UNITTEST(33, Char::GetNumericValue(u'\u215E') == 0.875);

  ORBEL_UNITTEST(35, Char::GetUnicodeCategory(u'a') == UnicodeCategory::LowercaseLetter);
  ORBEL_UNITTEST(36, Char::GetUnicodeCategory(u'A') == UnicodeCategory::UppercaseLetter);
  ORBEL_UNITTEST(37, Char::GetUnicodeCategory(u'5') == UnicodeCategory::DecimalDigitNumber);
  ORBEL_UNITTEST(38, Char::GetUnicodeCategory(u'\r') == UnicodeCategory::Control);

  // Every character from U+0000 to U+00FE (255 of them).
  for (char16_t c = 0; c < 0xFF; ++c) {
    // The expected class also picks the check number: 43 reports a control character that was
    // missed, 45 an ordinary one that was taken for a control character.
    const bool control = c <= 0x1F || (c >= 0x7F && c <= 0x9F);
    ORBEL_UNITTEST(control ? 43 : 45, Char::IsControl(c) == control);
  }
  for (char16_t c = 0; c < 0xFF; ++c) {
    // Only the ten ASCII digits may pass. Superscripts and fractions in this range, such as U+00B2
    // and U+00BC, must be refused here although check 127 expects IsNumber to accept them.
    const bool digit = c >= u'0' && c <= u'9';
    ORBEL_UNITTEST(digit ? 48 : 50, Char::IsDigit(c) == digit);
  }

  ORBEL_UNITTEST(56, Char::IsHighSurrogate(u'\xD800'));
  ORBEL_UNITTEST(57, Char::IsLowSurrogate(u'\xDC00'));
  const String s(std::u16string_view(u"a\xD800\xDC00z", 4));
  ORBEL_UNITTEST(58, Char::IsHighSurrogate(s, 1));
  ORBEL_UNITTEST(59, Char::IsLowSurrogate(s, 2));
  ORBEL_UNITTEST(60, Char::IsSurrogatePair(u'\xD800', u'\xDC00'));
  ORBEL_UNITTEST(61, Char::IsSurrogatePair(s[1], s[2]));

  ORBEL_UNITTEST(66, AllOf(u'A', u'Z', [](char16_t c) { return Char::IsLetter(c); }));
  ORBEL_UNITTEST(67, AllOf(u'A', u'Z', [](char16_t c) { return Char::IsUpper(c); }));
  // These are the Cyrillic capitals, so the uppercase test has to work beyond ASCII; the range
  // stops just before the small letters, which start at 0x0430.
  ORBEL_UNITTEST(73, AllOf(0x0400, 0x042F, [](char16_t c) { return Char::IsLetter(c); }));
  ORBEL_UNITTEST(74, AllOf(0x0400, 0x042F, [](char16_t c) { return Char::IsUpper(c); }));
  ORBEL_UNITTEST(80, AllOf(u'a', u'z', [](char16_t c) { return Char::IsLetter(c); }));
  ORBEL_UNITTEST(81, AllOf(u'a', u'z', [](char16_t c) { return Char::IsLower(c); }));
  ORBEL_UNITTEST(87, AllOf(0x03AC, 0x03CE, [](char16_t c) { return Char::IsLetter(c); }));
  ORBEL_UNITTEST(88, AllOf(0x03AC, 0x03CE, [](char16_t c) { return Char::IsLower(c); }));
  // U+01C5 and U+1FFC are titlecase letters, neither uppercase nor lowercase, so IsLetter cannot
  // be just IsUpper or IsLower.
  ORBEL_UNITTEST(92, Char::IsLetter(u'\u01C5'));
  ORBEL_UNITTEST(93, Char::IsLetter(u'\u1FFC'));
  // This range and the next hold modifier letters, a letter category of their own.
  ORBEL_UNITTEST(98, AllOf(0x02B0, 0x02C1, [](char16_t c) { return Char::IsLetter(c); }));
  ORBEL_UNITTEST(103, AllOf(0x1D2C, 0x1D61, [](char16_t c) { return Char::IsLetter(c); }));
  // Hebrew, Arabic and the ideographs below have no case and belong to the "other letter"
  // category.
  ORBEL_UNITTEST(107, Char::IsLetter(u'\u05D0'));
  ORBEL_UNITTEST(108, Char::IsLetter(u'\u05EA'));
  ORBEL_UNITTEST(113, AllOf(0x0621, 0x063A, [](char16_t c) { return Char::IsLetter(c); }));
  ORBEL_UNITTEST(119, AllOf(0x4E00, 0x9FC3, [](char16_t c) { return Char::IsLetter(c); }));
  ORBEL_UNITTEST(122, Char::IsLetterOrDigit(u'a'));
  ORBEL_UNITTEST(123, Char::IsLetterOrDigit(u'3'));

  constexpr std::u16string_view kNumbers =
      u"\u00B9\u00B2\u00B3\u00BC\u00BD\u00BE\u2153\u2154\u215B\u215C\u215D\u215E"
      u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u066901234567890";
  bool allNumbers = true;
  // Once one character fails, && skips IsNumber for the rest, and the single check after the loop
  // reports the result.
  for (char16_t c : kNumbers) allNumbers = allNumbers && Char::IsNumber(c);
  ORBEL_UNITTEST(127, allNumbers);

  ORBEL_UNITTEST(129, Char::IsPunctuation(u'.'));
  ORBEL_UNITTEST(130, Char::IsPunctuation(u'\u17D8'));
  ORBEL_UNITTEST(132, Char::IsSeparator(u' '));
  ORBEL_UNITTEST(133, Char::IsSeparator(u'\u00A0'));
  ORBEL_UNITTEST(134, Char::IsSeparator(u'\u1680'));
  // The range stops at U+200A because U+200B, the zero width space, is a format character and not
  // a separator.
  ORBEL_UNITTEST(138, AllOf(0x2000, 0x200A, [](char16_t c) { return Char::IsSeparator(c); }));
  // The line and paragraph separators each have a Unicode category of their own, apart from the
  // space characters tested around them.
  ORBEL_UNITTEST(141, Char::IsSeparator(u'\u2028'));
  ORBEL_UNITTEST(142, Char::IsSeparator(u'\u2029'));
  ORBEL_UNITTEST(143, Char::IsSeparator(u'\u202F'));
  ORBEL_UNITTEST(144, Char::IsSeparator(u'\u205F'));
  ORBEL_UNITTEST(145, Char::IsSeparator(u'\u3000'));
  ORBEL_UNITTEST(147, Char::IsSymbol(u'+'));
  ORBEL_UNITTEST(148, Char::IsSymbol(u'\u222B'));
  ORBEL_UNITTEST(150, Char::IsWhiteSpace(u' '));
  ORBEL_UNITTEST(151, Char::IsWhiteSpace(u'\u2009'));

  ORBEL_UNITTEST(153, Char::Parse(u"a") == u'a');

  // Line feed is 10, which fits even the narrowest target, so none of these conversions has a
  // reason to report overflow.
  const char16_t lf = u'\n';
  ORBEL_UNITTEST(157, Char::ToByte(lf, nullptr) == 10);
  ORBEL_UNITTEST(158, Char::ToSByte(lf, nullptr) == 10);
  ORBEL_UNITTEST(159, Char::ToInt16(lf, nullptr) == 10);
  ORBEL_UNITTEST(160, Char::ToInt32(lf, nullptr) == 10);
  ORBEL_UNITTEST(161, Char::ToInt64(lf, nullptr) == 10);
  ORBEL_UNITTEST(162, Char::ToUInt16(lf, nullptr) == 10);
  ORBEL_UNITTEST(163, Char::ToUInt32(lf, nullptr) == 10);
  ORBEL_UNITTEST(164, Char::ToUInt64(lf, nullptr) == 10);
  ORBEL_UNITTEST(165, Char::ToChar(lf, nullptr) == lf);

  // Each group pairs a letter already in the wanted case, which must come back unchanged, with its
  // counterpart. U+0218 and U+0219 lie outside Latin-1, so ASCII arithmetic (adding 0x20) would
  // not convert them.
  ORBEL_UNITTEST(167, Char::ToLower(u'a') == u'a');
  ORBEL_UNITTEST(168, Char::ToLower(u'A') == u'a');
  ORBEL_UNITTEST(170, Char::ToLower(u'\u0219') == u'\u0219');
  ORBEL_UNITTEST(171, Char::ToLower(u'\u0218') == u'\u0219');
  ORBEL_UNITTEST(173, Char::ToLowerInvariant(u'z') == u'z');
  ORBEL_UNITTEST(174, Char::ToLowerInvariant(u'Z') == u'z');
  ORBEL_UNITTEST(176, Char::ToLowerInvariant(u'\u021B') == u'\u021B');
  ORBEL_UNITTEST(177, Char::ToLowerInvariant(u'\u021A') == u'\u021B');

  ORBEL_UNITTEST(181, Char::ToString(u'w') == String(u"w"));
  // The boxed character must give the same text as the static calls.
  ORBEL_UNITTEST(182, system::ValueType<char16_t>(u'w').ToString() == String(u"w"));
  ORBEL_UNITTEST(183, Char::ToString(u'w', nullptr) == String(u"w"));

  ORBEL_UNITTEST(185, Char::ToUpper(u'a') == u'A');
  ORBEL_UNITTEST(186, Char::ToUpper(u'A') == u'A');
  ORBEL_UNITTEST(188, Char::ToUpper(u'\u0219') == u'\u0218');
  ORBEL_UNITTEST(189, Char::ToUpper(u'\u0218') == u'\u0218');
  ORBEL_UNITTEST(191, Char::ToUpperInvariant(u'z') == u'Z');
  ORBEL_UNITTEST(192, Char::ToUpperInvariant(u'Z') == u'Z');
  ORBEL_UNITTEST(194, Char::ToUpperInvariant(u'\u021B') == u'\u021A');
  ORBEL_UNITTEST(195, Char::ToUpperInvariant(u'\u021A') == u'\u021A');

  // Only the return values are checked: one character is accepted, and three are refused without
  // an exception, which would abandon the group. What is left in parsed is not examined.
  char16_t parsed = 0;
  ORBEL_UNITTEST(197, Char::TryParse(u"a", parsed));
  ORBEL_UNITTEST(198, !Char::TryParse(u"abc", parsed));
}

}  // namespace orbel::selfcheck
