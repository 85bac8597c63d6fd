// The values the number benchmarks format, the same in every program: fixed seeds,
// 1024 of each kind, and the invariant settings they are formatted with.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "orbel/system/Ref.h"
#include "orbel/system/globalization/NumberFormatInfo.h"

namespace orbel::bench {

inline constexpr std::size_t kValues = 1024;

// Integers of 1 to 10 digits, about half of them negative.
inline const std::vector<int32_t>& Integers() {
  static const std::vector<int32_t> values = [] {
    std::mt19937 random(1);
    std::vector<int32_t> v;
    for (std::size_t i = 0; i < kValues; ++i) {
      const int digits = 1 + static_cast<int>(random() % 10);
      int64_t x = random() % 1000000000;
      while (x >= 10 && std::to_string(x).size() > static_cast<std::size_t>(digits)) x /= 10;
      v.push_back(static_cast<int32_t>(random() % 2 == 0 ? x : -x));
    }
    return v;
  }();
  return values;
}

// Amounts with up to six decimals between 0.01 and 10^7, as a report shows them.
inline const std::vector<double>& Amounts() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(2);
    std::uniform_real_distribution<double> exponent(-2, 7);
    std::vector<double> v;
    for (std::size_t i = 0; i < kValues; ++i) v.push_back(std::pow(10.0, exponent(random)));
    return v;
  }();
  return values;
}

// Doubles of every magnitude, for the round-trip format.
inline const std::vector<double>& Doubles() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> exponent(-30, 30);
    std::vector<double> v;
    for (std::size_t i = 0; i < kValues; ++i)
      v.push_back(std::pow(10.0, exponent(random)) * (random() % 2 == 0 ? 1 : -1));
    return v;
  }();
  return values;
}

inline const system::Ref<system::IFormatProvider>& Invariant() {
  static const system::Ref<system::IFormatProvider> info =
      system::globalization::NumberFormatInfo::InvariantInfo();
  return info;
}

}  // namespace orbel::bench
