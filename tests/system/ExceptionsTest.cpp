/*
 * Checks what the exception classes report: default messages and HRESULTs, the extra lines for
 * parameters and cultures, and the source position recorded at construction. It also covers
 * handling through a base reference, where Clone and Rethrow must keep the dynamic type, and
 * GetExceptionForHR, which turns an HRESULT into an exception object. The position tests compare
 * file name endings, since the leading path depends on the build, and one of them depends on the
 * exact layout of its own lines.
 */
#include "orbel/system/Exceptions.h"

#include <gtest/gtest.h>

#include <string_view>

#include "orbel/system/globalization/CultureNotFoundException.h"
#include "orbel/system/runtime/interopservices/COMException.h"
#include "orbel/system/runtime/serialization/SerializationException.h"
#include "orbel/system/text/EncoderFallbackException.h"

namespace orbel::system {
namespace {

using globalization::CultureNotFoundException;

// Joins the lines with CRLF and puts none at the end, so A and B become A, CRLF, B. The break
// depends on text already being there, so an empty first line would leave no trace.
String Lines(std::initializer_list<std::u16string_view> lines) {
  std::u16string text;
  for (auto line : lines) {
    if (!text.empty()) text += u"\r\n";
    text += line;
  }
  return String(text);
}

TEST(ExceptionsTest, DefaultMessagesAndHResults) {
  // The codes are unsigned because values such as 0x80131500 do not fit an int32_t and would be a
  // narrowing error in the braces. A class without a default text of its own is expected to report
  // its qualified name, as the two time zone exceptions do.
  const struct {
    Ref<OrbelException> e;
    const char16_t* message;
    uint32_t hresult;
  } cases[] = {
      {std::make_shared<OrbelException>(), u"An exception of type system.OrbelException was thrown.", 0x80131500},
      {std::make_shared<SystemException>(), u"System error.", 0x80131501},
      {std::make_shared<ArgumentException>(), u"Value does not fall within the expected range.", 0x80070057},
      {std::make_shared<ArgumentNullException>(), u"Value cannot be null.", 0x80004003},
      {std::make_shared<ArgumentOutOfRangeException>(), u"Specified argument was out of the range of valid values.", 0x80131502},
      {std::make_shared<FormatException>(), u"One of the identified items was in an invalid format.", 0x80131537},
      {std::make_shared<NotImplementedException>(), u"The method or operation is not implemented.", 0x80004001},
      {std::make_shared<InvalidCastException>(), u"Specified cast is not valid.", 0x80004002},
      {std::make_shared<TypeLoadException>(), u"Failure has occurred while loading a type.", 0x80131522},
      {std::make_shared<EntryPointNotFoundException>(), u"Entry point was not found.", 0x80131523},
      {std::make_shared<DLLNotFoundException>(), u"Dll was not found.", 0x80131524},
      {std::make_shared<ArithmeticException>(), u"Overflow or underflow in the arithmetic operation.", 0x80070216},
      {std::make_shared<OverflowException>(), u"Arithmetic operation resulted in an overflow.", 0x80131516},
      {std::make_shared<InvalidOperationException>(), u"Operation is not valid due to the current state of the object.", 0x80131509},
      {std::make_shared<ObjectDisposedException>(), u"Cannot access a disposed object.", 0x80131622},
      {std::make_shared<NotSupportedException>(), u"Specified method is not supported.", 0x80131515},
      {std::make_shared<OutOfMemoryException>(), u"Out of memory.", 0x8007000E},
      {std::make_shared<InvalidTimeZoneException>(), u"An exception of type system.InvalidTimeZoneException was thrown.", 0x80131500},
      {std::make_shared<TimeZoneNotFoundException>(), u"An exception of type system.TimeZoneNotFoundException was thrown.", 0x80131500},
      {std::make_shared<runtime::interopservices::ExternalException>(), u"External component has thrown an exception.", 0x80004005},
      {std::make_shared<runtime::interopservices::COMException>(), u"Error HRESULT E_FAIL has been returned from a call to a COM component.", 0x80004005},
      {std::make_shared<runtime::serialization::SerializationException>(), u"Serialization error.", 0x8013150C},
      {std::make_shared<CultureNotFoundException>(), u"Culture is not supported.\r\n0000 is an invalid culture identifier.", 0x80070057},
      {std::make_shared<text::EncoderFallbackException>(), u"Value does not fall within the expected range.", 0x80070057},
      {std::make_shared<text::DecoderFallbackException>(), u"Value does not fall within the expected range.", 0x80070057},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.e->QualifiedClassName());
    EXPECT_EQ(c.e->Message(), String(c.message));
    EXPECT_EQ(static_cast<uint32_t>(c.e->HResult), c.hresult);
    // These objects are constructed but not thrown, and their trace must be null, not merely
    // empty.
    EXPECT_TRUE(c.e->StackTrace().IsNull());
  }
}

TEST(ExceptionsTest, ArgumentMessagesNameTheParameter) {
  EXPECT_EQ(ArgumentNullException(u"value").Message(),
            Lines({u"Value cannot be null.", u"Parameter name: 'value'."}));
  EXPECT_EQ(ArgumentNullException(u"value").ParamName(), String(u"value"));
  // An empty parameter name adds no second line.
  EXPECT_EQ(ArgumentException(u"Bad.", u"").Message(), String(u"Bad."));
  EXPECT_EQ(ArgumentException(u"Bad.", u"x").Message(), Lines({u"Bad.", u"Parameter name: 'x'."}));
  // The argument order differs between the classes: this one takes the parameter name first,
  // ArgumentException takes the message first.
  const ArgumentOutOfRangeException range(u"index", u"M");
  EXPECT_EQ(range.Message(), Lines({u"M", u"Parameter name: 'index'."}));
  EXPECT_EQ(range.ActualValue(), nullptr);
  // An explicit null message gives the text with the class name, not the default that the
  // constructor without arguments uses.
  EXPECT_EQ(ArgumentException(String(), u"p").Message(),
            Lines({u"An exception of type system.ArgumentException was thrown.", u"Parameter name: 'p'."}));
}

TEST(ExceptionsTest, CultureNotFoundNamesTheCulture) {
  // The identifier is shown in hexadecimal: 4660 is 0x1234. The parameter line comes before the
  // culture line.
  EXPECT_EQ(CultureNotFoundException(u"lcid", String(), 4660).Message(),
            Lines({u"An exception of type system.globalization.CultureNotFoundException was thrown.",
                   u"Parameter name: 'lcid'.", u"1234 is an invalid culture identifier."}));
  const CultureNotFoundException byName(u"cultureName", String(), String(u"xx-YY"));
  EXPECT_EQ(byName.Message(),
            Lines({u"An exception of type system.globalization.CultureNotFoundException was thrown.",
                   u"Parameter name: 'cultureName'.", u"xx-YY is an invalid culture identifier."}));
  EXPECT_EQ(byName.InvalidCultureName(), String(u"xx-YY"));
  EXPECT_EQ(byName.ParamName(), String(u"cultureName"));
}

TEST(ExceptionsTest, StoredExceptionsRethrowWithTheirDynamicType) {
  const Ref<Exception> inner = std::make_shared<OverflowException>();
  const FormatException outer(u"outer", inner);
  // Compares references: the inner exception must be the same object, not a copy.
  EXPECT_EQ(outer.InnerException(), inner);
  EXPECT_EQ(outer.Message(), String(u"outer"));
  EXPECT_STREQ(outer.what(), "outer");
  // Throwing the dereferenced base reference would slice the object to Exception; Rethrow has to
  // throw the derived class, or this assertion fails.
  EXPECT_THROW(inner->Rethrow(), OverflowException);
  const Ref<Exception> copy = outer.Clone();
  EXPECT_THROW(copy->Rethrow(), FormatException);
  EXPECT_EQ(copy->Message(), String(u"outer"));
}

TEST(ExceptionsTest, RecordWhereTheyWereConstructed) {
  // The construction must stay on the very next line. Even a comment placed between the two would
  // make the expected number wrong.
  const uint32_t line = __LINE__ + 1;
  const ArgumentNullException direct(u"x");
  EXPECT_EQ(direct.SourceLine(), line);
  EXPECT_TRUE(std::string_view(direct.SourceFile()).ends_with("ExceptionsTest.cpp")) << direct.SourceFile();
  try {
    // Start 7 lies past the three units. The recorded file must be that of Substring, not that of
    // the helper that throws.
    String::Substring(u"abc", 7);  // thrown through a throw helper
    FAIL();
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_TRUE(std::string_view(e.SourceFile()).ends_with("String.cpp")) << e.SourceFile();
    EXPECT_GT(e.SourceLine(), 0u);
    EXPECT_EQ(e.Clone()->SourceLine(), e.SourceLine());
  }
}

TEST(ExceptionsTest, TextPropertiesAndHResultSetter) {
  // The setter is reached from inside a derived class, and it must return the value it stored.
  struct Probe : OrbelException {
    int32_t Set(int32_t v) { return SetHResult(v); }
  } probe;
  EXPECT_EQ(probe.Set(7), 7);
  EXPECT_EQ(probe.HResult, 7);
  // An unset link is empty, not null. The overloads with an argument store the text and return it.
  EXPECT_EQ(probe.HelpLink(), String(u""));
  EXPECT_EQ(probe.HelpLink(u"x"), String(u"x"));
  EXPECT_EQ(probe.Source(u"y"), String(u"y"));
  EXPECT_EQ(probe.Source(), String(u"y"));
}

}  // namespace
}  // namespace orbel::system

