// Locale names and LCIDs: which level converts (the platform from version 6.0, the
// down-level library below, the library's own converters when both fail) and what
// the library's own converters compose and find.
#include "internals/locale/LocaleNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "internals/interop/BindingCacheTesting.h"
#include "orbel/system/runtime/interopservices/DllImport.h"
#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/support/Differs.h"
#include "platform/support/Printable.h"
#include "platform/testing/LocaleTesting.h"
#include "platform/testing/ModuleTesting.h"
#include "platform/testing/VersionTesting.h"

namespace orbel::internals::locale {
namespace {

using platform::testing::ScopedOsVersion;
using system::String;
using tests::Differs;
using tests::LeftOut;
using tests::Printable;

// Every test starts with fresh bindings and no fake or hidden module.
class LocaleNames : public ::testing::Test {
 protected:
  // Bindings outlive a test, so an entry point bound earlier would hide a fake module added later.
  // The caches are cleared on both sides: before the test for its own sake, and afterwards so that
  // no later test calls a fake.
  LocaleNames() { interop::ResetBindingCachesForTesting(); }
  ~LocaleNames() override { interop::ResetBindingCachesForTesting(); }

  // As a member it is built before the constructor's body and destroyed after the destructor's, so
  // the bindings to fake modules are dropped while those modules are still registered.
  platform::testing::ScopedModuleTesting modules_;
};

// Wine's EnumSystemLocalesW with LCID_SUPPORTED | LCID_ALTERNATE_SORTS lists the
// alternate sorts only, where Windows lists the supported locales as well; names that
// the enumeration alone finds are then not found.
constexpr Differs kFoundByEnumeration = Differs::kOnWine;

// ----- The down-level library, faked -----

std::vector<uint32_t> downlevelFlags;

// Knows one LCID and answers with a name no real converter gives, so a result of en-FAKE proves
// that this function was asked.
int32_t ORBEL_SYSTEM_CALL FakeLcidToName(uint32_t lcid, char16_t* buffer, int32_t capacity,
                                         uint32_t flags) {
  // Recorded before the check, so that refused requests count as well; the tests read the vector's
  // size as the number of calls.
  downlevelFlags.push_back(flags);
  if (lcid != 0x0409 || capacity < 8) return 0;
  // Seven characters and the terminator make 8, which is also the count returned, as the
  // platform's own function counts.
  std::memcpy(buffer, u"en-FAKE", 8 * sizeof(char16_t));
  return 8;
}

// Compares case-sensitively and returns 0 for any other name, which sends the caller on to the
// next converter.
uint32_t ORBEL_SYSTEM_CALL FakeNameToLcid(const char16_t* name, uint32_t flags) {
  downlevelFlags.push_back(flags);
  return std::u16string_view(name) == u"en-FAKE" ? 0x0409 : 0;
}

// The fake module's table holds untyped entry points. The cast is sound only because the caller
// converts the pointer back to the function's real signature before calling it.
template <class F>
platform::FARPROC Entry(F* function) {
  return reinterpret_cast<platform::FARPROC>(function);
}

// The fakes are installed although they must stay unused: without them, the empty call record at
// the end would prove nothing. The rows for en show the version step, 0x0009 at 6.1 but 0x0409 at
// 6.0, where a neutral name yields a specific locale.
TEST_F(LocaleNames, ThePlatformConvertsFromVersion60WithNeutralNamesFrom61) {
  const struct {
    uint32_t major, minor;
    const char16_t* name;
    uint32_t lcid;
  } cases[] = {
      {10, 0, u"en-US", 0x0409}, {10, 0, u"EN-us", 0x0409}, {10, 0, u"de-DE_phoneb", 0x10407},
      {6, 1, u"en", 0x0009},     {6, 0, u"en", 0x0409},     {6, 0, u"zh-Hant", 0x0C04},
      {6, 1, u"", 0x7F},         {6, 0, u"xx-XX", 0},       {10, 0, u"en-", 0},
  };
  platform::testing::AddFakeModule(u"Nlsdl.dll",
                                   {{"DownlevelLCIDToLocaleName", Entry(&FakeLcidToName)},
                                    {"DownlevelLocaleNameToLCID", Entry(&FakeNameToLcid)}});
  // The vector is global and may still hold calls from an earlier test.
  downlevelFlags.clear();
  for (const auto& c : cases) {
    const ScopedOsVersion simulated(c.major, c.minor);
    EXPECT_EQ(NameToLcid(String(c.name)), c.lcid) << Printable(c.name) << " at " << c.major;
  }
  for (const auto& [major, minor] : {std::pair{10u, 0u}, std::pair{6u, 0u}}) {
    const ScopedOsVersion simulated(major, minor);
    EXPECT_EQ(LcidToName(0x0409), String(u"en-US"));
    EXPECT_EQ(LcidToName(0x10407), String(u"de-DE_phoneb"));
    // The two directions are not inverse: the empty name converts to 0x7F above, while here 0
    // gives the empty name and 0x7F gives null.
    EXPECT_EQ(LcidToName(0), String(u""));
    EXPECT_TRUE(LcidToName(0x7F).IsNull());  // the platform's empty name
    EXPECT_TRUE(LcidToName(0x1234).IsNull());
  }
  {
    const ScopedOsVersion simulated(6, 1);
    EXPECT_EQ(LcidToName(0x0009), String(u"en"));
  }
  EXPECT_TRUE(downlevelFlags.empty());  // the down-level library was not asked
}

// The two en-FAKE conversions are answered by the fakes. The other two are refused by them with 0,
// so the real names and LCIDs can only come from the step after.
TEST_F(LocaleNames, BelowVersion60TheDownlevelLibraryConvertsFirst) {
  platform::testing::AddFakeModule(u"Nlsdl.dll",
                                   {{"DownlevelLCIDToLocaleName", Entry(&FakeLcidToName)},
                                    {"DownlevelLocaleNameToLCID", Entry(&FakeNameToLcid)}});
  const ScopedOsVersion simulated(5, 1);
  downlevelFlags.clear();
  EXPECT_EQ(LcidToName(0x0409), String(u"en-FAKE"));
  EXPECT_EQ(NameToLcid(String(u"en-FAKE")), 0x0409u);
  // Where the library fails, the library's own converters answer.
  EXPECT_EQ(LcidToName(0x0407), String(u"de-DE"));
  EXPECT_EQ(NameToLcid(String(u"zh-hans")), 0x0004u);
  // Four conversions, four calls, all with flags 0: the down-level library is asked once each
  // time, also when it then fails.
  EXPECT_EQ(downlevelFlags, (std::vector<uint32_t>{0, 0, 0, 0}));
  // Both entry points come from a single load of the module, so the handle is shared and not
  // fetched per function.
  EXPECT_EQ(platform::testing::LoadLibraryCallCount(u"Nlsdl.dll"), 1u);
}

TEST_F(LocaleNames, AMissingDownlevelLibraryOrEntryLeavesTheLibrarysOwnConverters) {
  const ScopedOsVersion simulated(5, 1);
  // The two ways to lack an entry point, no module and a module without it, must end in the same
  // answers.
  for (const bool moduleExists : {false, true}) {
    // Needed in each pass: a failed binding from the first pass could otherwise be remembered, and
    // the second would not look at the fake module. The module settings are reset too, or the
    // module would stay hidden.
    interop::ResetBindingCachesForTesting();
    platform::testing::ResetModuleTesting();
    if (moduleExists) {
      platform::testing::AddFakeModule(u"Nlsdl.dll", {});  // without the entry points
    } else {
      platform::testing::HideModule(u"Nlsdl.dll");
    }
    SCOPED_TRACE(moduleExists ? "no entry points" : "no module");
    EXPECT_EQ(LcidToName(0x0409), String(u"en-US"));
    EXPECT_EQ(LcidToName(0x10407), String(u"de-DE_phoneb"));
    EXPECT_EQ(NameToLcid(String(u"sr-latn")), 0x701Au);
    EXPECT_EQ(NameToLcid(String(u"ZH-HANS")), 0x0004u);
    // This name is found only by listing the system's locales, so it is skipped where that list is
    // incomplete. The names around it do not depend on the list.
    if (!LeftOut(kFoundByEnumeration)) {
      EXPECT_EQ(NameToLcid(String(u"de-de")), 0x0407u);
    }
    EXPECT_EQ(NameToLcid(String(u"")), 0x7Fu);
    EXPECT_EQ(NameToLcid(String(u"!x-sys-default-locale")), platform::GetSystemDefaultLCID());
    EXPECT_EQ(NameToLcid(String(u"zz-ZZ")), 0u);
  }
}

// Count is what BuildNameFromLcid returned, terminator included. On failure the name is empty and
// error holds the thread's last error.
struct Built {
  int32_t count;
  std::u16string name;
  platform::DWORD error;  // when count is 0
};

// Calls the converter on a buffer one unit longer than the capacity it is told. The extra unit
// keeps its # unless the converter writes too far.
Built Build(uint32_t lcid, int32_t capacity, uint32_t flags) {
  std::vector<char16_t> buffer(static_cast<size_t>(capacity) + 1, u'#');
  // Cleared so that an error left by an earlier call cannot pass for this one's.
  platform::SetLastError(0);
  const int32_t count = BuildNameFromLcid(lcid, buffer.data(), capacity, flags);
  // Nothing is written past the capacity.
  EXPECT_EQ(buffer[static_cast<size_t>(capacity)], u'#') << lcid;
  if (count <= 0) return {count, u"", platform::GetLastError()};
  // A successful count includes the terminator, so the last counted unit must be the zero.
  EXPECT_EQ(buffer[static_cast<size_t>(count - 1)], u'\0');
  return {count, std::u16string(buffer.data()), 0};
}

// Each count is the name's length plus one: ca-ES-valencia has 14 characters and gives 15. The
// sort usually sits above the low 16 bits, as in 0x10407, which is 0x0407 with sort 1; 0x040A gets
// its suffix without any such bits.
TEST(BuildNameFromLcid, ComposesCodesScriptVariantAndSort) {
  constexpr uint32_t kNeutral = platform::LOCALE_ALLOW_NEUTRAL_NAMES;
  const struct {
    uint32_t lcid;
    uint32_t flags;
    int32_t count;
    const char16_t* name;
    Differs differs;
  } cases[] = {
      {0x0409, 0, 6, u"en-US", Differs::kNowhere},
      {0x0407, 0, 6, u"de-DE", Differs::kNowhere},
      {0x241A, 0, 11, u"sr-Latn-RS", Differs::kNowhere},
      {0x281A, 0, 11, u"sr-Cyrl-RS", Differs::kNowhere},
      {0x0843, 0, 11, u"uz-Cyrl-UZ", Differs::kNowhere},
      {0x0803, 0, 15, u"ca-ES-valencia", Differs::kNowhere},
      {0x10407, 0, 13, u"de-DE_phoneb", Differs::kNowhere},
      {0x040A, 0, 13, u"es-ES_tradnl", Differs::kNowhere},
      {0x1007F, 0, 12, u"x-IV_mathan", Differs::kNowhere},
      {0x0009, kNeutral, 3, u"en", Differs::kNowhere},
      {0x0007, kNeutral, 3, u"de", Differs::kNowhere},
      {0x007F, 0, 1, u"", Differs::kNowhere},
  };
  for (const auto& c : cases) {
    if (LeftOut(c.differs)) continue;
    const Built built = Build(c.lcid, platform::LOCALE_NAME_MAX_LENGTH, c.flags);
    EXPECT_EQ(built.count, c.count) << std::hex << c.lcid << " error " << std::dec << built.error;
    EXPECT_EQ(Printable(built.name), Printable(c.name));
  }
}

// The capacities stop the composition at different parts of the name. For 0x241A, sr-Latn needs 8
// units with its terminator and the whole name 11, so 7 and 10 fail at the script and at the
// country.
TEST(BuildNameFromLcid, FailsWithoutTruncating) {
  using platform::ERROR_INSUFFICIENT_BUFFER;
  using platform::ERROR_INVALID_PARAMETER;
  const struct {
    uint32_t lcid;
    int32_t capacity;
    uint32_t flags;
    platform::DWORD error;
  } cases[] = {
      {0x0009, 85, 0, ERROR_INVALID_PARAMETER},  // neutral without LOCALE_ALLOW_NEUTRAL_NAMES
      {0x0000, 85, 0, ERROR_INVALID_PARAMETER},
      {0x007F, 0, 0, ERROR_INSUFFICIENT_BUFFER},
      {0x0409, 2, 0, ERROR_INSUFFICIENT_BUFFER},    // not even the language
      {0x0409, 5, 0, ERROR_INSUFFICIENT_BUFFER},    // the language but not the country
      {0x241A, 7, 0, ERROR_INSUFFICIENT_BUFFER},    // the language but not the script
      {0x241A, 10, 0, ERROR_INSUFFICIENT_BUFFER},   // the script but not the country
      {0x10407, 12, 0, ERROR_INSUFFICIENT_BUFFER},  // the country but not the sort
  };
  for (const auto& c : cases) {
    const Built built = Build(c.lcid, c.capacity, c.flags);
    // A name that does not fit gives 0, never the count of the part already written.
    EXPECT_EQ(built.count, 0) << std::hex << c.lcid << " " << std::dec << c.capacity;
    EXPECT_EQ(built.error, c.error) << std::hex << c.lcid << " " << std::dec << c.capacity;
  }
  // The exact fit succeeds: one unit for the empty name's terminator, and 13 for de-DE_phoneb,
  // which fails with 12 above.
  EXPECT_EQ(Build(0x007F, 1, 0).count, 1);
  EXPECT_EQ(Build(0x10407, 13, 0).count, 13);
  // The valencia variant needs nine units more than ca-ES.
  EXPECT_EQ(Build(0x0803, 14, 0).error, ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(Build(0x0803, 15, 0).count, 15);
}

TEST(BuildNameFromLcid, DefaultLcidsStandForTheirLocales) {
  // Fixes the user's default for the test, so the expected name can be a literal. The system's
  // default is not simulated, so its name is asked from the platform below.
  const platform::testing::ScopedUserDefaultLocale user(u"fr-CA");
  EXPECT_EQ(Build(platform::LOCALE_USER_DEFAULT, 85, 0).name, u"fr-CA");
  char16_t system[85];
  ASSERT_GT(platform::LCIDToLocaleName(platform::GetSystemDefaultLCID(), system, 85, 0), 0);
  EXPECT_EQ(Build(platform::LOCALE_SYSTEM_DEFAULT, 85, 0).name, std::u16string(system));
}

TEST(FindLcidForName, LooksInTheTableThenAmongTheSystemsLocales) {
  // Gives the null name in the first row a known answer, 0x0C07.
  const platform::testing::ScopedUserDefaultLocale user(u"de-AT");
  // Rows that need no enumeration of the system's locales and therefore hold everywhere.
  constexpr Differs kTable = Differs::kNowhere;
  const struct {
    // A String and not a character pointer, so that the null name and the empty name can both be
    // listed; they give different LCIDs.
    String name;
    uint32_t lcid;
    Differs differs;
  } cases[] = {
      {String(), 0x0C07, kTable},  // the user's default
      {String(u""), 0x7F, kTable},
      {String(u"sr-latn"), 0x701A, kTable},
      {String(u"ZH-HANS"), 0x0004, kTable},
      {String(u"nb"), 0x7C14, kTable},
      {String(u"JV-latn-id"), 0x1000, kTable},
      {String(u"de-de"), 0x0407, kFoundByEnumeration},
      {String(u"DE-DE_PHONEB"), 0x10407, Differs::kNowhere},  // an alternate sort
      {String(u"sr-Cyrl-RS"), 0x281A, kFoundByEnumeration},
      // Matched only through its neutral LCID, which is what comes back.
      {String(u"en"), 0x0009, kFoundByEnumeration},
      {String(u"fr"), 0x000C, kFoundByEnumeration},
      {String(u"zz-ZZ"), 0, Differs::kNowhere},
      {String(u"en-"), 0, Differs::kNowhere},
  };
  for (const auto& c : cases) {
    if (LeftOut(c.differs)) continue;
    EXPECT_EQ(FindLcidForName(c.name), c.lcid) << Printable(c.name.View());
  }
  // The special name is matched without regard to case. Its answer depends on the machine, so the
  // platform supplies it.
  EXPECT_EQ(FindLcidForName(String(u"!X-SYS-DEFAULT-LOCALE")), platform::GetSystemDefaultLCID());
}

}  // namespace
}  // namespace orbel::internals::locale
