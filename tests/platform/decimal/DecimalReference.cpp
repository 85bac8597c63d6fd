/*
 * Computes decimal sums, products, quotients and comparisons exactly on strings of decimal digits,
 * as a model to hold other implementations against. Operands are unpacked into digits, combined
 * without loss, and brought to a ScaledValue, which holds the digits at scale 28 plus a class for
 * whatever lies beyond. Reduce then picks the result's scale, rounds half to even and packs the
 * bits, or reports overflow. Rounding starts from the exact value at each scale tried, so no
 * result is rounded twice. The digit helpers depend on strings without leading zeros, because they
 * compare lengths first.
 */
#include "DecimalReference.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orbel::tests {
namespace {

using platform::DECIMAL;
using platform::HRESULT;

// Both the largest scale of a result and the fixed scale at which a ScaledValue keeps its digits.
constexpr int kMaxScale = 28;
// 2^96 - 1, the largest magnitude.
const std::string kMaxMagnitude = "79228162514264337593543950335";

// Digit strings: most significant digit first, no leading zeros, "0" for zero.
std::string Strip(std::string digits) {
  // An empty string also gives "0", which callers that cut off all digits depend on.
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// Without leading zeros the longer number is the larger, and at equal length character order is
// numeric order. "09" would wrongly rank above "8".
int CompareDigits(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a < b ? -1 : a == b ? 0 : 1;
}

std::string AddDigits(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  // Runs on while a carry is left, so the sum can grow by a digit: 95 + 7 yields 2, 0 and 1,
  // reversed to 102.
  for (size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
    const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
    const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    const int d = da + db + carry;
    sum.push_back(static_cast<char>('0' + d % 10));
    carry = d / 10;
  }
  std::reverse(sum.begin(), sum.end());
  return Strip(sum);
}

// a - b for a >= b.
std::string SubtractDigits(const std::string& a, const std::string& b) {
  std::string difference;
  int borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int d = a[a.size() - 1 - i] - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = d < 0 ? 1 : 0;
    // Uses the new borrow to lift a negative digit. For 102 - 7 the digits are 5, 9 and 0, which
    // reverse to 095 and strip to 95.
    difference.push_back(static_cast<char>('0' + d + 10 * borrow));
  }
  assert(borrow == 0);
  std::reverse(difference.begin(), difference.end());
  return Strip(difference);
}

std::string MultiplyDigits(const std::string& a, const std::string& b) {
  // A product has at most as many digits as both factors together; slot 0 is left for the final
  // carry.
  std::vector<int> product(a.size() + b.size(), 0);
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // Sums are collected without carrying. For 12 * 34 the slots become 0, 3, 10, 8, and the
      // carry pass below turns them into 0408.
      product[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    }
  }
  for (size_t k = product.size() - 1; k > 0; --k) {
    product[k - 1] += product[k] / 10;
    product[k] %= 10;
  }
  std::string digits;
  for (int d : product) digits.push_back(static_cast<char>('0' + d));
  return Strip(digits);
}

// rest -= d for rest >= d, in place; rest stays without leading zeros.
void SubtractInPlace(std::string& rest, const std::string& d) {
  int borrow = 0;
  size_t j = d.size();
  // Stops once d is used up and nothing is borrowed, since the higher digits then stay as they
  // are.
  for (size_t i = rest.size(); i-- > 0 && (j > 0 || borrow != 0);) {
    int x = rest[i] - '0' - borrow - (j > 0 ? d[--j] - '0' : 0);
    borrow = x < 0 ? 1 : 0;
    rest[i] = static_cast<char>('0' + x + 10 * borrow);
  }
  const size_t first = rest.find_first_not_of('0');
  // When the difference is zero the last digit is kept, so rest becomes "0" and not an empty
  // string.
  rest.erase(0, first == std::string::npos ? rest.size() - 1 : first);
}

// Schoolbook long division, one quotient digit at a time: the digit is the largest k
// with k * d <= rest.
std::pair<std::string, std::string> DivideDigits(const std::string& n, const std::string& d) {
  // Requires d to be nonzero; ReferenceDiv rules zero out first. Having all nine multiples ready
  // turns each quotient digit into a few comparisons. Dividing 725 by 6 gives digits 1, 2, 0 and
  // rest 5.
  std::string multiples[10] = {"0", d};
  for (int k = 2; k < 10; ++k) multiples[k] = AddDigits(multiples[k - 1], d);
  std::string quotient;
  std::string rest = "0";
  for (char c : n) {
    // Replaces a lone zero instead of appending to it, which would create a leading zero and
    // mislead CompareDigits.
    if (rest == "0") {
      rest[0] = c;
    } else {
      rest.push_back(c);
    }
    // Before the next digit is appended rest is below d, so afterwards it is below 10 * d and 9 is
    // enough. The search ends at the latest at multiple "0".
    int digit = 9;
    while (CompareDigits(multiples[digit], rest) > 0) --digit;
    if (digit > 0) SubtractInPlace(rest, multiples[digit]);
    quotient.push_back(static_cast<char>('0' + digit));
  }
  return {Strip(quotient), rest};
}

