// The TZif reader: files built here field by field, every way a file can break the
// format (each of which refuses the whole file), and on Linux the system's files.
#include "platform/Tzif.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace orbel::tests {
namespace {

using platform::tzif::ParseTzif;
using platform::tzif::TzifData;

// Builds TZif files in memory and checks what the reader makes of them. A default TzifFile is well
// formed; a test changes some of its parts, Bytes() serializes them, and Parse() hands the bytes
// to the reader, which answers with an optional that is empty when the file is refused. Counts are
// taken from the vectors unless an override replaces them, so a header can disagree with its data.
// The remaining tests cut a good file short at each length and, outside Windows, read an installed
// file.
struct Type {
  int32_t offset;
  uint8_t isDst;
  uint8_t abbreviationIndex;
};

// The parts of a TZif file, written out by Bytes(); tests spoil one part at a time.
struct TzifFile {
  // The version is a character, as in the file; NUL stands for version 1.
  char version = '2';
  std::vector<int64_t> times = {-1'000'000'000, 1'000'000'000};
  // One index into `types` per transition time: the first transition enters type 1 (CEST), the
  // second returns to type 0 (CET).
  std::vector<uint8_t> typeIndices = {1, 0};
  std::vector<Type> types = {{3600, 0, 0}, {7200, 1, 4}};
  // The explicit length keeps the NULs inside the text. "CET" starts at byte 0 and "CEST" at byte
  // 4, the indices used in `types`; with its own NUL the total is 9.
  std::string chars = std::string("CET\0CEST\0", 9);
  uint32_t leapCount = 1;
  bool indicators = true;
  std::string footer = "\nCET-1CEST,M3.5.0,M10.5.0/3\n";
  // Counts as written, when a test wants them to lie.
  int64_t timeCountOverride = -1;
  // Version character for the second header alone; -1 repeats `version`.
  int64_t secondVersionOverride = -1;

  // Writes the low `width` bytes, highest first, as TZif is big-endian: 3600 in four bytes is 00
  // 00 0E 10. Negative values arrive converted to unsigned and keep their two's complement bytes.
  static void Put(std::string& out, uint64_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
  }

  // One header with its data; `width` is the size of a time, 4 bytes in the first block and 8 in
  // the second.
  std::string Block(int width, char headerVersion) const {
    std::string out = "TZif";
    out += headerVersion;
    out += std::string(15, '\0');
    const uint32_t typeCount = static_cast<uint32_t>(types.size());
    // Only the count in the header changes, the times written stay the same. The override is 64
    // bits wide so that 0xFFFFFFFF remains positive.
    const uint32_t timeCount =
        timeCountOverride >= 0 ? static_cast<uint32_t>(timeCountOverride) : static_cast<uint32_t>(times.size());
    // The format fixes this order: UT/local indicators, standard/wall indicators, leap seconds,
    // times, types, abbreviation bytes.
    for (uint32_t count : {indicators ? typeCount : 0u, indicators ? typeCount : 0u, leapCount, timeCount,
                           typeCount, static_cast<uint32_t>(chars.size())}) {
      Put(out, count, 4);
    }
    // With a width of 4, times beyond 32 bits lose their upper half.
    for (int64_t time : times) Put(out, static_cast<uint64_t>(time), width);
    for (uint8_t index : typeIndices) out += static_cast<char>(index);
    for (const Type& type : types) {
      Put(out, static_cast<uint32_t>(type.offset), 4);
      out += static_cast<char>(type.isDst);
      out += static_cast<char>(type.abbreviationIndex);
    }
    out += chars;
    for (uint32_t i = 0; i < leapCount; ++i) {
      Put(out, 78'796'800, width);  // 1972-07-01
      Put(out, 1, 4);
    }
    // Two arrays of one byte per type, matching the two indicator counts in the header.
    if (indicators) out += std::string(2 * types.size(), '\0');
    return out;
  }

