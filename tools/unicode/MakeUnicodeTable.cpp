// Builds the library's Unicode 7.0 character table (src/system/globalization/UnicodeTable.inc).
//
// Inputs: the general categories of Unicode 7.0 as runs (written by dump-categories.js
// from the npm package unicode-7.0.0), and ICU's character properties for numeric
// values and simple case mappings, restricted to what Unicode 7.0 assigned.
//
// Usage: make-unicode-table <categories.txt> <unicode-7.0.0 package version> <output.inc>
//
// The block has eight sections, one after the other, no padding; integers are
// little-endian, "varint" is unsigned LEB128:
//   1 Latin-1 categories   256 bytes, category of U+0000..U+00FF
//   2 category ranges      u32 n; n x (varint first, varint last, u8 category)
//   3 single categories    u32 n; n x (varint code point, u8 category)
//   4 numeric values       u32 n; n x (varint code point, f64 value)
//   5 digit values         u32 n; n x (varint code point, u8 decimal digit, u8 digit)
//   6 lowercase mappings   u32 n; n x (varint code point, varint lowercase)
//   7 uppercase mappings   u32 n; n x (varint code point, varint uppercase)
//   8 upper+titlecase      u32 n; n x (varint code point, varint uppercase, varint titlecase)
// Every section is in ascending code point order.

#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kCodePoints = 0x110000;
constexpr std::uint8_t kNotAssigned = 29;  // UnicodeCategory::OtherNotAssigned

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "make-unicode-table: " << message << '\n';
  std::exit(1);
}

std::vector<std::uint8_t> ReadCategories(const char* path) {
  std::ifstream in(path);
  if (!in) Fail(std::string("cannot open ") + path);
  std::vector<std::uint8_t> category(kCodePoints, 0xFF);
  std::uint32_t expected = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::uint32_t first = 0, last = 0, value = 0;
    if (!(fields >> std::hex >> first >> last >> std::dec >> value) || first != expected ||
        last < first || last >= kCodePoints || value > kNotAssigned) {
      Fail("malformed line: " + line);
    }
    for (std::uint32_t c = first; c <= last; ++c) category[c] = static_cast<std::uint8_t>(value);
    expected = last + 1;
  }
  if (expected != kCodePoints) Fail("the category runs do not reach U+10FFFF");
  return category;
}

// ICU knows later Unicode versions; keep only what 7.0 had assigned.
bool AssignedBy70(UChar32 c) {
  UVersionInfo age;
  u_charAge(c, age);
  return age[0] < 7 || (age[0] == 7 && age[1] == 0);
}

class Writer {
 public:
  void Byte(std::uint32_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
  void U32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) Byte(value >> (8 * i) & 0xFF);
  }
  void Varint(std::uint32_t value) {
    while (value >= 0x80) {
      Byte((value & 0x7F) | 0x80);
      value >>= 7;
    }
    Byte(value);
  }
  void Double(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint32_t>(bits >> (8 * i) & 0xFF));
  }
  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

struct Run {
  std::uint32_t first, last;
  std::uint8_t category;
};

// Runs of equal category above U+00FF, assigned code points only: every code point
// that no run covers looks up as OtherNotAssigned, so unassigned code points are never
// folded into a neighbouring run.
std::vector<Run> CategoryRuns(const std::vector<std::uint8_t>& category) {
  std::vector<Run> runs;
  for (std::uint32_t first = 0x100; first < kCodePoints;) {
    std::uint32_t last = first;
    while (last + 1 < kCodePoints && category[last + 1] == category[first]) ++last;
    if (category[first] != kNotAssigned) runs.push_back({first, last, category[first]});
    first = last + 1;
  }
  return runs;
}

struct Counts {
  std::uint32_t ranges = 0, singles = 0, numeric = 0, digits = 0, lower = 0, upper = 0, title = 0;
};

