#include "system/globalization/CharUnicodeInfoTable.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <compare>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "system/globalization/CodePointTrie.h"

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
constexpr std::uint8_t kNotAssigned = static_cast<std::uint8_t>(UnicodeCategory::OtherNotAssigned);
constexpr char32_t kCodePoints = CodePointTrie::kCodePoints;

[[noreturn]] void Malformed(const char* section) {
  std::fprintf(stderr, "orbel: the built-in Unicode table is malformed (%s)\n", section);
  std::abort();
}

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
  char32_t CodePoint(const std::uint8_t*& p) const {
    std::uint32_t value = 0;
    for (unsigned shift = 0;; shift += 7) {
      Need(p, 1);
      if (shift > 14) Fail();
      const std::uint8_t byte = *p++;
      value |= std::uint32_t{byte & 0x7Fu} << shift;
      if (!(byte & 0x80u)) break;
    }
    if (value >= kCodePoints) Fail();
    return value;
  }
  std::uint8_t Byte(const std::uint8_t*& p) const {
    Need(p, 1);
    return *p++;
  }
  std::uint8_t Category(const std::uint8_t*& p) const {
    const std::uint8_t category = Byte(p);
    if (category >= kCategoryCount) Fail();
    return category;
  }
  double Double(const std::uint8_t*& p) const {
    Need(p, 8);
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | p[i];
    p += 8;
    return std::bit_cast<double>(bits);
  }
  // Keys of a section ascend strictly.
  void Ascending(std::uint32_t i, char32_t previous, char32_t key) const {
    if (i > 0 && key <= previous) Fail();
  }
  [[noreturn]] void Fail() const { Malformed(section_); }

 private:
  void Need(const std::uint8_t* p, std::size_t n) const {
    if (static_cast<std::size_t>(std::end(kBlock) - p) < n) Fail();
  }
  const char* section_;
};

// One encoded section: its entry count and where its first entry starts.
struct Section {
  std::uint32_t count = 0;
  const std::uint8_t* entries = nullptr;
};

// The case mappings of one code point, as differences from it.
struct CaseDeltas {
  std::int32_t lower = 0, upper = 0, title = 0;
  auto operator<=>(const CaseDeltas&) const = default;
};

// Gives each distinct value a one-byte number, 0 for `none`.
template <class Value>
class ValueNumbers {
 public:
  explicit ValueNumbers(Value none) { values_.push_back(none); }
  std::uint8_t NumberOf(const Value& value, const char* section) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
      if (values_[i] == value) return static_cast<std::uint8_t>(i);
    }
    if (values_.size() > 0xFF) Malformed(section);
    values_.push_back(value);
    return static_cast<std::uint8_t>(values_.size() - 1);
  }
  std::vector<Value>& Values() { return values_; }

 private:
  std::vector<Value> values_;
};

// The decoded table. The eight sections stay the format: decoding checks each one and
// records where it starts; lookups then read three tries built from them (a value per
// code point, in deduplicated blocks) instead of walking the sections. The tries give
// exactly what walks of the sections give, the ASCII shortcuts included.
struct DecodedTable {
  Section ranges, singles, numeric, digits, lower, upper, title;
  CodePointTrie categories;      // UnicodeCategory of each code point
  CodePointTrie numericNumbers;  // index into numericValues
  CodePointTrie caseNumbers;     // index into caseDeltas
  std::vector<double> numericValues;    // [0] is -1.0: no numeric value
  std::vector<CaseDeltas> caseDeltas;   // [0] maps to itself

  DecodedTable() {
    std::vector<std::uint8_t> values(kCodePoints);
    LoadCategories(values);
    LoadNumericValues(values);
    LoadCaseMappings(values);
  }

  std::size_t SizeInBytes() const {
    return categories.SizeInBytes() + numericNumbers.SizeInBytes() + caseNumbers.SizeInBytes() +
           numericValues.size() * sizeof(double) + caseDeltas.size() * sizeof(CaseDeltas);
  }

 private:
  const std::uint8_t* p_ = kBlock + kLatin1Size;

  static void BuildTrie(CodePointTrie& trie, std::span<const std::uint8_t> values,
                        std::uint8_t outside, const char* section) {
    if (!trie.Build(values, outside)) Malformed(section);
  }

  // Sections 1 to 3. A single inside a range is shadowed by the range, as a lookup
  // that tries the ranges first would find; Latin-1 shadows both.
  void LoadCategories(std::vector<std::uint8_t>& category) {
    std::fill(category.begin(), category.end(), kNotAssigned);
    struct Range {
      char32_t first, last;
      std::uint8_t category;
    };
    std::vector<Range> runs;
    ranges = LoadSection("category ranges", [&](const Loader& load, char32_t first) {
      const char32_t last = load.CodePoint(p_);
      // Ranges are well formed and do not overlap.
      if (last < first || (!runs.empty() && first <= runs.back().last)) load.Fail();
      runs.push_back({first, last, load.Category(p_)});
    });
    singles = LoadSection("single categories", [&](const Loader& load, char32_t c) {
      category[c] = load.Category(p_);
    });
    for (const Range& run : runs) {
      std::fill(category.begin() + run.first, category.begin() + run.last + 1, run.category);
    }
    // U+0000..U+00FF come from section 1 alone.
    for (std::size_t c = 0; c < kLatin1Size; ++c) {
      if (kBlock[c] >= kCategoryCount) Malformed("Latin-1 categories");
      category[c] = kBlock[c];
    }
    BuildTrie(categories, category, kNotAssigned, "category ranges");
  }

