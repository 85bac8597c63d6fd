#include "internals/number/IntegerFormat.h"

#include <algorithm>
#include <type_traits>

#include "internals/number/FormatSpecifier.h"
#include "orbel/system/Exceptions.h"

namespace orbel::internals::number {

namespace {

using system::String;

constexpr char16_t kUpperHex[] = u"0123456789ABCDEF";
constexpr char16_t kLowerHex[] = u"0123456789abcdef";

[[noreturn]] void ThrowUndefinedFormat() { throw system::FormatException(); }

// Digits of `magnitude` in base 10 or 16, at least `minimum` of them (zero has one
// digit), after `prefix`. The digits are written from the end of the buffer.
template <class U>
String WriteDigits(U magnitude, unsigned base, const char16_t* digitTable, int32_t minimum,
                   std::u16string_view prefix) {
  std::size_t count = 0;
  for (U rest = magnitude; rest != 0; rest /= base) ++count;
  count = std::max<std::size_t>({count, 1, static_cast<std::size_t>(minimum)});
  return String::Create(prefix.size() + count, [&](char16_t* out) {
    std::copy(prefix.begin(), prefix.end(), out);
    char16_t* p = out + prefix.size() + count;
    for (U rest = magnitude; rest != 0; rest /= base) *--p = digitTable[rest % base];
    std::fill(out + prefix.size(), p, u'0');
    return prefix.size() + count;
  });
}

}  // namespace

template <std::integral T>
String FormatInteger(T value, const String& format, const NumberSymbols& symbols) {
  using U = std::make_unsigned_t<T>;
  FormatSpecifier specifier{u'D', -1};
  if (!format.empty()) specifier = ParseFormatSpecifier(format);
  const int32_t minimum = std::max(specifier.precision, 0);
  switch (specifier.letter) {
    case u'D':
    case u'd': {
      const bool negative = value < 0;
      // Unsigned negation also gives the magnitude of the type's minimum.
      const U magnitude =
          negative ? static_cast<U>(U{0} - static_cast<U>(value)) : static_cast<U>(value);
      return WriteDigits(magnitude, 10, kUpperHex, minimum,
                         negative ? symbols.negativeSign.View() : std::u16string_view());
    }
    case u'X':
    case u'x':
      return WriteDigits(static_cast<U>(value), 16, specifier.letter == u'X' ? kUpperHex : kLowerHex,
                         minimum, {});
    default:
      ThrowUndefinedFormat();
  }
}

template String FormatInteger(int8_t, const String&, const NumberSymbols&);
template String FormatInteger(uint8_t, const String&, const NumberSymbols&);
template String FormatInteger(int16_t, const String&, const NumberSymbols&);
template String FormatInteger(uint16_t, const String&, const NumberSymbols&);
template String FormatInteger(int32_t, const String&, const NumberSymbols&);
template String FormatInteger(uint32_t, const String&, const NumberSymbols&);
template String FormatInteger(int64_t, const String&, const NumberSymbols&);
template String FormatInteger(uint64_t, const String&, const NumberSymbols&);

}  // namespace orbel::internals::number