Counts Build(const std::vector<std::uint8_t>& category, Writer& out) {
  Counts counts;
  for (std::uint32_t c = 0; c < 0x100; ++c) out.Byte(category[c]);

  const std::vector<Run> runs = CategoryRuns(category);
  for (const Run& run : runs) (run.first == run.last ? counts.singles : counts.ranges)++;
  out.U32(counts.ranges);
  for (const Run& run : runs) {
    if (run.first == run.last) continue;
    out.Varint(run.first);
    out.Varint(run.last);
    out.Byte(run.category);
  }
  out.U32(counts.singles);
  for (const Run& run : runs) {
    if (run.first != run.last) continue;
    out.Varint(run.first);
    out.Byte(run.category);
  }

  // Numeric values as the Unicode character data file has them: the unified CJK
  // ideographs take theirs from the separate Han database and are left out.
  std::vector<std::uint32_t> numeric, digits;
  for (UChar32 c = 0; c < static_cast<UChar32>(kCodePoints); ++c) {
    if (!AssignedBy70(c) || u_hasBinaryProperty(c, UCHAR_UNIFIED_IDEOGRAPH)) continue;
    if (u_getNumericValue(c) == U_NO_NUMERIC_VALUE) continue;
    if (category[static_cast<std::uint32_t>(c)] == kNotAssigned) Fail("numeric value on Cn");
    numeric.push_back(static_cast<std::uint32_t>(c));
    // The digit section holds the decimal digits (general category Nd) only.
    const int type = u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE);
    if (type == U_NT_DECIMAL) digits.push_back(static_cast<std::uint32_t>(c));
  }
  counts.numeric = static_cast<std::uint32_t>(numeric.size());
  out.U32(counts.numeric);
  for (std::uint32_t c : numeric) {
    out.Varint(c);
    out.Double(u_getNumericValue(static_cast<UChar32>(c)));
  }
  counts.digits = static_cast<std::uint32_t>(digits.size());
  out.U32(counts.digits);
  for (std::uint32_t c : digits) {
    const auto cp = static_cast<UChar32>(c);
    const int digit = u_charDigitValue(cp);
    if (digit < 0 || digit > 9 || digit != u_getNumericValue(cp)) Fail("bad decimal digit");
    out.Varint(c);
    out.Byte(static_cast<std::uint32_t>(digit));  // decimal-digit value
    out.Byte(static_cast<std::uint32_t>(digit));  // digit value, the same for a decimal digit
  }

  // Simple case mappings; a mapping counts only when both ends are 7.0 characters.
  auto mapped = [](UChar32 c, UChar32 target) {
    return target != c && AssignedBy70(c) && AssignedBy70(target) ? target : c;
  };
  std::vector<std::uint32_t> lower, upper, title;
  for (UChar32 c = 0; c < static_cast<UChar32>(kCodePoints); ++c) {
    if (mapped(c, u_tolower(c)) != c) lower.push_back(static_cast<std::uint32_t>(c));
    // Section 8 takes every code point whose titlecase differs from its uppercase,
    // also when the uppercase is the code point itself (U+01C4 has titlecase U+01C5).
    const UChar32 up = mapped(c, u_toupper(c));
    const UChar32 titlecase = mapped(c, u_totitle(c));
    if (titlecase != up) {
      title.push_back(static_cast<std::uint32_t>(c));
    } else if (up != c) {
      upper.push_back(static_cast<std::uint32_t>(c));
    }
  }
  counts.lower = static_cast<std::uint32_t>(lower.size());
  out.U32(counts.lower);
  for (std::uint32_t c : lower) {
    out.Varint(c);
    out.Varint(static_cast<std::uint32_t>(u_tolower(static_cast<UChar32>(c))));
  }
  counts.upper = static_cast<std::uint32_t>(upper.size());
  out.U32(counts.upper);
  for (std::uint32_t c : upper) {
    out.Varint(c);
    out.Varint(static_cast<std::uint32_t>(u_toupper(static_cast<UChar32>(c))));
  }
  counts.title = static_cast<std::uint32_t>(title.size());
  out.U32(counts.title);
  for (std::uint32_t c : title) {
    const auto cp = static_cast<UChar32>(c);
    out.Varint(static_cast<std::uint32_t>(cp));
    out.Varint(static_cast<std::uint32_t>(mapped(cp, u_toupper(cp))));
    out.Varint(static_cast<std::uint32_t>(mapped(cp, u_totitle(cp))));
  }
  return counts;
}

void WriteInclude(const char* path, const std::string& packageVersion, const Counts& counts,
                  const Writer& table) {
  std::ofstream out(path);
  if (!out) Fail(std::string("cannot write ") + path);
  out << "// Generated file, do not edit: the library's Unicode 7.0 character table.\n"
         "//\n"
         "// Source data: general categories from the npm package unicode-7.0.0 "
      << packageVersion
      << ";\n"
         "// numeric values, digit values and simple case mappings from ICU "
      << U_ICU_VERSION
      << ", restricted to\n"
         "// the code points (and mapping targets) that Unicode 7.0 assigned; numeric values\n"
         "// of the unified CJK ideographs (Han database) left out.\n"
         "// Regenerate with: tools/unicode/regenerate.sh\n"
         "//\n"
         "// "
      << table.Size() << " bytes: " << counts.ranges << " category ranges, " << counts.singles
      << " single categories, " << counts.numeric << " numeric values,\n// " << counts.digits
      << " digit values, " << counts.lower << " lowercase, " << counts.upper << " uppercase and "
      << counts.title << " upper+titlecase mappings.\n";
  const auto& bytes = table.Bytes();
  char hex[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(hex, sizeof hex, "0x%02X,", bytes[i]);
    out << hex << ((i % 16 == 15 || i + 1 == bytes.size()) ? "\n" : "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) Fail("usage: make-unicode-table <categories.txt> <package version> <output.inc>");
  const std::vector<std::uint8_t> category = ReadCategories(argv[1]);
  Writer table;
  const Counts counts = Build(category, table);
  WriteInclude(argv[3], argv[2], counts, table);
  std::cout << "category ranges        " << counts.ranges << "\n"
            << "single categories      " << counts.singles << "\n"
            << "numeric values         " << counts.numeric << "\n"
            << "digit values           " << counts.digits << "\n"
            << "lowercase mappings     " << counts.lower << "\n"
            << "uppercase mappings     " << counts.upper << "\n"
            << "upper+titlecase        " << counts.title << "\n"
            << "total bytes            " << table.Size() << "\n";
  return 0;
}
