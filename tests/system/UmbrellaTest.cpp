// The umbrella header compiles on its own on every target, and the README's example
// prints what the README says.
#include "orbel/orbel.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orbel::system {
namespace {

TEST(UmbrellaTest, ReadmeExample) {
  std::ostringstream out;
  out << String::Format(u"{0,-8:X4}|", 1033u);
  EXPECT_EQ(out.str(), "0409    |");
}

}  // namespace
}  // namespace orbel::system
