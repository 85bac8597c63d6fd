// Memory exhaustion surfaces as OutOfMemoryException wherever the library builds text;
// std::bad_alloc never escapes. AllocationLimit.cpp makes large requests fail.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"

namespace orbel::system {
namespace {

TEST(OutOfMemoryTest, AllocationFailuresBecomeOutOfMemoryException) {
  EXPECT_THROW(std::make_unique<char[]>(std::size_t{1} << 30), std::bad_alloc)
      << "the allocation limit of this program is not in force";
  // Padding to the greatest alignment gives a result of exactly the string length limit.
  EXPECT_THROW(String::Format(u"{0,2147483647}", 1), OutOfMemoryException);
  EXPECT_THROW(String::Format(u"{0,-2147483647}", u"x"), OutOfMemoryException);
  EXPECT_THROW(String::Create(std::size_t{1} << 30, [](char16_t*) { return std::size_t{0}; }),
               OutOfMemoryException);
  // Beyond the length limit it is the same exception, with no allocation tried.
  EXPECT_THROW(String::Format(u"{0}{1,2147483647}", u"ab", 1), OutOfMemoryException);
}

}  // namespace
}  // namespace orbel::system
