// The exact decimal digits of binary floating-point values.
//
// A double is m x 2^e with an integer m below 2^53. Its decimal expansion is finite,
// and the record keeps its first 32 significant digits, truncated. Three routes give
// them, fastest first:
//   1. m x 2^e with e >= 0 below 2^64, or with -60 <= e < 0: 64-bit integer
//      arithmetic (the fraction F / 2^-e yields one digit per multiplication by 10).
//   2. Otherwise the C++ library's correctly rounded 40-digit scientific text: when
//      its digits 33 to 40 are not all zero, no carry can have crossed into the first
//      32, which are then the truncated digits.
//   3. Otherwise an exact big-integer expansion.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "internals/number/NumberConversion.h"

namespace orbel::internals::number {

namespace {

// Appends digits in order, most significant first, keeping the first 32.
struct DigitWriter {
  Number& number;
  void Put(int digit) noexcept {
    if (number.count < Number::kMaxDigits) number.SetDigit(number.count, digit);
    ++number.count;
  }
  void Finish() noexcept { number.count = std::min(number.count, Number::kMaxDigits); }
};

// The decimal digits of a non-zero 64-bit integer, appended.
int PutInteger(DigitWriter& out, uint64_t value) noexcept {
  char digits[20];
  int n = 0;
  for (; value != 0; value /= 10) digits[n++] = static_cast<char>(value % 10);
  for (int i = n - 1; i >= 0; --i) out.Put(digits[i]);
  return n;
}

// ---- Route 3: exact expansion with big integers ----

// A non-negative integer in base 2^32, least significant limb first.
class BigInteger {
 public:
  explicit BigInteger(uint64_t value) {
    limbs_.push_back(static_cast<uint32_t>(value));
    limbs_.push_back(static_cast<uint32_t>(value >> 32));
    Trim();
  }
  void MultiplySmall(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      const uint64_t product = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
  }
  void ShiftLeft(int bits) {
    const int whole = bits / 32;
    const int part = bits % 32;
    if (part != 0) {
      uint32_t carry = 0;
      for (uint32_t& limb : limbs_) {
        const uint32_t next = limb >> (32 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0u);
  }
  // Divides in place and returns the remainder.
  uint32_t DivideSmall(uint32_t divisor) {
    uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      const uint64_t current = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    Trim();
    return static_cast<uint32_t>(remainder);
  }
  bool IsZero() const noexcept { return limbs_.empty(); }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<uint32_t> limbs_;
};

// m x 2^e exactly: the digits of m x 2^e (e >= 0) or of m x 5^-e (e < 0, whose
// decimal point then lies -e digits from the end).
void ExactDigits(uint64_t m, int e, Number& number) {
  BigInteger n(m);
  if (e >= 0) {
    n.ShiftLeft(e);
  } else {
    int fives = -e;
    for (; fives >= 13; fives -= 13) n.MultiplySmall(1220703125u);  // 5^13
    for (; fives > 0; --fives) n.MultiplySmall(5);
  }
  // Groups of nine digits, least significant group first.
  std::vector<uint32_t> groups;
  while (!n.IsZero()) groups.push_back(n.DivideSmall(1000000000u));
  DigitWriter out{number};
  int total = 0;
  for (std::size_t g = groups.size(); g-- > 0;) {
    char digits[9];
    uint32_t value = groups[g];
    for (int i = 8; i >= 0; --i, value /= 10) digits[i] = static_cast<char>(value % 10);
    int first = 0;
    if (g + 1 == groups.size())
      while (first < 8 && digits[first] == 0) ++first;  // the leading group is not padded
    for (int i = first; i < 9; ++i) out.Put(digits[i]);
    total += 9 - first;
  }
  out.Finish();
  number.scale = e >= 0 ? total : total - (-e);
}

// ---- Route 2: the library's correctly rounded scientific digits ----

// True when the correctly rounded text with eight digits more than `wanted` settles
// the first `wanted` digits.
bool RoundedDigits(double magnitude, int wanted, Number& number) {
  const int total = wanted + 8;
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, magnitude,
                                    std::chars_format::scientific, total - 1);
  // "d.ddd...de+XXX": the digits are text[0] and text[2..total].
  char digits[40];
  digits[0] = static_cast<char>(text[0] - '0');
  for (int i = 1; i < total; ++i) digits[i] = static_cast<char>(text[i + 1] - '0');
  if (std::all_of(digits + wanted, digits + total, [](char d) { return d == 0; })) return false;
  const char* exponentText = text + total + 2;  // after the 'e'
  int exponent = 0;
  const bool negativeExponent = *exponentText == '-';
  std::from_chars(exponentText + 1, result.ptr, exponent);
  if (negativeExponent) exponent = -exponent;
  for (int i = 0; i < wanted; ++i) number.SetDigit(i, digits[i]);
  number.count = wanted;
  number.scale = exponent + 1;
  return true;
}

void FillFromDouble(double value, Number& number, DigitLimit limit) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const bool signBit = (bits >> 63) != 0;
  if (biased == 0x7FF) {
    if (fraction != 0) {
      number.isNaN = true;
    } else {
      number.isInfinity = true;
      number.negative = signBit;
    }
    return;
  }
  if (biased == 0 && fraction == 0) return;  // zero of either sign
  number.negative = signBit;

