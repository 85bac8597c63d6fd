// Custom numeric pictures: the section split and the scan of one section.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orbel::internals::number {

// What one section of a picture asks for.
struct CustomFormat {
  int32_t digitCount = 0;    // "0" and "#" placeholders
  int32_t firstDigit = -1;   // digitCount before the first "0"; -1 when none
  int32_t lastDigit = -1;    // digitCount after the last "0"; -1 when none
  int32_t decimalPos = -1;   // digitCount at the first "."; digitCount when none
  int32_t scaleAdjust = 0;   // +2 per "%", +3 per "‰", -3 per scaling comma
  bool scientific = false;   // has an exponent marker
  bool thousandSeparators = false;
};

// The positive, negative and zero sections. Section 1 runs from the first ";" to
// the second (or to the end); section 2 is all text after the second ";". Quotes
// and backslash escapes hide ";".
std::array<std::u16string_view, 3> FindSections(std::u16string_view format);

CustomFormat ScanSection(std::u16string_view section);

// A picture's sections and the scan of the section that values of one sign with
// digits take, worked out once for both the digit limit and the formatting.
struct PictureLayout {
  std::array<std::u16string_view, 3> sections;
  std::u16string_view section;
  CustomFormat scan;
};

// The digits that `format` reads of a value with digits: up to its rounding
// position in the section a value of that sign takes. Fills `layout` when given.
struct DigitLimit;
DigitLimit CustomDigitLimit(std::u16string_view format, bool negative, PictureLayout* layout = nullptr);

}  // namespace orbel::internals::number
