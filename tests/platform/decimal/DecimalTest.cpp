// The decimal arithmetic of the platform layer against exact results: a readable
// table, a table pinned by an independent generator, and seeded random operands
// checked against the digit-string model of DecimalReference.
#include "platform/Decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "DecimalOperation.h"
#include "DecimalReference.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using platform::DECIMAL;
using platform::HRESULT;

// Checks the platform against exact results. Under Wine, a disagreement outside the
// cases Wine gets right is a known Wine fault: it is counted and reported, not failed.
// Windows itself, and the portable backend, must agree everywhere.
struct Checker {
  // Failures beyond this limit are counted but not printed one by one; the destructor sums them
  // up. With 13 failures the log shows ten messages and then "and 3 more".
  static constexpr int kReported = 10;
  int checked = 0;
  int failures = 0;
  int wineUnreliable = 0;  // cases outside those Wine gets right
  int wineFaults = 0;      // ... in which it was indeed wrong
  std::string firstFault;

  // The count goes up before the test against the limit, so it includes suppressed failures and
  // the destructor can subtract kReported from it.
  void Fail(const std::string& what) {
    if (++failures <= kReported) ADD_FAILURE() << what;
  }

  // Whether a case counts as unreliable is settled from the operands and the exact result before
  // the platform runs, so a wrong platform answer cannot influence its own exemption. An agreeing
  // result returns early, which means an unreliable case that Wine happens to get right raises
  // wineUnreliable but not wineFaults.
  void Check(Op op, const DECIMAL& left, const DECIMAL& right, const DecimalOutcome& expected) {
    ++checked;
    const bool unreliable = RunningUnderWine() && !WineGetsRight(op, left, right, expected);
    wineUnreliable += unreliable;
    const DecimalOutcome actual = Platform(op, left, right);
    if (SameOutcome(actual, expected)) return;
    const std::string what = Describe(op, left, right) + ": got " + Describe(actual) +
                             ", exact " + Describe(expected);
    if (unreliable) {
      // The old count is tested, so the text of the first fault is kept as the example for the
      // summary and later ones just add to the number.
      if (wineFaults++ == 0) firstFault = what;
      return;
    }
    Fail(what);
  }

  // VarDecCmp returns its answer as the HRESULT itself, so there is no separate value to compare
  // and an error code shows up as a plain mismatch. Doubtful cases under Wine are those where
  // aligning the scales needs more than 96 bits: 2^96 - 1 at scale 0 against a number at scale 1
  // must first be multiplied by 10.
  void CheckCompare(const DECIMAL& left, const DECIMAL& right, HRESULT expected) {
    ++checked;
    const bool unreliable = RunningUnderWine() && AlignedBeyond96Bits(left, right);
    wineUnreliable += unreliable;
    const HRESULT actual = platform::VarDecCmp(&left, &right);
    if (actual == expected) return;
    const std::string what = "compare " + FormatDecimal(left) + " with " +
                             FormatDecimal(right) + ": got " + std::to_string(actual);
    if (unreliable) {
      if (wineFaults++ == 0) firstFault = what;
      return;
    }
    Fail(what);
  }

  // The summary is made on destruction, so a Checker has to be a local of the test body: it then
  // goes out of scope while that test is still running, and the added failure is charged to the
  // right test.
  ~Checker() {
    if (failures > kReported) ADD_FAILURE() << "and " << failures - kReported << " more";
    if (wineUnreliable > 0) {
      // With 100 results checked, 8 of them unreliable and 3 of those wrong, this prints 92 of
      // 100, then 8 and 3. Without a fault both trailing strings are empty and the line ends after
      // the bracket.
      std::printf("[ NOTE     ] Wine: %d of %d results checked strictly; of the other %d, %d "
                  "differ from the exact ones (known Wine faults)%s%s\n",
                  checked - wineUnreliable, checked, wineUnreliable, wineFaults,
                  wineFaults > 0 ? ", e.g. " : "", firstFault.c_str());
    }
  }
};

