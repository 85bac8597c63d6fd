// The registry layer over a loaded .reg file: typed value reads, resource strings,
// key handles and the subkey walk.
#include "internals/registry/RegistryValues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include "internals/registry/RegistryKey.h"
#include "internals/registry/RegistryKeyEnumerator.h"
#include "platform/testing/RegistryTesting.h"

namespace orbel::internals::registry {
namespace {

using system::String;

constexpr char16_t kValuesKey[] = u"SOFTWARE\\Orbel Tests\\Values";

class RegistryValuesTest : public testing::Test {
 protected:
  // The .reg file is loaded once for the whole suite and shared by its tests, which only read it.
  static void SetUpTestSuite() {
    scoped_ = new platform::testing::ScopedRegistry(std::string(ORBEL_TEST_DATA_DIR) +
                                                    "/timezones/values.reg");
  }
  static void TearDownTestSuite() {
    delete scoped_;
    scoped_ = nullptr;
  }
  // Each test gets its own handle to the key. A fatal failure here keeps the test body from
  // running with an empty handle.
  void SetUp() override { ASSERT_TRUE(OpenSubKey(platform::HKEY_LOCAL_MACHINE, kValuesKey, key_)); }

  static platform::testing::ScopedRegistry* scoped_;
  RegistryKey key_;
};

platform::testing::ScopedRegistry* RegistryValuesTest::scoped_ = nullptr;

// Widens byte by byte without decoding. The step through unsigned char matters where char is
// signed: byte 0xE9 becomes U+00E9 and not U+FFE9.
std::u16string Widen(const char* text) {
  std::u16string wide;
  for (; *text != '\0'; ++text) wide += static_cast<char16_t>(static_cast<unsigned char>(*text));
  return wide;
}

TEST_F(RegistryValuesTest, OpenSubKeyFailsWithoutAHandle) {
  RegistryKey key;
  EXPECT_TRUE(OpenSubKey(key_.get(), u"Alpha", key));
  EXPECT_TRUE(key);
  // The same object still holds Alpha at this point; a failed open must empty it and not leave the
  // earlier key in place.
  EXPECT_FALSE(OpenSubKey(key_.get(), u"Delta", key));
  EXPECT_FALSE(key);
  EXPECT_EQ(key.get(), nullptr);
  EXPECT_FALSE(OpenSubKey(platform::HKEY_LOCAL_MACHINE, u"SOFTWARE\\No Such Key", key));
}

TEST_F(RegistryValuesTest, KeyHandlesMoveAndCloseOnce) {
  RegistryKey first;
  ASSERT_TRUE(OpenSubKey(key_.get(), u"Beta", first));
  // The raw handle is noted to show that moving passes on this very handle and does not open
  // another. Each move leaves its source empty, so one owner remains to close it.
  const platform::HKEY handle = first.get();
  RegistryKey second(std::move(first));
  EXPECT_EQ(first.get(), nullptr);  // NOLINT(bugprone-use-after-move): moved-from is empty
  EXPECT_EQ(second.get(), handle);
  RegistryKey third;
  third = std::move(second);
  EXPECT_EQ(third.get(), handle);
  third.Close();
  EXPECT_FALSE(third);
}

TEST_F(RegistryValuesTest, StringValues) {
  // The expected text of ExpandPath is built from the process's own PATH, so the test cannot go on
  // without it.
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  const struct {
    const char16_t* name;
    std::u16string expected;
  } cases[] = {
      {u"Text", u"plain text"},
      {u"Empty", u""},
      {u"Unterminated", u"AB"},
      {u"Odd", u"AB"},
      {u"Expand", u"x %ORBEL_NO_SUCH_VARIABLE% y"},
      {u"ExpandPath", u"<" + Widen(path) + u">"},
      {u"NumberAsText", u"1"},
      // Resource references that do not resolve: the text as read.
      {u"ResourceNoModule", u"@nosuchmodule.dll,-100"},
      {u"ResourceSharedLibrary", u"@libz.so.1,-5"},
      {u"ResourceZero", u"@tzres.dll,-0"},
      {u"ResourceNoComma", u"@tzres.dll"},
  };
  // The rows cover expansion as well as plain reads: a variable that is not set stays in the text
  // with its percent signs.
  for (const auto& c : cases) {
    String value;
    ASSERT_TRUE(QueryStringValue(key_.get(), c.name, value)) << String(c.name);
    EXPECT_EQ(value.View(), c.expected) << String(c.name);
  }
  // Values of an unsuitable type and a missing name are both reported by false alone.
  for (const char16_t* name : {u"Number", u"BigEndian", u"Binary44", u"Missing"}) {
    String value(u"unchanged");
    EXPECT_FALSE(QueryStringValue(key_.get(), name, value)) << String(name);
  }
}

#ifndef _WIN32
// A registry string that names a shared library resolves to no string, and the
// library is not loaded: loading it would run its initializers.
TEST_F(RegistryValuesTest, ResourceReferencesLoadNoSharedLibrary) {
  // RTLD_NOLOAD only asks whether the library is present. A non-null answer still takes a
  // reference, hence the dlclose. If it is loaded already, the check after the read could show
  // nothing, so the test is skipped.
  if (void* loaded = dlopen("libz.so.1", RTLD_NOW | RTLD_NOLOAD)) {
    dlclose(loaded);
    GTEST_SKIP() << "libz.so.1 is loaded already";
  }
  String value;
  ASSERT_TRUE(QueryStringValue(key_.get(), u"ResourceSharedLibrary", value));
  EXPECT_EQ(value.View(), u"@libz.so.1,-5");
  void* loaded = dlopen("libz.so.1", RTLD_NOW | RTLD_NOLOAD);
  EXPECT_EQ(loaded, nullptr);
  if (loaded != nullptr) dlclose(loaded);
}
#endif

TEST_F(RegistryValuesTest, DwordValues) {
  uint32_t value = 0;
  ASSERT_TRUE(QueryDwordValue(key_.get(), u"Number", value));
  EXPECT_EQ(value, 0x12345678u);
  // Stored big-endian, read as stored.
  ASSERT_TRUE(QueryDwordValue(key_.get(), u"BigEndian", value));
  // The stored bytes 00 00 07 D6 are taken in little-endian order, which gives 0xD6070000 and not
  // 0x7D6.
  EXPECT_EQ(value, 0xD6070000u);
  for (const char16_t* name : {u"NumberAsText", u"DwordAsBinary", u"Missing"}) {
    EXPECT_FALSE(QueryDwordValue(key_.get(), name, value)) << String(name);
  }
}

// 44 bytes are three 32-bit biases and two dates of eight 16-bit fields: 12 + 32. A value of
// another size or type is refused, not cut or padded.
TEST_F(RegistryValuesTest, TziValuesAreExactly44BinaryBytes) {
  REG_TZI_FORMAT record;
  ASSERT_TRUE(QueryTziValue(key_.get(), u"Binary44", record));
  EXPECT_EQ(record.Bias, -60);
  EXPECT_EQ(record.StandardBias, 0);
  EXPECT_EQ(record.DaylightBias, -60);
  // Year 0 makes the date a yearly rule in which day 5 means the last such weekday: the last
  // Sunday of October at 03:00.
  EXPECT_EQ(record.StandardDate, (system::SYSTEMTIME{0, 10, 0, 5, 3, 0, 0, 0}));
  EXPECT_EQ(record.DaylightDate, (system::SYSTEMTIME{0, 3, 0, 5, 2, 0, 0, 0}));
  for (const char16_t* name : {u"Binary45", u"Binary44AsText", u"DwordAsBinary", u"Missing"}) {
    EXPECT_FALSE(QueryTziValue(key_.get(), name, record)) << String(name);
  }
}

TEST_F(RegistryValuesTest, SubkeyWalkStopsAtTheFirstNonZeroResult) {
  std::vector<std::u16string> names;
  EXPECT_EQ(RegistryKeyEnumerator(key_.get()).Visit([&](std::u16string_view name) {
    names.emplace_back(name);
    // Zero asks the walk to go on; when no callback returns anything else, the walk itself returns
    // 0.
    return 0;
  }),
            0);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Alpha", u"Beta", u"Gamma with a longer name"}));

  int visits = 0;
  EXPECT_EQ(RegistryKeyEnumerator(key_.get()).Visit([&](std::u16string_view name) {
    ++visits;
    // Beta is the second subkey, so the walk ends after two visits, hands back the 7 unchanged and
    // never reaches the third.
    return name == u"Beta" ? 7 : 0;
  }),
            7);
  EXPECT_EQ(visits, 2);

  RegistryKey leaf;
  ASSERT_TRUE(OpenSubKey(key_.get(), u"Alpha", leaf));
  // Alpha has no subkeys. The callback would return 1, so the 0 shows that it was not called.
  EXPECT_EQ(RegistryKeyEnumerator(leaf.get()).Visit([](std::u16string_view) { return 1; }), 0);
}

}  // namespace
}  // namespace orbel::internals::registry
