// Checks that an action throws ArgumentOutOfRangeException for a given parameter.
#pragma once

#include <gtest/gtest.h>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"

namespace orbel::testing {

template <class F>
void ExpectOutOfRange(F&& action, const char16_t* paramName) {
  try {
    action();
    ADD_FAILURE() << "no exception for " << system::String(paramName);
  } catch (const system::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), system::String(paramName));
  }
}

}  // namespace orbel::testing
