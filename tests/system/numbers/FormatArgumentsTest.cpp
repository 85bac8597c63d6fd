// Every argument type of String::Format and StringBuilder::AppendFormat, and the
// values StringBuilder::Append takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "NumberSettings.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/ICustomFormatter.h"
#include "orbel/system/IFormattable.h"
#include "orbel/system/String.h"
#include "orbel/system/ValueType.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/text/StringBuilder.h"

namespace orbel::system {
namespace {

// Checks how String::Format and StringBuilder turn each kind of C++ argument into text or into a
// boxed object. Temperature echoes the format text it receives, so "T[C2]" in a result shows that
// the part after the colon reached an IFormattable argument unchanged. Tests that pass no provider
// and print separators pin the invariant culture first, since the current culture would otherwise
// decide the output. The last test uses an object that is both provider and custom formatter, to
// see the arguments as the formatter gets them.
class Temperature : public OrbelObject, public IFormattable {
 public:
  using OrbelObject::ToString;
  String ToString(const String& format, const Ref<IFormatProvider>&) const override {
    return String::Concat({u"T[", format.View(), u"]"});
  }
};

// The actual strings are computed while the table is initialised, so the culture scope has to be
// opened before it, and an exception from one row ends the test before the loop compares anything.
TEST(FormatArgumentsTest, EveryAcceptedType) {
  globalization::ScopedCurrentCulture scope(globalization::CultureInfo::InvariantCulture());
  const String s(u"str");
  const std::u16string u16(u"u16");
  // The bytes C3 A9 are UTF-8 for U+00E9. A std::string is expected to be decoded as UTF-8,
  // whereas the lone char '\xE9' in the table comes out as '?'.
  const std::string u8("\xC3\xA9t\xC3\xA9");
  const Ref<Temperature> temperature = std::make_shared<Temperature>();
  // The width of the argument type shows in hexadecimal: -1 as int gives eight F digits, as long
  // long sixteen. The decimals are an integer with a scale: 15, negative, scale 1 is -1.5, and
  // 1500 with scale 3 prints as 1.5, without its trailing zeros.
  const struct {
    String actual;
    const char16_t* expected;
  } cases[] = {
      {String::Format(u"{0}|{1}|{2}|{3}", int8_t{-8}, uint8_t{8}, int16_t{-16}, uint16_t{16}), u"-8|8|-16|16"},
      {String::Format(u"{0}|{1}|{2:X}|{3}|{4}|{5}", -32, 32u, -1, 64ULL, -7L, 7UL), u"-32|32|FFFFFFFF|64|-7|7"},
      {String::Format(u"{0:X}", -1LL), u"FFFFFFFFFFFFFFFF"},
      {String::Format(u"{0:N2}|{1:R}|{2:E1}", 1234.567, 0.1f, 1e10), u"1,234.57|0.1|1.0E+010"},
      {String::Format(u"{0:F1}|{1}", decimal(15, 0, 0, true, 1), decimal(1500, 0, 0, false, 3)), u"-1.5|1.5"},
      {String::Format(u"{0}|{1,6}|{2,-6}|", true, false, u'x'), u"True| False|x     |"},
      {String::Format(u"{0}{1}", 'a', '\xE9'), u"a?"},
      {String::Format(u"{0}|{1}|{2}|{3}|{4}", s, u16, std::u16string_view(u"v"), u"lit", u8), u"str|u16|v|lit|\u00E9t\u00E9"},
      {String::Format(u"{0}|{1}", "narrow", static_cast<const char16_t*>(nullptr)), u"narrow|"},
      {String::Format(u"{0:C2}", temperature), u"T[C2]"},
      {String::Format(u"{0}", Ref<Temperature>()), u""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, String(c.expected)) << String(c.expected);
  // A format error inside an argument passes through unchanged.
  EXPECT_THROW(String::Format(u"{0:Z}", 1.5), FormatException);
}

TEST(FormatArgumentsTest, ProviderReachesTheNumbers) {
  const auto german = globalization::CultureInfo::GetCultureInfo(u"de-DE");
  EXPECT_EQ(String::Format(german, u"{0:N1} {1:N0}", 1234.5, 1000000), String(u"1.234,5 1.000.000"));
  text::StringBuilder b;
  // "-3,14" has five characters, so width 8 puts three spaces before it.
  b.AppendFormat(german, u"[{0,8:F2}]", -3.14159).AppendFormat(u"{0}", 7);
  EXPECT_EQ(b.ToString(), String(u"[   -3,14]7"));
}

TEST(FormatArgumentsTest, AppendTakesNumbersBooleansAndCharacters) {
  globalization::ScopedCurrentCulture scope(globalization::CultureInfo::InvariantCulture());
  text::StringBuilder b;
  b.Append('x').Append(true).Append(false).Append(u'y').Append('\x80');
  // int8_t is a distinct type from char and must be appended as the number -1, not as a character.
  b.Append(int8_t{-1}).Append(2LL).Append(3UL).Append(uint16_t{4});
  b.Append(0.5).Append(0.25f).Append(decimal(-7));
  b.Append(u"lit").Append(std::u16string_view(u"|"));
  EXPECT_EQ(b.ToString(), String(u"xTrueFalsey?-12340.50.25-7lit|"));
}

TEST(FormatArgumentsTest, CustomFormatterGetsBoxesOfTheValues) {
  class Capture : public OrbelObject, public ICustomFormatter, public IFormatProvider {
   public:
    String Format(const String&, const Ref<Object>& argument, const Ref<IFormatProvider>&) const override {
      seen.push_back(argument);
      return String(u"*");
    }
    Ref<Object> GetFormat(const std::type_info& type) const override {
      // shared_from_this needs the object to be owned by a shared_ptr, so the test creates it with
      // make_shared. In a const method it yields a pointer to const, hence the cast.
      return type == typeid(ICustomFormatter) ? std::const_pointer_cast<Object>(shared_from_this()) : nullptr;
    }
    // Mutable because Format is const yet records each argument.
    mutable std::vector<Ref<Object>> seen;
  };
  const auto capture = std::make_shared<Capture>();
  EXPECT_EQ(String::Format(capture, u"{0}{1}{2}{3}", 1.5, true, u'c', decimal(2)), String(u"****"));
  ASSERT_EQ(capture->seen.size(), 4u);
  // The casts check the exact boxed type: u'c' must arrive as a char16_t, not as an integer.
  EXPECT_NE(std::dynamic_pointer_cast<ValueType<double>>(capture->seen[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ValueType<bool>>(capture->seen[1]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ValueType<char16_t>>(capture->seen[2]), nullptr);
  const auto box = std::dynamic_pointer_cast<ValueType<decimal>>(capture->seen[3]);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Value(), decimal(2));
  // Equal decimals box as equal objects with equal hashes.
  const auto a = std::make_shared<ValueType<decimal>>(decimal(10, 0, 0, false, 1));
  // The other box holds 10 with scale 1, that is 1.0. It differs in representation from this 1
  // with scale 0, yet must compare, hash and print the same.
  const auto b = std::make_shared<ValueType<decimal>>(decimal(1));
  EXPECT_TRUE(a->Equals(Ref<Object>(b)));
  EXPECT_EQ(a->toHash(), b->toHash());
  EXPECT_EQ(a->ToString(), String(u"1"));
}

}  // namespace
}  // namespace orbel::system
