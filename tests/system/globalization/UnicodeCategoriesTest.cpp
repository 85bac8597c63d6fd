// Every code point's general category against the Unicode 7.0.0 General_Category
// lists, pinned in tests/data/unicode/categories-7.0.0.txt (its header names the source
// package and version; tools/unicode/regenerate.sh rewrites it).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orbel/system/String.h"
#include "orbel/system/globalization/CharUnicodeInfo.h"
#include "system/globalization/CharUnicodeInfoTable.h"

namespace orbel::system::globalization {
namespace {

constexpr char32_t kCodePoints = 0x110000;

// The category number of every code point, from the pinned runs; empty when the file
// cannot be read or does not cover U+0000..U+10FFFF exactly once.
std::vector<std::uint8_t> PinnedCategories() {
  std::ifstream in(std::string(ORBEL_TEST_DATA_DIR) + "/unicode/categories-7.0.0.txt");
  std::vector<std::uint8_t> category;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::uint32_t first = 0, last = 0, value = 0;
    if (!(fields >> std::hex >> first >> last >> std::dec >> value) || first != category.size() ||
        last < first || value > 29) {
      return {};
    }
    category.resize(last + 1, static_cast<std::uint8_t>(value));
  }
  if (category.size() != kCodePoints) return {};
  return category;
}

String Utf16Of(char32_t c) {
  if (c < 0x10000) return String(std::u16string(1, static_cast<char16_t>(c)));
  const char32_t s = c - 0x10000;
  return String(std::u16string{static_cast<char16_t>(0xD800 + (s >> 10)),
                               static_cast<char16_t>(0xDC00 + (s & 0x3FF))});
}

TEST(UnicodeCategoriesTest, EveryCodePointHasItsUnicode70Category) {
  const std::vector<std::uint8_t> expected = PinnedCategories();
  ASSERT_EQ(expected.size(), kCodePoints) << "tests/data/unicode/categories-7.0.0.txt unreadable";
  std::uint32_t differences = 0;
  for (char32_t c = 0; c < kCodePoints; ++c) {
    const auto want = static_cast<UnicodeCategory>(expected[c]);
    // The public queries: a code unit for the BMP, a surrogate pair above it.
    const UnicodeCategory got = c < 0x10000
                                    ? CharUnicodeInfo::GetUnicodeCategory(static_cast<char16_t>(c))
                                    : CharUnicodeInfo::GetUnicodeCategory(Utf16Of(c), 0);
    if (got != want || CharUnicodeInfoTable::CategoryOf(c) != want) {
      if (++differences <= 10) {
        ADD_FAILURE() << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c)
                      << ": category " << std::dec << static_cast<int>(got) << ", Unicode 7.0 says "
                      << static_cast<int>(want);
      }
    }
  }
  EXPECT_EQ(differences, 0u);
}

}  // namespace
}  // namespace orbel::system::globalization
