// What resolving registry strings needs besides the registry: environment-variable
// expansion and string resources (here those of tzres.dll, which the time-zone names
// point to).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/EnvironmentStrings.h"
#include "platform/Errors.h"
#include "platform/Modules.h"
#include "platform/Registry.h"
#include "platform/StringResources.h"
#include "platform/registry/RegistryTestSupport.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using platform::DWORD;

// Going through unsigned char keeps bytes from 0x80 up from being sign-extended: 0xE9 becomes
// 0x00E9, not 0xFFE9 where char is signed. Each byte yields one code unit, with no decoding of
// multibyte text.
std::u16string Widen(const char* text) {
  std::u16string wide;
  for (; *text != '\0'; ++text) wide += static_cast<char16_t>(static_cast<unsigned char>(*text));
  return wide;
}

// The first call, without a buffer, only asks for the size, which counts the terminator; the
// second must report the same size for the same source.
std::u16string Expand(const std::u16string& source) {
  const DWORD size = platform::ExpandEnvironmentStringsW(source.c_str(), nullptr, 0);
  EXPECT_GT(size, 0u);
  // The filler differs from the terminator, so the check of the last unit passes only if the call
  // wrote the whole result.
  std::u16string result(size, u'#');
  EXPECT_EQ(platform::ExpandEnvironmentStringsW(source.c_str(), result.data(), size), size);
  EXPECT_EQ(result.back(), u'\0');
  // Without this the terminator would stay part of the string, and no comparison with an expected
  // text could succeed.
  result.pop_back();
  return result;
}

TEST(ExpandEnvironmentStrings, ReplacesKnownVariablesOnly) {
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  // PATH serves as the variable that is known to be set, so its own value is the expected
  // replacement.
  const std::u16string value = Widen(path);
  const struct {
    std::u16string source;
    std::u16string expected;
  } cases[] = {
      {u"", u""},
      {u"no references", u"no references"},
      {u"<%PATH%>", u"<" + value + u">"},
      {u"<%path%|%Path%>", u"<" + value + u"|" + value + u">"},  // names ignore letter case
      {u"%ORBEL_NO_SUCH_VARIABLE%\\x", u"%ORBEL_NO_SUCH_VARIABLE%\\x"},
      {u"100% sure", u"100% sure"},
      {u"%PATH", u"%PATH"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Expand(c.source), c.expected) << testing::PrintToString(c.source);
  }
}

TEST(ExpandEnvironmentStrings, WritesNothingPastTheBuffer) {
  const std::u16string source = u"<%ORBEL_NO_SUCH_VARIABLE%>";
  // An unknown variable stays as written, so the result is as long as the source: 26 units and the
  // terminator, 27 in all.
  const DWORD required = static_cast<DWORD>(source.size() + 1);
  EXPECT_EQ(platform::ExpandEnvironmentStringsW(source.c_str(), nullptr, 0), required);
  // Each of these sizes is too small (0, 1 and 26), yet the call must still return the full 27.
  for (DWORD size : {DWORD{0}, DWORD{1}, required - 1}) {
    std::u16string buffer(required + 4, u'#');
    EXPECT_EQ(platform::ExpandEnvironmentStringsW(source.c_str(), buffer.data(), size), required);
    // Only the units from index size on are checked; what a failed call leaves before them is left
    // open. With size 26, the last 5 of the 31 units must still be filler.
    EXPECT_EQ(buffer.substr(size), std::u16string(required + 4 - size, u'#')) << size;
  }
  if (!kWindowsTarget) {
    // Clearing the last error first makes sure that the code read below was set by this call.
    platform::SetLastError(0);
    EXPECT_EQ(platform::ExpandEnvironmentStringsW(nullptr, nullptr, 0), 0u);
    EXPECT_EQ(platform::GetLastError(), platform::ERROR_INVALID_PARAMETER);
  }
}

// The module and id of the standard name of "Pacific Standard Time".
struct ResourceString {
  // Stays null when the name could not be read or parsed or the library not loaded, which is what
  // the tests assert on before using the id.
  platform::HMODULE module = nullptr;
  platform::UINT id = 0;
};

ResourceString PacificStandardName() {
  OpenKey zone(platform::HKEY_LOCAL_MACHINE,
               (std::u16string(kTimeZonesPath) + u"\\Pacific Standard Time").c_str());
  const std::optional<std::u16string> mui = ReadString(zone.get(), u"MUI_Std");
  if (!mui || mui->find(u",-") == std::u16string::npos) return {};
  // For "@tzres.dll,-12" the comma is at 10: the module is the 9 units after the "@", and the
  // digits start at 12, past the minus sign.
  const size_t comma = mui->find(u",-");
  std::string digits(mui->begin() + static_cast<std::ptrdiff_t>(comma) + 2, mui->end());
  return {platform::LoadLibraryW(mui->substr(1, comma - 1).c_str()),
          static_cast<platform::UINT>(std::stoul(digits))};
}

TEST(LoadString, ReadsResourcesByPointerOrCopy) {
  const ResourceString resource = PacificStandardName();
  ASSERT_NE(resource.module, nullptr);
  const std::u16string expected = u"Pacific Standard Time";
  const auto length = static_cast<int>(expected.size());

  // With a buffer size of 0, LoadStringW stores a pointer to the resource itself where the buffer
  // argument points, hence the address of this pointer cast to a buffer.
  const char16_t* text = nullptr;
  ASSERT_EQ(
      platform::LoadStringW(resource.module, resource.id, reinterpret_cast<char16_t*>(&text), 0),
      length);
  // The resource text need not end in a terminator, so its length has to bound the copy.
  EXPECT_EQ(std::u16string(text, expected.size()), expected);
  // Only the low 16 bits of the id count.
  EXPECT_EQ(platform::LoadStringW(resource.module, resource.id | 0x10000,
                                  reinterpret_cast<char16_t*>(&text), 0),
            length);

  // The buffer size includes the terminator, so at most bufferSize - 1 units are copied: size 5
  // gives "Paci", size 2 gives "P".
  const struct {
    int bufferSize;
    int copied;
  } cases[] = {{length + 1, length}, {length + 8, length}, {5, 4}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bufferSize);
    // The length is 21, so the buffer has 31 units and the largest size tried, 29, still leaves a
    // filler unit to check behind it.
    std::u16string buffer(static_cast<size_t>(length) + 10, u'#');
    EXPECT_EQ(platform::LoadStringW(resource.module, resource.id, buffer.data(), c.bufferSize),
              c.copied);
    EXPECT_EQ(buffer.substr(0, static_cast<size_t>(c.copied)),
              expected.substr(0, static_cast<size_t>(c.copied)));
    EXPECT_EQ(buffer[static_cast<size_t>(c.copied)], u'\0');
    EXPECT_EQ(buffer[static_cast<size_t>(c.bufferSize)], u'#');
  }
}

TEST(LoadString, MissingStrings) {
  const ResourceString resource = PacificStandardName();
  ASSERT_NE(resource.module, nullptr);
  char16_t buffer[8] = {};
  platform::SetLastError(0);
  // 65000 fits into 16 bits, so it is looked up unchanged.
  EXPECT_EQ(platform::LoadStringW(resource.module, 65000, buffer, 8), 0);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_RESOURCE_NAME_NOT_FOUND);
  EXPECT_EQ(platform::LoadStringW(resource.module, resource.id, nullptr, 8), 0);
  EXPECT_EQ(platform::LoadStringW(resource.module, resource.id, nullptr, 0), 0);
}

}  // namespace
}  // namespace orbel::tests
