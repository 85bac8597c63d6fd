// Number formatting with random format strings (standard letters with precisions and
// custom pictures with sections, quotes, escapes, exponents and scaling), values and
// settings. Only FormatException may escape, and an integral value gives the same
// text as an Int64, a Double and a decimal in every format that does not depend on
// the type ("F", "N", "C", "P", "E" up to 14 places, and pictures).
//
// Input: a byte choosing the settings, eight bytes of a 32-bit integer value and a
// double's bits, then the format as UTF-8.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "internals/number/FormatSpecifier.h"
#include "internals/utf/Utf.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/Double.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Int64.h"
#include "support/NumberSettings.h"

namespace {

using namespace orbel::system;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "number-picture: %s\n", what);
  std::abort();
}

// The text, or absent when the format is one the type does not define.
template <class F>
String TextOr(F&& format) {
  try {
    return format();
  } catch (const FormatException&) {
    return String();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 13) return 0;
  const auto info = orbel::fuzz::FuzzNumberSettings(data[0]);
  int32_t integer = 0;
  std::memcpy(&integer, data + 1, 4);
  double d = 0;
  std::memcpy(&d, data + 5, 8);
  const String format = String(orbel::internals::utf::ToUtf16(
      std::string_view(reinterpret_cast<const char*>(data + 13), size - 13)));
  // Precisions and scalings that ask for megabytes of digits are valid, only slow.
  const auto specifier = orbel::internals::number::ParseFormatSpecifier(format);
  if (specifier.precision > 2000 || format.Length() > 4000) return 0;

  (void)TextOr([&] { return Double::ToString(d, format, info); });
  (void)TextOr([&] { return Double::ToString(std::nextafter(d, 0.0), format, info); });

  const char16_t letter = specifier.letter;
  const bool typeFree = letter == 0 || letter == u'F' || letter == u'f' || letter == u'N' ||
                        letter == u'n' || letter == u'C' || letter == u'c' || letter == u'P' ||
                        letter == u'p' || ((letter == u'E' || letter == u'e') && specifier.precision <= 14);
  const String asInteger = TextOr([&] { return Int64::ToString(integer, format, info); });
  const String asDouble = TextOr([&] { return Double::ToString(integer, format, info); });
  const String asDecimal = TextOr([&] { return decimal(integer).ToString(format, info); });
  if (typeFree && (asInteger != asDouble || asInteger != asDecimal))
    Fail("an integral value gives different text as Int64, Double and decimal");
  return 0;
}
