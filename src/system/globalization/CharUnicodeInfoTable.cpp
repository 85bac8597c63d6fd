#include "system/globalization/CharUnicodeInfoTable.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace orbel::system::globalization {
namespace {

// Layout (little-endian, varint = unsigned LEB128, sections back to back):
//   1 Latin-1 categories   256 x u8
//   2 category ranges      u32 n; n x (varint first, varint last, u8 category)
//   3 single categories    u32 n; n x (varint code point, u8 category)
//   4 numeric values       u32 n; n x (varint code point, f64)
//   5 digit values         u32 n; n x (varint code point, u8 decimal digit, u8 digit)
//   6 lowercase mappings   u32 n; n x (varint code point, varint lowercase)
//   7 uppercase mappings   u32 n; n x (varint code point, varint uppercase)
//   8 upper+titlecase      u32 n; n x (varint code point, varint uppercase, varint titlecase)
// Each section is ascending by code point; ranges do not overlap.
constexpr std::uint8_t kBlock[] = {
#include "system/globalization/UnicodeTable.inc"
};

constexpr std::size_t kLatin1Size = 256;
constexpr std::uint8_t kCategoryCount = 30;

// The index: every kIndexStride-th entry of a section, and every category range of at
// least kLongRange code points (most assigned code points lie in such ranges, and a
// walk for them then ends at its first entry). Buckets of 2^kBucketShift code points
// narrow the search in the index to the few keys inside one bucket.
constexpr std::uint32_t kIndexStride = 8;
constexpr std::uint32_t kLongRange = 32;
constexpr unsigned kBucketShift = 10;

// Code points take at most three varint bytes (21 bits); the loader checks that.
inline std::uint32_t ReadVarint(const std::uint8_t*& p) {
  const std::uint32_t b0 = p[0];
  if (b0 < 0x80) {
    p += 1;
    return b0;
  }
  const std::uint32_t b1 = p[1];
  if (b1 < 0x80) {
    p += 2;
    return (b0 & 0x7F) | b1 << 7;
  }
  const std::uint32_t b2 = p[2];
  p += 3;
  return (b0 & 0x7F) | (b1 & 0x7F) << 7 | b2 << 14;
}

inline void SkipVarint(const std::uint8_t*& p) {
  while (*p++ & 0x80u) {
  }
}

inline double ReadDouble(const std::uint8_t* p) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | p[i];
  return std::bit_cast<double>(bits);
}

[[noreturn]] void Malformed(const char* section) {
  std::fprintf(stderr, "orbel: the built-in Unicode table is malformed (%s)\n", section);
  std::abort();
}

// One decoded section: where its entries are, and the index over them.
struct Section {
  const std::uint8_t* entries = nullptr;  // first entry
  const std::uint8_t* end = nullptr;      // one past the last entry
  std::uint32_t count = 0;
  std::uint32_t lastKey = 0;           // code point of the last entry
  std::vector<std::uint32_t> keys;     // code point of every indexed entry, ascending
  std::vector<std::uint32_t> offsets;  // where that entry starts, from `entries`
  std::vector<std::uint16_t> buckets;  // buckets[b]: number of keys below b << kBucketShift,
                                       // up to the bucket after the last key's

  void BuildBuckets() {
    if (keys.size() > 0xFFFF) Malformed("index size");
    const std::size_t bucketCount = keys.empty() ? 1 : (keys.back() >> kBucketShift) + 2;
    std::uint32_t slot = 0;
    for (std::uint32_t b = 0; b < bucketCount; ++b) {
      while (slot < keys.size() && keys[slot] < b << kBucketShift) ++slot;
      buckets.push_back(static_cast<std::uint16_t>(slot));
    }
  }

