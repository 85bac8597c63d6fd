// The self-check program: runs the character and object-model groups, then, when
// both passed, prints the closing line and waits for one key.
#include <cstdio>
#include <iostream>

#include "unitests/Groups.h"
#include "unitests/Unittest.h"

int main() {
  using namespace orbel::selfcheck;
  bool passed = RunGroup("Char", CharGroup);
  passed = RunGroup("OrbelObject", ObjectGroup) && passed;
  if (!passed) return 1;
  std::cout << "All tests passed. Press any key." << std::endl;
  std::getchar();  // one key, or end of input
  return 0;
}
