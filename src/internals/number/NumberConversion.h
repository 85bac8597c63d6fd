// Bringing integers, decimals and floating values into the digit record.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "internals/number/Number.h"
#include "orbel/system/Decimal.h"

namespace orbel::internals::number {

// The default significant digits of each type ("G" without precision).
template <class T>
constexpr int32_t DefaultPrecision() {
  if constexpr (std::is_same_v<T, float>) return 6;
  else if constexpr (std::is_same_v<T, double>) return 15;
  else if constexpr (std::is_same_v<T, system::decimal>) return 29;
  else if constexpr (sizeof(T) == 1) return 3;
  else if constexpr (sizeof(T) == 2) return 5;
  else if constexpr (sizeof(T) == 4) return 10;
  else if constexpr (std::is_signed_v<T>) return 19;
  else return 20;
}

// The digits of a magnitude below 10^20, most significant first in the record;
// count = scale = the number of digits (zero has none).
void UnsignedToNumber(uint64_t magnitude, Number& number) noexcept;

template <std::integral T>
Number IntegerToNumber(T value) noexcept {
  Number number;
  number.precision = DefaultPrecision<T>();
  number.negative = value < 0;
  using U = std::make_unsigned_t<T>;
  // Unsigned negation also gives the magnitude of the type's minimum.
  const U magnitude = value < 0 ? static_cast<U>(U{0} - static_cast<U>(value)) : static_cast<U>(value);
  UnsignedToNumber(magnitude, number);
  return number;
}

// The decimal's mantissa digits, trailing zeros included; scale = count - the
// decimal's scale. Zero (of either sign) has no digits and is not negative.
Number DecimalToNumber(const system::decimal& value) noexcept;

// How many leading digits a format will look at: rounding at position p reads the
// digits before p and the digit at p, never one after it. `significant` counts
// digits from the first; `fraction` counts digits after the decimal point (the
// rounding position is then scale + fraction). A conversion may stop there: the
// digits it leaves out are never read.
struct DigitLimit {
  int32_t significant = Number::kMaxDigits;
  int32_t fraction = INT32_MAX;
};

// The exact decimal digits of the binary value, truncated to 32 significant digits
// (so that rounding at any of the 32 positions is exact), or to fewer where `limit`
// says no more are read. Negative zero is not negative. NaN and infinities set their
// flags and carry no digits.
Number DoubleToNumber(double value, DigitLimit limit = {});
Number SingleToNumber(float value, DigitLimit limit = {});

}  // namespace orbel::internals::number