  uint64_t m = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  int e = biased == 0 ? -1074 : biased - 1075;
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  e += zeros;

  DigitWriter out{number};
  if (e >= 0) {
    if (e <= 64 - static_cast<int>(std::bit_width(m))) {
      number.scale = PutInteger(out, m << e);
      out.Finish();
      return;
    }
  } else if (e >= -60) {
    const int shift = -e;
    const uint64_t mask = (uint64_t{1} << shift) - 1;
    const uint64_t integer = shift < 64 ? m >> shift : 0;
    uint64_t rest = m & mask;
    if (integer != 0) number.scale = PutInteger(out, integer);
    // The digits a format reads: up to its rounding position, at most 32.
    const int64_t fixedEnd = int64_t{number.scale} + limit.fraction + 1;
    int64_t end = std::min<int64_t>({Number::kMaxDigits, limit.significant, fixedEnd});
    // The fraction rest / 2^shift ends after `shift` digits; rest * 10 stays below 2^64.
    while (rest != 0 && number.count < end) {
      rest *= 10;
      const int digit = static_cast<int>(rest >> shift);
      rest &= mask;
      if (number.count == 0 && digit == 0) {
        --number.scale;  // a leading zero of a value below 1
        if (int64_t{number.scale} + limit.fraction < 0) {
          // Rounds to zero before its first digit: no digit is read.
          number.scale = 0;
          return;
        }
        end = std::min<int64_t>({Number::kMaxDigits, limit.significant, int64_t{number.scale} + limit.fraction + 1});
        continue;
      }
      out.Put(digit);
    }
    out.Finish();
    return;
  }
  // Only the significant limit is known before the scale; a fixed format's limit
  // applies to the 32 digits alone.
  const int wanted = std::clamp(limit.significant, 1, static_cast<int>(Number::kMaxDigits));
  if (RoundedDigits(std::fabs(value), wanted, number)) return;
  ExactDigits(m, e, number);
}

}  // namespace

Number DoubleToNumber(double value, DigitLimit limit) {
  Number number;
  number.precision = DefaultPrecision<double>();
  FillFromDouble(value, number, limit);
  return number;
}

Number SingleToNumber(float value, DigitLimit limit) {
  // Every float is exactly a double: the digits are the same.
  Number number;
  number.precision = DefaultPrecision<float>();
  FillFromDouble(static_cast<double>(value), number, limit);
  return number;
}

}  // namespace orbel::internals::number
