// Loading .reg text: what the format allows, and the errors (with their line) for
// what it does not.
#include <gtest/gtest.h>

#include <string>

#include "platform/Registry.h"
#include "platform/registry/RegistryTestSupport.h"
#include "platform/testing/RegistryTesting.h"

namespace orbel::tests {
namespace {

using platform::HKEY_LOCAL_MACHINE;
using platform::testing::LoadRegistryFromRegText;
using platform::testing::RegFileError;

constexpr char kHeader[] = "Windows Registry Editor Version 5.00\n\n";

class RegFile : public ::testing::Test {
 protected:
  // A load replaces the registry that later tests also read, so the default has to come back after
  // each test, even one that failed halfway.
  void TearDown() override { platform::testing::RestoreDefaultRegistry(); }
};

// Splits each UTF-16 unit into two bytes, low byte first, whatever the byte order of the machine:
// U+00E9 becomes E9 00. A character beyond U+FFFF is two units in the text and so gives four
// bytes.
std::vector<uint8_t> Utf16Bytes(std::u16string_view text) {
  std::vector<uint8_t> data;
  for (char16_t unit : text) {
    data.push_back(static_cast<uint8_t>(unit & 0xFF));
    data.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return data;
}

// The text mixes CRLF and LF line ends and names the same key twice in different letter case, so
// that later lines act on values the earlier ones set.
TEST_F(RegFile, ReadsTheFormatsFeatures) {
  LoadRegistryFromRegText(std::string(kHeader) +
                              "; a comment, then blank lines\r\n"
                              "\r\n"
                              "[HKEY_LOCAL_MACHINE\\A\\B]\r\n"
                              "\"Kept\"=\"one\"\r\n"
                              "\"Removed\"=\"two\"\r\n"
                              "  \"Indented\" = dword:FF  \r\n"
                              "\"Continued\"=hex(b):01,02,\\\r\n"
                              "   03,04,\\\n"
                              "   05,06,07,08\n"
                              "\"Empty binary\"=hex:\n"
                              "\"Short digits\"=hex:1,a\n"
                              "\"Upper\"=HEX(2):41,00,00,00\n"
                              "[hkey_local_machine\\a\\b]\n"
                              "\"Removed\"=-\n"
                              "\"Kept\"=\"replaced\"\n"
                              "[HKEY_LOCAL_MACHINE\\A\\Gone\\Child]\n"
                              "[-HKEY_LOCAL_MACHINE\\A\\Gone]\n"
                              "[-HKEY_LOCAL_MACHINE\\A\\Never There]\n",
                          "features");
  OpenKey b(HKEY_LOCAL_MACHINE, u"A\\B");
  ASSERT_TRUE(b);
  EXPECT_EQ(ReadString(b.get(), u"Kept"), u"replaced");
  EXPECT_FALSE(ReadValue(b.get(), u"Removed"));
  // Spaces before the name, around the equals sign and after the digits are skipped, and fewer
  // than eight digits will do: FF is 255.
  EXPECT_EQ(ReadDword(b.get(), u"Indented"), 255u);
  const auto continued = ReadValue(b.get(), u"Continued");
  ASSERT_TRUE(continued);
  // The b in hex(b) is the type number in hex, 11, which is REG_QWORD. A backslash at the end of a
  // line carries the byte list on to the next, before CRLF as well as LF.
  EXPECT_EQ(continued->type, platform::REG_QWORD);
  EXPECT_EQ(continued->data, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  const auto empty = ReadValue(b.get(), u"Empty binary");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->type, platform::REG_BINARY);
  EXPECT_TRUE(empty->data.empty());
  // A byte may have a single digit: 1,a gives 1 and 10.
  EXPECT_EQ(ReadValue(b.get(), u"Short digits")->data, (std::vector<uint8_t>{1, 10}));
  // The bytes 41 00 00 00 are the letter A and its terminator, which ReadString leaves out.
  EXPECT_EQ(ReadString(b.get(), u"Upper"), u"A");

  OpenKey a(HKEY_LOCAL_MACHINE, u"A");
  ASSERT_TRUE(a);
  // Removing Gone took its subkey Child with it, and removing Never There, which no line had
  // created, was no error.
  EXPECT_EQ(SubKeyNames(a.get()), std::vector<std::u16string>{u"B"});
}

TEST_F(RegFile, ReadsUtf16AndUtf8Text) {
  const std::u16string text =
      u"Windows Registry Editor Version 5.00\r\n\r\n"
      u"[HKEY_LOCAL_MACHINE\\Caf\u00e9 \U0001F600]\r\n"
      u"\"Stra\u00dfe\"=\"\u00fc\U0001F600\"\r\n";
  const std::vector<uint8_t> utf16 = Utf16Bytes(text);
  // FF FE marks little-endian UTF-16, the order in which Utf16Bytes writes.
  std::string withMark = "\xFF\xFE";
  withMark.append(utf16.begin(), utf16.end());
  // The literal is split after the 9F escape because a hex escape takes in all hex digits that
  // follow, and the e of the name would be read as one.
  const std::string utf8 =
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\Caf\xC3\xA9 \xF0\x9F\x98\x80]\n"
      "\"Stra\xC3\x9F"
      "e\"=\"\xC3\xBC\xF0\x9F\x98\x80\"\n";
  for (const std::string& bytes : {withMark, utf8}) {
    LoadRegistryFromRegText(bytes);
    // The key is stored with a small accented e and looked up with a capital one, so case must be
    // ignored beyond ASCII too.
    OpenKey key(HKEY_LOCAL_MACHINE, u"CAF\u00c9 \U0001F600");
    ASSERT_TRUE(key);
    EXPECT_EQ(ReadString(key.get(), u"Stra\u00dfe"), u"\u00fc\U0001F600");
  }
}

TEST_F(RegFile, NamesTheLineOfEachFault) {
  const struct {
    std::string text;
    int line;
    const char* problem;
  } cases[] = {
      {"", 1, "expected the header"},
      {"REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\A]\n", 1, "expected the header"},
      {std::string(kHeader) + "\"x\"=\"y\"\n", 3, "before the first [key]"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A\n", 3, "must end with ']'"},
      {std::string(kHeader) + "[HKEY_NOWHERE\\A]\n", 3, "unknown root key"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A\\\\B]\n", 3, "empty key name"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A\\]\n", 3, "empty key name"},
      {std::string(kHeader) + "[HKEY_CURRENT_USER\\A]\n", 3, "only keys below HKEY_LOCAL_MACHINE"},
      {std::string(kHeader) + "[-HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"y\"\n", 4, "removes its key"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\nnonsense\n", 4,
       "expected a [key] or a value line"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\" \"y\"\n", 4, "expected '='"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\n", 4, "missing value data"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=text:1\n", 4, "unknown value data"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x=\"y\"\n", 4, "expected '='"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"abc\n", 4, "missing closing"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"a\\qb\"\n", 4, "unknown escape"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"a\" b\n", 4,
       "unexpected text after"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=dword:123456789\n", 4,
       "1 to 8 hex digits"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=dword:12g\n", 4, "1 to 8 hex digits"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=dword:\n", 4, "1 to 8 hex digits"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=hex(q):00\n", 4, "hex(<type>)"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=hex(2:00\n", 4, "hex(<type>)"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=hex:01,zz\n", 4,
       "expected a hex byte"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=hex:01 02\n", 4, "expected ','"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=hex:01,\n", 4, "after ','"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=hex:01,\\\n", 4, "ends inside"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=hex:01,\\\n  02,\\\n  0x\n", 6,
       "expected ','"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"\xC3\"\n", 4, "malformed UTF-8"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"\xED\xA0\x80\"\n", 4,
       "malformed UTF-8"},
      {std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"\xC0\x80\"\n", 4,
       "malformed UTF-8"},
      {std::string("\xFF\xFEW\0i", 5), 1, "odd number of bytes"},
  };
  // A registry loaded before stays when a later load fails.
  LoadRegistryFromRegText(std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\Survivor]\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      LoadRegistryFromRegText(c.text, "case.reg");
      ADD_FAILURE() << "no RegFileError";
    } catch (const RegFileError& error) {
      EXPECT_EQ(error.Line(), c.line);
      EXPECT_EQ(error.Source(), "case.reg");
      const std::string prefix = "case.reg:" + std::to_string(c.line) + ": ";
      // The message must begin with the source and line, as in "case.reg:4: ", with the problem
      // somewhere after it.
      EXPECT_EQ(std::string(error.what()).substr(0, prefix.size()), prefix);
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
    }
  }
  OpenKey survivor(HKEY_LOCAL_MACHINE, u"Survivor");
  EXPECT_TRUE(survivor);
}

TEST_F(RegFile, FilesOnDisk) {
  const std::string malformed = RegistryData("malformed.reg");
  try {
    platform::testing::LoadRegistryFromRegFile(malformed);
    ADD_FAILURE() << "no RegFileError";
  } catch (const RegFileError& error) {
    EXPECT_EQ(error.Line(), 6);
    EXPECT_EQ(std::string(error.what()), malformed + ":6: expected a hex byte");
  }
  EXPECT_THROW(platform::testing::LoadRegistryFromRegFile(RegistryData("no-such-file.reg")),
               std::runtime_error);

  // The scoped form restores the default when it ends.
  {
    platform::testing::ScopedRegistry scoped(RegistryData("api.reg"));
    OpenKey loaded(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Orbel Test");
    EXPECT_TRUE(loaded);
  }
  // The same path opened inside the block, so failing now shows that the loaded tree itself is
  // gone.
  OpenKey gone(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Orbel Test");
  EXPECT_FALSE(gone);
}

}  // namespace
}  // namespace orbel::tests
