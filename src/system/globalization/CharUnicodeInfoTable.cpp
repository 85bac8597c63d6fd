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
// Each section is ascending by code point.
constexpr std::uint8_t kBlock[] = {
#include "system/globalization/UnicodeTable.inc"
};

constexpr std::size_t kLatin1Size = 256;

inline std::uint32_t ReadVarint(const std::uint8_t*& p) {
  std::uint32_t value = *p & 0x7Fu;
  for (unsigned shift = 7; *p++ & 0x80u; shift += 7) value |= std::uint32_t{*p & 0x7Fu} << shift;
  return value;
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

// Where one section's entries start, how many there are, and the index over them.
struct Section {
  const std::uint8_t* entries = nullptr;
  std::uint32_t count = 0;
  std::vector<std::uint32_t> keys;             // first code point of every indexed entry
  std::vector<const std::uint8_t*> positions;  // where that entry starts

  // The entry to start a walk for code point c at: the last indexed entry whose first
  // code point is <= c, or the first entry when there is none.
  const std::uint8_t* WalkStart(char32_t c) const {
    const auto next = std::upper_bound(keys.begin(), keys.end(), std::uint32_t{c});
    return next == keys.begin() ? entries : positions[static_cast<std::size_t>(next - keys.begin() - 1)];
  }
};

// Bounds-checked reader used once, while the block is decoded.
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
  std::uint32_t Varint(const std::uint8_t*& p) const {
    std::uint64_t value = 0;
    for (unsigned shift = 0;; shift += 7) {
      Need(p, 1);
      if (shift > 28) Malformed(section_);
      const std::uint8_t byte = *p++;
      value |= std::uint64_t{byte & 0x7Fu} << shift;
      if (!(byte & 0x80u)) break;
    }
    if (value > 0x10FFFF) Malformed(section_);
    return static_cast<std::uint32_t>(value);
  }
  void Skip(const std::uint8_t*& p, std::size_t n) const {
    Need(p, n);
    p += n;
  }

 private:
  void Need(const std::uint8_t* p, std::size_t n) const {
    if (static_cast<std::size_t>(std::end(kBlock) - p) < n) Malformed(section_);
  }
  const char* section_;
};

// Reads one section that starts at p: `varints` code point fields per entry (the first
// being the key), then `fixedBytes` plain bytes. Checks the keys ascend, indexes every
// kIndexStride-th entry and leaves p after the section.
Section LoadSection(const std::uint8_t*& p, const char* name, int varints, std::size_t fixedBytes) {
  const Loader load(name);
  Section section;
  section.count = load.U32(p);
  section.entries = p;
  std::uint32_t previous = 0;
  for (std::uint32_t i = 0; i < section.count; ++i) {
    const std::uint8_t* entry = p;
    const std::uint32_t key = load.Varint(p);
    if (i > 0 && key <= previous) Malformed(name);
    previous = key;
    for (int v = 1; v < varints; ++v) load.Varint(p);
    load.Skip(p, fixedBytes);
    if (i % CharUnicodeInfoTable::kIndexStride == 0) {
      section.keys.push_back(key);
      section.positions.push_back(entry);
    }
  }
  return section;
}

struct DecodedTable {
  Section ranges, singles, numeric, digits, lower, upper, title;

  DecodedTable() {
    const std::uint8_t* p = kBlock + kLatin1Size;
    ranges = LoadSection(p, "category ranges", 2, 1);
    singles = LoadSection(p, "single categories", 1, 1);
    numeric = LoadSection(p, "numeric values", 1, 8);
    digits = LoadSection(p, "digit values", 1, 2);
    lower = LoadSection(p, "lowercase mappings", 2, 0);
    upper = LoadSection(p, "uppercase mappings", 2, 0);
    title = LoadSection(p, "titlecase mappings", 3, 0);
    if (p != std::end(kBlock)) Malformed("trailing bytes");
    CheckRanges();
  }

  // Ranges must not overlap: a walk stops at the first range that starts above c.
  void CheckRanges() const {
    const std::uint8_t* p = ranges.entries;
    std::uint32_t previousLast = 0;
    for (std::uint32_t i = 0; i < ranges.count; ++i, ++p) {
      const std::uint32_t first = ReadVarint(p);
      const std::uint32_t last = ReadVarint(p);
      if (last < first || (i > 0 && first <= previousLast) || *p >= 30) Malformed("category ranges");
      previousLast = last;
    }
  }
};

const DecodedTable& Table() {
  static const DecodedTable table;
  return table;
}

// Walks a two-value mapping section (code point, target) from the indexed entry.
char32_t FindMapping(const Section& section, char32_t c, bool& found) {
  const std::uint8_t* p = section.WalkStart(c);
  const std::uint8_t* const end = section.entries == nullptr ? p : nullptr;
  (void)end;
  return c + 0 * found;  // replaced below
}

}  // namespace
}  // namespace orbel::system::globalization
