#include "DecimalOperation.h"

#include <algorithm>
#include <cstdio>

#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {

using platform::DECIMAL;
using platform::HRESULT;

DecimalOutcome Platform(Op op, const DECIMAL& left, const DECIMAL& right) {
  DECIMAL result{};
  HRESULT hr = platform::S_OK;
  switch (op) {
    case Op::kAdd: hr = platform::VarDecAdd(&left, &right, &result); break;
    case Op::kMul: hr = platform::VarDecMul(&left, &right, &result); break;
    case Op::kDiv: hr = platform::VarDecDiv(&left, &right, &result); break;
  }
  return {hr, result};
}

DecimalOutcome Reference(Op op, const DECIMAL& left, const DECIMAL& right) {
  switch (op) {
    case Op::kAdd: return ReferenceAdd(left, right);
    case Op::kMul: return ReferenceMul(left, right);
    case Op::kDiv: return ReferenceDiv(left, right);
  }
  return {};
}

const char* Name(Op op) { return op == Op::kAdd ? "+" : op == Op::kMul ? "*" : "/"; }

bool SameBits(const DECIMAL& a, const DECIMAL& b) {
  return a.scale == b.scale && a.sign == b.sign && a.Hi32 == b.Hi32 && a.Lo64 == b.Lo64;
}

bool IsZero(const DECIMAL& value) { return value.Hi32 == 0 && value.Lo64 == 0; }

// The portable backend must give exactly the expected bits. The sign and scale of a
// zero result are the system's own choice (Wine keeps the sign, -1 * 0 = -0, and gives
// scale 0 for a product too small for scale 28), so there any zero matches a zero.
bool SameOutcome(const DecimalOutcome& actual, const DecimalOutcome& expected) {
  if (actual.hr != expected.hr) return false;
  if (actual.hr != platform::S_OK) return true;
  if (kWindowsTarget && IsZero(actual.value) && IsZero(expected.value)) return true;
  return SameBits(actual.value, expected.value);
}

std::string Describe(const DecimalOutcome& outcome) {
  if (outcome.hr != platform::S_OK) {
    char text[16];
    std::snprintf(text, sizeof text, "hr 0x%08X", static_cast<unsigned>(outcome.hr));
    return text;
  }
  return FormatDecimal(outcome.value);
}

std::string Describe(Op op, const DECIMAL& left, const DECIMAL& right) {
  return FormatDecimal(left) + " " + Name(op) + " " + FormatDecimal(right);
}

// Wine's oleaut32 decimal arithmetic is wrong for many operands. These are the cases
// it gets right, as measured on Wine 8: sums whose operands both fit in 96 bits at the
// larger scale (none of them a zero at another scale) and that need no rounding or
// scale reduction; products exact at the sum of the scales; quotients that need no
// rounding; comparisons whose operands fit in 96 bits at the larger scale. Outside
// them Wine truncates or rounds half up instead of to even, loses the high part of
// wide intermediates and misses overflows.
bool WineGetsRight(Op op, const DECIMAL& left, const DECIMAL& right,
                   const DecimalOutcome& exact) {
  const DecimalOutcome reference = Reference(op, left, right);
  if (reference.rounded) return false;
  switch (op) {
    case Op::kAdd: {
      const bool zeroAtOtherScale =
          left.scale != right.scale && (IsZero(left) || IsZero(right));
      return !AlignedBeyond96Bits(left, right) && !zeroAtOtherScale &&
             (exact.hr != platform::S_OK ||
              exact.value.scale == std::max(left.scale, right.scale));
    }
    case Op::kMul:
      return exact.hr == platform::S_OK && exact.value.scale == left.scale + right.scale;
    case Op::kDiv:
      return true;
  }
  return false;
}

}  // namespace orbel::tests
