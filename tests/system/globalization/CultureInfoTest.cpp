// CultureInfo: the per-thread cultures, lookups by name and their cache, failures,
// cloning and the read-only rules, and the scoped current culture.
#include "orbel/system/globalization/CultureInfo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureNotFoundException.h"
#include "orbel/system/globalization/TextInfo.h"
#include "platform/support/Printable.h"
#include "platform/testing/LocaleTesting.h"
#include "platform/testing/VersionTesting.h"
#include "support/DownlevelLibrary.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system::globalization {
namespace {

using platform::testing::ScopedOsVersion;
using tests::Printable;

// Lookup ignores the case of the name passed in, while Name() reports the system's own spelling,
// so "EN-us" comes back as "en-US" with the same LCID, 0x0409.
TEST(CultureInfoTest, ByNameIsWritableAndNamedAsTheSystemNamesIt) {
  const struct {
    const char16_t* name;
    const char16_t* expectedName;
    int32_t lcid;
  } cases[] = {
      {u"", u"", 0x7F},
      {u"en-US", u"en-US", 0x0409},
      {u"EN-us", u"en-US", 0x0409},
      {u"de-DE_phoneb", u"de-DE_phoneb", 0x10407},
      {u"sr-Latn-RS", u"sr-Latn-RS", 0x241A},
      {u"ja-JP", u"ja-JP", 0x0411},
      {u"ca-ES-valencia", u"ca-ES-valencia", 0x0803},
  };
  for (const auto& c : cases) {
    const CultureInfo culture(c.name, false);
    EXPECT_EQ(culture.Name(), String(c.expectedName)) << Printable(c.name);
    EXPECT_EQ(culture.LCID(), c.lcid) << Printable(c.name);
    EXPECT_FALSE(culture.IsReadOnly());
  }
  EXPECT_EQ(CultureInfo(String(), true).LCID(), 0x7F);  // absent: the invariant culture
}

// Ref compares by identity, so these checks tell one object from another and not equal values. Two
// calls on one thread must return the same object.
TEST(CultureInfoTest, PerThreadCulturesAreReadOnlyAndTheThreadsOwn) {
  const Ref<CultureInfo> invariant = CultureInfo::InvariantCulture();
  const Ref<CultureInfo> current = CultureInfo::CurrentCulture();
  EXPECT_EQ(CultureInfo::InvariantCulture(), invariant);
  EXPECT_EQ(CultureInfo::CurrentCulture(), current);
  EXPECT_TRUE(invariant->IsReadOnly());
  EXPECT_TRUE(current->IsReadOnly());
  EXPECT_EQ(invariant->Name(), String(u""));
  EXPECT_EQ(invariant->LCID(), 0x7F);

  // The results are kept outside the thread so that its cultures outlive it; a freed object's
  // address could otherwise be reused and spoil the identity checks. join() must come before the
  // reads, as it makes the writes visible here.
  Ref<CultureInfo> otherInvariant;
  Ref<CultureInfo> otherCurrent;
  std::thread([&] {
    otherInvariant = CultureInfo::InvariantCulture();
    otherCurrent = CultureInfo::CurrentCulture();
  }).join();
  EXPECT_NE(otherInvariant, invariant);
  EXPECT_NE(otherCurrent, current);
  // The objects differ but the name agrees, because both threads build their current culture from
  // the same user default locale.
  EXPECT_EQ(otherCurrent->Name(), current->Name());
}

TEST(CultureInfoTest, CurrentCultureIsTheUsersLocale) {
  const platform::testing::ScopedUserDefaultLocale user(u"fr-CA");
  const orbel::testing::DownlevelLibrary nlsdl;
  // The versions simulated are 10.1 and 5.1; the user's locale must come out the same on both.
  for (const uint32_t major : {10u, 5u}) {
    const ScopedOsVersion simulated(major, 1);
    // The thread only copies values out, and they are checked after join(). A fresh thread is
    // needed for each version because a thread keeps the current culture it has built and would
    // answer the second round from the first.
    String name;
    int32_t lcid = 0;
    bool readOnly = false;
    std::thread([&] {  // a new thread builds its current culture on first use
      const Ref<CultureInfo> current = CultureInfo::CurrentCulture();
      name = current->Name();
      lcid = current->LCID();
      readOnly = current->IsReadOnly();
    }).join();
    EXPECT_EQ(name, String(u"fr-CA")) << major;
    EXPECT_EQ(lcid, 0x0C0C) << major;
    EXPECT_TRUE(readOnly) << major;
  }
}

TEST(CultureInfoTest, GetCultureInfoCachesByLowerCaseName) {
  // The cache key is the lower-cased name, so "EN-gb", "en-GB" and "EN-GB" all meet at "en-gb" and
  // yield one object. The spelling that happened to come first does not show in Name().
  const Ref<CultureInfo> first = CultureInfo::GetCultureInfo(u"EN-gb");
  EXPECT_EQ(first->Name(), String(u"en-GB"));
  // A cached culture is writable although every later lookup on this thread shares it, so a change
  // made through one reference is seen by the others.
  EXPECT_FALSE(first->IsReadOnly());
  EXPECT_EQ(CultureInfo::GetCultureInfo(u"en-GB"), first);
  EXPECT_EQ(CultureInfo::GetCultureInfo(u"EN-GB"), first);
  // Two separate lookups are compared by identity, which shows that the empty name is cached like
  // the others.
  EXPECT_EQ(CultureInfo::GetCultureInfo(u""), CultureInfo::GetCultureInfo(u""));
  EXPECT_EQ(CultureInfo::GetCultureInfo(u"")->LCID(), 0x7F);

  // The cache belongs to the thread: the same name looked up elsewhere gives a different object.
  Ref<CultureInfo> otherThreads;
  std::thread([&] { otherThreads = CultureInfo::GetCultureInfo(u"en-GB"); }).join();
  EXPECT_NE(otherThreads, first);
}

// Checks the whole failure and not just its type: the parameter name, the rejected name exactly as
// it was passed in, the message and the HRESULT.
void ExpectCultureNotFound(const String& name) {
  SCOPED_TRACE(Printable(name.View()));
  try {
    CultureInfo::GetCultureInfo(name);
    ADD_FAILURE() << "found";
  } catch (const CultureNotFoundException& e) {
    EXPECT_EQ(e.ParamName(), String(u"cultureName"));
    EXPECT_EQ(e.InvalidCultureName(), name);
    // The name is joined in as a view with its own length, so a name with an embedded zero must
    // appear in the message in full and not stop at the zero.
    EXPECT_EQ(e.Message(),
              String::Concat({u"An exception of type system.globalization.CultureNotFoundException "
                              u"was thrown.\r\nParameter name: 'cultureName'.\r\n",
                              name.View(), u" is an invalid culture identifier."}));
    // 0x80070057 is E_INVALIDARG. The cast lets the result be compared with the unsigned literal,
    // which is too large for a signed 32-bit value.
    EXPECT_EQ(static_cast<uint32_t>(e.HResult), 0x80070057u);
  }
}

TEST(CultureInfoTest, UnknownAndMalformedNamesAreNotFound) {
  const char16_t lowSurrogate[] = {u'e', u'n', u'-', 0xDC00, u'S', 0};
  const char16_t highSurrogate[] = {0xD83D, u'-', u'U', u'S', 0};
  // This array has no terminator, so the length 5 is passed wherever a String is made from it.
  // Read up to the zero it would be just "de", a name that can be found, and the case would prove
  // nothing.
  const char16_t withZero[] = {u'd', u'e', 0, u'D', u'E'};
  // The 85-unit name is the shortest that cannot fit, since LOCALE_NAME_MAX_LENGTH is 85 with the
  // terminator included.
  for (const String& name : {String(u"xx-XX"), String(u"en-"), String(u" en-US"),
                             String(std::u16string(85, u'a')), String(std::u16string(200, u'e')),
                             String(lowSurrogate), String(highSurrogate), String(withZero, 5)}) {
    ExpectCultureNotFound(name);
  }
  // The simulated version starts only after the loop, so the loop runs on the real one. Version
  // 5.1 must then report the same failure in the same form.
  const orbel::testing::DownlevelLibrary nlsdl;
  const ScopedOsVersion simulated(5, 1);
  ExpectCultureNotFound(String(u"xx-XX"));
  ExpectCultureNotFound(String(withZero, 5));
}

TEST(CultureInfoTest, GetCultureInfoFallsBackToTheAlternativeName) {
  const Ref<CultureInfo> culture = CultureInfo::GetCultureInfo(u"xx-XX", u"en-US");
  EXPECT_EQ(culture->Name(), String(u"en-US"));
  // The fallback goes through the same cache, so the result is the very object that a direct
  // lookup of the alternative name returns.
  EXPECT_EQ(culture, CultureInfo::GetCultureInfo(u"en-US"));
  EXPECT_THROW(CultureInfo::GetCultureInfo(u"xx-XX", u"yy-YY"), CultureNotFoundException);
}

TEST(CultureInfoTest, BelowVersion60CulturesAreFoundThroughTheirLcid) {
  const orbel::testing::DownlevelLibrary nlsdl;
  const ScopedOsVersion simulated(5, 1);
  const CultureInfo culture(u"de-AT", false);
  EXPECT_EQ(culture.LCID(), 0x0C07);
  EXPECT_EQ(culture.Name(), String(u"de-AT"));  // language and country codes
  // A linguistic comparison puts a before B, whereas the code units 0x61 and 0x42 would give the
  // opposite order.
  EXPECT_EQ(culture.CompareInfo()->Compare(u"a", u"B"), -1);
}

// A function of its own because it has to run on a new thread. ASSERT_NE needs a void function and
// on failure returns from this one only.
void CloneSharesTheMembersMadeSoFar() {
  const Ref<CultureInfo> invariant = CultureInfo::InvariantCulture();
  // TextInfo must be made before the clone and CompareInfo must not be: the checks below rely on
  // one member existing at the time of cloning and the other still missing.
  const Ref<globalization::TextInfo> text = invariant->TextInfo();
  const auto clone = std::dynamic_pointer_cast<CultureInfo>(invariant->Clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, invariant);
  EXPECT_FALSE(clone->IsReadOnly());
  EXPECT_TRUE(invariant->IsReadOnly());
  EXPECT_EQ(clone->Locale(), invariant->Locale());
  EXPECT_EQ(clone->TextInfo(), text);  // made before the clone: shared, still read-only
  EXPECT_TRUE(clone->TextInfo()->IsReadOnly());
  // A member made after the clone is the clone's own.
  const Ref<globalization::CompareInfo> compare = clone->CompareInfo();
  // The original had no CompareInfo when it was cloned, so it makes its own on this call, and the
  // two objects differ.
  EXPECT_NE(invariant->CompareInfo(), compare);

  const auto fresh = std::dynamic_pointer_cast<CultureInfo>(invariant->Clone());
  // Clearing drops the TextInfo taken over from the read-only original. The next call therefore
  // makes a new one with the clone's own flag, while the original keeps its member.
  fresh->ClearCachedData();
  EXPECT_FALSE(fresh->TextInfo()->IsReadOnly());  // made with the clone's flag
  EXPECT_TRUE(invariant->TextInfo()->IsReadOnly());
}

TEST(CultureInfoTest, CloneIsWritableAndSharesTheMembersMadeSoFar) {
  // On the main thread an earlier test may already have made the invariant culture's CompareInfo.
  // The clone would then share it, and the check that the two differ would fail.
  std::thread(CloneSharesTheMembersMadeSoFar).join();  // a thread whose cultures are new
}

TEST(CultureInfoTest, MembersTakeTheCulturesReadOnlyFlag) {
  EXPECT_TRUE(CultureInfo::InvariantCulture()->TextInfo()->IsReadOnly());
  EXPECT_TRUE(CultureInfo::CurrentCulture()->TextInfo()->IsReadOnly());
  EXPECT_FALSE(CultureInfo::GetCultureInfo(u"it-IT")->TextInfo()->IsReadOnly());
}

TEST(CultureInfoTest, GetFormatHasNothingForOtherClasses) {
  const Ref<CultureInfo> culture = CultureInfo::GetCultureInfo(u"en-US");
  EXPECT_EQ(culture->GetFormat(typeid(globalization::TextInfo)), nullptr);
  // Even the culture's own class gets null, so a caller has to handle the absence of a format.
  EXPECT_EQ(culture->GetFormat(typeid(CultureInfo)), nullptr);
  EXPECT_EQ(culture->GetFormat(typeid(int)), nullptr);
}

TEST(CultureInfoTest, ClearCachedDataForgetsTheCurrentCultureAndTheMembers) {
  // The old culture and members are held to the end, so that a new object cannot take over a freed
  // address and look like the old one.
  const Ref<CultureInfo> current = CultureInfo::CurrentCulture();
  const Ref<globalization::TextInfo> text = current->TextInfo();
  const Ref<globalization::CompareInfo> compare = current->CompareInfo();
  // One call has two effects: the thread forgets its current culture, and this object forgets its
  // members. The old object stays usable and makes new members on request.
  current->ClearCachedData();
  const Ref<CultureInfo> next = CultureInfo::CurrentCulture();
  EXPECT_NE(next, current);
  EXPECT_EQ(next->Name(), current->Name());
  EXPECT_EQ(next->Locale(), current->Locale());  // the thread's user-default record
  EXPECT_NE(current->TextInfo(), text);
  EXPECT_NE(current->CompareInfo(), compare);
}

TEST(CultureInfoTest, ScopedCurrentCultureSetsAndRestores) {
  const Ref<CultureInfo> before = CultureInfo::CurrentCulture();
  const Ref<CultureInfo> german = CultureInfo::GetCultureInfo(u"de-DE");
  {
    const ScopedCurrentCulture scope(german);
    EXPECT_EQ(CultureInfo::CurrentCulture(), german);
    {
      const ScopedCurrentCulture inner(CultureInfo::InvariantCulture());
      EXPECT_EQ(CultureInfo::CurrentCulture(), CultureInfo::InvariantCulture());
    }
    EXPECT_EQ(CultureInfo::CurrentCulture(), german);
  }
  EXPECT_EQ(CultureInfo::CurrentCulture(), before);

  // Setting the culture directly restores nothing by itself, so the earlier one is put back by
  // hand two lines on. Otherwise later tests on this thread would run under German.
  CultureInfo::CurrentCulture(german);
  EXPECT_EQ(CultureInfo::CurrentCulture(), german);
  CultureInfo::CurrentCulture(before);

  // The constructor throws, so no scope object exists and no destructor runs. The check at the end
  // shows that neither rejected call touched the current culture.
  orbel::testing::ExpectArgumentError<ArgumentNullException>(
      [] { ScopedCurrentCulture scope(nullptr); }, u"value");
  orbel::testing::ExpectArgumentError<ArgumentNullException>(
      [] { CultureInfo::CurrentCulture(nullptr); }, u"value");
  EXPECT_EQ(CultureInfo::CurrentCulture(), before);
}

TEST(CultureInfoTest, ScopeOnAFreshThreadLeavesTheUsersCultureAfterwards) {
  std::thread([] {
    {
      const ScopedCurrentCulture scope(CultureInfo::GetCultureInfo(u"pl-PL"));
      EXPECT_EQ(CultureInfo::CurrentCulture()->Name(), String(u"pl-PL"));
    }
    // The pl-PL culture came from GetCultureInfo and is writable, so a read-only result proves
    // that it is no longer the current one.
    EXPECT_TRUE(CultureInfo::CurrentCulture()->IsReadOnly());  // built anew
  }).join();
}

TEST(CultureInfoTest, WritesItsName) {
  std::ostringstream out;
  out << *CultureInfo::GetCultureInfo(u"pt-BR");
  EXPECT_EQ(out.str(), "pt-BR");
}

}  // namespace
}  // namespace orbel::system::globalization
