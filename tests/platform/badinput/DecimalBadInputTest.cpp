// Decimal arithmetic under bad operands: scales above 28, sign bytes other than 0
// and DECIMAL_NEG, zero divisors and overflows.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Decimal.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using namespace platform;

// Fills the fields in declaration order, the reserved word first and always zero. Nothing is
// range-checked, so the tests can build encodings such as scale 29 that no valid value has.
constexpr DECIMAL Decimal(uint64_t lo64, ULONG hi32 = 0, BYTE scale = 0, BYTE sign = 0) {
  return DECIMAL{0, scale, sign, hi32, lo64};
}

constexpr DECIMAL kOne = Decimal(1);
constexpr DECIMAL kZero = Decimal(0);
// All 96 bits set at scale 0, that is 2^96 - 1. There are no decimal places to give up, so adding
// one or doubling cannot be made to fit.
constexpr DECIMAL kMax = Decimal(~uint64_t{0}, 0xFFFFFFFF);

// Compares the representation, not the number: 1 at scale 0 and 10 at scale 1 are equal values but
// differ here. That is what detects a partly written result.
bool SameBytes(const DECIMAL& a, const DECIMAL& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

using Operation = HRESULT (*)(const DECIMAL*, const DECIMAL*, DECIMAL*);

// What the portable backend promises: E_INVALIDARG, the result left as it was.
TEST(DecimalBadInput, InvalidOperandsAreRefused) {
  if (kWindowsTarget) GTEST_SKIP() << "the system's checks of invalid operands vary";
  // Each entry breaks one field and leaves the rest valid. Scale 29 is the first above the limit
  // of 28, and the last entry shows that a zero value does not excuse a bad sign.
  const struct {
    const char* what;
    DECIMAL value;
  } invalid[] = {
      {"scale 29", Decimal(1, 0, 29)},
      {"scale 255", Decimal(1, 0, 255)},
      {"sign 0x01", Decimal(1, 0, 0, 0x01)},
      {"sign 0x7F", Decimal(1, 0, 0, 0x7F)},
      {"sign 0xFF of zero", Decimal(0, 0, 0, 0xFF)},
  };
  const Operation operations[] = {VarDecAdd, VarDecMul, VarDecDiv};
  // A valid value with every field but the reserved one nonzero, so that clearing or overwriting
  // any of those fields shows up in SameBytes.
  constexpr DECIMAL kSentinel = Decimal(0x1234, 0x5678, 7, DECIMAL_NEG);
  for (const auto& bad : invalid) {
    SCOPED_TRACE(bad.what);
    for (const Operation operation : operations) {
      for (const bool badLeft : {true, false}) {
        // Set anew for each call, so that a write by one operation cannot carry over into the
        // check of the next.
        DECIMAL result = kSentinel;
        const DECIMAL& left = badLeft ? bad.value : kOne;
        const DECIMAL& right = badLeft ? kOne : bad.value;
        EXPECT_EQ(operation(&left, &right, &result), E_INVALIDARG);
        EXPECT_TRUE(SameBytes(result, kSentinel));
      }
    }
    // The comparison has no result parameter and reports the ordering through its HRESULT, so it
    // does not fit Operation and is checked apart from the table.
    EXPECT_EQ(VarDecCmp(&bad.value, &kOne), E_INVALIDARG);
    EXPECT_EQ(VarDecCmp(&kOne, &bad.value), E_INVALIDARG);
  }
}

TEST(DecimalBadInput, ZeroDivisorsAndOverflows) {
  // Zero with a scale and a sign is still a valid operand. A divisor check that compared all the
  // bytes with kZero would miss it.
  const DECIMAL negativeZero = Decimal(0, 0, 5, DECIMAL_NEG);
  // This is 10^-28, the smallest positive value. Dividing kMax by it gives about 7.9 * 10^56,
  // while the largest DECIMAL is about 7.9 * 10^28.
  const DECIMAL tiny = Decimal(1, 0, 28);
  const struct {
    const char* what;
    Operation operation;
    DECIMAL left;
    DECIMAL right;
    HRESULT expected;
  } cases[] = {
      {"divide by zero", VarDecDiv, kOne, kZero, DISP_E_DIVBYZERO},
      {"divide by negative zero", VarDecDiv, kOne, negativeZero, DISP_E_DIVBYZERO},
      {"divide zero by zero", VarDecDiv, kZero, kZero, DISP_E_DIVBYZERO},
      {"add past the maximum", VarDecAdd, kMax, kOne, DISP_E_OVERFLOW},
      {"multiply past the maximum", VarDecMul, kMax, Decimal(2), DISP_E_OVERFLOW},
      {"divide past the maximum", VarDecDiv, kMax, tiny, DISP_E_OVERFLOW},
  };
  constexpr DECIMAL kSentinel = Decimal(0x1234, 0x5678, 7, DECIMAL_NEG);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DECIMAL result = kSentinel;
    // The status must match on every target; the untouched result is checked for the portable
    // backend alone.
    EXPECT_EQ(c.operation(&c.left, &c.right, &result), c.expected);
    // The portable backend writes the result only on success.
    if (!kWindowsTarget) {
      EXPECT_TRUE(SameBytes(result, kSentinel));
    }
  }
}

}  // namespace
}  // namespace orbel::tests
