/*
 * Runs one group of checks at a time and turns a failure into a report and a false result. Check
 * throws at the first check that does not hold, which skips the rest of the group, and RunGroup
 * catches the throw. Progress goes to standard output, failure details to standard error.
 */
#include "unitests/Unittest.h"

#include <cstring>
#include <exception>
#include <iostream>

#include "orbel/system/Exception.h"

namespace orbel::selfcheck {

namespace {

bool IsForcedFailure([[maybe_unused]] const char* path, [[maybe_unused]] int number) {
#if defined(ORBEL_SELFCHECK_FAIL_PATH) && defined(ORBEL_SELFCHECK_FAIL_NUMBER)
  return number == ORBEL_SELFCHECK_FAIL_NUMBER && std::strcmp(path, ORBEL_SELFCHECK_FAIL_PATH) == 0;
#else
  return false;
#endif
}

}  // namespace

void Check(bool holds, const char* path, int number) {
  if (!holds || IsForcedFailure(path, number)) throw UnittestFailure{path, number};
}

bool RunGroup(const char* name, void (*group)()) {
  std::cout << "Testing " << name << "... " << std::flush;
  // UnittestFailure has no base class, so only its own handler here can catch it by type.
  try {
    group();
  } catch (const UnittestFailure& failure) {
    // Ends the "Testing ..." line, which is still open, before the report is written.
    std::cout << std::endl;
    std::cerr << "UnittestFailure@" << failure.path << '(' << failure.number
              << "): unittest failure" << std::endl;
    return false;
  } catch (const system::Exception& e) {
    std::cout << std::endl;
    std::cerr << e.QualifiedClassName() << '@' << e.SourceFile() << '(' << e.SourceLine()
              << "): " << e.what() << std::endl;
    return false;
  } catch (const std::exception& e) {
    std::cout << std::endl;
    std::cerr << "std::exception@unknown(0): " << e.what() << std::endl;
    return false;
  }
  std::cout << "DONE" << std::endl;
  return true;
}

}  // namespace orbel::selfcheck
