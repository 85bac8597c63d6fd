/*
 * Tests the character helpers of Char and the matching lookups of CharUnicodeInfo: classification,
 * surrogates, conversion to and from UTF-32, parsing, case mapping and numeric conversion. The
 * tests are largely built on local tables, each walked by one loop that usually streams the input
 * into the assertion so that a failure names its row. Argument errors go through
 * ExpectArgumentError, which is given the exception type, the call, the parameter name and in some
 * tests the message. The code works on single char16_t units, so halves of surrogate pairs appear
 * as ordinary input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "orbel/system/Char.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/CharUnicodeInfo.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system {
namespace {

using globalization::CharUnicodeInfo;
using globalization::UnicodeCategory;
using orbel::testing::ExpectArgumentError;

// The two literals join into one string, so the space that ends the first is part of the expected
// text.
constexpr char16_t kInvalidUtf32[] =
    u"A valid UTF32 value is between 0x000000 and 0x10ffff, inclusive, and should not include "
    u"surrogate codepoint values (0x00d800 - 0x00dfff).";
// Expected both from the pair overload, which blames `high`, and from the string overloads, which
// blame `s`.
constexpr char16_t kInvalidHigh[] =
    u"A valid high surrogate character is between 0xd800 and 0xdbff, inclusive.";
constexpr char16_t kInvalidLow[] =
    u"A valid low surrogate character is between 0xdc00 and 0xdfff, inclusive.";

// Every predicate against the category ranges it stands for, over the whole BMP.
TEST(CharTest, PredicatesFollowTheCategories) {
  // The predicate is a plain function pointer, so its type selects the char16_t version of a name
  // that also has a string overload.
  const struct {
    const char* name;
    bool (*predicate)(char16_t);
    // Takes the category as its number. The letter categories are 0 to 4, for example, so category
    // 5 must fail IsLetter, while 8 passes IsDigit, IsNumber and IsLetterOrDigit.
    std::function<bool(int)> inCategory;
  } predicates[] = {
      {"IsControl", Char::IsControl, [](int k) { return k == 14; }},
      {"IsDigit", Char::IsDigit, [](int k) { return k == 8; }},
      {"IsLetter", Char::IsLetter, [](int k) { return k <= 4; }},
      {"IsLetterOrDigit", Char::IsLetterOrDigit, [](int k) { return k <= 4 || k == 8; }},
      {"IsLower", Char::IsLower, [](int k) { return k == 1; }},
      {"IsUpper", Char::IsUpper, [](int k) { return k == 0; }},
      {"IsNumber", Char::IsNumber, [](int k) { return k >= 8 && k <= 10; }},
      {"IsSeparator", Char::IsSeparator, [](int k) { return k >= 11 && k <= 13; }},
      {"IsWhiteSpace", Char::IsWhiteSpace, [](int k) { return k >= 11 && k <= 13; }},
      {"IsPunctuation", Char::IsPunctuation, [](int k) { return k >= 18 && k <= 24; }},
      {"IsSymbol", Char::IsSymbol, [](int k) { return k >= 25 && k <= 28; }},
  };
  for (const auto& p : predicates) {
    int failures = 0;
    // The counter is wider than a unit because a char16_t would wrap from 0xFFFF to 0 and the loop
    // would not end. Five mismatches stop the scan for one predicate, which keeps a broken table
    // from flooding the log.
    for (char32_t c = 0; c <= 0xFFFF && failures < 5; ++c) {
      const auto unit = static_cast<char16_t>(c);
      const int category = static_cast<int>(Char::GetUnicodeCategory(unit));
      // Both entry points must agree on the category before it is used to judge the predicate. A
      // mismatch here does not count towards the limit of five.
      EXPECT_EQ(category, static_cast<int>(CharUnicodeInfo::GetUnicodeCategory(unit)));
      if (p.predicate(unit) != p.inCategory(category)) {
        ++failures;
        ADD_FAILURE() << p.name << " of U+" << std::hex << static_cast<uint32_t>(c);
      }
    }
  }
}

TEST(CharTest, ClassificationOfKnownCharacters) {
  // In this range the digits are just 0 to 9: the superscripts U+00B2, U+00B3 and U+00B9 are
  // numbers but must not pass IsDigit.
  for (char32_t c = 0; c < 256; ++c) {
    const auto unit = static_cast<char16_t>(c);
    EXPECT_EQ(Char::IsControl(unit), c <= 0x1F || (c >= 0x7F && c <= 0x9F)) << int{unit};
    EXPECT_EQ(Char::IsDigit(unit), c >= u'0' && c <= u'9') << int{unit};
  }
  using namespace std::string_view_literals;
  // The sv suffix leaves out the terminating zero. A loop over the bare array would also test
  // U+0000, which is a control character, and fail.
  for (char16_t c : u"\x0020\x00A0\x1680\x2000\x2005\x200A\x2028\x2029\x202F\x205F\x3000"sv) {
    EXPECT_TRUE(Char::IsWhiteSpace(c)) << int{c};
  }
  // Tab, line feed, carriage return and U+0085 count as controls here, not as white space, because
  // IsWhiteSpace follows the separator categories 11 to 13 alone.
  for (char16_t c : u"\t\n\r\x200B\x0085"sv) EXPECT_FALSE(Char::IsWhiteSpace(c)) << int{c};
  for (char16_t c : u"\x01C5\x1FFC\x02B0\x02C1\x05D0\x05EA\x0621\x063A\x4E00\x9FC3\x0400\x03CE"sv) {
    EXPECT_TRUE(Char::IsLetter(c)) << int{c};
  }
  // The characters are written directly, so the compiler has to read this source as UTF-8. They
  // mix superscripts, fractions and Arabic-Indic digits with the ASCII digits.
  for (char16_t c : u"¹²³¼½¾⅓⅔⅛⅜⅝⅞٠١٢٣٤٥٦٧٨٩0123456789"sv) EXPECT_TRUE(Char::IsNumber(c)) << int{c};
  EXPECT_TRUE(Char::IsPunctuation(u'.'));
  EXPECT_TRUE(Char::IsPunctuation(u'\x17D8'));
  EXPECT_TRUE(Char::IsSymbol(u'+'));
  EXPECT_TRUE(Char::IsSymbol(u'\x222B'));
  EXPECT_TRUE(Char::IsLetterOrDigit(u'3'));
  EXPECT_FALSE(Char::IsLetterOrDigit(u'\x00B2'));  // superscript two: a number, not a digit

  // A numeric value of -1.0 means that the character has none. The fractions listed are exact in
  // binary, so comparing doubles for equality works; one third would not be exact.
  const struct {
    char16_t c;
    UnicodeCategory category;
    double numeric;
  } cases[] = {
      {u'a', UnicodeCategory::LowercaseLetter, -1.0},
      {u'A', UnicodeCategory::UppercaseLetter, -1.0},
      {u'5', UnicodeCategory::DecimalDigitNumber, 5.0},
      {u'\r', UnicodeCategory::Control, -1.0},
      {u'\x00BC', UnicodeCategory::OtherNumber, 0.25},
      {u'\x00BD', UnicodeCategory::OtherNumber, 0.5},
      {u'\x00BE', UnicodeCategory::OtherNumber, 0.75},
      {u'\x215E', UnicodeCategory::OtherNumber, 0.875},
      {u'\xD800', UnicodeCategory::Surrogate, -1.0},
      {u'\xFFFF', UnicodeCategory::OtherNotAssigned, -1.0},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Char::GetUnicodeCategory(test.c), test.category) << static_cast<int>(test.c);
    EXPECT_EQ(Char::GetNumericValue(test.c), test.numeric) << static_cast<int>(test.c);
    EXPECT_EQ(CharUnicodeInfo::GetNumericValue(test.c), test.numeric) << static_cast<int>(test.c);
  }
}

TEST(CharTest, SurrogateTests) {
  // The rows sit on both sides of each border: 0xD7FF and 0xE000 lie just outside the surrogates,
  // and 0xDBFF and 0xDC00 are where high turns into low.
  const struct {
    char16_t c;
    bool high, low;
  } units[] = {
      {u'a', false, false},      {u'\xD7FF', false, false}, {u'\xD800', true, false},
      {u'\xDBFF', true, false},  {u'\xDC00', false, true},  {u'\xDFFF', false, true},
      {u'\xE000', false, false},
  };
  for (const auto& u : units) {
    EXPECT_EQ(Char::IsHighSurrogate(u.c), u.high) << static_cast<int>(u.c);
    EXPECT_EQ(Char::IsLowSurrogate(u.c), u.low) << static_cast<int>(u.c);
    EXPECT_EQ(Char::IsSurrogate(u.c), u.high || u.low) << static_cast<int>(u.c);
  }
  EXPECT_TRUE(Char::IsSurrogatePair(u'\xD800', u'\xDC00'));
  EXPECT_FALSE(Char::IsSurrogatePair(u'\xDC00', u'\xD800'));

  const String s(u"a\xD800\xDC00z");
  // A pair is recognised at its first unit alone. At index 2 the units are 0xDC00 and z, and index
  // 3 has no unit after it; both give false, not an exception.
  const struct {
    int32_t index;
    bool high, low, pair;
  } positions[] = {
      {0, false, false, false},
      {1, true, false, true},
      {2, false, true, false},
      {3, false, false, false},
  };
  for (const auto& p : positions) {
    EXPECT_EQ(Char::IsHighSurrogate(s, p.index), p.high) << p.index;
    EXPECT_EQ(Char::IsLowSurrogate(s, p.index), p.low) << p.index;
    EXPECT_EQ(Char::IsSurrogatePair(s, p.index), p.pair) << p.index;
  }
  EXPECT_FALSE(Char::IsSurrogatePair(String(u"\xD800"), 0));  // no unit after it

  // These 1024 high surrogates in a row are not valid UTF-16, so the test also needs String to
  // keep the units as given.
  std::u16string highs;
  for (char32_t c = 0xD800; c <= 0xDBFF; ++c) highs += static_cast<char16_t>(c);
  const String allHighs(highs);
  for (int32_t i = 0; i < allHighs.Length(); ++i) EXPECT_TRUE(Char::IsHighSurrogate(allHighs, i));
}

TEST(CharTest, StringIndexArgumentChecks) {
  const String s(u"a\xD800\xDC00z");
  // What these overloads share is the order of checks: the string must not be null, then the index
  // must lie inside it.
  const std::function<void(const String&, int32_t)> calls[] = {
      [](const String& t, int32_t i) { Char::IsHighSurrogate(t, i); },
      [](const String& t, int32_t i) { Char::IsLowSurrogate(t, i); },
      [](const String& t, int32_t i) { Char::IsSurrogatePair(t, i); },
      [](const String& t, int32_t i) { Char::ConvertToUtf32(t, i); },
      [](const String& t, int32_t i) { CharUnicodeInfo::GetUnicodeCategory(t, i); },
  };
  for (const auto& call : calls) {
    ExpectArgumentError<ArgumentNullException>([&] { call(String(), 0); }, u"s");
    // The string has four units, so 4 is the first index past the end.
    for (int32_t index : {-1, 4, std::numeric_limits<int32_t>::min()}) {
      ExpectArgumentError<ArgumentOutOfRangeException>([&] { call(s, index); }, u"index");
    }
    // An empty string is not a null one: it passes the null check and fails on the index, since it
    // has no unit 0.
    ExpectArgumentError<ArgumentOutOfRangeException>([&] { call(String(u""), 0); }, u"index");
  }
}

TEST(CharTest, ConvertFromUtf32) {
  // Zero needs a view with an explicit length, as a bare literal would end at its first zero and
  // be empty. For 0x1D161, subtracting 0x10000 leaves 0xD161; its upper bits 0x34 give 0xD834 and
  // its lower ten bits 0x161 give 0xDD61.
  const struct {
    int32_t value;
    std::u16string_view units;
  } cases[] = {
      {0x41, u"A"},
      {0, std::u16string_view(u"\0", 1)},
      {0xD7FF, u"\xD7FF"},
      {0xE000, u"\xE000"},
      {0xFFFF, u"\xFFFF"},
      {0x10000, u"\xD800\xDC00"},
      {0x1D161, u"\xD834\xDD61"},
      {0x10FFFF, u"\xDBFF\xDFFF"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Char::ConvertFromUtf32(test.value), String(test.units)) << test.value;
  }
  // The refused values are the first one past 0x10FFFF, negative ones, and the ends of both
  // surrogate ranges. Their neighbours 0xD7FF and 0xE000 are accepted above.
  for (int32_t bad :
       {0x110000, -1, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, std::numeric_limits<int32_t>::min()}) {
    ExpectArgumentError<ArgumentOutOfRangeException>([&] { Char::ConvertFromUtf32(bad); }, u"ch",
                                                     kInvalidUtf32);
  }
}

TEST(CharTest, ConvertToUtf32FromAPair) {
  // The reverse sum: 0x34 * 0x400 + 0x161 + 0x10000 = 0x1D161.
  EXPECT_EQ(Char::ConvertToUtf32(u'\xD834', u'\xDD61'), 0x1D161);
  EXPECT_EQ(Char::ConvertToUtf32(u'\xD800', u'\xDC00'), 0x10000);
  EXPECT_EQ(Char::ConvertToUtf32(u'\xDBFF', u'\xDFFF'), 0x10FFFF);
  const struct {
    char16_t high, low;
    const char16_t* param;
    const char16_t* message;
  } errors[] = {
      {u'a', u'\xDC00', u"high", kInvalidHigh},
      {u'\xDC00', u'\xD800', u"high", kInvalidHigh},  // the high unit is checked first
      {u'\xD800', u'a', u"low", kInvalidLow},
      {u'\xD800', u'\xD800', u"low", kInvalidLow},
  };
  for (const auto& e : errors) {
    ExpectArgumentError<ArgumentOutOfRangeException>([&] { Char::ConvertToUtf32(e.high, e.low); },
                                                     e.param, e.message);
  }
}

TEST(CharTest, CodePointAtAnIndex) {
  const String s(u"a\xD834\xDD61z\xD840\xDC00");
  // Indexes count units, so z is at 3 and the last pair starts at 4. The category has to come from
  // the combined code point; looking up 0xD834 by itself would give Surrogate.
  const struct {
    int32_t index;
    int32_t codePoint;
    UnicodeCategory category;
  } cases[] = {
      {0, u'a', UnicodeCategory::LowercaseLetter},
      {1, 0x1D161, UnicodeCategory::OtherSymbol},
      {3, u'z', UnicodeCategory::LowercaseLetter},
      {4, 0x20000, UnicodeCategory::OtherLetter},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Char::ConvertToUtf32(s, test.index), test.codePoint) << test.index;
    EXPECT_EQ(CharUnicodeInfo::GetUnicodeCategory(s, test.index), test.category) << test.index;
  }
  EXPECT_EQ(Char::ConvertToUtf32(Char::ConvertFromUtf32(0x1D161), 0), 0x1D161);

  // The index is in range in these rows, so the blame falls on `s`. A high surrogate that ends the
  // string gets the message about high surrogates, while one followed by a wrong unit gets the
  // message about low ones. The fourth literal is split because a is a hex digit and would
  // otherwise be read as part of the escape.
  const struct {
    const char16_t* text;
    int32_t index;
    const char16_t* message;
  } errors[] = {
      {u"a\xD834\xDD61", 2, kInvalidHigh},  // the low half of a pair alone
      {u"\xDC00", 0, kInvalidHigh},
      {u"a\xD800", 1, kInvalidHigh},  // a high surrogate at the end
      {u"\xD800"
       u"a",
       0, kInvalidLow},
      {u"\xD800\xD800\xDC00", 0, kInvalidLow},
  };
  for (const auto& e : errors) {
    const String text(e.text);
    ExpectArgumentError<ArgumentOutOfRangeException>([&] { Char::ConvertToUtf32(text, e.index); },
                                                     u"s", e.message);
    ExpectArgumentError<ArgumentOutOfRangeException>(
        [&] { CharUnicodeInfo::GetUnicodeCategory(text, e.index); }, u"s", e.message);
  }
}

TEST(CharTest, ParseAndTryParse) {
  // Parsing wants exactly one unit, so a lone surrogate is accepted. Null is treated like any
  // other wrong length: TryParse returns false and Parse throws FormatException.
  const struct {
    String text;
    bool parsed;
    char16_t result;
  } cases[] = {
      {String(u"a"), true, u'a'},         {String(u"\xD800"), true, u'\xD800'},
      {String(u"abc"), false, u'\xFFFF'}, {String(u""), false, u'\xFFFF'},
      {String(), false, u'\xFFFF'},
  };
  for (const auto& test : cases) {
    // Starts as a value no row expects, so a TryParse that left its output untouched would be
    // caught. A failed parse must store U+FFFF.
    char16_t result = u'x';
    EXPECT_EQ(Char::TryParse(test.text, result), test.parsed) << test.text;
    EXPECT_EQ(result, test.result) << test.text;
    if (test.parsed) {
      EXPECT_EQ(Char::Parse(test.text), test.result);
      continue;
    }
    try {
      Char::Parse(test.text);
      ADD_FAILURE() << test.text;
    } catch (const FormatException& e) {
      EXPECT_EQ(e.Message(), String(u"String must be exactly one character long."));
    }
  }
}

TEST(CharTest, ToStringGivesOneUnit) {
  EXPECT_EQ(Char::ToString(u'w'), String(u"w"));
  EXPECT_EQ(Char::ToString(u'w', nullptr), String(u"w"));
  // The result must have length one and hold the zero, hence the explicit length.
  EXPECT_EQ(Char::ToString(u'\0'), String(std::u16string_view(u"\0", 1)));
}

TEST(CharTest, CaseMapping) {
  // Mapping is from one unit to one unit, so U+00DF stays as it is instead of growing to SS. It is
  // not always reversible: U+0130 goes down to i, but i goes up to I. The title-case U+01C5
  // differs from both its upper and its lower form.
  const struct {
    char16_t c, upper, lower;
  } cases[] = {
      {u'a', u'A', u'a'},
      {u'A', u'A', u'a'},
      {u'z', u'Z', u'z'},
      {u'Z', u'Z', u'z'},
      {u'5', u'5', u'5'},
      {u'\x0218', u'\x0218', u'\x0219'},
      {u'\x0219', u'\x0218', u'\x0219'},
      {u'\x021A', u'\x021A', u'\x021B'},
      {u'\x021B', u'\x021A', u'\x021B'},
      {u'\x01C5', u'\x01C4', u'\x01C6'},
      {u'\x00DF', u'\x00DF', u'\x00DF'},
      {u'\x00FF', u'\x0178', u'\x00FF'},
      {u'\x0130', u'\x0130', u'i'},
      {u'\x0131', u'I', u'\x0131'},
      {u'\xD801', u'\xD801', u'\xD801'},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.c));
    EXPECT_EQ(Char::ToUpperInvariant(test.c), test.upper);
    EXPECT_EQ(Char::ToLowerInvariant(test.c), test.lower);
    // The plain versions have to agree with the invariant ones on these rows, the dotted and
    // dotless i included.
    EXPECT_EQ(Char::ToUpper(test.c), test.upper);
    EXPECT_EQ(Char::ToLower(test.c), test.lower);
  }
}

TEST(CharTest, NarrowingConversions) {
  // Passes a null provider: the overloads that take one must accept it and give the same results.
  const Ref<IFormatProvider> none;
  const char16_t lf = u'\n';
  EXPECT_EQ(Char::ToByte(lf), 10);
  EXPECT_EQ(Char::ToSByte(lf), 10);
  EXPECT_EQ(Char::ToInt16(lf), 10);
  EXPECT_EQ(Char::ToInt32(lf), 10);
  EXPECT_EQ(Char::ToInt64(lf), 10);
  EXPECT_EQ(Char::ToUInt16(lf), 10);
  EXPECT_EQ(Char::ToUInt32(lf), 10u);
  EXPECT_EQ(Char::ToUInt64(lf), 10u);
  EXPECT_EQ(Char::ToChar(lf), lf);
  EXPECT_EQ(Char::ToByte(lf, none), 10);
  EXPECT_EQ(Char::ToSByte(lf, none), 10);
  EXPECT_EQ(Char::ToInt16(lf, none), 10);
  EXPECT_EQ(Char::ToInt32(lf, none), 10);
  EXPECT_EQ(Char::ToInt64(lf, none), 10);
  EXPECT_EQ(Char::ToUInt16(lf, none), 10);
  EXPECT_EQ(Char::ToUInt32(lf, none), 10u);
  EXPECT_EQ(Char::ToUInt64(lf, none), 10u);
  EXPECT_EQ(Char::ToChar(lf, none), lf);

  // The largest unit each narrow target takes, and the first one it refuses.
  EXPECT_EQ(Char::ToSByte(u'\x7F'), 127);
  EXPECT_EQ(Char::ToByte(u'\xFF'), 255);
  EXPECT_EQ(Char::ToInt16(u'\x7FFF'), 32767);
  EXPECT_THROW(Char::ToSByte(u'\x80'), OverflowException);
  EXPECT_THROW(Char::ToSByte(u'\x80', none), OverflowException);
  EXPECT_THROW(Char::ToByte(u'\x0100'), OverflowException);
  EXPECT_THROW(Char::ToByte(u'\x0100', none), OverflowException);
  EXPECT_THROW(Char::ToInt16(u'\x8000'), OverflowException);
  EXPECT_THROW(Char::ToInt16(u'\x8000', none), OverflowException);
  // The wider targets zero-extend.
  EXPECT_EQ(Char::ToUInt16(u'\xFFFF'), 0xFFFF);
  EXPECT_EQ(Char::ToInt32(u'\xFFFF'), 0xFFFF);
  // Sign extension would give -32768 here instead of 32768.
  EXPECT_EQ(Char::ToInt64(u'\x8000'), 0x8000);
  EXPECT_EQ(Char::ToUInt64(u'\xFFFF'), 0xFFFFu);
}

}  // namespace
}  // namespace orbel::system
