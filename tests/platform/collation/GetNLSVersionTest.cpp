// GetNLSVersionEx and GetNLSVersion.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Collation.h"
#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/support/Printable.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::platform {
namespace {

using tests::Printable;

// Checks the sort version that the two calls report for string comparison: the effective LCID, the
// agreement of repeated calls and of the by-name and by-LCID forms, and the error codes. Each
// structure must carry its own size before the call, so VersionInfoEx hands out one that is zeroed
// except for that field.
NLSVERSIONINFOEX VersionInfoEx() {
  NLSVERSIONINFOEX info{};
  info.dwNLSVersionInfoSize = sizeof info;
  return info;
}

TEST(GetNLSVersionExTest, GivesTheEffectiveLcid) {
  const struct {
    const char16_t* locale;
    // An LCID keeps the sort order above the 16-bit language identifier: 0x10407 is sort 1 of
    // 0x0407, German.
    DWORD effectiveId;
  } cases[] = {
      {u"en-US", 0x0409},
      {u"", LOCALE_INVARIANT},
      {u"de-DE_phoneb", 0x10407},
      {u"sv-SE", 0x041D},
  };
  for (const auto& c : cases) {
    NLSVERSIONINFOEX info = VersionInfoEx();
    ASSERT_TRUE(GetNLSVersionEx(COMPARE_STRING, c.locale, &info)) << Printable(c.locale);
    EXPECT_EQ(info.dwEffectiveId, c.effectiveId) << Printable(c.locale);
    // The structure starts zeroed, so a nonzero version shows that the call filled it in.
    EXPECT_NE(info.dwNLSVersion, 0u) << Printable(c.locale);
  }
}

TEST(GetNLSVersionExTest, IsStableAndAgreesWithTheLcidForm) {
  NLSVERSIONINFOEX first = VersionInfoEx();
  NLSVERSIONINFOEX second = VersionInfoEx();
  ASSERT_TRUE(GetNLSVersionEx(COMPARE_STRING, u"en-US", &first));
  ASSERT_TRUE(GetNLSVersionEx(COMPARE_STRING, u"en-US", &second));
  EXPECT_EQ(first.dwNLSVersion, second.dwNLSVersion);
  EXPECT_EQ(first.dwDefinedVersion, second.dwDefinedVersion);
  EXPECT_EQ(0, std::memcmp(&first.guidCustomVersion, &second.guidCustomVersion, sizeof(GUID)));

  NLSVERSIONINFO byLcid{};
  byLcid.dwNLSVersionInfoSize = sizeof byLcid;
  ASSERT_TRUE(GetNLSVersion(COMPARE_STRING, 0x0409, &byLcid));
  EXPECT_EQ(byLcid.dwNLSVersion, first.dwNLSVersion);
  EXPECT_EQ(byLcid.dwDefinedVersion, first.dwDefinedVersion);
}

TEST(GetNLSVersionExTest, RejectsBadArguments) {
  NLSVERSIONINFOEX info = VersionInfoEx();
  // The marker is set anew before each call, so that a code left by the preceding call cannot pass
  // for this one's.
  SetLastError(0xDEAD);
  EXPECT_FALSE(GetNLSVersionEx(2, u"en-US", &info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
  SetLastError(0xDEAD);
  EXPECT_FALSE(GetNLSVersionEx(COMPARE_STRING, u"xx-XX", &info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetLastError(0xDEAD);
  EXPECT_FALSE(GetNLSVersionEx(COMPARE_STRING, u"en-US", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  if (!tests::RunningUnderWine()) {  // Wine does not check the size
    // This changes the structure that the calls above share, so it comes after them. The Ex form
    // refuses the size of the plain structure.
    info.dwNLSVersionInfoSize = sizeof(NLSVERSIONINFO);
    SetLastError(0xDEAD);
    EXPECT_FALSE(GetNLSVersionEx(COMPARE_STRING, u"en-US", &info));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  }

  NLSVERSIONINFO byLcid{};
  byLcid.dwNLSVersionInfoSize = sizeof byLcid;
  SetLastError(0xDEAD);
  EXPECT_FALSE(GetNLSVersion(COMPARE_STRING, 0x12345, &byLcid));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace orbel::platform