// Fixes the memory layout: byte 2 is the scale, byte 3 the sign, bytes 4 to 7 Hi32, 8 to 11 the
// low word and 12 to 15 the middle word, each little endian, so 0x39 0x30 reads as 0x3039. Code
// that passes these structures to the system depends on that order.
TEST(Decimal, LayoutIsOleAutomationDecimal) {
  // -1234.5 with the magnitude split over Lo32, Mid32 and Hi32, as raw bytes.
  const std::array<unsigned char, 16> bytes = {0, 0, 1, 0x80, 0x03, 0x00, 0x00, 0x00,
                                               0x39, 0x30, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
  DECIMAL value;
  std::memcpy(&value, bytes.data(), sizeof value);
  EXPECT_EQ(value.scale, 1);
  EXPECT_EQ(value.sign, platform::DECIMAL_NEG);
  EXPECT_EQ(value.Hi32, 3u);
  EXPECT_EQ(platform::DecimalLo32(value), 0x3039u);
  EXPECT_EQ(platform::DecimalMid32(value), 2u);
  // The low word comes first in the arguments: 2 * 2^32 + 0x3039 is 0x0000000200003039, the same
  // eight bytes read as one integer.
  EXPECT_EQ(value.Lo64, platform::DecimalLo64(0x3039, 2));
}

TEST(Decimal, KnownResults) {
  constexpr HRESULT kOverflow = platform::DISP_E_OVERFLOW;
  constexpr HRESULT kDivByZero = platform::DISP_E_DIVBYZERO;
  // The expected text fixes the scale as well as the value. A sum takes the larger scale, so 1.0 +
  // 1 is 2.0. A quotient starts from the left scale minus the right one, but not below 0, and
  // gains digits as needed: 1.00 / 1 stays 1.00, 1 / 1.00 is 1, and 10 / 4 becomes 2.5.
  const struct {
    const char* left;
    Op op;
    const char* right;
    HRESULT hr;
    const char* expected;
  } cases[] = {
      {"1.0", Op::kAdd, "1", platform::S_OK, "2.0"},
      {"1.50", Op::kAdd, "1.50", platform::S_OK, "3.00"},
      {"-5", Op::kAdd, "3", platform::S_OK, "-2"},
      {"0.1", Op::kAdd, "-0.1", platform::S_OK, "0.0"},
      {"79228162514264337593543950335", Op::kAdd, "1", kOverflow, ""},
      {"79228162514264337593543950334", Op::kAdd, "0.5", platform::S_OK,
       "79228162514264337593543950334"},  // tie, to even
      {"79228162514264337593543950335", Op::kAdd, "0.5", kOverflow, ""},  // rounds to 2^96
      {"79228162514264337593543950335", Op::kAdd, "-0.5", platform::S_OK,
       "79228162514264337593543950334"},
      {"1.5", Op::kMul, "1.5", platform::S_OK, "2.25"},
      {"-2", Op::kMul, "3", platform::S_OK, "-6"},
      {"-1", Op::kMul, "0", platform::S_OK, "0"},
      {"0.0000000000000000000000000001", Op::kMul, "0.0000000000000000000000000001",
       platform::S_OK, "0.0000000000000000000000000000"},
      {"0.0000000000000000000000000005", Op::kMul, "0.1", platform::S_OK,
       "0.0000000000000000000000000000"},  // 5e-29: tie, to even
      {"0.0000000000000000000000000015", Op::kMul, "0.1", platform::S_OK,
       "0.0000000000000000000000000002"},  // 1.5e-28: tie, to even
      {"79228162514264337593543950335", Op::kMul, "2", kOverflow, ""},
      {"79228162514264337593543950335", Op::kMul, "0.1", platform::S_OK,
       "7922816251426433759354395033.5"},
      {"1", Op::kDiv, "3", platform::S_OK, "0.3333333333333333333333333333"},
      {"2", Op::kDiv, "3", platform::S_OK, "0.6666666666666666666666666667"},
      {"100", Op::kDiv, "7", platform::S_OK, "14.285714285714285714285714286"},
      {"1", Op::kDiv, "8", platform::S_OK, "0.125"},
      // 7922816251426433759354395033.5714...: at scale 1 it rounds up to 2^96.
      {"55459713759985036315480765235", Op::kDiv, "7", platform::S_OK,
       "7922816251426433759354395034"},
      // 79228162514264337593543950335.55...: below 2^96, but it rounds to 2^96.
      {"71305346262837903834189555302", Op::kDiv, "0.9", kOverflow, ""},
      {"10", Op::kDiv, "4", platform::S_OK, "2.5"},
      {"1.00", Op::kDiv, "1", platform::S_OK, "1.00"},
      {"1", Op::kDiv, "1.00", platform::S_OK, "1"},
      {"-6", Op::kDiv, "3", platform::S_OK, "-2"},
      {"0", Op::kDiv, "-7", platform::S_OK, "0"},
      {"1", Op::kDiv, "0", kDivByZero, ""},
      {"0", Op::kDiv, "0.00", kDivByZero, ""},
      {"79228162514264337593543950335", Op::kDiv, "1", platform::S_OK,
       "79228162514264337593543950335"},
      {"79228162514264337593543950335", Op::kDiv, "0.1", kOverflow, ""},
      {"1", Op::kDiv, "79228162514264337593543950335", platform::S_OK,
       "0.0000000000000000000000000000"},
      {"10", Op::kDiv, "79228162514264337593543950335", platform::S_OK,
       "0.0000000000000000000000000001"},
  };
  Checker checker;
  for (const auto& c : cases) {
    const DECIMAL left = ParseDecimal(c.left);
    const DECIMAL right = ParseDecimal(c.right);
    // A row that expects an error has no number to parse, so a zeroed decimal takes its place.
    const DecimalOutcome expected{c.hr, c.hr == platform::S_OK ? ParseDecimal(c.expected)
                                                               : DECIMAL{}};
    // The model is checked against the table before the platform is, which tells a wrong model
    // from a wrong platform. The value is compared for failing rows too, so the model has to
    // return a zeroed decimal along with an error.
    EXPECT_TRUE(SameBits(Reference(c.op, left, right).value, expected.value) &&
                Reference(c.op, left, right).hr == c.hr)
        << "reference model: " << Describe(c.op, left, right);
    checker.Check(c.op, left, right, expected);
  }
}

TEST(Decimal, Compare) {
  // Comparison goes by value, not by representation: 1.0 equals 1, and a negative zero equals
  // 0.000. In the row with 7922816251426433759354395033.5, bringing the left side to scale 1 gives
  // 792281625142643375935439503350, which exceeds 96 bits, so an implementation that kept just 96
  // would get the order wrong.
  const struct {
    const char* left;
    const char* right;
    HRESULT expected;
  } cases[] = {
      {"1.0", "1", platform::VARCMP_EQ},
      {"-0", "0.000", platform::VARCMP_EQ},
      {"-1", "0.5", platform::VARCMP_LT},
      {"2", "1.99", platform::VARCMP_GT},
      {"-2", "-1.99", platform::VARCMP_LT},
      {"79228162514264337593543950335", "7922816251426433759354395033.5", platform::VARCMP_GT},
      {"0.0000000000000000000000000001", "0", platform::VARCMP_GT},
  };
  Checker checker;
  for (const auto& c : cases) {
    const DECIMAL left = ParseDecimal(c.left);
    const DECIMAL right = ParseDecimal(c.right);
    EXPECT_EQ(ReferenceCmp(left, right), c.expected) << "reference model: " << c.left;
    checker.CheckCompare(left, right, c.expected);
  }
}

TEST(Decimal, ResultMayBeAnOperand) {
  DECIMAL value = ParseDecimal("1.5");
  const DECIMAL three = ParseDecimal("3");
  ASSERT_EQ(platform::VarDecMul(&value, &three, &value), platform::S_OK);
  EXPECT_EQ(FormatDecimal(value), "4.5");
  ASSERT_EQ(platform::VarDecAdd(&value, &value, &value), platform::S_OK);
  EXPECT_EQ(FormatDecimal(value), "9.0");
}

TEST(Decimal, InvalidOperandsAreRejected) {
  if (kWindowsTarget) GTEST_SKIP() << "the system's handling of invalid decimals is its own";
  // Valid scales run from 0 to 28 and valid signs are 0 and DECIMAL_NEG, so 29 and 0x01 are each
  // just one step outside the rules, in an otherwise good decimal.
  DECIMAL scale29 = ParseDecimal("1");
  scale29.scale = 29;
  DECIMAL badSign = ParseDecimal("1");
  badSign.sign = 0x01;
  const DECIMAL one = ParseDecimal("1");
  for (const DECIMAL& bad : {scale29, badSign}) {
    // Starts with a known value so that a write by a rejected call shows up in the comparison at
    // the end. The bad operand stands on the left in some calls and on the right in others, so
    // both positions are validated.
    DECIMAL result = one;
    EXPECT_EQ(platform::VarDecAdd(&bad, &one, &result), platform::E_INVALIDARG);
    EXPECT_EQ(platform::VarDecMul(&one, &bad, &result), platform::E_INVALIDARG);
    EXPECT_EQ(platform::VarDecDiv(&bad, &one, &result), platform::E_INVALIDARG);
    EXPECT_EQ(platform::VarDecCmp(&one, &bad), platform::E_INVALIDARG);
    EXPECT_TRUE(SameBits(result, one)) << "the result is written only on success";
  }
}

// The magnitude is hi32 * 2^64 + lo64, to be divided by 10^scale. Plain integers let the table be
// constexpr.
struct PinnedOperand {
  uint32_t hi32;
  uint64_t lo64;
  int scale;
  bool negative;
};

// The code is unsigned so that values with the top bit set, such as 0x8002000A, can stand in a
// braced initializer without a narrowing error; ToOutcome converts it back.
struct PinnedResult {
  uint32_t hr;
  PinnedOperand value;
};

struct PinnedCase {
  PinnedOperand left;
  PinnedOperand right;
  PinnedResult sum;
  PinnedResult product;
  PinnedResult quotient;
  int compare;
};

// The included rows are positional initializers, so the field order of the Pinned structs is part
// of the table's format. Swapping sum and product, for example, would still compile and mix up the
// answers.
constexpr PinnedCase kPinnedCases[] = {
#include "DecimalPinnedCases.inc"
};

// Value-initialized first, so the reserved field is zero and no indeterminate bytes reach a
// bitwise comparison.
DECIMAL ToDecimal(const PinnedOperand& operand) {
  DECIMAL value{};
  value.scale = static_cast<platform::BYTE>(operand.scale);
  value.sign = operand.negative ? platform::DECIMAL_NEG : 0;
  value.Hi32 = operand.hi32;
  value.Lo64 = operand.lo64;
  return value;
}

// The table does not record whether a result was rounded, so `rounded` keeps its default of false
// here.
DecimalOutcome ToOutcome(const PinnedResult& result) {
  return {static_cast<HRESULT>(result.hr), ToDecimal(result.value)};
}

TEST(Decimal, AgreesWithPinnedExactResults) {
  Checker checker;
  for (const PinnedCase& c : kPinnedCases) {
    const DECIMAL left = ToDecimal(c.left);
    const DECIMAL right = ToDecimal(c.right);
    const std::pair<Op, const PinnedResult*> results[] = {
        {Op::kAdd, &c.sum}, {Op::kMul, &c.product}, {Op::kDiv, &c.quotient}};
    for (const auto& [op, result] : results) {
      const DecimalOutcome expected = ToOutcome(*result);
      const DecimalOutcome reference = Reference(op, left, right);
      // For a failing case just the code has to match; the value is meaningful on S_OK alone.
      EXPECT_TRUE(reference.hr == expected.hr &&
                  (expected.hr != platform::S_OK || SameBits(reference.value, expected.value)))
          << "reference model: " << Describe(op, left, right);
      checker.Check(op, left, right, expected);
    }
    EXPECT_EQ(ReferenceCmp(left, right), c.compare);
    checker.CheckCompare(left, right, c.compare);
  }
}

// Magnitudes of every size: zero, small, 32-bit, 64-bit, full 96-bit, near the
// maximum, powers of ten, and random bit lengths.
DECIMAL RandomDecimal(std::mt19937_64& random) {
  // Yields 0 to bound - 1; bound must not be 0.
  const auto below = [&random](uint64_t bound) { return random() % bound; };
  DECIMAL value{};
  switch (below(8)) {
    // The magnitude stays zero, but scale and sign are still drawn after the switch, so negative
    // zeros and zeros with decimals occur as well.
    case 0: break;
    case 1: value.Lo64 = 1 + below(1000); break;
    case 2: value.Lo64 = static_cast<uint32_t>(random()); break;
    case 3: value.Lo64 = random(); break;
    case 4:
      value.Lo64 = random();
      value.Hi32 = static_cast<uint32_t>(random());
      break;
    case 5:
      // Gives the thousand largest magnitudes, 2^96 - 1000 to 2^96 - 1, where sums and roundings
      // easily overflow.
      value.Lo64 = ~uint64_t{0} - below(1000);
      value.Hi32 = 0xFFFFFFFF;
      break;
    case 6: {
      // 10^0 to 10^28. One more zero would make 10^29, which is above 2^96 and outside what
      // ParseDecimal accepts.
      value = ParseDecimal("1" + std::string(below(29), '0'));
      break;
    }
    default: {
      const int bits = 1 + static_cast<int>(below(96));
      // Keeps at most `bits` random bits. For 70, Lo64 is fully random and Hi32 takes 70 - 64 = 6
      // bits through a shift by 58. The conditions keep the shift counts in range: above 64 bits,
      // 64 - bits would be negative.
      value.Lo64 = bits >= 64 ? random() : random() >> (64 - bits);
      value.Hi32 = bits > 64 ? static_cast<uint32_t>(random() >> (128 - bits)) : 0;
      break;
    }
  }
  value.scale = static_cast<platform::BYTE>(below(29));
  value.sign = below(2) == 0 ? platform::DECIMAL_NEG : 0;
  return value;
}

TEST(Decimal, AgreesWithExactResultsOnRandomOperands) {
  // Fewer under Wine, to keep the run short there.
  const int pairs = RunningUnderWine() ? 20000 : 100000;
  // The fixed seed and the plain remainders, in place of library distributions whose results vary
  // between implementations, give the same operands on each run and platform. The shorter Wine run
  // covers the first pairs of the same sequence.
  std::mt19937_64 random(0x0DEC1A1);
  Checker checker;
  for (int i = 0; i < pairs; ++i) {
    DECIMAL left = RandomDecimal(random);
    const DECIMAL right = RandomDecimal(random);
    if (i % 8 == 0) {
      // Make some quotients exact: left = right * k, k = 1..1000 at a random scale.
      DECIMAL factor = ParseDecimal(std::to_string(1 + random() % 1000));
      factor.scale = static_cast<platform::BYTE>(random() % 29);
      const DecimalOutcome product = ReferenceMul(right, factor);
      // On overflow the random left operand stays. Otherwise, with right 0.25 and factor 1.2, left
      // becomes 0.300 and left / right comes back to 1.2. If the product had to be rounded, left
      // is merely close to the multiple.
      if (product.hr == platform::S_OK) left = product.value;
    }
    checker.Check(Op::kAdd, left, right, ReferenceAdd(left, right));
    checker.Check(Op::kMul, left, right, ReferenceMul(left, right));
    checker.Check(Op::kDiv, left, right, ReferenceDiv(left, right));
    checker.CheckCompare(left, right, ReferenceCmp(left, right));
  }
}

}  // namespace
}  // namespace orbel::tests