  // Where a walk for code point c starts: the last indexed entry whose code point is
  // <= c, or the first entry when there is none. No entry before it can match c.
  const std::uint8_t* WalkStart(char32_t c) const {
    const std::size_t b = c >> kBucketShift;
    // Keys before `low` lie below c's bucket, keys from `high` on above it.
    const std::size_t low = b < buckets.size() ? buckets[b] : keys.size();
    const std::size_t high = b + 1 < buckets.size() ? buckets[b + 1] : keys.size();
    const std::uint32_t* next =
        std::upper_bound(keys.data() + low, keys.data() + high, std::uint32_t{c});
    return next == keys.data()
               ? entries
               : entries + offsets[static_cast<std::size_t>(next - keys.data() - 1)];
  }
};

// Bounds-checked reading, used once while the block is decoded.
class Loader {
 public:
  explicit Loader(const char* section) : section_(section) {}

  std::uint32_t U32(const std::uint8_t*& p) const {
    Need(p, 4);
    const std::uint32_t value = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
    p += 4;
    return value;
  }
  // A code point: at most three varint bytes and no more than U+10FFFF.
  std::uint32_t CodePoint(const std::uint8_t*& p) const {
    std::uint32_t value = 0;
    for (unsigned shift = 0;; shift += 7) {
      Need(p, 1);
      if (shift > 14) Malformed(section_);
      const std::uint8_t byte = *p++;
      value |= std::uint32_t{byte & 0x7Fu} << shift;
      if (!(byte & 0x80u)) break;
    }
    if (value > 0x10FFFF) Malformed(section_);
    return value;
  }
  std::uint8_t Byte(const std::uint8_t*& p) const {
    Need(p, 1);
    return *p++;
  }
  void Skip(const std::uint8_t*& p, std::size_t n) const {
    Need(p, n);
    p += n;
  }
  [[noreturn]] void Fail() const { Malformed(section_); }

 private:
  void Need(const std::uint8_t* p, std::size_t n) const {
    if (static_cast<std::size_t>(std::end(kBlock) - p) < n) Fail();
  }
  const char* section_;
};

// How the entries of a section look: `codePoints` varints (the first one the key), then
// `fixedBytes` plain bytes, of which the first is a category when `category` is set.
struct Shape {
  int codePoints;
  std::size_t fixedBytes;
  bool category;
};

// Reads the section that starts at p, checks it and builds its index; leaves p after it.
Section LoadSection(const std::uint8_t*& p, const char* name, Shape shape) {
  const Loader load(name);
  Section section;
  section.count = load.U32(p);
  section.entries = p;
  std::uint32_t previousKey = 0, previousLast = 0;
  for (std::uint32_t i = 0; i < section.count; ++i) {
    const std::uint8_t* entry = p;
    const std::uint32_t key = load.CodePoint(p);
    std::uint32_t last = key;
    for (int v = 1; v < shape.codePoints; ++v) last = load.CodePoint(p);
    const bool isRange = shape.category && shape.codePoints == 2;
    // Keys ascend; ranges are well formed and do not overlap.
    if (i > 0 && key <= (isRange ? previousLast : previousKey)) load.Fail();
    if (isRange && last < key) load.Fail();
    if (shape.category && load.Byte(p) >= kCategoryCount) load.Fail();
    load.Skip(p, shape.fixedBytes - (shape.category ? 1 : 0));
    previousKey = key;
    previousLast = last;
    if (i % kIndexStride == 0 || (isRange && last - key + 1 >= kLongRange)) {
      section.keys.push_back(key);
      section.offsets.push_back(static_cast<std::uint32_t>(entry - section.entries));
    }
  }
  section.end = p;
  section.lastKey = previousKey;
  section.BuildBuckets();
  return section;
}

struct DecodedTable {
  Section ranges, singles, numeric, digits, lower, upper, title;

  DecodedTable() {
    for (std::size_t c = 0; c < kLatin1Size; ++c) {
      if (kBlock[c] >= kCategoryCount) Malformed("Latin-1 categories");
    }
    const std::uint8_t* p = kBlock + kLatin1Size;
    ranges = LoadSection(p, "category ranges", {2, 1, true});
    singles = LoadSection(p, "single categories", {1, 1, true});
    numeric = LoadSection(p, "numeric values", {1, 8, false});
    digits = LoadSection(p, "digit values", {1, 2, false});
    lower = LoadSection(p, "lowercase mappings", {2, 0, false});
    upper = LoadSection(p, "uppercase mappings", {2, 0, false});
    title = LoadSection(p, "titlecase mappings", {3, 0, false});
    if (p != std::end(kBlock)) Malformed("trailing bytes");
  }
};

