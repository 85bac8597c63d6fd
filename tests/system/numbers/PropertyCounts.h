// How many seeded random values the property checks draw, on every target and under
// the sanitizers alike.
#pragma once

#include <cstddef>

namespace orbel::tests {

inline constexpr std::size_t kFloatingSamples = 1000000;
inline constexpr std::size_t kDecimalSamples = 100000;

}  // namespace orbel::tests
