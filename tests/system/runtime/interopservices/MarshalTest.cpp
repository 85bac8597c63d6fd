// The last error as an HRESULT, and HRESULTs as exceptions.
#include "orbel/system/runtime/interopservices/Marshal.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "orbel/system/Exceptions.h"
#include "orbel/system/runtime/interopservices/COMException.h"
#include "orbel/system/runtime/serialization/SerializationException.h"
#include "platform/Errors.h"

namespace orbel::system::runtime::interopservices {
namespace {

// Small codes keep their low 16 bits under 0x80070000, so 0x12345 loses its leading 1 and becomes
// 0x80072345. Codes with the top bit set, such as 0xC0000005, pass through unchanged. Zero still
// gives a failure code, 0x80070000, not success.
TEST(MarshalTest, HResultForLastError) {
  const struct {
    uint32_t lastError;
    uint32_t hresult;
  } cases[] = {
      {2, 0x80070002},          {0, 0x80070000},          {87, 0x80070057},
      {0x12345, 0x80072345},    {0x8007000E, 0x8007000E}, {0xC0000005, 0xC0000005},
  };
  for (const auto& c : cases) {
    platform::SetLastError(c.lastError);
    EXPECT_EQ(static_cast<uint32_t>(Marshal::GetLastWin32Error()), c.lastError);
    // The error is set again so that the second reading does not depend on what the first one, or
    // the assertion around it, left behind.
    platform::SetLastError(c.lastError);
    EXPECT_EQ(static_cast<uint32_t>(Marshal::GetHRForLastWin32Error()), c.hresult) << c.lastError;
  }
}

// Most rows expect the exception to carry the code it was made from. 0x8002000A is the exception:
// it maps to OverflowException, which reports its own 0x80131516. The last two rows have no class
// of their own and become a COMException that keeps the code.
TEST(MarshalTest, ExceptionsForHResults) {
  const struct {
    uint32_t hr;
    const std::type_info& type;
    uint32_t hresult;  // the class's own
  } cases[] = {
      {0x80004001, typeid(NotImplementedException), 0x80004001},
      {0x80004002, typeid(InvalidCastException), 0x80004002},
      {0x80004003, typeid(ArgumentNullException), 0x80004003},
      {0x80004005, typeid(ExternalException), 0x80004005},
      {0x8002000A, typeid(OverflowException), 0x80131516},
      {0x8007000E, typeid(OutOfMemoryException), 0x8007000E},
      {0x80070057, typeid(ArgumentException), 0x80070057},
      {0x80070216, typeid(ArithmeticException), 0x80070216},
      {0x80131500, typeid(OrbelException), 0x80131500},
      {0x80131501, typeid(SystemException), 0x80131501},
      {0x80131502, typeid(ArgumentOutOfRangeException), 0x80131502},
      {0x80131509, typeid(InvalidOperationException), 0x80131509},
      {0x8013150C, typeid(serialization::SerializationException), 0x8013150C},
      {0x80131515, typeid(NotSupportedException), 0x80131515},
      {0x80131516, typeid(OverflowException), 0x80131516},
      {0x80131522, typeid(TypeLoadException), 0x80131522},
      {0x80131523, typeid(EntryPointNotFoundException), 0x80131523},
      {0x80131524, typeid(DLLNotFoundException), 0x80131524},
      {0x80131537, typeid(FormatException), 0x80131537},
      {0x80131622, typeid(ObjectDisposedException), 0x80131622},
      {0x80070005, typeid(COMException), 0x80070005},
      {0x80020012, typeid(COMException), 0x80020012},
  };
  for (const auto& c : cases) {
    const Ref<Exception> e = Marshal::GetExceptionForHR(static_cast<int32_t>(c.hr));
    ASSERT_NE(e, nullptr) << c.hr;
    // Applied to a reference to a polymorphic class, typeid gives the dynamic type, so the match
    // is exact and a derived class in place of the listed one fails.
    const Exception& made = *e;
    EXPECT_EQ(typeid(made), c.type) << c.hr;
    const auto* orbel = dynamic_cast<const OrbelException*>(e.get());
    ASSERT_NE(orbel, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(orbel->HResult), c.hresult) << c.hr;
  }
  // Codes with a clear sign bit, 0 and 1 here, mean success and produce no exception object.
  EXPECT_EQ(Marshal::GetExceptionForHR(0), nullptr);
  EXPECT_EQ(Marshal::GetExceptionForHR(1), nullptr);
}

// The handler would also accept classes derived from ArgumentException, so the typeid check pins
// the exact class. Success codes must return normally.
TEST(MarshalTest, ThrowExceptionForHResult) {
  try {
    Marshal::ThrowExceptionForHR(static_cast<int32_t>(0x80070057));
    ADD_FAILURE() << "no exception";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(typeid(e), typeid(ArgumentException));
    EXPECT_EQ(e.Message(), String(u"Value does not fall within the expected range."));
  }
  EXPECT_NO_THROW(Marshal::ThrowExceptionForHR(0));
  EXPECT_NO_THROW(Marshal::ThrowExceptionForHR(1));
}

// The system's own text of code less its final line feed, asked directly.
std::u16string SystemTextLessLineFeed(uint32_t code) {
  // The call allocates the text and stores its address here, which is why a pointer to the pointer
  // is passed and LocalFree has to follow once the text is copied.
  char16_t* buffer = nullptr;
  const platform::DWORD length =
      platform::FormatMessageW(0x1300, nullptr, code, 0, reinterpret_cast<char16_t*>(&buffer), 0,
                               nullptr);
  // The length is unsigned, so subtracting from 0 would wrap to a huge count; a code without text
  // gives an empty string instead.
  std::u16string text = length > 0 ? std::u16string(buffer, length - 1) : std::u16string();
  platform::LocalFree(buffer);
  return text;
}

TEST(MarshalTest, ComExceptionCarriesTheSystemText) {
  const COMException denied(static_cast<int32_t>(0x80070005));
  EXPECT_EQ(static_cast<uint32_t>(denied.HResult), 0x80070005u);
  const std::u16string text = SystemTextLessLineFeed(0x80070005);
  // Calling back() on an empty string is undefined, so the test stops here if the system has no
  // text. Just the line feed was cut, so the carriage return remains.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), u'\r');
  EXPECT_EQ(denied.Message(), String(text));
#ifndef _WIN32
  EXPECT_EQ(denied.Message(), String(u"Access is denied.\r"));
#endif

  // The fallback message prints the code as a signed number: 0xA0001234 is 2684359220, and less
  // 4294967296 that is -1610608076.
  const COMException unknown(static_cast<int32_t>(0xA0001234));  // no system text
  EXPECT_EQ(unknown.Message(), String(u"System error -1610608076."));
  EXPECT_EQ(static_cast<uint32_t>(unknown.HResult), 0xA0001234u);
}

}  // namespace
}  // namespace orbel::system::runtime::interopservices