#include "orbel/system/runtime/interopservices/GetExceptionForHR.h"

namespace orbel::system {
namespace {

TEST(ExceptionsTest, ExceptionForHRMapsKnownCodesToTheirClasses) {
  using runtime::interopservices::GetExceptionForHR;
  // Codes that are not negative mean success in an HRESULT, so no exception is made for 0 or 1.
  EXPECT_EQ(GetExceptionForHR(0), nullptr);
  EXPECT_EQ(GetExceptionForHR(1), nullptr);
  // The input code and the code of the resulting object are separate columns because they can
  // differ: 0x8002000A gives an OverflowException that carries its class's own 0x80131516.
  const struct {
    uint32_t hr;
    uint32_t classHResult;
    const char* className;
  } cases[] = {
      {0x80004001, 0x80004001, "system.NotImplementedException"},
      {0x80004003, 0x80004003, "system.ArgumentNullException"},
      {0x80004005, 0x80004005, "system.runtime.interopservices.ExternalException"},
      {0x8002000A, 0x80131516, "system.OverflowException"},
      {0x80070057, 0x80070057, "system.ArgumentException"},
      {0x8013150C, 0x8013150C, "system.runtime.serialization.SerializationException"},
      {0x80131524, 0x80131524, "system.DLLNotFoundException"},
      {0x80131622, 0x80131622, "system.ObjectDisposedException"},
  };
  for (const auto& c : cases) {
    const auto e = std::dynamic_pointer_cast<OrbelException>(GetExceptionForHR(static_cast<int32_t>(c.hr)));
    // Stops the test on null, since the next lines dereference the result.
    ASSERT_NE(e, nullptr) << c.className;
    EXPECT_EQ(e->QualifiedClassName(), c.className);
    EXPECT_EQ(static_cast<uint32_t>(e->HResult), c.classHResult);
  }
}

}  // namespace
}  // namespace orbel::system

