/*
 * Tests String::Format with composite format strings: literal text and brace escapes, then items
 * of the form {index,alignment:format}. The first tests compare results and the exact message,
 * position and inner exception of malformed items. The later ones pass objects and providers:
 * Formattable and Recorder log what the formatting code hands them, while Provider supplies the
 * custom formatter and counts how often it is asked. With a custom formatter each argument goes to
 * it as an object; without one, arguments are formatted directly. Alignment pads the finished text
 * in both cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "internals/format/FormatComposite.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/ICustomFormatter.h"
#include "orbel/system/IFormatProvider.h"
#include "orbel/system/IFormattable.h"
#include "orbel/system/globalization/NumberFormatInfo.h"
#include "orbel/system/Object.h"
#include "orbel/system/String.h"
#include "orbel/system/ValueType.h"

namespace orbel::internals::format {
namespace {

using system::ArgumentOutOfRangeException;
using system::FormatException;
using system::Object;
using system::OrbelObject;
using system::OverflowException;
using system::Ref;
using system::String;

// The argument is 123 throughout. A lone closing brace is plain text, so three in a row give two:
// one escaped pair and one literal. An alignment is a minimum width that never cuts (width 1 still
// gives 123), a minus sign puts the padding on the right, and leading zeros are still decimal, so
// 007 is width 7. In {0,-6:x4} the format comes first, giving 007b, and then two spaces fill it up
// to 6.
TEST(FormatCompositeTest, TextEscapesAlignmentAndItemFormats) {
  const struct {
    const char16_t* format;
    const char16_t* expected;
  } cases[] = {
      {u"", u""},
      {u"plain text", u"plain text"},
      {u"{{}}", u"{}"},
      {u"{{0}}", u"{0}"},
      {u"a}b", u"a}b"},
      {u"}", u"}"},
      {u"}}}", u"}}"},
      {u"{0}", u"123"},
      {u"<{0}{0}>", u"<123123>"},
      {u"[{0,5}]", u"[  123]"},
      {u"[{0,-5}]", u"[123  ]"},
      {u"[{0,+5}]", u"[  123]"},
      {u"[{0,1}]", u"[123]"},
      {u"[{0,-0}]", u"[123]"},
      {u"[{0,007}]", u"[    123]"},
      {u"{0:D5}", u"00123"},
      {u"[{0,-6:x4}]", u"[007b  ]"},
      {u"{0:}", u"123"},
      {u"{{{0}}}", u"{123}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.format));
    EXPECT_EQ(String::Format(String(c.format), 123), String(c.expected));
  }
  EXPECT_EQ(String::Format(String(u"{0:X4}"), uint32_t{1033}), String(u"0409"));
  // The second dash is the minus sign of argument 0: the unsigned maximum, the literal dash, then
  // -1.
  EXPECT_EQ(String::Format(String(u"{1}-{0}"), int64_t{-1}, uint64_t{18446744073709551615u}),
            String(u"18446744073709551615--1"));
  // Hexadecimal shows the two's complement bits, so INT64_MIN is 8 followed by fifteen zeros, with
  // no sign.
  EXPECT_EQ(String::Format(String(u"{0:x}|{1:D}"), int64_t{INT64_MIN}, int32_t{INT32_MIN}),
            String(u"8000000000000000|-2147483648"));
}

TEST(FormatCompositeTest, StringArgumentsIgnoreTheItemFormat) {
  const std::string utf8 = "h\xC3\xA9llo";
  EXPECT_EQ(String::Format(String(u"[{0:X4}]"), String(u"abc")), String(u"[abc]"));
  // A null String formats as empty text and is still padded to the width.
  EXPECT_EQ(String::Format(String(u"[{0,3}]"), String()), String(u"[   ]"));
  // Width counts UTF-16 units after conversion, not UTF-8 bytes: the text has 6 bytes but 5 units,
  // so two spaces make 7.
  EXPECT_EQ(String::Format(String(u"[{0,-7}]"), utf8), String(u"[h\u00E9llo  ]"));
  EXPECT_EQ(String::Format(String(u"{0}{1}"), "a", std::u16string_view(u"b")), String(u"ab"));
  EXPECT_EQ(String::Format(String(u"{0}"), std::string()), String(u""));
}

// Failures: the key's message with the position, and the inner exception.
TEST(FormatCompositeTest, MalformedItemsFailAtTheirPosition) {
  enum class Inner { None, Overflow, Range };
  // Positions count from 0 and name the unit where parsing stopped, or the length when the text
  // ran out. An overflow names the digit that caused it: in {2147483648} the tenth digit, at
  // position 10. The index is checked as soon as its digits end, so {5 reports a bad index, not a
  // missing brace. Inside an item format a doubled closing brace is an escape, which leaves {0:a}}
  // unterminated. An alignment is limited before its sign is applied, so -2147483648 overflows
  // too.
  const struct {
    const char16_t* format;
    const char16_t* message;
    Inner inner;
  } cases[] = {
      {u"{ 0}", u"Expecting decimal digit at position 1.", Inner::None},
      {u"{}", u"Expecting decimal digit at position 1.", Inner::None},
      {u"{-1}", u"Expecting decimal digit at position 1.", Inner::None},
      {u"{\u00B2}", u"Expecting decimal digit at position 1.", Inner::None},
      {u"abc{", u"Expecting decimal digit at position 4.", Inner::None},
      {u"}{", u"Expecting decimal digit at position 2.", Inner::None},
      {u"{0,}", u"Expecting decimal digit at position 3.", Inner::None},
      {u"{0,-}", u"Expecting decimal digit at position 4.", Inner::None},
      {u"{0,+x}", u"Expecting decimal digit at position 4.", Inner::None},
      {u"{0,", u"Expecting decimal digit at position 3.", Inner::None},
      {u"{0 }", u"Unterminated argument at position 2.", Inner::None},
      {u"{0", u"Unterminated argument at position 2.", Inner::None},
      {u"{0,2", u"Unterminated argument at position 4.", Inner::None},
      {u"{0:abc", u"Unterminated argument at position 6.", Inner::None},
      {u"{0:a}}", u"Unterminated argument at position 6.", Inner::None},
      {u"{0,1 }", u"Unterminated argument at position 4.", Inner::None},
      {u"{0:x}{0", u"Unterminated argument at position 7.", Inner::None},
      {u"{1}", u"Invalid argument index at position 2.", Inner::Range},
      {u"{5", u"Invalid argument index at position 2.", Inner::Range},
      {u"{2147483647}", u"Invalid argument index at position 11.", Inner::Range},
      {u"{\u0660}", u"Invalid argument index at position 2.", Inner::Range},
      {u"{2147483648}", u"Argument index overflow at position 10.", Inner::Overflow},
      {u"{21474836470}", u"Argument index overflow at position 11.", Inner::Overflow},
      {u"{0,21474836470}", u"Argument alignment overflow at position 13.", Inner::Overflow},
      {u"{0,2147483648}", u"Argument alignment overflow at position 12.", Inner::Overflow},
      {u"{0,-2147483648}", u"Argument alignment overflow at position 13.", Inner::Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.format));
    try {
      // With a single argument, 0 is the only valid index, hence the range "between 0 and 0"
      // expected below.
      String::Format(String(c.format), 1);
      ADD_FAILURE() << "no exception";
    } catch (const FormatException& e) {
      EXPECT_EQ(e.Message(), String(c.message));
      const Ref<system::Exception>& inner = e.InnerException();
      switch (c.inner) {
        case Inner::None:
          EXPECT_EQ(inner, nullptr);
          break;
        case Inner::Overflow:
          EXPECT_NE(std::dynamic_pointer_cast<OverflowException>(inner), nullptr);
          break;
        case Inner::Range: {
          auto range = std::dynamic_pointer_cast<ArgumentOutOfRangeException>(inner);
          ASSERT_NE(range, nullptr);
          // The range sentence arrives as the parameter name of the inner exception, not as its
          // message.
          EXPECT_EQ(range->ParamName(), String(u"Valid values are between 0 and 0, inclusive."));
          break;
        }
      }
    }
  }
}

// Every Unicode decimal digit is a digit; its value is its distance from '0'.
TEST(FormatCompositeTest, NonAsciiDigitsCountFromZero) {
  // U+0660 gives 1632 - 48 = 1584, so the one-digit result is padded to 1584 units.
  EXPECT_EQ(String::Format(String(u"{0,\u0660}"), 1).Length(), 0x0660 - 0x30);
  EXPECT_EQ(String::Format(String(u"{0,-\uFF10}"), 1).Length(), 0xFF10 - 0x30);
}

TEST(FormatCompositeTest, InvalidIndexNamesTheValidRange) {
  // Returns the parameter name of the inner exception, which holds the range text, or a null
  // String when nothing is thrown.
  const auto paramNameFor = [](auto&&... args) {
    try {
      String::Format(String(u"{2}"), args...);
    } catch (const FormatException& e) {
      return std::dynamic_pointer_cast<ArgumentOutOfRangeException>(e.InnerException())
          ->ParamName();
    }
    return String();
  };
  EXPECT_EQ(paramNameFor(1, 2), String(u"Valid values are between 0 and 1, inclusive."));
  // Without arguments the upper bound is count - 1 = -1, so no index is valid.
  EXPECT_EQ(paramNameFor(), String(u"Valid values are between 0 and -1, inclusive."));
}

// An error from formatting the argument itself is not wrapped: it keeps its own message, without a
// position, and has no inner exception.
TEST(FormatCompositeTest, ArgumentFormattingErrorsPassThrough) {
  try {
    String::Format(String(u"{0:Z}"), 5);
    FAIL() << "no exception";
  } catch (const FormatException& e) {
    EXPECT_EQ(e.Message(), String(u"One of the identified items was in an invalid format."));
    EXPECT_EQ(e.InnerException(), nullptr);
  }
}

// An object with a text form that records the format and provider it was given.
class Formattable : public OrbelObject, public system::IFormattable {
 public:
  using OrbelObject::ToString;
  // The format "throw" raises an exception before anything is recorded, so both lists hold
  // successful calls only and stay the same length.
  String ToString(const String& format,
                  const Ref<system::IFormatProvider>& provider) const override {
    if (format == String(u"throw")) throw system::InvalidOperationException();
    formats.push_back(format);
    providers.push_back(provider.get());
    return String(u"F");
  }
  mutable std::vector<String> formats;
  mutable std::vector<const system::IFormatProvider*> providers;  // raw: no cycle
};

// Supplies its text as UTF-16 through ToString, where Bare below overrides the UTF-8 toString of
// Object; both routes must work for arguments without IFormattable.
class Named : public OrbelObject {
 public:
  String ToString() const override { return String(u"named \u00E9"); }
};

class Bare : public Object {
 public:
  std::string toString() const override { return "bare \xE2\x82\xAC"; }
};

// A provider that hands out a fixed format object and counts the requests for a
// custom formatter (numbers ask it for their settings as well).
class Provider : public system::IFormatProvider {
 public:
  explicit Provider(Ref<Object> format) : format_(std::move(format)) {}
  // The same object, possibly null, answers both kinds of request, so a caller may get one of the
  // wrong type and has to cope with it. Any other type requested fails the test.
  Ref<Object> GetFormat(const std::type_info& type) const override {
    if (type == typeid(system::ICustomFormatter)) {
      ++requests;
    } else {
      EXPECT_EQ(type, typeid(system::globalization::NumberFormatInfo));
    }
    return format_;
  }
  mutable int requests = 0;

 private:
  Ref<Object> format_;
};

TEST(FormatCompositeTest, ObjectArguments) {
  const auto formattable = std::make_shared<Formattable>();
  const Ref<Object> null;
  const auto provider = std::make_shared<Provider>(nullptr);
  // A null object becomes empty text, padded here to two spaces.
  EXPECT_EQ(String::Format(provider, String(u"[{0,2}][{1}][{2}][{3,-10}]"), null,
                           std::make_shared<Named>(), std::make_shared<Bare>(), formattable),
            String(u"[  ][named \u00E9][bare \u20AC][F         ]"));
  // The doubled braces in the first item unescape to {x} and the third closing brace ends the
  // item. In the last item a second colon and a single opening brace belong to the format.
  EXPECT_EQ(String::Format(provider, String(u"{0:{{x}}}{0:}{0}{0:a:b{c}"), formattable),
            String(u"FFFF"));
  // One call came from the first Format above and four from the second. The assertion also keeps
  // the loop within the five expected formats.
  ASSERT_EQ(formattable->formats.size(), 5u);
  const char16_t* expectedFormats[] = {u"", u"{x}", u"", u"", u"a:b{c"};
  for (std::size_t i = 0; i < formattable->formats.size(); ++i) {
    EXPECT_EQ(formattable->formats[i], String(expectedFormats[i]));
    // An item without a format must pass an empty string, not a null one.
    EXPECT_FALSE(formattable->formats[i].IsNull());
    EXPECT_EQ(formattable->providers[i], provider.get());
  }
  // An exception from the argument's own ToString reaches the caller with its type unchanged.
  EXPECT_THROW(String::Format(String(u"{0:throw}"), formattable),
               system::InvalidOperationException);
}

// A custom formatter that writes the format and the text of each argument.
class Recorder : public OrbelObject, public system::ICustomFormatter {
 public:
  // Writes the item format as received instead of applying it, so {1:X} with 2 shows up as <X|2>.
  // A null argument is written as the word null.
  String Format(const String& format, const Ref<Object>& argument,
                const Ref<system::IFormatProvider>& provider) const override {
    arguments.push_back(argument);
    providers.push_back(provider.get());
    const std::string text = argument ? argument->toString() : "null";
    return String::Concat({u"<", format.View(), u"|", String::FromUtf8(text).View(), u">"});
  }
  mutable std::vector<Ref<Object>> arguments;
  mutable std::vector<const system::IFormatProvider*> providers;  // raw: no cycle
};

TEST(FormatCompositeTest, CustomFormatterReceivesEveryArgumentAsAnObject) {
  const auto recorder = std::make_shared<Recorder>();
  const auto provider = std::make_shared<Provider>(recorder);
  const Ref<Object> object = std::make_shared<Named>();
  // The fifth item is padded after the formatter returns: its text has 9 units, so three spaces
  // bring it to 12 on the right.
  const String result =
      String::Format(provider, String(u"{0}{1:X}{2}{3}{4,-12}{5}{6}{7}"), int32_t{-1}, uint32_t{2},
                     int64_t{3}, uint64_t{4}, String(u"s"), "u8", object, Ref<Object>());
  // The formatter is looked up once per Format call, not once per item, although there are eight
  // items.
  EXPECT_EQ(provider->requests, 1);
  ASSERT_EQ(recorder->arguments.size(), 8u);
  EXPECT_NE(std::dynamic_pointer_cast<system::ValueType<int32_t>>(recorder->arguments[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<system::ValueType<uint32_t>>(recorder->arguments[1]),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<system::ValueType<int64_t>>(recorder->arguments[2]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<system::ValueType<uint64_t>>(recorder->arguments[3]),
            nullptr);
  // Strings are boxed in their own encoding: a String stays a String, while a narrow literal
  // becomes a std::string.
  auto utf16 = std::dynamic_pointer_cast<system::ValueType<String>>(recorder->arguments[4]);
  ASSERT_NE(utf16, nullptr);
  EXPECT_EQ(utf16->Value(), String(u"s"));
  auto utf8 = std::dynamic_pointer_cast<system::ValueType<std::string>>(recorder->arguments[5]);
  ASSERT_NE(utf8, nullptr);
  EXPECT_EQ(utf8->Value(), "u8");
  // Objects are handed over as the same instance, not boxed again, and a null reference still
  // reaches the formatter as null.
  EXPECT_EQ(recorder->arguments[6], object);
  EXPECT_EQ(recorder->arguments[7], nullptr);
  for (const auto* p : recorder->providers) EXPECT_EQ(p, provider.get());
  EXPECT_EQ(result, String(u"<|-1><X|2><|3><|4><|String>   <|string><|named \u00E9><|null>"));
}

TEST(FormatCompositeTest, ProviderIsAskedOnceEvenWithoutItems) {
  const auto recorder = std::make_shared<Recorder>();
  const auto provider = std::make_shared<Provider>(recorder);
  EXPECT_EQ(String::Format(provider, String(u"no items")), String(u"no items"));
  // The lookup doesn't depend on the text having items. The counter adds up over calls, so it
  // stands at 2 after the next one.
  EXPECT_EQ(provider->requests, 1);
  EXPECT_EQ(String::Format(provider, String(u"{0,4}"), 7), String(u"<|7>"));
  EXPECT_EQ(provider->requests, 2);
}

// An object that is no ICustomFormatter counts the same as null: the number is formatted directly,
// 10 as A, then padded to width 3. The provider is still asked just once for a custom formatter.
TEST(FormatCompositeTest, ProviderWithoutCustomFormatterFormatsDirectly) {
  const Ref<Object> notAFormatter = std::make_shared<Named>();
  for (const auto& provider :
       {std::make_shared<Provider>(notAFormatter), std::make_shared<Provider>(nullptr)}) {
    EXPECT_EQ(String::Format(provider, String(u"[{0,3:X}]"), 10), String(u"[  A]"));
    EXPECT_EQ(provider->requests, 1);
  }
}

}  // namespace
}  // namespace orbel::internals::format
