// lstrlenW and lstrcmpiW.
#include <gtest/gtest.h>

#include "platform/StringFunctions.h"
#include "platform/testing/LocaleTesting.h"

namespace orbel::platform {
namespace {

// Checks that string length counts UTF-16 units without the terminator, and that comparison
// ignores letter case. Both functions must accept null pointers, and the comparison sorts null
// before text.
TEST(StringFunctionsTest, Length) {
  EXPECT_EQ(lstrlenW(u""), 0);
  EXPECT_EQ(lstrlenW(u"en-US"), 5);
  EXPECT_EQ(lstrlenW(u"\u00E9t\u00E9"), 3);
  EXPECT_EQ(lstrlenW(nullptr), 0);
}

TEST(StringFunctionsTest, CompareIgnoringCase) {
  testing::ScopedUserDefaultLocale scope(u"en-US");
  const struct {
    const char16_t* a;
    const char16_t* b;
    int sign;
  } cases[] = {
      {u"!x-sys-default-locale", u"!X-SYS-DEFAULT-LOCALE", 0},
      {u"sr-latn", u"SR-Latn", 0},
      {u"abc", u"abd", -1},
      {u"abd", u"ABC", 1},
      {u"", u"a", -1},
      {u"", u"", 0},
  };
  for (const auto& c : cases) {
    const int result = lstrcmpiW(c.a, c.b);
    // The test looks at the sign alone, so any size of result will do: 5 becomes 1 - 0 = 1, and -3
    // becomes 0 - 1 = -1.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
  EXPECT_EQ(lstrcmpiW(nullptr, nullptr), 0);
  EXPECT_LT(lstrcmpiW(nullptr, u"a"), 0);
  EXPECT_GT(lstrcmpiW(u"a", nullptr), 0);
}

}  // namespace
}  // namespace orbel::platform
