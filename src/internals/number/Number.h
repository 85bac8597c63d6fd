// The decimal digit record that every numeric value is brought into before it is
// written in a standard or custom format.
#pragma once

#include <cstdint>

namespace orbel::internals::number {

// Up to 32 decimal digits of 4 bits each in one 128-bit value: digit i (0 is the
// most significant digit of the number) occupies bits 4i to 4i+3. The value is
// 0.d0 d1 d2 ... x 10^scale. A new record is all zero; a digit read at index 32 or
// beyond counts as 0.
struct Number {
  static constexpr int32_t kMaxDigits = 32;

  uint64_t digitsHigh = 0;  // bits 64 to 127: digits 16 to 31
  uint64_t digitsLow = 0;   // bits 0 to 63: digits 0 to 15
  int32_t scale = 0;
  bool negative = false;
  bool isNaN = false;
  bool isInfinity = false;
  bool isDecimal = false;     // suppresses scientific notation in "G"
  int32_t precision = 0;      // the source type's default significant digits
  int32_t count = 0;          // significant digits held, 0 to 32

  // Digit i; 0 for i >= 32. i must not be negative.
  int Digit(int32_t i) const noexcept {
    if (i < 16) return static_cast<int>((digitsLow >> (4 * i)) & 0xF);
    if (i < 32) return static_cast<int>((digitsHigh >> (4 * (i - 16))) & 0xF);
    return 0;
  }
  // Stores digit i (0 <= i < 32, 0 <= d <= 9).
  void SetDigit(int32_t i, int d) noexcept {
    if (i < 16) {
      const int shift = 4 * i;
      digitsLow = (digitsLow & ~(uint64_t{0xF} << shift)) | (static_cast<uint64_t>(d) << shift);
    } else {
      const int shift = 4 * (i - 16);
      digitsHigh = (digitsHigh & ~(uint64_t{0xF} << shift)) | (static_cast<uint64_t>(d) << shift);
    }
  }
  // Shifts every digit one place towards the end (a digit pushed past index 31 is
  // lost) and puts `d` in front.
  void InsertLeadingDigit(int d) noexcept {
    digitsHigh = (digitsHigh << 4) | (digitsLow >> 60);
    digitsLow = (digitsLow << 4) | static_cast<uint64_t>(d);
  }
  bool IsZero() const noexcept { return count == 0; }
};

static_assert(sizeof(Number) == 32);

// Rounds half away from zero to `position` leading digits: the digit at `position`
// decides, trailing zeros are dropped, and a result without digits becomes an
// unsigned zero (scale 0). A negative position gives zero. NaN and infinities are
// left alone.
void RoundNumber(Number& number, int32_t position) noexcept;

}  // namespace orbel::internals::number
