// The version test and its simulation of older platform versions.
#include "platform/Version.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/testing/VersionTesting.h"

namespace orbel::tests {
namespace {

using platform::DWORD;
using platform::WORD;

// Whether the system is at least major.minor with service pack servicePack, asked the
// way the library asks.
bool IsAtLeast(DWORD major, DWORD minor, WORD servicePack) {
  platform::OSVERSIONINFOEXW info{};
  // The call uses this size to recognize the structure, so it must be set first.
  info.dwOSVersionInfoSize = sizeof info;
  info.dwMajorVersion = major;
  info.dwMinorVersion = minor;
  info.wServicePackMajor = servicePack;
  // Each call returns the mask with one more condition added, so the result has to be passed on to
  // the next.
  platform::DWORDLONG mask = 0;
  mask = platform::VerSetConditionMask(mask, platform::VER_MAJORVERSION, platform::VER_GREATER_EQUAL);
  mask = platform::VerSetConditionMask(mask, platform::VER_MINORVERSION, platform::VER_GREATER_EQUAL);
  mask = platform::VerSetConditionMask(mask, platform::VER_SERVICEPACKMAJOR,
                                       platform::VER_GREATER_EQUAL);
  // The second argument selects the fields to compare and has to agree with the conditions in the
  // mask. Fields are compared in order, major, minor, then service pack, and a later one counts
  // only when those before it are equal.
  return platform::VerifyVersionInfoW(&info, 0x23, mask) != 0;
}

// Each field has three bits of its own for its condition: minor from bit 0, major from bit 3,
// service pack from bit 15. VER_GREATER_EQUAL is 3, so for the major version the mask is 3 << 3 =
// 24.
TEST(Version, ConditionMaskLayout) {
  EXPECT_EQ(platform::VerSetConditionMask(0, platform::VER_MINORVERSION, platform::VER_GREATER_EQUAL), 3u);
  EXPECT_EQ(platform::VerSetConditionMask(0, platform::VER_MAJORVERSION, platform::VER_GREATER_EQUAL), 3u << 3);
  EXPECT_EQ(platform::VerSetConditionMask(0, platform::VER_SERVICEPACKMAJOR, platform::VER_EQUAL), 1u << 15);
  // A condition of 0 adds nothing, and the mask passed in comes back unchanged.
  EXPECT_EQ(platform::VerSetConditionMask(7, platform::VER_MAJORVERSION, 0), 7u);
}

TEST(Version, RealSystemIsAtLeast61) {
  // The portable layer reports 10.0; the Windows target needs 6.1 or later (Wine
  // reports its configured version, 7 or later by default).
  ASSERT_FALSE(platform::testing::SimulatedOsVersion());
  EXPECT_TRUE(IsAtLeast(6, 0, 0));
  EXPECT_TRUE(IsAtLeast(6, 1, 0));
  EXPECT_FALSE(IsAtLeast(99, 0, 0));
  // Tells a version that is too old from a call with bad arguments, which also returns zero.
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_OLD_WIN_VERSION);
}

TEST(Version, SimulatedVersions) {
  // The rows separate the fields: 5.2 without a service pack still passes 5.1 SP2 because its
  // minor version is higher, while 5.1 SP1 fails on the service pack alone. 10.0 passes 6.1
  // although its minor version is lower.
  const struct {
    DWORD major, minor;
    WORD servicePack;
    bool atLeast60, atLeast61, atLeast51sp2;
  } cases[] = {
      {5, 1, 3, false, false, true},
      {5, 2, 0, false, false, true},
      {6, 0, 0, true, false, true},
      {6, 1, 0, true, true, true},
      {10, 0, 0, true, true, true},
      {5, 1, 1, false, false, false},
      {4, 9, 9, false, false, false},
  };
  for (const auto& c : cases) {
    // Ends with each pass of the loop, so one simulated version is gone before the next begins.
    const platform::testing::ScopedOsVersion simulated(c.major, c.minor, c.servicePack);
    EXPECT_EQ(IsAtLeast(6, 0, 0), c.atLeast60) << c.major << "." << c.minor;
    EXPECT_EQ(IsAtLeast(6, 1, 0), c.atLeast61) << c.major << "." << c.minor;
    EXPECT_EQ(IsAtLeast(5, 1, 2), c.atLeast51sp2) << c.major << "." << c.minor;
  }
  EXPECT_FALSE(platform::testing::SimulatedOsVersion()) << "restored";
}

TEST(Version, OtherConditions) {
  // Fixing the version at 6.1 makes the answers below independent of the machine.
  const platform::testing::ScopedOsVersion simulated(6, 1);
  platform::OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof info;
  info.dwMajorVersion = 6;
  info.dwMinorVersion = 1;
  // `info` is captured by reference, so the change to its minor version further down reaches later
  // calls.
  const auto verify = [&info](DWORD type, platform::BYTE major, platform::BYTE minor) {
    platform::DWORDLONG mask = platform::VerSetConditionMask(0, platform::VER_MAJORVERSION, major);
    mask = platform::VerSetConditionMask(mask, platform::VER_MINORVERSION, minor);
    return platform::VerifyVersionInfoW(&info, type, mask) != 0;
  };
  constexpr DWORD kMajorMinor = platform::VER_MAJORVERSION | platform::VER_MINORVERSION;
  EXPECT_TRUE(verify(kMajorMinor, platform::VER_EQUAL, platform::VER_EQUAL));
  // The system's version is the left side of the comparison: 6.1 is not greater than 6.1.
  EXPECT_FALSE(verify(kMajorMinor, platform::VER_GREATER, platform::VER_GREATER));
  EXPECT_TRUE(verify(kMajorMinor, platform::VER_LESS_EQUAL, platform::VER_LESS_EQUAL));
  info.dwMinorVersion = 0;
  // The equal major versions do not fail VER_GREATER; they pass the decision on to the minor ones,
  // 1 > 0.
  EXPECT_TRUE(verify(kMajorMinor, platform::VER_GREATER, platform::VER_GREATER)) << "6.1 > 6.0";
  EXPECT_FALSE(verify(kMajorMinor, platform::VER_EQUAL, platform::VER_EQUAL));

  // Clears the error left by the failed comparison above, so that the one read below comes from
  // this call.
  platform::SetLastError(platform::ERROR_SUCCESS);
  // With no field selected there is nothing to compare, which counts as a bad argument rather than
  // a match.
  EXPECT_EQ(platform::VerifyVersionInfoW(&info, 0, 0), 0);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_BAD_ARGUMENTS);
}

}  // namespace
}  // namespace orbel::tests
