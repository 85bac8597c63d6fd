// The registry functions over a small tree loaded from tests/data/registry/api.reg:
// paths, letter case, value types, the buffer protocol and its errors, subkey
// enumeration and key information.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Registry.h"
#include "platform/registry/RegistryTestSupport.h"
#include "platform/support/RunningUnderWine.h"
#include "platform/testing/RegistryTesting.h"

namespace orbel::tests {
namespace {

using platform::DWORD;
using platform::HKEY;
using platform::HKEY_LOCAL_MACHINE;
using platform::LONG;

// Adds nothing to its base, which supplies key(); it gives these tests a suite name of their own.
class RegistryFunctions : public ApiRegistryTest {};

TEST_F(RegistryFunctions, OpensPathsIgnoringLetterCase) {
  // A backslash at the end of a path is tolerated, but one at the start gives kBadPathname. "Orbel
  // Tes" shows that a key name has to match whole and not just as a prefix.
  const struct {
    const char16_t* path;
    LONG code;
  } cases[] = {
      {u"SOFTWARE\\Orbel Test", kSuccess},
      {u"software\\ORBEL TEST", kSuccess},
      {u"SOFTWARE\\Orbel Test\\alpha\\DEEP", kSuccess},
      {u"SOFTWARE\\Orbel Test\\", kSuccess},
      {u"", kSuccess},  // HKEY_LOCAL_MACHINE itself
      {nullptr, kSuccess},
      {u"SOFTWARE\\Missing", kFileNotFound},
      {u"SOFTWARE\\Orbel Test\\Alpha\\Deep\\Deeper", kFileNotFound},
      {u"SOFTWARE\\Orbel Tes", kFileNotFound},
      {u"\\SOFTWARE", kBadPathname},
  };
  for (const auto& c : cases) {
    // A std::string can't be built from a null path, so that case needs a label of its own. The
    // other paths are ASCII, so narrowing each unit loses nothing.
    SCOPED_TRACE(c.path == nullptr
                     ? "(null)"
                     : std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path)));
    // Starts as a non-null dummy, so finding null after a failed open shows that the function
    // itself cleared it.
    HKEY opened = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(platform::RegOpenKeyExW(HKEY_LOCAL_MACHINE, c.path, 0, platform::KEY_READ, &opened),
              c.code);
    if (c.code == kSuccess) {
      ASSERT_NE(opened, nullptr);
      EXPECT_EQ(platform::RegCloseKey(opened), kSuccess);
    } else {
      EXPECT_EQ(opened, nullptr);
    }
  }
  // Relative to an open key.
  OpenKey deep(key(), u"Alpha\\Deep");
  ASSERT_TRUE(deep);
  EXPECT_EQ(ReadDword(deep.get(), u"Level"), 2u);
}

