// Property checks over seeded random doubles and floats of every magnitude: the
// round-trip format reads back bit for bit, "E14" and "G17" give the C library's
// correctly rounded digits, and "F2"/"N2" give the exact value rounded half away
// from zero.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "NumberSettings.h"
#include "PropertyCounts.h"
#include "orbel/system/Double.h"
#include "orbel/system/Single.h"

namespace orbel::system {
namespace {

using tests::kFloatingSamples;
using tests::Narrow;
using tests::PlainSettings;

// Finite doubles of every kind: random bit patterns (mostly very large or very small
// values), random mantissas at random binary exponents, and values at and around
// powers of two, subnormals, 2^53, 2^63 and 1e+-300.
class DoubleSource {
 public:
  explicit DoubleSource(uint64_t seed) : random_(seed) {}

  double Next() {
    switch (random_() % 4) {
      case 0: {
        double d;
        do d = std::bit_cast<double>(random_()); while (!std::isfinite(d));
        return d;
      }
      case 1: {
        const uint64_t mantissa = random_() & ((uint64_t{1} << 52) - 1);
        const uint64_t exponent = random_() % 2047;  // subnormals included
        return std::bit_cast<double>((random_() & (uint64_t{1} << 63)) | (exponent << 52) | mantissa);
      }
      case 2: {
        // Moderate values, where the fixed formats show every digit.
        const double magnitude = std::ldexp(1.0 + static_cast<double>(random_() % (1 << 30)) / (1 << 30),
                                            static_cast<int>(random_() % 80) - 30);
        return random_() % 2 == 0 ? magnitude : -magnitude;
      }
      default: {
        static const double anchors[] = {
            1.0, 0.5, 9007199254740992.0, 9223372036854775808.0, 1e300, 1e-300,
            std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<double>::max(), 0.1, 1e15, 1e16, 1e22, 1e23, 123456.789};
        double d = anchors[random_() % std::size(anchors)];
        d = std::ldexp(d, static_cast<int>(random_() % 9) - 4);
        const int steps = static_cast<int>(random_() % 5) - 2;
        for (int i = 0; i < steps; ++i) d = std::nextafter(d, std::numeric_limits<double>::infinity());
        for (int i = 0; i > steps; --i) d = std::nextafter(d, 0.0);
        return std::isfinite(d) ? d : 1.0;
      }
    }
  }
  float NextFloat() {
    float f;
    do f = static_cast<float>(Next() * (random_() % 2 == 0 ? 1.0 : 1e-280)); while (!std::isfinite(f));
    if (random_() % 3 == 0) {
      do f = std::bit_cast<float>(static_cast<uint32_t>(random_())); while (!std::isfinite(f));
    }
    return f;
  }

 private:
  std::mt19937_64 random_;
};

TEST(FloatPropertyTest, RoundTripFormatReadsBackBitForBit) {
  const auto info = PlainSettings();
  DoubleSource source(20261224);
  for (std::size_t i = 0; i < kFloatingSamples; ++i) {
    const double d = source.Next();
    if (d == 0) continue;  // negative zero prints "0", as every format does
    const String text = Double::ToString(d, u"R", info);
    const double back = Double::Parse(text, info);
    ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(d)) << Narrow(text);
    const float f = source.NextFloat();
    if (f == 0) continue;
    const String floatText = Single::ToString(f, u"R", info);
    ASSERT_EQ(std::bit_cast<uint32_t>(Single::Parse(floatText, info)), std::bit_cast<uint32_t>(f))
        << Narrow(floatText);
  }
}

// The digits and decimal exponent of scientific text ("-1.25E+003" -> "-125", 3).
struct Scientific {
  std::string digits;
  int exponent = 0;
  bool operator==(const Scientific&) const = default;
};
Scientific Split(const std::string& text) {
  Scientific s;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'E'; ++i)
    if (text[i] != '.') s.digits += text[i];
  if (i < text.size()) s.exponent = std::atoi(text.c_str() + i + 1);
  return s;
}

// Whether the exact value of d lies exactly halfway at `digits` significant digits:
// its full expansion is those digits, a 5, and nothing more.
bool IsTie(double d, int digits) {
  static std::vector<char> buffer(1200);
  std::snprintf(buffer.data(), buffer.size(), "%.1100E", d);
  const std::string text(buffer.data());
  const Scientific all = Split(text);
  const std::size_t start = all.digits[0] == '-' ? 1 : 0;
  if (all.digits.size() <= start + static_cast<std::size_t>(digits) || all.digits[start + digits] != '5')
    return false;
  return all.digits.find_first_not_of('0', start + digits + 1) == std::string::npos;
}

// printf's text, but for the one difference the formats have by design: a value
// exactly halfway rounds away from zero here and to even there.
void ExpectDigitsOfPrintf(double d, const std::string& ours, const std::string& printed, int digits) {
  if (Split(ours) == Split(printed)) return;
  ASSERT_TRUE(IsTie(d, digits)) << ours << " vs " << printed;
}

TEST(FloatPropertyTest, ScientificAndGeneralMatchTheCLibrary) {
  const auto info = PlainSettings();
  DoubleSource source(42);
  char printed[64];
  for (std::size_t i = 0; i < kFloatingSamples; ++i) {
    const double d = source.Next();
    if (d == 0) continue;
    std::snprintf(printed, sizeof printed, "%.14E", d);
    ExpectDigitsOfPrintf(d, Narrow(Double::ToString(d, u"E14", info)), printed, 15);
    std::snprintf(printed, sizeof printed, "%.17G", d);
    const std::string general = Narrow(Double::ToString(d, u"G17", info));
    if (general != printed) ExpectDigitsOfPrintf(d, general, printed, 17);
  }
}

