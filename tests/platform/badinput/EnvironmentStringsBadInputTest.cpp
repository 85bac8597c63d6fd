// ExpandEnvironmentStringsW under bad input: every destination size, references that
// cannot be expanded, unpaired surrogates and a null source.
#include <gtest/gtest.h>

#include <string>

#include "platform/EnvironmentStrings.h"
#include "platform/Errors.h"
#include "platform/badinput/GuardedBuffer.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using namespace platform;

// Every size returns the length needed, terminator included; the expansion is
// written only when it fits, and nothing is ever written past the size.
TEST(EnvironmentStringsBadInput, ExpansionsHonourEverySize) {
  const std::u16string sources[] = {
      u"<%PATH%>",
      u"%ORBEL_NO_SUCH_VARIABLE%|%%|100%",
      u"%\xD800%\xDC00%PATH",
      u"",
  };
  for (const std::u16string& source : sources) {
    SCOPED_TRACE(::testing::PrintToString(source));
    const DWORD needed = ExpandEnvironmentStringsW(source.c_str(), nullptr, 0);
    ASSERT_GT(needed, 0u);
    GuardedBuffer<WCHAR> full(needed);
    ASSERT_EQ(ExpandEnvironmentStringsW(source.c_str(), full.data(), needed), needed);
    const std::u16string expected = full.Contents(needed);
    EXPECT_EQ(expected.back(), u'\0');
    for (DWORD size = 0; size <= needed + 1; ++size) {
      GuardedBuffer<WCHAR> buffer(size);
      EXPECT_EQ(ExpandEnvironmentStringsW(source.c_str(), buffer.data(), size), needed)
          << "size " << size;
      EXPECT_TRUE(buffer.GuardsIntact()) << "size " << size;
      if (size >= needed) {
        EXPECT_EQ(buffer.Contents(needed), expected) << "size " << size;
      } else if (!kWindowsTarget) {
        EXPECT_TRUE(buffer.Untouched()) << "size " << size;  // the portable backend's promise
      }
    }
  }
  // References that do not expand stay as written.
  const std::u16string unexpanded = u"%ORBEL_NO_SUCH_VARIABLE%|%%|100%";
  std::u16string out(64, u'#');
  ASSERT_EQ(ExpandEnvironmentStringsW(unexpanded.c_str(), out.data(), 64), unexpanded.size() + 1);
  EXPECT_EQ(out.substr(0, unexpanded.size()), unexpanded);
}

TEST(EnvironmentStringsBadInput, NullSource) {
  if (kWindowsTarget) GTEST_SKIP() << "Windows reads a null source without checking";
  SetLastError(kUntouchedLastError);
  EXPECT_EQ(ExpandEnvironmentStringsW(nullptr, nullptr, 0), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace orbel::tests