  // Sections 4 and 5; '0' to '9' give their digit whatever the table says.
  void LoadNumericValues(std::vector<std::uint8_t>& number) {
    std::fill(number.begin(), number.end(), 0);
    ValueNumbers<double> distinct(-1.0);
    numeric = LoadSection("numeric values", [&](const Loader& load, char32_t c) {
      number[c] = distinct.NumberOf(load.Double(p_), "numeric values");
    });
    for (char32_t c = U'0'; c <= U'9'; ++c) {
      number[c] = distinct.NumberOf(static_cast<double>(c - U'0'), "numeric values");
    }
    // Checked and skipped: no lookup reads the digit values.
    digits = LoadSection("digit values", [&](const Loader& load, char32_t) {
      load.Byte(p_);
      load.Byte(p_);
    });
    numericValues = std::move(distinct.Values());
    BuildTrie(numericNumbers, number, 0, "numeric values");
  }

  // Reads a section whose entries start with a code point, in ascending order;
  // `entry(load, c)` reads the rest of the entry of c.
  template <class Entry>
  Section LoadSection(const char* name, Entry entry) {
    const Loader load(name);
    const Section section{load.U32(p_), p_};
    char32_t previous = 0;
    for (std::uint32_t i = 0; i < section.count; ++i) {
      const char32_t c = load.CodePoint(p_);
      load.Ascending(i, previous, c);
      entry(load, c);
      previous = c;
    }
    return section;
  }

  // Reads a mapping section of (code point, `targets` code points) entries.
  template <class Store>
  Section LoadMappings(const char* name, int targets, Store store) {
    return LoadSection(name, [&](const Loader& load, char32_t c) {
      char32_t mapped[2] = {};
      for (int t = 0; t < targets; ++t) mapped[t] = load.CodePoint(p_);
      store(c, mapped[0], mapped[1]);
    });
  }

  // Sections 6 to 8. Uppercase and titlecase come from section 7, else from section 8;
  // ASCII letters map by the fixed rule.
  void LoadCaseMappings(std::vector<std::uint8_t>& number) {
    std::map<char32_t, CaseDeltas> mapped;
    auto delta = [](char32_t from, char32_t to) {
      return static_cast<std::int32_t>(to) - static_cast<std::int32_t>(from);
    };
    lower = LoadMappings("lowercase mappings", 1, [&](char32_t c, char32_t to, char32_t) {
      mapped[c].lower = delta(c, to);
    });
    std::map<char32_t, bool> inUpper;
    upper = LoadMappings("uppercase mappings", 1, [&](char32_t c, char32_t to, char32_t) {
      mapped[c].upper = mapped[c].title = delta(c, to);
      inUpper[c] = true;
    });
    title = LoadMappings("titlecase mappings", 2, [&](char32_t c, char32_t up, char32_t to) {
      if (inUpper.contains(c)) return;
      mapped[c].upper = delta(c, up);
      mapped[c].title = delta(c, to);
    });
    if (p_ != std::end(kBlock)) Malformed("trailing bytes");
    for (char32_t c = U'A'; c <= U'Z'; ++c) mapped[c] = {32, 0, 0};
    for (char32_t c = U'a'; c <= U'z'; ++c) mapped[c] = {0, -32, -32};

    std::fill(number.begin(), number.end(), 0);
    ValueNumbers<CaseDeltas> distinct(CaseDeltas{});
    for (const auto& [c, deltas] : mapped) number[c] = distinct.NumberOf(deltas, "case mappings");
    caseDeltas = std::move(distinct.Values());
    BuildTrie(caseNumbers, number, 0, "case mappings");
  }
};

// Decoded on first use; thread-safe and read-only afterwards. The decoding stays out
// of line so that the lookups remain small leaf functions.
std::atomic<const DecodedTable*> decoded{nullptr};

[[gnu::noinline, gnu::cold]] const DecodedTable& Decode() {
  static const DecodedTable table;
  decoded.store(&table, std::memory_order_release);
  return table;
}

inline const DecodedTable& Table() {
  const DecodedTable* table = decoded.load(std::memory_order_acquire);
  return table != nullptr ? *table : Decode();
}

char32_t Mapped(char32_t c, std::int32_t delta) {
  return static_cast<char32_t>(static_cast<std::int32_t>(c) + delta);
}

}  // namespace

UnicodeCategory CharUnicodeInfoTable::CategoryOf(char32_t c) {
  return static_cast<UnicodeCategory>(Table().categories(c));
}

UnicodeCategory CharUnicodeInfoTable::CategoryOfUnit(char16_t c) {
  return static_cast<UnicodeCategory>(Table().categories.Bmp(c));
}

double CharUnicodeInfoTable::NumericValueOf(char32_t c) {
  const DecodedTable& table = Table();
  return table.numericValues[table.numericNumbers(c)];
}

char32_t CharUnicodeInfoTable::LowerOf(char32_t c) {
  const DecodedTable& table = Table();
  return Mapped(c, table.caseDeltas[table.caseNumbers(c)].lower);
}

char32_t CharUnicodeInfoTable::UpperOf(char32_t c) {
  const DecodedTable& table = Table();
  return Mapped(c, table.caseDeltas[table.caseNumbers(c)].upper);
}

char32_t CharUnicodeInfoTable::TitleOf(char32_t c) {
  const DecodedTable& table = Table();
  return Mapped(c, table.caseDeltas[table.caseNumbers(c)].title);
}

std::size_t CharUnicodeInfoTable::LookupSizeInBytes() { return Table().SizeInBytes(); }

std::span<const std::uint8_t> CharUnicodeInfoTable::EncodedBlock() { return kBlock; }

CharUnicodeInfoTable::SectionCounts CharUnicodeInfoTable::Counts() {
  const DecodedTable& table = Table();
  return {table.ranges.count, table.singles.count, table.numeric.count, table.digits.count,
          table.lower.count,  table.upper.count,   table.title.count};
}

}  // namespace orbel::system::globalization