// Zero stays "0", as appended zeros would break the digit string form. The exponent must not be
// negative.
std::string TimesPowerOfTen(const std::string& digits, int exponent) {
  return digits == "0" ? digits : digits + std::string(static_cast<size_t>(exponent), '0');
}

bool Fits(const std::string& digits) { return CompareDigits(digits, kMaxMagnitude) <= 0; }

// The magnitude's digits, by repeated division of its three 32-bit limbs by 10.
std::string MagnitudeDigits(const DECIMAL& value) {
  uint32_t limbs[3] = {value.Hi32, static_cast<uint32_t>(value.Lo64 >> 32),
                       static_cast<uint32_t>(value.Lo64)};  // most significant first
  std::string digits;
  while (limbs[0] != 0 || limbs[1] != 0 || limbs[2] != 0) {
    uint64_t rest = 0;
    for (uint32_t& limb : limbs) {
      // The remainder carried in is below 10, so the quotient still fits in 32 bits.
      const uint64_t current = (rest << 32) | limb;
      limb = static_cast<uint32_t>(current / 10);
      rest = current % 10;
    }
    digits.push_back(static_cast<char>('0' + rest));
  }
  std::reverse(digits.begin(), digits.end());
  // A zero magnitude skips the loop altogether and needs its single digit supplied.
  return digits.empty() ? "0" : digits;
}

