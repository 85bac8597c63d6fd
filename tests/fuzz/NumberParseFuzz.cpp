// The numeric parsers under random styles, settings and text. Bad input may only fail
// with FormatException or OverflowException (ArgumentException for styles that no
// parser defines), Parse and TryParse must agree, and what parses reads back: the
// value's own text parses to the same value.
//
// Input: a byte and a half of style bits, a byte choosing the type and the settings,
// then the text as UTF-8.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "internals/utf/Utf.h"
#include "orbel/system/Byte.h"
#include "orbel/system/Decimal.h"
#include "orbel/system/Double.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Int16.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/SByte.h"
#include "orbel/system/Single.h"
#include "orbel/system/UInt16.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"
#include "support/NumberSettings.h"

namespace {

using namespace orbel::system;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "number-parse: %s\n", what);
  std::abort();
}

// Bit for bit, but for NaN payloads and the sign of zero, which text does not keep.
bool SameValue(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b) || (std::isnan(a) && std::isnan(b)) ||
         (a == 0 && b == 0);
}
bool SameValue(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) || (std::isnan(a) && std::isnan(b)) ||
         (a == 0 && b == 0);
}
bool SameValue(const decimal& a, const decimal& b) { return a.Equals(b); }
template <class T>
bool SameValue(T a, T b) {
  return a == b;
}

template <class Class, class T>
void Check(const String& text, NumberStyles style, const Ref<globalization::NumberFormatInfo>& info) {
  T parsed{};
  bool parsedOk = false;
  bool styleRefused = false;
  try {
    if constexpr (std::is_same_v<Class, decimal>) {
      parsed = decimal::Parse(text, style, info);
    } else {
      parsed = Class::Parse(text, style, info);
    }
    parsedOk = true;
  } catch (const FormatException&) {
  } catch (const OverflowException&) {
  } catch (const ArgumentException& e) {
    if (typeid(e) != typeid(ArgumentException)) Fail("unexpected argument exception");
    styleRefused = true;
  }
  T tried{};
  bool triedOk = false;
  try {
    triedOk = Class::TryParse(text, style, info, tried);
    if (styleRefused) Fail("TryParse took a style that Parse refused");
  } catch (const ArgumentException&) {
    if (!styleRefused) Fail("TryParse refused a style that Parse took");
    return;
  }
  if (styleRefused) return;
  if (triedOk != parsedOk || (triedOk && !SameValue(parsed, tried))) Fail("Parse and TryParse disagree");
  if (!parsedOk) return;
  // The value's round-trip text reads back under the same settings.
  String own;
  if constexpr (std::is_floating_point_v<T>) {
    own = Class::ToString(parsed, u"R", info);
  } else if constexpr (std::is_same_v<T, decimal>) {
    own = parsed.ToString(u"G", info);
  } else {
    own = Class::ToString(parsed, u"D", info);
  }
  T back{};
  const NumberStyles readStyle = std::is_integral_v<T> ? NumberStyles::Integer : NumberStyles::Float;
  bool readBack = false;
  if constexpr (std::is_same_v<Class, decimal>) {
    readBack = decimal::TryParse(own, readStyle, info, back);
  } else {
    readBack = Class::TryParse(own, readStyle, info, back);
  }
  // Settings whose symbols clash may make a value's own text ambiguous; those are
  // chosen by the first settings byte and not checked for the read-back.
  if (info->NegativeSign().empty() || info->NumberDecimalSeparator() == info->PositiveSign()) return;
  if (!readBack || !SameValue(back, parsed)) Fail("a parsed value's own text does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const auto style = static_cast<NumberStyles>((data[0] | (data[1] << 8)) & 0x7FF);
  const uint8_t choice = data[2];
  const auto info = orbel::fuzz::FuzzNumberSettings(static_cast<uint8_t>(choice >> 3));
  const String text = String(orbel::internals::utf::ToUtf16(
      std::string_view(reinterpret_cast<const char*>(data + 3), size - 3)));
  switch (choice % 8) {
    case 0: Check<Int32, int32_t>(text, style, info); break;
    case 1: Check<UInt64, uint64_t>(text, style, info); break;
    case 2: Check<SByte, int8_t>(text, style, info); break;
    case 3: Check<UInt16, uint16_t>(text, style, info); break;
    case 4: Check<Double, double>(text, style, info); break;
    case 5: Check<Single, float>(text, style, info); break;
    case 6: Check<decimal, decimal>(text, style, info); break;
    default: Check<Int64, int64_t>(text, style, info); break;
  }
  return 0;
}
