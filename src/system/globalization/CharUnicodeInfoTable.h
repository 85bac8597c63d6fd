// Lookups in the library's compact Unicode 7.0 character table (UnicodeTable.inc).
//
// The block of eight sections is the format. It is decoded on first use: the loader
// checks each section, notes where it starts, and builds from the sections three
// two-stage lookups (category, numeric value, case mappings: one small number per code
// point in deduplicated blocks, see CodePointTrie.h), which then answer every lookup
// exactly as walks of the sections would. Everything is read-only once decoded, so
// lookups need no lock. A malformed block (a build fault, never input) stops the
// program with a message on standard error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "orbel/system/globalization/UnicodeCategory.h"

namespace orbel::system::globalization {

class CharUnicodeInfoTable {
 public:
  CharUnicodeInfoTable() = delete;

  // Entry count of each section of the encoded block.
  struct SectionCounts {
    std::uint32_t ranges;   // category ranges
    std::uint32_t singles;  // single categories
    std::uint32_t numeric;  // numeric values
    std::uint32_t digits;   // decimal-digit values (decoded, consulted by nothing)
    std::uint32_t lower;    // lowercase mappings
    std::uint32_t upper;    // uppercase mappings
    std::uint32_t title;    // uppercase + titlecase mappings
  };

  // General category; OtherNotAssigned for code points the table does not list
  // (including everything above U+10FFFF).
  static UnicodeCategory CategoryOf(char32_t c);
  // CategoryOf for a UTF-16 code unit (a surrogate unit gives Surrogate).
  static UnicodeCategory CategoryOfUnit(char16_t c);
  // Numeric value, or -1.0 when the code point has none.
  static double NumericValueOf(char32_t c);
  // Simple case mappings; a code point without a mapping maps to itself.
  static char32_t LowerOf(char32_t c);
  static char32_t UpperOf(char32_t c);
  static char32_t TitleOf(char32_t c);

  // The encoded block and its section counts (for tests and diagnostics).
  static std::span<const std::uint8_t> EncodedBlock();
  static SectionCounts Counts();
  // Bytes taken by the decoded lookups (the tries and their value tables).
  static std::size_t LookupSizeInBytes();
};

}  // namespace orbel::system::globalization