// The significant digits (no leading or trailing zeros) and the exponent of the
// first of them, of any text the formats or printf write ("-0.00125" -> "125", -3;
// "1.5E+20" -> "15", 20).
Scientific Significant(const std::string& text) {
  std::string digits;
  int point = -1;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
    if (text[i] == '.') {
      point = static_cast<int>(digits.size());
    } else if (text[i] >= '0' && text[i] <= '9') {
      digits += text[i];
    }
  }
  if (point < 0) point = static_cast<int>(digits.size());
  const int exponent = i < text.size() ? std::atoi(text.c_str() + i + 1) : 0;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {"", 0};
  const std::size_t last = digits.find_last_not_of('0');
  return {digits.substr(first, last - first + 1), point - static_cast<int>(first) - 1 + exponent};
}

// "R" against the C++ library's shortest digits and printf. For a normal value: the
// shortest digits when they number 15 or fewer (they are then the 15-digit rounding,
// which reads back), else the 17-digit rounding, away from zero where printf rounds
// a tie to even. A subnormal value has fewer bits than 15 digits resolve: printf's
// 15-digit rounding when it reads back, else the 17-digit one.
TEST(FloatPropertyTest, RoundTripDigitsAreTheShortestOrTheSeventeenDigitRounding) {
  const auto info = PlainSettings();
  DoubleSource source(31337);
  char text[64];
  for (std::size_t i = 0; i < kFloatingSamples; ++i) {
    const double d = source.Next();
    if (d == 0) continue;
    const Scientific ours = Significant(Narrow(Double::ToString(d, u"R", info)));
    if (std::fabs(d) >= std::numeric_limits<double>::min()) {
      const auto shortest = std::to_chars(text, text + sizeof text, d, std::chars_format::scientific);
      const Scientific expected = Significant(std::string(text, shortest.ptr));
      if (expected.digits.size() <= 15) {
        ASSERT_EQ(ours.digits, expected.digits) << std::hexfloat << d;
        ASSERT_EQ(ours.exponent, expected.exponent) << std::hexfloat << d;
        continue;
      }
    } else {
      std::snprintf(text, sizeof text, "%.14E", d);
      if (std::strtod(text, nullptr) == d) {
        ASSERT_EQ(ours, Significant(text)) << text;
        continue;
      }
    }
    std::snprintf(text, sizeof text, "%.16E", d);
    if (ours != Significant(text)) {
      ASSERT_TRUE(IsTie(d, 17)) << ours.digits << " vs " << text;
    }
    ASSERT_GT(ours.digits.size(), 15u) << ours.digits << " " << std::hexfloat << d;
  }
}

// The exact value rounded half away from zero to hundredths, in the test's own
// arithmetic: |d| = m * 2^e with m < 2^53, so m * 100 fits 64 bits, and the bit
// below the point decides. Values of 2^53 and more are integers: their digits are
// the C library's exact "%.0f", of which the record keeps 32.
std::string ExactHundredths(double d, bool grouped) {
  const double magnitude = std::fabs(d);
  std::string integer;
  std::string fraction = "00";
  if (magnitude >= 9007199254740992.0) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    integer = buffer;
    for (std::size_t i = 32; i < integer.size(); ++i) integer[i] = '0';
  } else {
    int e = 0;
    const double fractionPart = std::frexp(magnitude, &e);  // magnitude = f * 2^e, f in [0.5, 1)
    const auto m = static_cast<uint64_t>(std::ldexp(fractionPart, 53));
    const int shift = 53 - e;  // magnitude = m / 2^shift
    const uint64_t n = m * 100;
    uint64_t q = 0;
    uint64_t half = 0;
    if (shift <= 0) {
      q = n << -shift;
    } else {
      q = shift < 64 ? n >> shift : 0;
      half = shift - 1 < 64 ? (n >> (shift - 1)) & 1 : 0;
    }
    const std::string hundredths = std::to_string(q + half);
    const std::string padded = std::string(hundredths.size() < 3 ? 3 - hundredths.size() : 0, '0') + hundredths;
    integer = padded.substr(0, padded.size() - 2);
    fraction = padded.substr(padded.size() - 2);
  }
  if (grouped)
    for (std::size_t i = integer.size(); i > 3; i -= 3) integer.insert(i - 3, 1, ',');
  const bool zero = integer.find_first_not_of("0,") == std::string::npos && fraction == "00";
  return (d < 0 && !zero ? "-" : "") + integer + "." + fraction;
}

TEST(FloatPropertyTest, FixedFormatsRoundTheExactValueHalfAwayFromZero) {
  const auto info = PlainSettings();
  DoubleSource source(7);
  for (std::size_t i = 0; i < kFloatingSamples; ++i) {
    const double d = source.Next();
    ASSERT_EQ(Narrow(Double::ToString(d, u"F2", info)), ExactHundredths(d, false)) << d;
    ASSERT_EQ(Narrow(Double::ToString(d, u"N2", info)), ExactHundredths(d, true)) << d;
    const float f = source.NextFloat();
    ASSERT_EQ(Narrow(Single::ToString(f, u"F2", info)), ExactHundredths(f, false)) << f;
  }
  // Ties that a rounding of the binary value itself would miss.
  EXPECT_EQ(Narrow(Double::ToString(0.125, u"F2", info)), "0.13");
  EXPECT_EQ(Narrow(Double::ToString(-1234.5, u"N0", info)), "-1,235");
}

}  // namespace
}  // namespace orbel::system