TEST_F(RegistryFunctions, RefusesBadHandlesAndArguments) {
  HKEY opened = nullptr;
  EXPECT_EQ(
      platform::RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE", 0, platform::KEY_READ, nullptr),
      kInvalidParameter);
  ASSERT_EQ(platform::RegOpenKeyExW(key(), u"beta", 0, platform::KEY_READ, &opened), kSuccess);
  EXPECT_EQ(platform::RegCloseKey(opened), kSuccess);
  // opened is closed now.
  EXPECT_EQ(platform::RegCloseKey(opened), kInvalidHandle);
  EXPECT_EQ(platform::RegCloseKey(nullptr), kInvalidHandle);
  // A predefined root counts as a valid handle, so closing it succeeds, unlike closing null.
  EXPECT_EQ(platform::RegCloseKey(HKEY_LOCAL_MACHINE), kSuccess);

  DWORD size = 0;
  DWORD reserved = 0;
  uint8_t buffer[8];
  // The reserved argument must be null. In the next call a data buffer comes without a size
  // pointer, which leaves its capacity unknown.
  EXPECT_EQ(platform::RegQueryValueExW(key(), u"Text", &reserved, nullptr, nullptr, &size),
            kInvalidParameter);
  EXPECT_EQ(platform::RegQueryValueExW(key(), u"Text", nullptr, nullptr, buffer, nullptr),
            kInvalidParameter);
  EXPECT_EQ(platform::RegQueryValueExW(key(), u"No such value", nullptr, nullptr, nullptr, &size),
            kFileNotFound);

  if (!kWindowsTarget) {
    // The portable backend refuses these too; Windows leaves them undefined (Wine
    // ignores the reserved argument and crashes on the missing name buffer).
    EXPECT_EQ(platform::RegQueryInfoKeyW(key(), nullptr, nullptr, &reserved, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              kInvalidParameter);
    char16_t name[8];
    DWORD length = 8;
    EXPECT_EQ(
        platform::RegEnumKeyExW(key(), 0, nullptr, &length, nullptr, nullptr, nullptr, nullptr),
        kInvalidParameter);
    EXPECT_EQ(platform::RegEnumKeyExW(key(), 0, name, nullptr, nullptr, nullptr, nullptr, nullptr),
              kInvalidParameter);
  }
}

TEST_F(RegistryFunctions, ReadsEveryValueType) {
  // Gives the bytes of UTF-16 text, low byte first, as the stored strings have them: AB becomes 41
  // 00 42 00.
  auto bytes = [](std::u16string_view text) {
    std::vector<uint8_t> data;
    for (char16_t unit : text) {
      data.push_back(static_cast<uint8_t>(unit & 0xFF));
      data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return data;
  };
  std::vector<uint8_t> ramp(32);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>(i);
  // The explicit lengths take in the terminator, which a view made from the literal alone would
  // leave out: Hello is 5 units plus 1, so 12 bytes. Multi is a, 0, b, c, 0 and a closing 0, also
  // 6 units. Unterminated goes without a length and so gives 4 bytes. Number's bytes 2c 01 00 00
  // are 0x12c, or 300. A null name and an empty one both mean the default value.
  const struct {
    const char16_t* name;
    DWORD type;
    std::vector<uint8_t> data;
  } cases[] = {
      {nullptr, platform::REG_SZ, bytes(std::u16string_view(u"default text", 13))},
      {u"", platform::REG_SZ, bytes(std::u16string_view(u"default text", 13))},
      {u"TEXT", platform::REG_SZ, bytes(std::u16string_view(u"Hello", 6))},
      {u"Empty", platform::REG_SZ, {0, 0}},
      {u"Quote \"and\" back\\slash", platform::REG_SZ,
       bytes(std::u16string_view(u"C:\\Temp\\\"x\"", 12))},
      {u"Number", platform::REG_DWORD, {0x2c, 0x01, 0, 0}},
      {u"Binary", platform::REG_BINARY, {1, 2, 3, 4, 5}},
      {u"Expand", platform::REG_EXPAND_SZ, bytes(std::u16string_view(u"%PATH%", 7))},
      {u"Multi", platform::REG_MULTI_SZ, bytes(std::u16string_view(u"a\0bc\0", 6))},
      {u"Unterminated", platform::REG_SZ, bytes(u"AB")},
      {u"Long binary", platform::REG_BINARY, ramp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.name == nullptr ? std::u16string(u"(null)")
                                                          : std::u16string(c.name)));
    DWORD type = 99;
    DWORD size = 0;
    // Without a buffer the call reports type and size. That size then serves as both the vector's
    // length and the capacity passed to the second call.
    ASSERT_EQ(platform::RegQueryValueExW(key(), c.name, nullptr, &type, nullptr, &size), kSuccess);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(size, c.data.size());
    std::vector<uint8_t> data(size);
    ASSERT_EQ(platform::RegQueryValueExW(key(), c.name, nullptr, nullptr, data.data(), &size),
              kSuccess);
    EXPECT_EQ(data, c.data);
  }
}

TEST_F(RegistryFunctions, BufferProtocol) {
  // "Text" is 12 bytes: "Hello" and its terminator.
  constexpr uint8_t kGuard = 0xA5;
  // One byte short of 12 must fail just as no room at all does, without partial data.
  for (DWORD capacity : {0u, 1u, 11u}) {
    SCOPED_TRACE(capacity);
    uint8_t buffer[16];
    std::memset(buffer, kGuard, sizeof buffer);
    // Goes in as the capacity and comes back as the bytes needed, so it has to be set anew in each
    // round.
    DWORD size = capacity;
    DWORD type = 0;
    EXPECT_EQ(platform::RegQueryValueExW(key(), u"Text", nullptr, &type, buffer, &size), kMoreData);
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(type, platform::REG_SZ);
    for (uint8_t byte : buffer) EXPECT_EQ(byte, kGuard);  // nothing written
  }
  uint8_t buffer[16];
  std::memset(buffer, kGuard, sizeof buffer);
  // Exactly enough room must succeed, and the guard at offset 12 shows that nothing is written
  // past the given capacity.
  DWORD size = 12;
  EXPECT_EQ(platform::RegQueryValueExW(key(), u"Text", nullptr, nullptr, buffer, &size), kSuccess);
  EXPECT_EQ(size, 12u);
  EXPECT_EQ(buffer[12], kGuard);

  // Type only, no size.
  DWORD type = 0;
  EXPECT_EQ(platform::RegQueryValueExW(key(), u"Number", nullptr, &type, nullptr, nullptr),
            kSuccess);
  EXPECT_EQ(type, platform::REG_DWORD);
}

TEST_F(RegistryFunctions, TerminatesUnterminatedStringsWhenThereIsRoom) {
  constexpr uint8_t kGuard = 0xA5;
  // The stored value is the 4 bytes of AB. A terminator is one UTF-16 unit of 2 bytes, so capacity
  // 5 has one byte too few for it, while 6 just fits. With 10 there is room for more, but still
  // just one is added, so byte 6 keeps its guard.
  const struct {
    DWORD capacity;
    bool terminated;
  } cases[] = {{4, false}, {5, false}, {6, true}, {10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capacity);
    uint8_t buffer[12];
    std::memset(buffer, kGuard, sizeof buffer);
    DWORD size = c.capacity;
    ASSERT_EQ(platform::RegQueryValueExW(key(), u"Unterminated", nullptr, nullptr, buffer, &size),
              kSuccess);
    EXPECT_EQ(size, 4u);  // the stored size, without the added terminator
    EXPECT_EQ(buffer[0], 'A');
    EXPECT_EQ(buffer[2], 'B');
    EXPECT_EQ(buffer[4], c.terminated ? 0 : kGuard);
    EXPECT_EQ(buffer[5], c.terminated ? 0 : kGuard);
    EXPECT_EQ(buffer[6], kGuard);
  }
}

TEST_F(RegistryFunctions, EnumeratesSubKeysInNameOrder) {
  EXPECT_EQ(SubKeyNames(key()),
            (std::vector<std::u16string>{u"Alpha", u"beta", u"gamma long name"}));

  constexpr char16_t kGuard = u'#';
  char16_t name[32];
  // Capacity and length count characters. The capacity has to include the terminator, while the
  // length returned leaves it out: "gamma long name" has 15 characters, so 15 is too small and 16
  // fits. Past the last index, 2, the length stays at the 32 passed in.
  const struct {
    DWORD index;
    DWORD capacity;
    LONG code;
    DWORD length;  // afterwards
  } cases[] = {
      {0, 6, kSuccess, 5},   // "Alpha" and its terminator just fit
      {0, 5, kMoreData, 5},  // no room for the terminator: length unchanged
      {2, 15, kMoreData, 15},    {2, 16, kSuccess, 15},
      {3, 32, kNoMoreItems, 32}, {1000, 32, kNoMoreItems, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << "/" << c.capacity);
    std::fill(std::begin(name), std::end(name), kGuard);
    DWORD length = c.capacity;
    EXPECT_EQ(
        platform::RegEnumKeyExW(key(), c.index, name, &length, nullptr, nullptr, nullptr, nullptr),
        c.code);
    EXPECT_EQ(length, c.length);
    if (c.code == kSuccess) {
      EXPECT_EQ(name[length], u'\0');
      // Nothing is written after the terminator: for Alpha, name[5] is 0 and name[6] is still the
      // guard.
      EXPECT_EQ(name[length + 1], kGuard);
    } else {
      EXPECT_EQ(name[0], kGuard);
    }
  }
}

TEST_F(RegistryFunctions, DescribesKeys) {
  // 99 is none of the expected results, so an output that the call failed to set would show.
  DWORD subKeys = 99, longestSubKey = 99, values = 99, longestValueName = 99, longestValue = 99;
  ASSERT_EQ(platform::RegQueryInfoKeyW(key(), nullptr, nullptr, nullptr, &subKeys, &longestSubKey,
                                       nullptr, &values, &longestValueName, &longestValue, nullptr,
                                       nullptr),
            kSuccess);
  EXPECT_EQ(subKeys, 3u);
  EXPECT_EQ(longestSubKey, 15u);     // "gamma long name", in characters
  EXPECT_EQ(values, 10u);            // the default value counts
  EXPECT_EQ(longestValueName, 22u);  // "Quote \"and\" back\\slash"
  EXPECT_EQ(longestValue, 32u);      // "Long binary", in bytes

  OpenKey beta(key(), u"beta");
  ASSERT_TRUE(beta);
  // The variables still hold 3, 15 and 10 from the first call, so the zeros checked below must
  // come from this one.
  ASSERT_EQ(
      platform::RegQueryInfoKeyW(beta.get(), nullptr, nullptr, nullptr, &subKeys, &longestSubKey,
                                 nullptr, &values, nullptr, nullptr, nullptr, nullptr),
      kSuccess);
  EXPECT_EQ(subKeys, 0u);
  EXPECT_EQ(longestSubKey, 0u);
  EXPECT_EQ(values, 0u);
  EXPECT_TRUE(SubKeyNames(beta.get()).empty());
}

TEST_F(RegistryFunctions, RestoringBringsTheDefaultBack) {
  platform::testing::RestoreDefaultRegistry();
  OpenKey loaded(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Orbel Test");
  EXPECT_EQ(loaded.code(), kFileNotFound);
  // The default registry holds the time zone list, so finding it shows that the default is back,
  // and not just that the loaded tree is gone.
  OpenKey zones(HKEY_LOCAL_MACHINE, kTimeZonesPath);
  EXPECT_EQ(zones.code(), kSuccess);
}

// Uses no fixture, so these roots are not taken from api.reg. An empty path opens the root itself,
// and a missing subkey has to give kFileNotFound, which shows that the root was accepted and then
// searched.
TEST(RegistryPredefinedKeys, OtherRootsOpen) {
  for (HKEY root : {platform::HKEY_CLASSES_ROOT, platform::HKEY_CURRENT_USER, platform::HKEY_USERS,
                    platform::HKEY_CURRENT_CONFIG}) {
    OpenKey key(root, u"");
    EXPECT_EQ(key.code(), kSuccess);
    OpenKey missing(root, u"No Such Key For Orbel");
    EXPECT_EQ(missing.code(), kFileNotFound);
  }
}

}  // namespace
}  // namespace orbel::tests