// Builds the limbs by multiplying by ten and adding a digit at a time. The magnitude must fit in
// 96 bits, or the carry out of the top limb would be lost.
DECIMAL MakeDecimal(const std::string& digits, int scale, bool negative) {
  assert(Fits(digits));
  uint32_t limbs[3] = {0, 0, 0};  // least significant first
  for (char c : digits) {
    uint64_t carry = static_cast<uint64_t>(c - '0');
    for (uint32_t& limb : limbs) {
      const uint64_t t = uint64_t{limb} * 10 + carry;
      limb = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
  }
  DECIMAL value{};
  value.scale = static_cast<platform::BYTE>(scale);
  // A zero result is given no sign; ParseDecimal sets the sign itself afterwards for this reason.
  value.sign = negative && digits != "0" ? platform::DECIMAL_NEG : 0;
  value.Hi32 = limbs[2];
  value.Lo64 = (uint64_t{limbs[1]} << 32) | limbs[0];
  return value;
}

// Where a dropped tail lies between 0 and one unit of the last kept digit.
enum class Tail { kZero, kBelowHalf, kHalf, kAboveHalf };

// The tail made of `digits` (the leading ones of the fraction) followed by `after`.
Tail ClassifyTail(const std::string& digits, Tail after) {
  // Nothing is dropped at this level, so the finer tail decides alone.
  if (digits.empty()) return after;
  if (digits[0] != '5') {
    if (digits[0] > '5') return Tail::kAboveHalf;
    // A first digit below 5 keeps the tail under a half whatever follows, but it is zero only if
    // the finer tail is zero as well.
    const bool zero = digits.find_first_not_of('0') == std::string::npos && after == Tail::kZero;
    return zero ? Tail::kZero : Tail::kBelowHalf;
  }
  // Exactly half needs a 5 followed by nothing at all: "500" with a nonzero finer tail is already
  // above half.
  const bool restZero = digits.find_first_not_of('0', 1) == std::string::npos;
  return restZero && after == Tail::kZero ? Tail::kHalf : Tail::kAboveHalf;
}

// An exact value given by its digits at scale 28 and the tail beyond them.
struct ScaledValue {
  std::string digits;  // floor(|value| * 10^28)
  Tail tail;
  bool negative;
};

// The value at scale t <= 28, rounded half to even; `exact` tells whether no rounding
// was needed.
std::string AtScale(const ScaledValue& v, int t, bool& exact) {
  const size_t drop = static_cast<size_t>(kMaxScale - t);
  // Padding makes the string at least as long as the part to drop, so the cuts below stay in
  // range. If everything is dropped, Strip turns the empty rest into "0".
  const std::string padded =
      v.digits.size() < drop ? std::string(drop - v.digits.size(), '0') + v.digits : v.digits;
  std::string kept = Strip(padded.substr(0, padded.size() - drop));
  const Tail tail = ClassifyTail(padded.substr(padded.size() - drop), v.tail);
  exact = tail == Tail::kZero;
  const bool odd = (kept.back() - '0') % 2 == 1;
  // Ties go to the even neighbour: at scale 0, 2.5 stays 2 while 3.5 becomes 4. Rounding up can
  // add a digit, so the caller must test the fit afterwards.
  if (tail == Tail::kAboveHalf || (tail == Tail::kHalf && odd)) kept = AddDigits(kept, "1");
  return kept;
}

// The decimal of value: at naturalScale when given (<= 28, exact there) and fitting,
// otherwise rounded at the largest scale whose rounded magnitude fits.
DecimalOutcome Reduce(const ScaledValue& v, int naturalScale) {
  bool exact = false;
  if (naturalScale >= 0 && naturalScale <= kMaxScale) {
    const std::string digits = AtScale(v, naturalScale, exact);
    assert(exact);
    if (Fits(digits)) return {platform::S_OK, MakeDecimal(digits, naturalScale, v.negative)};
  }
  // At scale t the integer has digits.size() - (28 - t) digits; a fitting one has at
  // most 29.
  const int longest = static_cast<int>(kMaxMagnitude.size());
  // Starts at the largest scale whose digit count can fit. With 40 digits that is 17, which drops
  // 11 and leaves 29; with 58 it is -1, so the loop is skipped and the value overflows.
  int t = std::min(kMaxScale, kMaxScale + longest - static_cast<int>(v.digits.size()));
  exact = true;  // an overflow by digit count alone involves no rounding
  for (; t >= 0; --t) {
    // Rounds the original digits afresh at each scale. A 29-digit result may still exceed the
    // maximum, and then the next lower scale is tried.
    const std::string digits = AtScale(v, t, exact);
    if (Fits(digits)) return {platform::S_OK, MakeDecimal(digits, t, v.negative), !exact};
  }
  return {platform::DISP_E_OVERFLOW, {}, !exact};
}

// An exact value digits / 10^scale (any scale >= 0) as a ScaledValue.
ScaledValue FromScaled(const std::string& digits, int scale, bool negative) {
  if (scale <= kMaxScale) return {TimesPowerOfTen(digits, kMaxScale - scale), Tail::kZero, negative};
  // Products can have scales up to 56. With digits 12345 at scale 30 two digits are dropped,
  // leaving 123 and a tail of "45", below half.
  const size_t drop = static_cast<size_t>(scale - kMaxScale);
  const std::string padded =
      digits.size() < drop ? std::string(drop - digits.size(), '0') + digits : digits;
  return {Strip(padded.substr(0, padded.size() - drop)),
          ClassifyTail(padded.substr(padded.size() - drop), Tail::kZero), negative};
}

bool IsNegative(const DECIMAL& value) { return value.sign != 0; }

// Signed digits of value aligned to scale.
std::pair<std::string, bool> Aligned(const DECIMAL& value, int scale) {
  return {TimesPowerOfTen(MagnitudeDigits(value), scale - value.scale), IsNegative(value)};
}

}  // namespace

// Aligns both operands to the larger scale, then adds magnitudes of like sign or subtracts the
// smaller from the larger and takes the larger's sign.
DecimalOutcome ReferenceAdd(const DECIMAL& left, const DECIMAL& right) {
  const int scale = std::max(left.scale, right.scale);
  const auto [a, aNegative] = Aligned(left, scale);
  const auto [b, bNegative] = Aligned(right, scale);
  std::string sum;
  bool negative;
  if (aNegative == bNegative) {
    sum = AddDigits(a, b);
    negative = aNegative;
  } else if (CompareDigits(a, b) >= 0) {
    sum = SubtractDigits(a, b);
    negative = aNegative;
  } else {
    sum = SubtractDigits(b, a);
    negative = bNegative;
  }
  // The sum is exact at the common scale, so that scale is kept if it fits; otherwise Reduce
  // lowers it.
  return Reduce(FromScaled(sum, scale, negative), scale);
}

DecimalOutcome ReferenceMul(const DECIMAL& left, const DECIMAL& right) {
  const int scale = left.scale + right.scale;
  const std::string product = MultiplyDigits(MagnitudeDigits(left), MagnitudeDigits(right));
  // Above scale 28 the product has no natural scale to offer, so -1 lets Reduce take the largest
  // that fits.
  return Reduce(FromScaled(product, scale, IsNegative(left) != IsNegative(right)),
                scale <= kMaxScale ? scale : -1);
}

