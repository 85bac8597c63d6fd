/*
 * Checks the Unicode lookup table in two independent ways. Reference decodes the encoded block a
 * second time, section by section, and Decoded keeps that result for the tests that compare it
 * with the table's counts and with its lookups for every code point. Agreement alone would not
 * notice wrong data, as both sides read the same block, so further tests compare hand-written
 * categories, numeric values and case mappings. The last test goes through the public queries,
 * which take single UTF-16 units.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <vector>

#include "orbel/system/globalization/CharUnicodeInfo.h"
#include "system/globalization/CharUnicodeInfoTable.h"

namespace orbel::system::globalization {
namespace {

using Table = CharUnicodeInfoTable;
// One past the last code point, U+10FFFF.
constexpr char32_t kCodePoints = 0x110000;

// A second, deliberately plain decoder of the encoded block: it reads every section from
// the start into per-code-point maps, so that the indexed walks of the table can be
// checked against it for every code point.
struct Reference {
  // Code points that no section mentions keep 29, which LookupsAgreeWithPlainDecodingEverywhere
  // also expects past the last code point.
  std::vector<std::uint8_t> category = std::vector<std::uint8_t>(kCodePoints, 29);
  std::map<char32_t, double> numeric;
  std::map<char32_t, char32_t> lower, upper, title;
  Table::SectionCounts counts{};
  std::size_t size = 0;

  // No section offsets are read, so p has to move through all sections in this order; one byte too
  // many or too few in a section garbles everything after it.
  Reference() {
    const std::span<const std::uint8_t> block = Table::EncodedBlock();
    const std::uint8_t* p = block.data();
    // Little-endian: the bytes 01 02 00 00 read as 0x0201, or 513.
    auto u32 = [&] {
      std::uint32_t v = 0;
      for (int i = 0; i < 4; ++i) v |= std::uint32_t{*p++} << (8 * i);
      return v;
    };
    // Seven bits per byte, lowest group first; a set top bit means that another byte follows. The
    // bytes AC 02 read as 0x2C + (2 << 7) = 300.
    auto varint = [&] {
      std::uint32_t v = 0;
      for (unsigned shift = 0;; shift += 7) {
        const std::uint8_t b = *p++;
        v |= std::uint32_t{b & 0x7Fu} << shift;
        if (!(b & 0x80u)) return static_cast<char32_t>(v);
      }
    };
    for (char32_t c = 0; c < 256; ++c) category[c] = *p++;
    // Singles first, then the ranges over them: a walk finds a range before a single.
    std::vector<std::pair<char32_t, char32_t>> ranges;
    // Runs parallel to ranges: the same index gives a range and its category.
    std::vector<std::uint8_t> rangeCategories;
    counts.ranges = u32();
    for (std::uint32_t i = 0; i < counts.ranges; ++i) {
      // The two initializers run left to right, so first is read before last, as stored. Both ends
      // belong to the range.
      const char32_t first = varint(), last = varint();
      ranges.emplace_back(first, last);
      rangeCategories.push_back(*p++);
    }
    counts.singles = u32();
    for (std::uint32_t i = 0; i < counts.singles; ++i) {
      const char32_t c = varint();
      category[c] = *p++;
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      for (char32_t c = ranges[i].first; c <= ranges[i].second; ++c)
        category[c] = rangeCategories[i];
    }
    counts.numeric = u32();
    for (std::uint32_t i = 0; i < counts.numeric; ++i) {
      const char32_t c = varint();
      // The double is stored as its 64-bit pattern, low byte first. bit_cast restores it without
      // rounding, so the lookups can be compared with ==.
      std::uint64_t bits = 0;
      for (int b = 0; b < 8; ++b) bits |= std::uint64_t{*p++} << (8 * b);
      numeric[c] = std::bit_cast<double>(bits);
    }
    counts.digits = u32();
    // Digit entries are only stepped over, a code point and two bytes each, to reach the next
    // section; their values are not kept.
    for (std::uint32_t i = 0; i < counts.digits; ++i) {
      varint();
      p += 2;
    }
    counts.lower = u32();
    for (std::uint32_t i = 0; i < counts.lower; ++i) {
      // The key is read in a statement of its own: in lower[varint()] = varint() the right side
      // would run first and swap key and value.
      const char32_t c = varint();
      lower[c] = varint();
    }
    counts.upper = u32();
    for (std::uint32_t i = 0; i < counts.upper; ++i) {
      const char32_t c = varint();
      upper[c] = varint();
    }
    counts.title = u32();
    for (std::uint32_t i = 0; i < counts.title; ++i) {
      const char32_t c = varint();
      // A title entry holds three code points and carries the uppercase mapping too, so it
      // replaces whatever the upper section gave for c.
      upper[c] = varint();
      title[c] = varint();
    }
    // The number of bytes consumed; SectionCountsAndSize compares it with the size of the block to
    // show that the sections end exactly where the data does.
    size = static_cast<std::size_t>(p - block.data());
  }
};

// Decodes the block on the first call and hands out the same constant object afterwards, so the
// tests share one pass.
const Reference& Decoded() {
  static const Reference reference;
  return reference;
}

// A missing key means that the code point maps to itself, as U'1' does.
template <typename Map>
char32_t MappedOr(const Map& map, char32_t c) {
  const auto it = map.find(c);
  return it == map.end() ? c : it->second;
}

TEST(CharUnicodeInfoTableTest, SectionCountsAndSize) {
  const Table::SectionCounts counts = Table::Counts();
  // The literals pin the encoded data itself and have to change together with it.
  EXPECT_EQ(counts.ranges, 1184u);
  EXPECT_EQ(counts.singles, 1655u);
  EXPECT_EQ(counts.numeric, 1354u);
  EXPECT_EQ(counts.digits, 540u);
  EXPECT_EQ(counts.lower, 1092u);
  EXPECT_EQ(counts.upper, 1092u);
  EXPECT_EQ(counts.title, 12u);
  EXPECT_EQ(Table::EncodedBlock().size(), 38722u);

  const Reference& reference = Decoded();
  EXPECT_EQ(reference.size, Table::EncodedBlock().size());
  EXPECT_EQ(reference.counts.ranges, counts.ranges);
  EXPECT_EQ(reference.counts.singles, counts.singles);
}

// Every code point (and a few beyond U+10FFFF) through the decoded lookups, against the
// plain decoding of the same block.
TEST(CharUnicodeInfoTableTest, LookupsAgreeWithPlainDecodingEverywhere) {
  const Reference& reference = Decoded();
  // Stops after ten mismatches, since one misread section could otherwise report a flood of code
  // points.
  int failures = 0;
  for (char32_t c = 0; c < kCodePoints + 16 && failures < 10; ++c) {
    const bool inside = c < kCodePoints;
    // The vector ends at U+10FFFF, so the 16 values past it must not index it.
    const auto category = static_cast<UnicodeCategory>(inside ? reference.category[c] : 29);
    const auto numeric = reference.numeric.find(c);
    const double value = numeric == reference.numeric.end() ? -1.0 : numeric->second;
    const char32_t upper = MappedOr(reference.upper, c);
    // Without a title entry, titlecase falls back to uppercase: z gives Z, whereas U+01C6 gives
    // U+01C5 and not its uppercase U+01C4.
    const char32_t title = reference.title.count(c) ? reference.title.at(c) : upper;
    const bool ok = Table::CategoryOf(c) == category && Table::NumericValueOf(c) == value &&
                    Table::LowerOf(c) == MappedOr(reference.lower, c) &&
                    Table::UpperOf(c) == upper && Table::TitleOf(c) == title;
    if (!ok) {
      ++failures;
      ADD_FAILURE() << "code point U+" << std::hex << static_cast<std::uint32_t>(c);
    }
  }
}

TEST(CharUnicodeInfoTableTest, Categories) {
  // The rows sample the categories and the borders and holes of assigned runs, where a range that
  // is one too long would show. Characters new in 8.0 are expected to be unassigned, so newer
  // Unicode data would fail here.
  const struct {
    char32_t c;
    UnicodeCategory expected;
  } cases[] = {
      {U'a', UnicodeCategory::LowercaseLetter},
      {U'A', UnicodeCategory::UppercaseLetter},
      {U'5', UnicodeCategory::DecimalDigitNumber},
      {U'\r', UnicodeCategory::Control},
      {U' ', UnicodeCategory::SpaceSeparator},
      {0x00A0, UnicodeCategory::SpaceSeparator},
      {0x00AD, UnicodeCategory::Format},
      {0x0100, UnicodeCategory::UppercaseLetter},
      {0x01C5, UnicodeCategory::TitlecaseLetter},
      {0x02B0, UnicodeCategory::ModifierLetter},
      {0x0300, UnicodeCategory::NonSpacingMark},
      {0x0378, UnicodeCategory::OtherNotAssigned},
      {0x0488, UnicodeCategory::EnclosingMark},
      {0x0903, UnicodeCategory::SpacingCombiningMark},
      {0x0660, UnicodeCategory::DecimalDigitNumber},
      {0x10D0, UnicodeCategory::OtherLetter},  // Georgian lowercase only from Unicode 11
      {0x16EE, UnicodeCategory::LetterNumber},
      {0x2028, UnicodeCategory::LineSeparator},
      {0x2029, UnicodeCategory::ParagraphSeparator},
      {0x201C, UnicodeCategory::InitialQuotePunctuation},
      {0x201D, UnicodeCategory::FinalQuotePunctuation},
      {0x20AC, UnicodeCategory::CurrencySymbol},
      {0x20BA, UnicodeCategory::CurrencySymbol},    // new in 6.2
      {0x20BE, UnicodeCategory::OtherNotAssigned},  // new in 8.0
      {0x2460, UnicodeCategory::OtherNumber},
      {0x4E00, UnicodeCategory::OtherLetter},
      {0x9FCC, UnicodeCategory::OtherLetter},
      {0x9FCD, UnicodeCategory::OtherNotAssigned},  // between the ideographs and Yi
      {0x038B, UnicodeCategory::OtherNotAssigned},  // holes among the Greek capitals
      {0x038D, UnicodeCategory::OtherNotAssigned},
      {0x03A2, UnicodeCategory::OtherNotAssigned},
      {0x1A8A, UnicodeCategory::OtherNotAssigned},  // after the Tai Tham digits
      {0x1A8F, UnicodeCategory::OtherNotAssigned},
      {0x1342F, UnicodeCategory::OtherNotAssigned},  // after the hieroglyphs
      {0x167FF, UnicodeCategory::OtherNotAssigned},
      {0x2B81E, UnicodeCategory::OtherNotAssigned},  // after CJK extension D
      {0x2F7FF, UnicodeCategory::OtherNotAssigned},
      {0xFFFFE, UnicodeCategory::OtherNotAssigned},  // noncharacters after private use
      {0xFFFFF, UnicodeCategory::OtherNotAssigned},
      {0xAC00, UnicodeCategory::OtherLetter},
      {0xD800, UnicodeCategory::Surrogate},
      {0xDFFF, UnicodeCategory::Surrogate},
      {0xE000, UnicodeCategory::PrivateUse},
      {0xFE33, UnicodeCategory::ConnectorPunctuation},
      {0xFF0D, UnicodeCategory::DashPunctuation},
      {0xFF08, UnicodeCategory::OpenPunctuation},
      {0xFF09, UnicodeCategory::ClosePunctuation},
      {0xFFFD, UnicodeCategory::OtherSymbol},
      {0xFFFF, UnicodeCategory::OtherNotAssigned},
      {0x1D161, UnicodeCategory::OtherSymbol},
      {0x1D6A8, UnicodeCategory::UppercaseLetter},
      {0x1F600, UnicodeCategory::OtherSymbol},
      {0x1F917, UnicodeCategory::OtherNotAssigned},  // new in 8.0
      {0x20000, UnicodeCategory::OtherLetter},
      {0xE0001, UnicodeCategory::Format},
      {0x10FFFD, UnicodeCategory::PrivateUse},
      {0x10FFFF, UnicodeCategory::OtherNotAssigned},
      {0x110000, UnicodeCategory::OtherNotAssigned},
      {0xFFFFFFFF, UnicodeCategory::OtherNotAssigned},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Table::CategoryOf(test.c), test.expected)
        << std::hex << static_cast<std::uint32_t>(test.c);
  }
}

TEST(CharUnicodeInfoTableTest, NumericValues) {
  // -1.0 means that there is no numeric value, yet other negative values exist: U+0F33 is -0.5, so
  // a test for less than zero would misjudge it. U+4E09 has no value here although U+F96B gives 3.
  const struct {
    char32_t c;
    double expected;
  } cases[] = {
      {U'0', 0.0},    {U'8', 8.0},      {U'a', -1.0},   {0x00B2, 2.0},       {0x00BC, 0.25},
      {0x00BD, 0.5},  {0x00BE, 0.75},   {0x0660, 0.0},  {0x0F33, -0.5},      {0x215E, 0.875},
      {0x2160, 1.0},  {0x216F, 1000.0}, {0x2460, 1.0},  {0x3007, 0.0},       {0xF96B, 3.0},
      {0x4E00, -1.0}, {0x4E09, -1.0},   {0x1D7CE, 0.0}, {0x12432, 216000.0}, {0x10FFFF, -1.0},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Table::NumericValueOf(test.c), test.expected)
        << std::hex << static_cast<std::uint32_t>(test.c);
  }
}

TEST(CharUnicodeInfoTableTest, CaseMappings) {
  // Mappings go from one code point to one and need not reverse: U+1E9E lowers to U+00DF, which
  // stays unchanged when raised, and U+0131 raises to U+0049, the ordinary I.
  const struct {
    char32_t c, lower, upper, title;
  } cases[] = {
      {U'A', U'a', U'A', U'A'},
      {U'z', U'z', U'Z', U'Z'},
      {U'1', U'1', U'1', U'1'},
      {0x00DF, 0x00DF, 0x00DF, 0x00DF},  // no simple uppercase
      {0x00FF, 0x00FF, 0x0178, 0x0178},
      {0x0130, 0x0069, 0x0130, 0x0130},
      {0x0131, 0x0131, 0x0049, 0x0049},
      {0x0218, 0x0219, 0x0218, 0x0218},
      {0x01C4, 0x01C6, 0x01C4, 0x01C5},  // digraphs: titlecase differs from uppercase
      {0x01C5, 0x01C6, 0x01C4, 0x01C5},
      {0x01C7, 0x01C9, 0x01C7, 0x01C8},
      {0x01CA, 0x01CC, 0x01CA, 0x01CB},
      {0x01F1, 0x01F3, 0x01F1, 0x01F2},
      {0x01C6, 0x01C6, 0x01C4, 0x01C5},
      {0x01F3, 0x01F3, 0x01F1, 0x01F2},
      {0x03C2, 0x03C2, 0x03A3, 0x03A3},
      {0x1E9E, 0x00DF, 0x1E9E, 0x1E9E},
      {0x10D0, 0x10D0, 0x10D0, 0x10D0},  // Georgian case pairs only from Unicode 11
      {0x13A0, 0x13A0, 0x13A0, 0x13A0},  // Cherokee lowercase only from Unicode 8
      {0x10400, 0x10428, 0x10400, 0x10400},
      {0x10428, 0x10428, 0x10400, 0x10400},
      {0x118A0, 0x118C0, 0x118A0, 0x118A0},  // Warang Citi, new in 7.0
  };
  for (const auto& test : cases) {
    // Adds the code point, in decimal, to a failure of any of the three checks.
    SCOPED_TRACE(static_cast<std::uint32_t>(test.c));
    EXPECT_EQ(Table::LowerOf(test.c), test.lower);
    EXPECT_EQ(Table::UpperOf(test.c), test.upper);
    EXPECT_EQ(Table::TitleOf(test.c), test.title);
  }
}

TEST(CharUnicodeInfoTest, PublicQueriesOnCodeUnits) {
  EXPECT_EQ(CharUnicodeInfo::GetUnicodeCategory(u'a'), UnicodeCategory::LowercaseLetter);
  // A query sees one UTF-16 unit, so half of a surrogate pair is reported as Surrogate, not as the
  // character that the pair encodes.
  EXPECT_EQ(CharUnicodeInfo::GetUnicodeCategory(u'\xD834'), UnicodeCategory::Surrogate);
  EXPECT_EQ(CharUnicodeInfo::GetUnicodeCategory(u'\x0378'), UnicodeCategory::OtherNotAssigned);
  EXPECT_EQ(CharUnicodeInfo::GetNumericValue(u'7'), 7.0);
  EXPECT_EQ(CharUnicodeInfo::GetNumericValue(u'\x215E'), 0.875);
  EXPECT_EQ(CharUnicodeInfo::GetNumericValue(u'x'), -1.0);
}

}  // namespace
}  // namespace orbel::system::globalization
