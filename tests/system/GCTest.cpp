/*
 * Checks that SuppressFinalize refuses null with an ArgumentNullException naming `value` and
 * accepts a live object, and that a call to Collect does not throw.
 */
#include "orbel/system/GC.h"

#include <gtest/gtest.h>

#include <memory>

#include "orbel/system/Exceptions.h"

namespace orbel::system {
namespace {

TEST(GCTest, SuppressFinalizeNeedsAnObject) {
  try {
    GC::SuppressFinalize(nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), String(u"value"));
  }
  EXPECT_NO_THROW(GC::SuppressFinalize(std::make_shared<OrbelObject>()));
  EXPECT_NO_THROW(GC::Collect());
}

}  // namespace
}  // namespace orbel::system
