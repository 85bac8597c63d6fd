// OLE Automation decimal arithmetic computed exactly on wide integers, then rounded
// half to even to the largest scale (at most 28) whose magnitude fits in 96 bits.
#include "platform/Decimal.h"

#include <algorithm>

#include "platform/portable/WideUnsigned.h"

namespace orbel::platform {
namespace {

using portable::WideUnsigned;

constexpr int kMaxScale = kDecimalMaxScale;

bool IsValid(const DECIMAL& value) {
  return value.scale <= kMaxScale && (value.sign == 0 || value.sign == DECIMAL_NEG);
}

bool IsNegative(const DECIMAL& value) { return value.sign != 0; }

WideUnsigned Magnitude(const DECIMAL& value) {
  return WideUnsigned::FromMagnitude(value.Hi32, value.Lo64);
}

// Rounds quotient + remainder/divisor (remainder < divisor) to nearest, ties to even.
WideUnsigned RoundHalfEven(WideUnsigned quotient, const WideUnsigned& remainder,
                           const WideUnsigned& divisor) {
  if (remainder.IsZero()) return quotient;
  const int half = Compare(remainder + remainder, divisor);
  if (half > 0 || (half == 0 && quotient.IsOdd())) quotient.AddSmall(1);
  return quotient;
}

HRESULT Store(const WideUnsigned& magnitude, int scale, bool negative, DECIMAL* result) {
  result->wReserved = 0;
  result->scale = static_cast<BYTE>(scale);
  // Zero results are always positive, so that equal values also have equal bytes
  // in the sign.
  result->sign = negative && !magnitude.IsZero() ? DECIMAL_NEG : 0;
  result->Hi32 = magnitude.High32();
  result->Lo64 = magnitude.Low64();
  return S_OK;
}

// Stores the exact value / 10^scale, rounded where needed: first at scale
// min(scale, 28), then at each smaller scale until the rounded magnitude fits.
HRESULT StoreRounded(const WideUnsigned& value, int scale, bool negative, DECIMAL* result) {
  if (scale <= kMaxScale && value.FitsIn96Bits()) return Store(value, scale, negative, result);
  int target = std::min(scale, kMaxScale);
  // value / 10^(scale - target) < 2^96 needs 10^(scale - target) > value / 2^96
  // >= 2^(bits - 97): the scales skipped here cannot fit. 0.30102 < log10(2).
  const int bits = value.BitLength();
  if (bits > 97) {
    const int minimumDrop = ((bits - 97) * 30102 + 99999) / 100000;
    target = std::min(target, scale - minimumDrop);
  }
  for (; target >= 0; --target) {
    WideUnsigned quotient;
    WideUnsigned remainder;
    const WideUnsigned& divisor = WideUnsigned::PowerOfTen(scale - target);
    WideUnsigned::DivMod(value, divisor, quotient, remainder);
    quotient = RoundHalfEven(quotient, remainder, divisor);
    if (quotient.FitsIn96Bits()) return Store(quotient, target, negative, result);
  }
  return DISP_E_OVERFLOW;
}

}  // namespace

HRESULT VarDecAdd(const DECIMAL* left, const DECIMAL* right, DECIMAL* result) {
  if (!IsValid(*left) || !IsValid(*right)) return E_INVALIDARG;
  const int scale = std::max(left->scale, right->scale);
  const WideUnsigned a = Magnitude(*left) * WideUnsigned::PowerOfTen(scale - left->scale);
  const WideUnsigned b = Magnitude(*right) * WideUnsigned::PowerOfTen(scale - right->scale);
  if (IsNegative(*left) == IsNegative(*right)) {
    return StoreRounded(a + b, scale, IsNegative(*left), result);
  }
  if (Compare(a, b) >= 0) return StoreRounded(a - b, scale, IsNegative(*left), result);
  return StoreRounded(b - a, scale, IsNegative(*right), result);
}

HRESULT VarDecMul(const DECIMAL* left, const DECIMAL* right, DECIMAL* result) {
  if (!IsValid(*left) || !IsValid(*right)) return E_INVALIDARG;
  return StoreRounded(Magnitude(*left) * Magnitude(*right), left->scale + right->scale,
                      IsNegative(*left) != IsNegative(*right), result);
}

// The quotient at scale t is a * 10^(t + sb - sa) / b. Starting from the smallest
// allowed scale t0 = max(0, sa - sb), each further scale appends one decimal digit
// by long division, until the division is exact, the digits reach scale 28, or the
// magnitude outgrows 96 bits. At t0 the quotient always fits when sa > sb (it is at
// most a); when t0 = 0 and it does not fit, the value overflows.
HRESULT VarDecDiv(const DECIMAL* left, const DECIMAL* right, DECIMAL* result) {
  if (!IsValid(*left) || !IsValid(*right)) return E_INVALIDARG;
  const WideUnsigned divisor = Magnitude(*right);
  if (divisor.IsZero()) return DISP_E_DIVBYZERO;
  const bool negative = IsNegative(*left) != IsNegative(*right);
  const int sa = left->scale;
  const int sb = right->scale;
  int scale = std::max(0, sa - sb);
  WideUnsigned quotient;
  WideUnsigned remainder;
  WideUnsigned::DivMod(Magnitude(*left) * WideUnsigned::PowerOfTen(scale + sb - sa), divisor,
                       quotient, remainder);
  if (!quotient.FitsIn96Bits()) return DISP_E_OVERFLOW;
  while (!remainder.IsZero() && scale < kMaxScale) {
    WideUnsigned nextRemainder = remainder;
    nextRemainder.MultiplySmall(10);
    uint32_t digit = 0;
    while (Compare(nextRemainder, divisor) >= 0) {  // at most 9 times: remainder < divisor
      nextRemainder = nextRemainder - divisor;
      ++digit;
    }
    WideUnsigned next = quotient;
    next.MultiplySmall(10);
    next.AddSmall(digit);
    if (!next.FitsIn96Bits()) break;
    quotient = next;
    remainder = nextRemainder;
    ++scale;
  }
  const WideUnsigned rounded = RoundHalfEven(quotient, remainder, divisor);
  if (rounded.FitsIn96Bits()) return Store(rounded, scale, negative, result);
  // Rounding carried the magnitude to 2^96: round again one digit shorter.
  for (int target = scale - 1; target >= std::max(0, sa - sb); --target) {
    WideUnsigned::DivMod(Magnitude(*left) * WideUnsigned::PowerOfTen(target + sb - sa),
                         divisor, quotient, remainder);
    quotient = RoundHalfEven(quotient, remainder, divisor);
    if (quotient.FitsIn96Bits()) return Store(quotient, target, negative, result);
  }
  return DISP_E_OVERFLOW;
}

HRESULT VarDecCmp(const DECIMAL* left, const DECIMAL* right) {
  if (!IsValid(*left) || !IsValid(*right)) return E_INVALIDARG;
  const int scale = std::max(left->scale, right->scale);
  const WideUnsigned a = Magnitude(*left) * WideUnsigned::PowerOfTen(scale - left->scale);
  const WideUnsigned b = Magnitude(*right) * WideUnsigned::PowerOfTen(scale - right->scale);
  const bool leftNegative = IsNegative(*left) && !a.IsZero();
  const bool rightNegative = IsNegative(*right) && !b.IsZero();
  int order;  // the order of the signed values
  if (leftNegative != rightNegative) {
    order = leftNegative ? -1 : 1;
  } else {
    order = leftNegative ? Compare(b, a) : Compare(a, b);
  }
  return order < 0 ? VARCMP_LT : order == 0 ? VARCMP_EQ : VARCMP_GT;
}

}  // namespace orbel::platform