DecimalOutcome ReferenceDiv(const DECIMAL& left, const DECIMAL& right) {
  const std::string divisor = MagnitudeDigits(right);
  if (divisor == "0") return {platform::DISP_E_DIVBYZERO, {}};
  // |left / right| * 10^28 = a * 10^(28 + sb - sa) / b, and 28 + sb - sa >= 0.
  const auto [quotient, rest] = DivideDigits(
      TimesPowerOfTen(MagnitudeDigits(left), kMaxScale + right.scale - left.scale), divisor);
  Tail tail = Tail::kZero;
  if (rest != "0") {
    // Comparing twice the remainder with the divisor places the tail without fractions: 1 / 3
    // leaves 1, and 2 < 3 is below half; 2 / 3 leaves 2, and 4 > 3 is above.
    const int half = CompareDigits(AddDigits(rest, rest), divisor);
    tail = half < 0 ? Tail::kBelowHalf : half == 0 ? Tail::kHalf : Tail::kAboveHalf;
  }
  const ScaledValue value{quotient, tail, IsNegative(left) != IsNegative(right)};
  int naturalScale = -1;  // the smallest scale >= max(0, sa - sb) that holds it exactly
  if (tail == Tail::kZero) {
    // 1 / 8 starts at scale 0 and is first exact at 3, giving 0.125, while 6.00 / 2 starts at 2
    // and gives 3.00. A quotient with a nonzero tail is exact at none of these scales and keeps
    // -1.
    for (int t = std::max(0, left.scale - right.scale); t <= kMaxScale; ++t) {
      bool exact = false;
      AtScale(value, t, exact);
      if (exact) {
        naturalScale = t;
        break;
      }
    }
  }
  return Reduce(value, naturalScale);
}

// For example, 10 beside an operand of scale 28 becomes 10^29, which exceeds the maximum although
// both operands are valid.
bool AlignedBeyond96Bits(const DECIMAL& left, const DECIMAL& right) {
  const int scale = std::max(left.scale, right.scale);
  return !Fits(Aligned(left, scale).first) || !Fits(Aligned(right, scale).first);
}

HRESULT ReferenceCmp(const DECIMAL& left, const DECIMAL& right) {
  const int scale = std::max(left.scale, right.scale);
  auto [a, aNegative] = Aligned(left, scale);
  auto [b, bNegative] = Aligned(right, scale);
  // Drops the sign of a zero so that -0 and 0 compare equal.
  aNegative = aNegative && a != "0";
  bNegative = bNegative && b != "0";
  int order;
  if (aNegative != bNegative) {
    order = aNegative ? -1 : 1;
  } else {
    // Among negative values the larger magnitude is the smaller number, so the arguments are
    // swapped.
    order = aNegative ? CompareDigits(b, a) : CompareDigits(a, b);
  }
  return order < 0 ? platform::VARCMP_LT : order == 0 ? platform::VARCMP_EQ : platform::VARCMP_GT;
}

DECIMAL ParseDecimal(const std::string& text) {
  const bool negative = !text.empty() && text[0] == '-';
  std::string digits = text.substr(negative ? 1 : 0);
  const size_t point = digits.find('.');
  int scale = 0;
  if (point != std::string::npos) {
    // The digits after the point set the scale, trailing zeros included: "-1.50" becomes 150 at
    // scale 2.
    scale = static_cast<int>(digits.size() - point - 1);
    digits.erase(point, 1);
  }
  // Removing one point leaves a second one to be caught here as a non-digit. ".5" and "5." pass,
  // while a lone "." ends up empty and is refused.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
      scale > kMaxScale || !Fits(Strip(digits))) {
    throw std::invalid_argument("not a decimal: " + text);
  }
  DECIMAL value = MakeDecimal(Strip(digits), scale, false);
  value.sign = negative ? platform::DECIMAL_NEG : 0;  // keeps "-0" negative
  return value;
}

std::string FormatDecimal(const DECIMAL& value) {
  std::string digits = MagnitudeDigits(value);
  // Pads so that one digit remains before the point: 5 at scale 2 becomes 005 and then 0.05.
  if (digits.size() <= value.scale) {
    digits = std::string(value.scale + 1 - digits.size(), '0') + digits;
  }
  if (value.scale > 0) digits.insert(digits.size() - value.scale, ".");
  return (IsNegative(value) ? "-" : "") + digits;
}

}  // namespace orbel::tests