// Decoded on first use; thread-safe and read-only afterwards.
const DecodedTable& Table() {
  static const DecodedTable table;
  return table;
}

// Looks c up in a mapping section whose entries are (code point, `targets` varints);
// returns where the entry's first target starts, or nullptr when c has no entry.
const std::uint8_t* FindMapping(const Section& section, char32_t c, int targets) {
  if (c > section.lastKey) return nullptr;
  for (const std::uint8_t* p = section.WalkStart(c); p < section.end;) {
    const std::uint32_t key = ReadVarint(p);
    if (key == c) return p;
    if (key > c) break;
    for (int t = 0; t < targets; ++t) SkipVarint(p);
  }
  return nullptr;
}

}  // namespace

UnicodeCategory CharUnicodeInfoTable::CategoryOf(char32_t c) {
  if (c < kLatin1Size) return static_cast<UnicodeCategory>(kBlock[c]);
  const DecodedTable& table = Table();
  for (const std::uint8_t* p = table.ranges.WalkStart(c); p < table.ranges.end; ++p) {
    if (c < ReadVarint(p)) break;                                     // first
    if (c <= ReadVarint(p)) return static_cast<UnicodeCategory>(*p);  // last
  }
  if (c > table.singles.lastKey) return UnicodeCategory::OtherNotAssigned;
  for (const std::uint8_t* p = table.singles.WalkStart(c); p < table.singles.end; ++p) {
    const std::uint32_t key = ReadVarint(p);
    if (key == c) return static_cast<UnicodeCategory>(*p);
    if (key > c) break;
  }
  return UnicodeCategory::OtherNotAssigned;
}

double CharUnicodeInfoTable::NumericValueOf(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<double>(c - U'0');
  const Section& numeric = Table().numeric;
  if (c > numeric.lastKey) return -1.0;
  for (const std::uint8_t* p = numeric.WalkStart(c); p < numeric.end; p += 8) {
    const std::uint32_t key = ReadVarint(p);
    if (key == c) return ReadDouble(p);
    if (key > c) break;
  }
  return -1.0;
}

char32_t CharUnicodeInfoTable::LowerOf(char32_t c) {
  if (c >= U'a' && c <= U'z') return c;
  if (c >= U'A' && c <= U'Z') return c + 32;
  const std::uint8_t* p = FindMapping(Table().lower, c, 1);
  return p == nullptr ? c : ReadVarint(p);
}

char32_t CharUnicodeInfoTable::UpperOf(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c;
  if (c >= U'a' && c <= U'z') return c - 32;
  const DecodedTable& table = Table();
  const std::uint8_t* p = FindMapping(table.upper, c, 1);
  if (p == nullptr) p = FindMapping(table.title, c, 2);
  return p == nullptr ? c : ReadVarint(p);
}

char32_t CharUnicodeInfoTable::TitleOf(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c;
  if (c >= U'a' && c <= U'z') return c - 32;
  const DecodedTable& table = Table();
  if (const std::uint8_t* p = FindMapping(table.upper, c, 1)) return ReadVarint(p);
  const std::uint8_t* p = FindMapping(table.title, c, 2);
  if (p == nullptr) return c;
  SkipVarint(p);  // the uppercase mapping
  return ReadVarint(p);
}

std::span<const std::uint8_t> CharUnicodeInfoTable::EncodedBlock() { return kBlock; }

CharUnicodeInfoTable::SectionCounts CharUnicodeInfoTable::Counts() {
  const DecodedTable& table = Table();
  return {table.ranges.count, table.singles.count, table.numeric.count, table.digits.count,
          table.lower.count,  table.upper.count,   table.title.count};
}

}  // namespace orbel::system::globalization