  // Version 1 is a single block with 4-byte times. Later versions follow it with a second header
  // and block using 8-byte times, then the footer.
  std::string Bytes() const {
    if (version == '\0') return Block(4, '\0');
    const char second = secondVersionOverride >= 0 ? static_cast<char>(secondVersionOverride) : version;
    return Block(4, version) + Block(8, second) + footer;
  }
};

std::optional<TzifData> Parse(const std::string& bytes) {
  return ParseTzif(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(TzifTest, ReadsEveryField) {
  const std::optional<TzifData> data = Parse(TzifFile().Bytes());
  ASSERT_TRUE(data);
  // The reader reports the version as a number, not as the character '2'.
  EXPECT_EQ(data->version, 2);
  EXPECT_EQ(data->transitionTimes, (std::vector<int64_t>{-1'000'000'000, 1'000'000'000}));
  EXPECT_EQ(data->transitionTypes, (std::vector<uint8_t>{1, 0}));
  ASSERT_EQ(data->types.size(), 2u);
  EXPECT_EQ(data->types[0].utcOffset, 3600);
  EXPECT_FALSE(data->types[0].isDst);
  EXPECT_EQ(data->types[0].abbreviation, "CET");
  EXPECT_EQ(data->types[1].utcOffset, 7200);
  EXPECT_TRUE(data->types[1].isDst);
  EXPECT_EQ(data->types[1].abbreviation, "CEST");
  EXPECT_EQ(data->footer, "CET-1CEST,M3.5.0,M10.5.0/3");

  // Version 1: 32-bit times and no footer; version 4, no leap seconds or
  // indicators, an empty footer; negative offsets.
  TzifFile v1;
  v1.version = '\0';
  const std::optional<TzifData> old = Parse(v1.Bytes());
  ASSERT_TRUE(old);
  EXPECT_EQ(old->version, 1);
  // A negative 32-bit time must be sign-extended, or it would come out as a large positive one.
  EXPECT_EQ(old->transitionTimes[0], -1'000'000'000);
  EXPECT_EQ(old->footer, "");
  TzifFile v4;
  v4.version = '4';
  v4.leapCount = 0;
  v4.indicators = false;
  v4.footer = "\n\n";
  v4.types = {{-18000, 0, 0}, {-14400, 1, 4}};
  v4.chars = std::string("EST\0EDT\0", 8);
  // 2^40 does not fit in 32 bits and is cut to 0 in the first block, so the check of the second
  // time below shows that the 8-byte block is the one read.
  v4.times = {int64_t{1} << 40, (int64_t{1} << 40) + 1};
  const std::optional<TzifData> recent = Parse(v4.Bytes());
  ASSERT_TRUE(recent);
  EXPECT_EQ(recent->version, 4);
  EXPECT_EQ(recent->types[0].utcOffset, -18000);
  EXPECT_EQ(recent->transitionTimes[1], (int64_t{1} << 40) + 1);
  EXPECT_EQ(recent->footer, "");
}

TEST(TzifTest, RefusesEveryMalformedFile) {
  // The offset cases use the first values outside the range: 93,600 is exactly 26 hours and
  // -90,000 exactly -25. Abbreviation index 9 is one past the last of the 9 bytes, and type index
  // 2 one past the two types.
  const struct {
    const char* what;
    std::function<void(TzifFile&)> spoil;
  } cases[] = {
      {"version 5", [](TzifFile& f) { f.version = '5'; }},
      {"version '1'", [](TzifFile& f) { f.version = '1'; }},
      {"second header of another version", [](TzifFile& f) { f.secondVersionOverride = '3'; }},
      {"no types", [](TzifFile& f) { f.types.clear(); f.typeIndices = {}; f.times = {}; }},
      {"no abbreviation bytes", [](TzifFile& f) { f.chars.clear(); f.types = {{0, 0, 0}}; f.typeIndices = {0, 0}; }},
      {"type index out of range", [](TzifFile& f) { f.typeIndices[1] = 2; }},
      {"abbreviation index out of range", [](TzifFile& f) { f.types[1].abbreviationIndex = 9; }},
      {"equal times", [](TzifFile& f) { f.times[1] = f.times[0]; }},
      {"times out of order", [](TzifFile& f) { std::swap(f.times[0], f.times[1]); }},
      {"offset beyond 26 hours", [](TzifFile& f) { f.types[0].offset = 93'600; }},
      {"offset beyond -25 hours", [](TzifFile& f) { f.types[0].offset = -90'000; }},
      {"dst flag 2", [](TzifFile& f) { f.types[1].isDst = 2; }},
      {"footer without its first line feed", [](TzifFile& f) { f.footer = "CET-1\n"; }},
      {"footer without its last line feed", [](TzifFile& f) { f.footer = "\nCET-1"; }},
      {"no footer", [](TzifFile& f) { f.footer = ""; }},
      {"more times than the file holds", [](TzifFile& f) { f.timeCountOverride = 3; }},
      {"a count near 2^32", [](TzifFile& f) { f.timeCountOverride = 0xFFFF'FFFF; }},
  };
  for (const auto& c : cases) {
    // A new file for each case, so that no earlier damage can cause the refusal.
    TzifFile file;
    c.spoil(file);
    EXPECT_FALSE(Parse(file.Bytes())) << c.what;
  }
  std::string badMagic = TzifFile().Bytes();
  // Turns the magic "TZif" into "TZiF", leaving the rest intact.
  badMagic[3] = 'F';
  EXPECT_FALSE(Parse(badMagic));
  EXPECT_FALSE(ParseTzif(nullptr, 0));
  // A file cut anywhere is refused: the last byte is the footer's line feed.
  const std::string whole = TzifFile().Bytes();
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(Parse(whole.substr(0, length))) << length;
  }
  // Bytes after the footer are not read.
  EXPECT_TRUE(Parse(whole + "trailing"));
}

#ifndef _WIN32
TEST(TzifTest, ReadsTheSystemsFiles) {
  std::ifstream in("/usr/share/zoneinfo/Europe/Berlin", std::ios::binary);
  // Systems without an installed zone database skip the test instead of failing it.
  if (!in) GTEST_SKIP() << "no tz database";
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<TzifData> data = Parse(bytes);
  ASSERT_TRUE(data);
  // The footer checked next exists only from version 2 on.
  EXPECT_GE(data->version, 2);
  EXPECT_EQ(data->footer, "CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_GT(data->transitionTimes.size(), 100u);
}
#endif

}  // namespace
}  // namespace orbel::tests
