// Value enumeration over the small tree of tests/data/registry/api.reg, and the
// Japanese era list that the default registry holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/registry/RegistryTestSupport.h"
#include "platform/support/Printable.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using platform::DWORD;

class RegEnumValue : public ApiRegistryTest {};

TEST_F(RegEnumValue, ListsEveryValueWithItsTypeAndData) {
  std::vector<std::u16string> names;
  for (DWORD index = 0;; ++index) {
    char16_t name[64];
    DWORD nameLength = 64;
    DWORD type = 0;
    uint8_t data[64];
    DWORD size = sizeof data;
    const platform::LONG code =
        platform::RegEnumValueW(key(), index, name, &nameLength, nullptr, &type, data, &size);
    if (code == kNoMoreItems) break;
    ASSERT_EQ(code, kSuccess) << index;
    const std::u16string valueName(name, nameLength);
    // The same type and bytes as a query by name.
    const auto queried = ReadValue(key(), valueName.c_str());
    ASSERT_TRUE(queried.has_value());
    EXPECT_EQ(type, queried->type);
    EXPECT_EQ(std::vector<uint8_t>(data, data + size), queried->data);
    names.push_back(valueName);
  }
  std::sort(names.begin(), names.end());
  const std::vector<std::u16string> expected = {
      u"",       u"Binary",       u"Empty",        u"Expand",
      u"Long binary", u"Multi", u"Number", u"Quote \"and\" back\\slash", u"Text", u"Unterminated"};
  EXPECT_EQ(names, expected);
}

TEST_F(RegEnumValue, BufferProtocol) {
  char16_t name[64];
  DWORD type = 0;
  // A name buffer without room for the terminator.
  {
    DWORD nameLength = 0;
    EXPECT_EQ(platform::RegEnumValueW(key(), 0, name, &nameLength, nullptr, &type, nullptr, nullptr),
              kMoreData);
  }
  // No data buffer: the size only.
  DWORD index = 0;
  for (;; ++index) {
    DWORD nameLength = 64;
    DWORD size = 0;
    ASSERT_EQ(platform::RegEnumValueW(key(), index, name, &nameLength, nullptr, &type, nullptr, &size),
              kSuccess);
    if (std::u16string(name, nameLength) == u"Text") {
      EXPECT_EQ(size, 12u);  // "Hello" and its terminator
      break;
    }
  }
  // Too small a data buffer: ERROR_MORE_DATA with the size.
  {
    DWORD nameLength = 64;
    uint8_t data[4];
    DWORD size = sizeof data;
    EXPECT_EQ(platform::RegEnumValueW(key(), index, name, &nameLength, nullptr, &type, data, &size),
              kMoreData);
    EXPECT_EQ(size, 12u);
  }
  // Past the end, and bad arguments.
  {
    DWORD nameLength = 64;
    EXPECT_EQ(platform::RegEnumValueW(key(), 1000, name, &nameLength, nullptr, nullptr, nullptr,
                                      nullptr),
              kNoMoreItems);
    EXPECT_EQ(platform::RegEnumValueW(key(), 0, nullptr, &nameLength, nullptr, nullptr, nullptr,
                                      nullptr),
              kInvalidParameter);
  }
}

// Windows lists the Japanese eras from Meiji on; the portable backend builds the same
// list from ICU.
TEST(JapaneseEraKey, ListsTheModernEras) {
  if (RunningUnderWine()) GTEST_SKIP() << "Wine has no list of Japanese eras in its registry";
  const OpenKey key(platform::HKEY_LOCAL_MACHINE,
                    u"SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras");
  ASSERT_EQ(key.code(), kSuccess);
  const struct {
    const char16_t* name;
    const char16_t* data;
  } cases[] = {
      {u"1912 07 30", u"大正_大_Taisho_T"},
      {u"1926 12 25", u"昭和_昭_Showa_S"},
      {u"1989 01 08", u"平成_平_Heisei_H"},
      {u"2019 05 01", u"令和_令_Reiwa_R"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadString(key.get(), c.name), std::u16string(c.data)) << Printable(c.name);
  }
  // Meiji's first day is 1868-09-08 in ICU's data and 1868-01-01 in Windows'.
  const bool meiji = ReadString(key.get(), u"1868 09 08") == std::u16string(u"明治_明_Meiji_M") ||
                     ReadString(key.get(), u"1868 01 01") == std::u16string(u"明治_明_Meiji_M");
  EXPECT_TRUE(meiji);
}

}  // namespace
}  // namespace orbel::tests
