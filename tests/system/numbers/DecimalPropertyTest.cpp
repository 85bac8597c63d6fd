// Property checks over seeded random decimals: the text reads back as the same value
// with the same scale, and "F"/"N" give the exact value rounded half away from zero.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "NumberSettings.h"
#include "PropertyCounts.h"
#include "orbel/system/Decimal.h"

namespace orbel::system {
namespace {

using tests::kDecimalSamples;
using tests::Narrow;
using tests::PlainSettings;

decimal RandomDecimal(std::mt19937_64& random) {
  // Mantissas of every length from 1 to 96 bits.
  const int bits = 1 + static_cast<int>(random() % 96);
  uint32_t limbs[3] = {static_cast<uint32_t>(random()), static_cast<uint32_t>(random()),
                       static_cast<uint32_t>(random())};
  for (int i = 0; i < 3; ++i) {
    const int keep = bits - 32 * i;
    if (keep <= 0) limbs[i] = 0;
    else if (keep < 32) limbs[i] &= (1u << keep) - 1;
  }
  const auto scale = static_cast<uint8_t>(random() % 29);
  return decimal(static_cast<int32_t>(limbs[0]), static_cast<int32_t>(limbs[1]),
                 static_cast<int32_t>(limbs[2]), random() % 2 == 0, scale);
}

// The decimal digits of the 96-bit mantissa, in the test's own arithmetic.
std::string MantissaDigits(const decimal& d) {
  uint32_t limbs[3] = {d.Hi32(), d.Mid32(), d.Lo32()};
  std::string digits;
  while (limbs[0] != 0 || limbs[1] != 0 || limbs[2] != 0) {
    uint64_t remainder = 0;
    for (uint32_t& limb : limbs) {
      const uint64_t current = (remainder << 32) | limb;
      limb = static_cast<uint32_t>(current / 10);
      remainder = current % 10;
    }
    digits.insert(digits.begin(), static_cast<char>('0' + remainder));
  }
  return digits.empty() ? "0" : digits;
}

// The exact value with `decimals` places, rounded half away from zero.
std::string Fixed(const decimal& d, int decimals, bool grouped) {
  std::string digits = MantissaDigits(d);
  const int scale = d.Scale();
  if (static_cast<int>(digits.size()) <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  // digits = integer digits followed by `scale` fraction digits.
  if (decimals >= scale) {
    digits.append(decimals - scale, '0');
  } else {
    const std::size_t keep = digits.size() - (scale - decimals);
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      std::size_t i = digits.size();
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0) digits.insert(0, 1, '1');
      else ++digits[i - 1];
    }
  }
  std::string integer = digits.substr(0, digits.size() - decimals);
  const std::string fraction = digits.substr(digits.size() - decimals);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  if (grouped)
    for (std::size_t i = integer.size(); i > 3; i -= 3) integer.insert(i - 3, 1, ',');
  const bool zero = (integer + fraction).find_first_not_of("0,") == std::string::npos;
  return (d.IsNegative() && !zero ? "-" : "") + integer + (decimals > 0 ? "." + fraction : "");
}

TEST(DecimalPropertyTest, TextReadsBackWithItsScale) {
  const auto info = PlainSettings();
  std::mt19937_64 random(1224);
  for (std::size_t i = 0; i < kDecimalSamples; ++i) {
    const decimal d = RandomDecimal(random);
    if ((d.Lo32() | d.Mid32() | d.Hi32()) == 0) continue;  // zero loses its sign in text
    // "G" drops trailing zeros, so the value comes back in lowest terms.
    const String general = d.ToString(u"G", info);
    const decimal back = decimal::Parse(general, info);
    ASSERT_TRUE(back.Equals(d)) << Narrow(general);
    ASSERT_EQ(back.GetHashCode(), d.GetHashCode());
    // With all of its places written, the decimal comes back bit for bit.
    const std::string places = std::to_string(d.Scale());
    const String fixed = d.ToString(String(u"F" + std::u16string(places.begin(), places.end())), info);
    ASSERT_EQ(decimal::Parse(fixed, info).GetBits(), d.GetBits()) << Narrow(fixed);
  }
}

TEST(DecimalPropertyTest, FixedFormatsRoundTheExactValueHalfAwayFromZero) {
  const auto info = PlainSettings();
  std::mt19937_64 random(2412);
  for (std::size_t i = 0; i < kDecimalSamples; ++i) {
    const decimal d = RandomDecimal(random);
    const int decimals = static_cast<int>(random() % 31);
    const std::string digits = std::to_string(decimals);
    const std::u16string precision(digits.begin(), digits.end());
    ASSERT_EQ(Narrow(d.ToString(String(u"F" + precision), info)), Fixed(d, decimals, false))
        << Narrow(d.ToString(u"G", info)) << " F" << decimals;
    ASSERT_EQ(Narrow(d.ToString(String(u"N" + precision), info)), Fixed(d, decimals, true))
        << Narrow(d.ToString(u"G", info)) << " N" << decimals;
  }
}

}  // namespace
}  // namespace orbel::system
