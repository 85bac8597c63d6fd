// Marks for test cases whose Windows answer legitimately does not hold on one of the
// stand-ins the tests run on. Such a case is left out there; its reason says why.
#pragma once

#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {

enum class Differs {
  kNowhere,
  kOnIcu,   // the portable backend: ICU's data or model differ from Windows'
  kOnWine,  // Wine's national-language services or checks differ from Windows'
  kOnBoth,  // both derive the value from CLDR, where Windows has a value of its own
};

inline bool LeftOut(Differs differs) {
  switch (differs) {
    case Differs::kNowhere:
      return false;
    case Differs::kOnIcu:
      return !kWindowsTarget;
    case Differs::kOnWine:
      return RunningUnderWine();
    case Differs::kOnBoth:
      return !kWindowsTarget || RunningUnderWine();
  }
  return false;
}

}  // namespace orbel::tests
