// Checks that an action throws an argument exception for a given parameter.
#pragma once

#include <gtest/gtest.h>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"

namespace orbel::testing {

// Runs `action` and checks that it throws E for parameter `paramName`, and, when
// `message` is given, that the exception's message starts with it.
template <class E, class F>
void ExpectArgumentError(F&& action, const char16_t* paramName, const char16_t* message = nullptr) {
  try {
    action();
    ADD_FAILURE() << "no exception for " << system::String(paramName);
  } catch (const E& e) {
    EXPECT_EQ(e.ParamName(), system::String(paramName));
    if (message != nullptr) {
      EXPECT_TRUE(e.Message().View().starts_with(message)) << e.what();
    }
  }
}

template <class F>
void ExpectOutOfRange(F&& action, const char16_t* paramName) {
  ExpectArgumentError<system::ArgumentOutOfRangeException>(action, paramName);
}

}  // namespace orbel::testing
