// The registry functions under bad input, over the small tree of
// tests/data/registry/api.reg: every buffer size, bad handles, names and pointers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/badinput/GuardedBuffer.h"
#include "platform/registry/RegistryTestSupport.h"
#include "platform/support/RunningUnderWine.h"
#include "platform/testing/RegistryTesting.h"

namespace orbel::tests {
namespace {

using namespace platform;

// Reads a prepared key with sound and unsound arguments and checks the status codes and out
// arguments. The two sweeps first take a reference answer from ReadValue or SubKeyNames, then
// repeat the raw call into a GuardedBuffer of each capacity from 0 to one more than the least that
// fits. The other tests use fixed tables or single calls with known answers. All of them work on
// the key that key() gives, and none writes to the registry.
class RegistryBadInput : public ApiRegistryTest {};

// Sizes below the data's give ERROR_MORE_DATA with the size; nothing is written
// outside the buffer at any size.
TEST_F(RegistryBadInput, ValuesHonourEveryDataSize) {
  // A null name asks for the key's default value.
  const char16_t* const names[] = {nullptr,  u"Text",   u"Empty",  u"Quote \"and\" back\\slash",
                                   u"Number", u"Binary", u"Expand", u"Multi",
                                   u"Unterminated", u"Long binary"};
  for (const char16_t* name : names) {
    SCOPED_TRACE(::testing::PrintToString(name == nullptr ? std::u16string(u"(null)")
                                                          : std::u16string(name)));
    const std::optional<RawValue> value = ReadValue(key(), name);
    // Stops the test here, since the next line reads through the optional.
    ASSERT_TRUE(value);
    const DWORD needed = static_cast<DWORD>(value->data.size());
    for (DWORD capacity = 0; capacity <= needed + 1; ++capacity) {
      GuardedBuffer<BYTE> buffer(capacity);
      // The size goes in as the capacity and comes back as the bytes needed, so it is set afresh
      // for each call.
      DWORD size = capacity;
      // 99 is no registry type, so the check below shows that the call stores the type even when
      // the data does not fit.
      DWORD type = 99;
      const LONG code = RegQueryValueExW(key(), name, nullptr, &type, buffer.data(), &size);
      EXPECT_TRUE(buffer.GuardsIntact()) << "capacity " << capacity;
      EXPECT_EQ(size, needed) << "capacity " << capacity;
      EXPECT_EQ(type, value->type) << "capacity " << capacity;
      // Data sizes count every stored byte and nothing is added for a terminator, so an exact fit
      // succeeds: for 10 bytes, capacities 0 to 9 fail and 10 and 11 succeed.
      if (capacity < needed) {
        EXPECT_EQ(code, kMoreData) << "capacity " << capacity;
      } else {
        EXPECT_EQ(code, kSuccess) << "capacity " << capacity;
        const std::basic_string<BYTE> data = buffer.Contents(needed);
        EXPECT_EQ(std::vector<BYTE>(data.begin(), data.end()), value->data);
      }
    }
  }
}

// Name buffers of a length up to the name's leave ERROR_MORE_DATA and nothing written
// outside the buffer.
TEST_F(RegistryBadInput, SubKeyNamesHonourEveryLength) {
  const std::vector<std::u16string> names = SubKeyNames(key());
  // The count also fixes the first index past the end, 3, used after the loop.
  ASSERT_EQ(names.size(), 3u);
  for (DWORD index = 0; index < names.size(); ++index) {
    const auto length = static_cast<DWORD>(names[index].size());
    for (DWORD capacity = 0; capacity <= length + 1; ++capacity) {
      GuardedBuffer<WCHAR> buffer(capacity);
      DWORD nameLength = capacity;
      const LONG code = RegEnumKeyExW(key(), index, buffer.data(), &nameLength, nullptr, nullptr,
                                      nullptr, nullptr);
      EXPECT_TRUE(buffer.GuardsIntact()) << index << " capacity " << capacity;
      // The capacity has to cover the terminator, but the length handed back leaves it out. For a
      // name of 5 units, capacity 5 still fails, while 6 succeeds and returns 5.
      if (capacity <= length) {
        EXPECT_EQ(code, kMoreData) << index << " capacity " << capacity;
      } else {
        EXPECT_EQ(code, kSuccess) << index << " capacity " << capacity;
        EXPECT_EQ(nameLength, length);
        EXPECT_EQ(buffer.Contents(length + 1), names[index] + u'\0');
      }
    }
  }
  // The first index past the three subkeys, then the largest signed and unsigned values; the last
  // would be -1 if taken as signed.
  for (const DWORD index : {DWORD{3}, DWORD{0x7FFFFFFF}, DWORD{0xFFFFFFFF}}) {
    WCHAR name[64];
    DWORD nameLength = 64;
    EXPECT_EQ(RegEnumKeyExW(key(), index, name, &nameLength, nullptr, nullptr, nullptr, nullptr),
              kNoMoreItems);
  }
}

// Names and paths no key or value has: over-long, with unpaired surrogates, or cut
// short by an embedded zero.
TEST_F(RegistryBadInput, BadNamesAndPaths) {
  // The explicit count of 12 keeps the units after the zero in the string; without it the
  // constructor would stop at "Text".
  const struct {
    const char* what;
    std::u16string name;
    LONG code;
  } values[] = {
      {"unpaired surrogate", u"Te\xD800xt", kFileNotFound},
      {"lone low surrogate", u"\xDC00", kFileNotFound},
      {"past the longest name", std::u16string(16400, u'T'), kFileNotFound},
      {"zero inside", std::u16string(u"Text\0garbage", 12), kSuccess},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(v.what);
    DWORD size = 0;
    // A null data pointer with a size asks only for the size, so the value that exists succeeds
    // without a buffer. c_str() carries no length, so "Text\0garbage" is looked up as "Text".
    EXPECT_EQ(RegQueryValueExW(key(), v.name.c_str(), nullptr, nullptr, nullptr, &size), v.code);
  }

  // The separator case is "Alpha" followed by 500 backslashes, which must still open Alpha. The
  // last case reaches the call as "Alpha", because the path ends at its first zero.
  const struct {
    const char* what;
    std::u16string path;
    bool opens;
  } paths[] = {
      {"unpaired surrogate", u"Alpha\\De\xD800p", false},
      {"lone high surrogate", u"\xD800", false},
      {"a key name of 300 units", std::u16string(300, u'k'), false},
      {"many separators", std::u16string(500, u'\\').insert(0, u"Alpha"), true},
      {"zero inside", std::u16string(u"Alpha\0Missing", 13), true},
  };
  for (const auto& p : paths) {
    SCOPED_TRACE(p.what);
    // Starts as a non-null value that no call returned, so finding null after a failure proves
    // that the call cleared it.
    HKEY opened = reinterpret_cast<HKEY>(static_cast<intptr_t>(1));
    const LONG code = RegOpenKeyExW(key(), p.path.c_str(), 0, KEY_READ, &opened);
    if (p.opens) {
      EXPECT_EQ(code, kSuccess);
      EXPECT_EQ(RegCloseKey(opened), kSuccess);
    } else {
      // Any failure code will do here; what is fixed is that no handle comes back.
      EXPECT_NE(code, kSuccess);
      EXPECT_EQ(opened, nullptr);
    }
  }
}

TEST_F(RegistryBadInput, BadHandlesAndPointers) {
  // A value that no open call returned. The buffers and sizes passed along with it are valid,
  // which leaves the handle as the only reason to refuse these calls.
  const HKEY garbage = reinterpret_cast<HKEY>(static_cast<intptr_t>(0x12345678));
  HKEY opened = nullptr;
  DWORD size = 4;
  DWORD reserved = 0;
  BYTE data[4];
  WCHAR name[16];
  DWORD nameLength = 16;
  EXPECT_EQ(RegOpenKeyExW(garbage, u"x", 0, KEY_READ, &opened), kInvalidHandle);
  EXPECT_EQ(opened, nullptr);
  EXPECT_EQ(RegQueryValueExW(garbage, u"Text", nullptr, nullptr, data, &size), kInvalidHandle);
  EXPECT_EQ(RegEnumKeyExW(garbage, 0, name, &nameLength, nullptr, nullptr, nullptr, nullptr),
            kInvalidHandle);
  EXPECT_EQ(RegQueryInfoKeyW(garbage, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr),
            kInvalidHandle);
  EXPECT_EQ(RegCloseKey(garbage), kInvalidHandle);

  // The reserved argument must be null: a pointer is refused even though the value it points to is
  // 0.
  EXPECT_EQ(RegQueryValueExW(key(), u"Text", &reserved, nullptr, nullptr, &size),
            kInvalidParameter);
  // Data without a size is refused, as the call would have no limit for what it writes.
  EXPECT_EQ(RegQueryValueExW(key(), u"Text", nullptr, nullptr, data, nullptr), kInvalidParameter);
  // Neither data nor size: only the type is asked for.
  DWORD type = 0;
  EXPECT_EQ(RegQueryValueExW(key(), u"Binary", nullptr, &type, nullptr, nullptr), kSuccess);
  EXPECT_EQ(type, REG_BINARY);
  if (!RunningUnderWine()) {
    // Wine ignores the reserved argument of RegQueryInfoKeyW.
    EXPECT_EQ(RegQueryInfoKeyW(key(), nullptr, nullptr, &reserved, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr),
              kInvalidParameter);
  }
  // Every out argument of RegQueryInfoKeyW may be null.
  EXPECT_EQ(RegQueryInfoKeyW(key(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr),
            kSuccess);
}

}  // namespace
}  // namespace orbel::tests
