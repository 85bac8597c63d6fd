// Splitting a numeric format string into a standard format letter and a precision.
#pragma once

#include <cstdint>
#include <string_view>

namespace orbel::internals::number {

struct FormatSpecifier {
  char16_t letter;    // the format letter; 0 for a custom format
  int32_t precision;  // -1 when the format gives none
};

// "" gives 'G' without precision; a one-character format is that letter, whatever
// the character; otherwise a letter followed only by decimal digits is a standard
// format whose digits are its precision, and anything else (including a precision
// that passes the signed 32-bit range) is custom.
FormatSpecifier ParseFormatSpecifier(std::u16string_view format);

}  // namespace orbel::internals::number
