// The typed format operations of the integer types: "D" and "X" straight from the
// value, every other format through the digit record.
#include <algorithm>
#include <type_traits>

#include "internals/number/DigitOutput.h"
#include "internals/number/FormatSpecifier.h"
#include "internals/number/NumberConversion.h"
#include "internals/number/NumberFormatting.h"

namespace orbel::internals::number {

namespace {

// The pair for a value v from 0 to 99 starts at index 2v, tens digit first and leading zero kept:
// 7 reads "07" at 14 and 15.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of `magnitude` as ASCII at the end of `end`; returns the first.
char16_t* WriteDecimal(uint64_t magnitude, char16_t* end) noexcept {
  // Filling backwards from the end takes two digits per division: 12345 writes 45, then 23, and
  // leaves 1 for the code after the loop.
  while (magnitude >= 100) {
    const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
    magnitude /= 100;
    *--end = static_cast<char16_t>(kDigitPairs[pair + 1]);
    *--end = static_cast<char16_t>(kDigitPairs[pair]);
  }
  // Below 100 a pair fits only from 10 up, since 7 would come out as "07". The other branch also
  // writes the single "0" of a zero magnitude, so there is at least one digit.
  if (magnitude >= 10) {
    const auto pair = static_cast<std::size_t>(magnitude) * 2;
    *--end = static_cast<char16_t>(kDigitPairs[pair + 1]);
    *--end = static_cast<char16_t>(kDigitPairs[pair]);
  } else {
    *--end = static_cast<char16_t>(u'0' + magnitude);
  }
  return end;
}

// `prefix`, then the digits of `magnitude` padded with zeros to `minimum` digits.
void WriteDecimalDigits(TextBuffer& out, uint64_t magnitude, int32_t minimum,
                        std::u16string_view prefix, const DigitOutput& digits) {
  // The largest uint64_t, 18446744073709551615, has exactly 20 digits.
  char16_t text[20];
  char16_t* const end = text + 20;
  const char16_t* first = WriteDecimal(magnitude, end);
  const auto count = static_cast<std::size_t>(end - first);
  if (!prefix.empty()) out.Append(prefix);
  // The minimum counts digits and not the prefix: -42 with a minimum of 5 gives the sign, three
  // zeros and 42. It must not be negative, because the cast would turn it into a huge padding
  // count.
  if (static_cast<std::size_t>(minimum) > count)
    digits.Put(out, 0, static_cast<std::size_t>(minimum) - count);
  if (digits.IsAscii()) {
    char16_t* to = out.Reserve(count);
    for (std::size_t i = 0; i < count; ++i) to[i] = first[i];
    out.Commit(count);
  } else {
    // Put takes the digit's value from 0 to 9, not its character, hence the subtraction.
    for (; first != end; ++first) digits.Put(out, *first - u'0');
  }
}

void WriteHexadecimal(TextBuffer& out, uint64_t bits, int32_t minimum, bool upper) {
  const char16_t* table = upper ? u"0123456789ABCDEF" : u"0123456789abcdef";
  // Sixteen digits of 4 bits each cover all 64 bits.
  char16_t text[16];
  char16_t* p = text + 16;
  // Testing after the first digit makes zero come out as "0" instead of empty text.
  do {
    *--p = table[bits & 0xF];
    bits >>= 4;
  } while (bits != 0);
  const auto count = static_cast<std::size_t>(text + 16 - p);
  // Padding is with zeros even for a negative value: -1 as int8_t with a minimum of 4 gives
  // "00FF".
  if (static_cast<std::size_t>(minimum) > count)
    out.Append(static_cast<std::size_t>(minimum) - count, u'0');
  out.Append(std::u16string_view(p, count));
}

}  // namespace

template <std::integral T>
void FormatInteger(TextBuffer& out, T value, std::u16string_view format,
                   const NumberFormatData& info, bool useContextDigits) {
  using U = std::make_unsigned_t<T>;
  const bool negative = value < 0;
  // Negating in the unsigned type avoids signed overflow at the type's minimum: -128 as int8_t
  // becomes 128.
  const U magnitude = negative ? static_cast<U>(U{0} - static_cast<U>(value)) : static_cast<U>(value);
  // The general format without precision writes every digit, as "D" does, but with
  // the caller's choice of digits.
  if (format.empty()) {
    WriteDecimalDigits(out, magnitude, 0, negative ? info.NegativeSign().View() : std::u16string_view(),
                       DigitOutput(GetDigitStrings(info, useContextDigits)));
    return;
  }
  const FormatSpecifier specifier = ParseFormatSpecifier(format);
  // A negative precision becomes 0 here, as both digit writers cast the minimum to an unsigned
  // size.
  const int32_t minimum = std::max(specifier.precision, 0);
  switch (specifier.letter) {
    case u'D':
    case u'd':
      // These digits are chosen with true whatever useContextDigits says, unlike those of the
      // empty format above.
      WriteDecimalDigits(out, magnitude, minimum,
                         negative ? info.NegativeSign().View() : std::u16string_view(),
                         DigitOutput(GetDigitStrings(info, true)));
      return;
    case u'X':
    case u'x':
      // The bits in T's own width: two's complement for negative values.
      WriteHexadecimal(out, static_cast<U>(value), minimum, specifier.letter == u'X');
      return;
    // Letter 0 marks a custom format, so the whole format text is passed on instead of a letter
    // and a precision.
    case 0: {
      Number number = IntegerToNumber(value);
      FormatCustom(out, number, format, info, useContextDigits);
      return;
    }
    default: {
      Number number = IntegerToNumber(value);
      // The precision goes on unclamped, so a negative one stays distinct from 0.
      NumberToString(out, number, specifier.letter, specifier.precision, info, useContextDigits);
      return;
    }
  }
}

// The template's body is visible only in this source file, so each integer type that callers use
// needs an instantiation here to link.
#define ORBEL_NUMBER_FORMAT(T) \
  template void FormatInteger(TextBuffer&, T, std::u16string_view, const NumberFormatData&, bool);
ORBEL_NUMBER_FORMAT(int8_t)
ORBEL_NUMBER_FORMAT(uint8_t)
ORBEL_NUMBER_FORMAT(int16_t)
ORBEL_NUMBER_FORMAT(uint16_t)
ORBEL_NUMBER_FORMAT(int32_t)
ORBEL_NUMBER_FORMAT(uint32_t)
ORBEL_NUMBER_FORMAT(int64_t)
ORBEL_NUMBER_FORMAT(uint64_t)
#undef ORBEL_NUMBER_FORMAT

}  // namespace orbel::internals::number