#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {
namespace {

// Exceptions that the library makes to hand back (rather than throw on the spot) record
// the library's own code as their place of construction, not the standard library's.
TEST(ExceptionsTest, StoredExceptionsRecordTheLibraryCodeThatMadeThem) {
  auto fromLibrary = [](const Exception& e, std::string_view file) {
    EXPECT_TRUE(std::string_view(e.SourceFile()).ends_with(file)) << e.SourceFile();
    EXPECT_GT(e.SourceLine(), 0u);
  };
  using runtime::interopservices::GetExceptionForHR;
  for (uint32_t hr : {0x80004001u, 0x80004003u, 0x80004005u, 0x8007000Eu, 0x80070057u,
                      0x80131502u, 0x8013150Cu, 0x80131537u, 0x80070005u /* COMException */}) {
    SCOPED_TRACE(hr);
    // The result is dereferenced unchecked, so a code added to this list must be one that yields
    // an exception; 0 or 1 would give null.
    fromLibrary(*GetExceptionForHR(static_cast<int32_t>(hr)), "GetExceptionForHR.cpp");
  }
  try {
    // Index 3 has no argument, as just one is passed. The position is checked on the inner
    // exception, which the library built and stored.
    String::Format(u"{3}", 1);
    FAIL();
  } catch (const FormatException& e) {
    ASSERT_NE(e.InnerException(), nullptr);
    fromLibrary(*e.InnerException(), "FormatErrors.cpp");
  }
  try {
    TimeZoneInfo::FindSystemTimeZoneById(u"No Such Zone Standard Time");
    FAIL();
  } catch (const TimeZoneNotFoundException& e) {
    // Here the thrown exception itself is checked, not an inner one.
    fromLibrary(e, "RegistryTimeZones.cpp");
  }
}

}  // namespace
}  // namespace orbel::system
