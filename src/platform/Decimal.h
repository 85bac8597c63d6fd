// OLE Automation decimal arithmetic: the 16-byte DECIMAL value and the four
// operations the library computes decimals with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Types.h"

namespace orbel::platform {

// The OLE Automation DECIMAL: value = (-1)^(sign != 0) * magnitude / 10^scale, where
// the magnitude is the 96-bit unsigned integer Hi32:Lo64. Windows reaches scale/sign
// as one 16-bit `signscale` and Lo64 as Lo32/Mid32 through anonymous unions; here the
// same bytes are plain fields, and DecimalLo32/DecimalMid32 give the 32-bit halves.
struct DECIMAL {
  WORD wReserved;  // 0
  BYTE scale;      // digits after the point, 0 to 28
  BYTE sign;       // DECIMAL_NEG for negative values, 0 otherwise
  ULONG Hi32;      // bits 64 to 95 of the magnitude
  uint64_t Lo64;   // bits 0 to 63: Lo32 in the low half, Mid32 in the high half
};

static_assert(sizeof(DECIMAL) == 16);
static_assert(offsetof(DECIMAL, wReserved) == 0);
static_assert(offsetof(DECIMAL, scale) == 2);
static_assert(offsetof(DECIMAL, sign) == 3);
static_assert(offsetof(DECIMAL, Hi32) == 4);
static_assert(offsetof(DECIMAL, Lo64) == 8);

inline constexpr BYTE DECIMAL_NEG = 0x80;

// The largest scale a valid DECIMAL has.
inline constexpr BYTE kDecimalMaxScale = 28;

// Bits 0 to 31 and 32 to 63 of the magnitude (offsets 8 and 12 of the value).
constexpr ULONG DecimalLo32(const DECIMAL& value) { return static_cast<ULONG>(value.Lo64); }
constexpr ULONG DecimalMid32(const DECIMAL& value) { return static_cast<ULONG>(value.Lo64 >> 32); }
constexpr uint64_t DecimalLo64(ULONG lo32, ULONG mid32) {
  return (static_cast<uint64_t>(mid32) << 32) | lo32;
}

// Results of VarDecCmp.
inline constexpr HRESULT VARCMP_LT = 0;
inline constexpr HRESULT VARCMP_EQ = 1;
inline constexpr HRESULT VARCMP_GT = 2;
inline constexpr HRESULT VARCMP_NULL = 3;

// left + right, left * right, left / right into *result, returning S_OK.
//
// The result is the exact outcome at its natural scale: for a sum the larger of the
// operands' scales, for a product the sum of their scales, for a quotient the
// smallest scale at least max(0, left scale - right scale) that holds it exactly.
// When that scale is above 28 (or does not exist, as for 1/3) or the magnitude needs
// more than 96 bits, the outcome is rounded to nearest, ties to even, at the largest
// scale not above 28 at which the rounded magnitude fits in 96 bits. Fails with
// DISP_E_OVERFLOW when it does not fit even at scale 0, with DISP_E_DIVBYZERO for a
// zero divisor, and (portable backend) with E_INVALIDARG for an operand whose scale
// is above 28 or whose sign byte is neither 0 nor DECIMAL_NEG. result may point to
// one of the operands. The portable backend writes *result only on success, and gives
// every zero result sign 0 and the scale the rule above gives (so -1 * 0 is +0, and a
// product too small for scale 28 is 0 at scale 28); the system may choose otherwise.
HRESULT VarDecAdd(const DECIMAL* left, const DECIMAL* right, DECIMAL* result);
HRESULT VarDecMul(const DECIMAL* left, const DECIMAL* right, DECIMAL* result);
HRESULT VarDecDiv(const DECIMAL* left, const DECIMAL* right, DECIMAL* result);

// Compares the values: VARCMP_LT, VARCMP_EQ or VARCMP_GT. Scale does not matter
// (1.0 equals 1) and zeros of either sign are equal. The portable backend returns
// E_INVALIDARG for an invalid operand (see above).
HRESULT VarDecCmp(const DECIMAL* left, const DECIMAL* right);

}  // namespace orbel::platform
