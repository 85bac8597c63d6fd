// The self-check program's check macro and group runner.
#pragma once

#include <string>

namespace orbel::selfcheck {

// Raised by a failed check: the group's source path and the check's number.
struct UnittestFailure {
  const char* path;
  int number;
};

// Fails the check `number` of the group at `path` unless `holds`. A build can force
// one check to fail (ORBEL_SELFCHECK_FAIL_PATH / ORBEL_SELFCHECK_FAIL_NUMBER), so that
// the failure path of the program itself can be tested.
void Check(bool holds, const char* path, int number);

// Prints "Testing <name>... ", runs the group and prints "DONE" when every check
// held. A failed check or an escaping exception is reported on standard error and
// abandons the group. Returns whether the group passed.
bool RunGroup(const char* name, void (*group)());

}  // namespace orbel::selfcheck

// Checks of one group; each translation unit defines its own kUnittestPath.
#define ORBEL_UNITTEST(number, expression) \
  ::orbel::selfcheck::Check(static_cast<bool>(expression), kUnittestPath, number)
