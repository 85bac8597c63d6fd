/*
 * Rounds the digit record and fills it from unsigned magnitudes and decimals. Both conversions
 * divide by 10 repeatedly, collect the digits least significant first in a local array, and store
 * them reversed because digit 0 of the record is the most significant. They expect a record whose
 * digits are still zero.
 */
#include <algorithm>

#include "internals/number/Number.h"
#include "internals/number/NumberConversion.h"

namespace orbel::internals::number {

void RoundNumber(Number& number, int32_t position) noexcept {
  if (number.isNaN || number.isInfinity) return;
  int32_t i = 0;
  if (position >= 0) {
    i = std::min(number.count, position);
    // A position past the last digit leaves nothing to round, so only trailing zeros go.
    if (i == position && number.Digit(i) >= 5) {
      while (i > 0 && number.Digit(i - 1) == 9) --i;
      if (i > 0) {
        number.SetDigit(i - 1, number.Digit(i - 1) + 1);
      } else {
        // Every kept digit was 9: 9.96 at position 2 becomes digit 1 with scale 2, which is 10.
        ++number.scale;
        number.SetDigit(0, 1);
        i = 1;
      }
    } else {
      while (i > 0 && number.Digit(i - 1) == 0) --i;
    }
  }
  number.count = i;
  if (i == 0) {
    number.scale = 0;
    number.negative = false;
  }
}

void UnsignedToNumber(uint64_t magnitude, Number& number) noexcept {
  int digits[20];
  int n = 0;
  for (; magnitude != 0; magnitude /= 10) digits[n++] = static_cast<int>(magnitude % 10);
  // digits[] holds the least significant digit first.
  for (int i = 0; i < n; ++i) number.SetDigit(i, digits[n - 1 - i]);
  number.count = n;
  number.scale = n;
}

Number DecimalToNumber(const system::decimal& value) noexcept {
  Number number;
  number.isDecimal = true;
  number.precision = DefaultPrecision<system::decimal>();
  // The 96-bit mantissa as three 32-bit limbs, most significant first.
  uint32_t limbs[3] = {value.Hi32(), value.Mid32(), value.Lo32()};
  // The largest 96-bit mantissa has 29 digits.
  int digits[29];
  int n = 0;
  while (limbs[0] != 0 || limbs[1] != 0 || limbs[2] != 0) {
    uint64_t remainder = 0;
    for (uint32_t& limb : limbs) {
      // The remainder stays below 10, so each quotient fits its 32-bit limb.
      const uint64_t current = (remainder << 32) | limb;
      limb = static_cast<uint32_t>(current / 10);
      remainder = current % 10;
    }
    digits[n++] = static_cast<int>(remainder);
  }
  if (n == 0) return number;
  for (int i = 0; i < n; ++i) number.SetDigit(i, digits[n - 1 - i]);
  number.count = n;
  number.negative = value.IsNegative();
  // 1.50 has mantissa 150 and scale 2, giving 3 - 2 = 1.
  number.scale = n - value.Scale();
  return number;
}

}  // namespace orbel::internals::number
