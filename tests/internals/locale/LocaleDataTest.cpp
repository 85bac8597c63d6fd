// LocaleData: how a record finds and addresses its locale (by name from version 6.0,
// by LCID below), its failures, the per-thread records, and the single values with
// the fixed values older platforms get.
#include "internals/locale/LocaleData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "internals/locale/RightToLeftLcids.h"
#include "orbel/system/globalization/CultureNotFoundException.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"
#include "platform/testing/LocaleTesting.h"
#include "platform/testing/VersionTesting.h"
#include "support/DownlevelLibrary.h"

namespace orbel::internals::locale {
namespace {

using platform::testing::ScopedOsVersion;
using system::Ref;
using system::String;
using system::globalization::CultureNotFoundException;
using tests::Differs;
using tests::LeftOut;

// Builds locale records from names and LCIDs under simulated platform versions and checks how they
// address their locale, what they answer and how they fail. A record takes its addressing from the
// version in force when it is built, so the tests set the version first and create the record
// inside that scope. Values are compared either with the platform's own answer or with literals
// where an older version gets a fixed one. Per-thread records are examined from new threads, since
// a thread keeps the record it has already built. The final fixture makes a good record unusable,
// to separate queries that throw from those that return an empty answer.
struct Version {
  uint32_t major, minor;
};
// Covers both sides of two boundaries: 6.0 against 5.1 for names or LCIDs, and 6.1 against 6.0 for
// values that came later.
constexpr Version kVersions[] = {{10, 0}, {6, 1}, {6, 0}, {5, 1}};

TEST(LocaleDataTest, FindsItsLocaleByNameFromVersion60AndByLcidBelow) {
  // Only the EN-us row has two spellings. From 6.0 the record keeps the caller's EN-us; below, the
  // name becomes LCID 0x0409 and is turned back into en-US.
  const struct {
    const char16_t* name;
    const char16_t* storedName;  // what the record keeps below 6.0 (converted back)
    int32_t lcid;
  } cases[] = {
      {u"", u"", 0x7F},
      {u"en-US", u"en-US", 0x0409},
      {u"EN-us", u"en-US", 0x0409},
      {u"de-DE", u"de-DE", 0x0407},
      {u"ja-JP", u"ja-JP", 0x0411},
      {u"sr-Latn-RS", u"sr-Latn-RS", 0x241A},
      {u"de-DE_phoneb", u"de-DE_phoneb", 0x10407},
      {u"ca-ES-valencia", u"ca-ES-valencia", 0x0803},
  };
  // Stands outside the loops, so it outlives each simulated version.
  const testing::DownlevelLibrary nlsdl;
  for (const Version v : kVersions) {
    const ScopedOsVersion simulated(v.major, v.minor);
    const bool byName = v.major >= 6;
    for (const auto& c : cases) {
      SCOPED_TRACE(tests::Printable(c.name) + " at " + std::to_string(v.major) + "." +
                   std::to_string(v.minor));
      const LocaleData record(String(c.name), true);
      // The same LCID is expected on both paths, whether the platform is asked by name or the name
      // was converted first.
      EXPECT_EQ(record.LCID(), c.lcid);
      EXPECT_EQ(record.AddressedByName(), byName);
      EXPECT_EQ(record.LocaleName(), String(byName ? c.name : c.storedName));
      EXPECT_TRUE(record.UseUserOverride());
    }
  }
}

TEST(LocaleDataTest, FromAnLcidTakesTheLocalesNameFromVersion60) {
  // From 6.0 an LCID is turned into a name and the record's LCID is then looked up from that name.
  // LCID 0 therefore gives the name "" and comes back as 0x7F, not 0.
  const struct {
    int32_t lcid;
    const char16_t* name;
    int32_t storedLcid;  // from 6.0 the platform's LCID for the name
    bool byNameFrom60;
  } cases[] = {
      {0, u"", 0x7F, true},  // LCID 0 is the invariant locale's name ""
      {0x7F, u"", 0x7F, false},  // the platform gives no name for LOCALE_INVARIANT
      {0x0409, u"en-US", 0x0409, true},
      {0x0407, u"de-DE", 0x0407, true},
      {0x10407, u"de-DE_phoneb", 0x10407, true},
      {0x040A, u"es-ES_tradnl", 0x040A, true},
  };
  const testing::DownlevelLibrary nlsdl;
  for (const Version v : kVersions) {
    const ScopedOsVersion simulated(v.major, v.minor);
    for (const auto& c : cases) {
      if (v.major < 6 && c.lcid == 0) continue;  // LCID 0 is no supported locale there
      SCOPED_TRACE(std::to_string(c.lcid) + " at " + std::to_string(v.major));
      const LocaleData record(c.lcid, false);
      EXPECT_EQ(record.LocaleName(), String(c.name));
      EXPECT_EQ(record.LCID(), v.major >= 6 ? c.storedLcid : c.lcid);
      // For 0x7F no name comes back, so that record is addressed by LCID even at 10.0. Below 6.0
      // this is so for each row.
      EXPECT_EQ(record.AddressedByName(), v.major >= 6 && c.byNameFrom60);
      EXPECT_FALSE(record.UseUserOverride());
    }
  }
}

TEST(LocaleDataTest, UnknownNamesAndLcidsThrowCultureNotFound) {
  // Locale names are limited to 85 characters including the terminating zero, so 85 letters are
  // one too many.
  const std::u16string longName(85, u'a');
  // 0xD800 is a high surrogate with no low one after it, so the text is not valid UTF-16.
  const char16_t unpaired[] = {u'e', u'n', u'-', 0xD800, 0};
  // Passed with its length of 5 below, so the zero is part of the name. Code that stopped at the
  // zero would see the valid name en and accept it.
  const char16_t withZero[] = {u'e', u'n', 0, u'U', u'S'};
  const String names[] = {
      String(u"xx-XX"), String(u"en-"),  String(u"-US"), String(u"en--US"),
      String(longName), String(unpaired), String(withZero, 5),  // not "en"
  };
  const testing::DownlevelLibrary nlsdl;
  // One version for each way of addressing: by name at 10.0, by LCID at 5.1.
  for (const Version v : {Version{10, 0}, Version{5, 1}}) {
    const ScopedOsVersion simulated(v.major, v.minor);
    for (const String& name : names) {
      SCOPED_TRACE(tests::Printable(name.View()));
      try {
        LocaleData record(name, true);
        // Reached only if the constructor did not throw. The failure is not fatal, so the
        // remaining names are still tried.
        ADD_FAILURE() << "accepted";
      } catch (const CultureNotFoundException& e) {
        EXPECT_EQ(e.ParamName(), String(u"cultureName"));
        // The exception must carry the name as it was given, including the embedded zero and the
        // unpaired surrogate.
        EXPECT_EQ(e.InvalidCultureName(), name);
        // Only the end of the message is compared: a line break, the rejected name and the fixed
        // sentence. What comes before it is left open.
        EXPECT_TRUE(e.Message().View().ends_with(
            String::Concat({u"\r\n", name.View(), u" is an invalid culture identifier."}).View()));
      }
    }
    // The last value is 0x7FFF0400, which still fits in an int32_t. The -1 checks that a negative
    // id is reported back with its sign.
    for (const int32_t lcid : {0x1234, -1, 0x0400 + 0x7FFF0000}) {
      SCOPED_TRACE(lcid);
      try {
        LocaleData record(lcid, true);
        ADD_FAILURE() << "accepted";
      } catch (const CultureNotFoundException& e) {
        EXPECT_EQ(e.ParamName(), String(u"lcid"));
        EXPECT_EQ(e.InvalidCultureId(), lcid);
      }
    }
  }
}

TEST(LocaleDataTest, AnAbsentNameIsTheInvariantLocale) {
  // A null String is no error here: it leads to the same locale as the empty name, and
  // LocaleName() then gives "".
  const LocaleData record(String(), false);
  EXPECT_EQ(record.LocaleName(), String(u""));
  EXPECT_EQ(record.LCID(), 0x7F);
  EXPECT_EQ(record.Name(), String(u""));
}

TEST(LocaleDataTest, PerThreadRecordsAreKeptForTheThreadAndNotShared) {
  // Raw addresses are enough, because the test is about identity: later calls on this thread must
  // give the same object.
  const LocaleData* invariant = LocaleData::Invariant().get();
  const LocaleData* userDefault = LocaleData::UserDefault().get();
  EXPECT_EQ(LocaleData::Invariant().get(), invariant);
  EXPECT_EQ(LocaleData::UserDefault().get(), userDefault);
  EXPECT_EQ(invariant->LCID(), 0x7F);
  EXPECT_FALSE(invariant->UseUserOverride());
  EXPECT_TRUE(userDefault->UseUserOverride());

  const LocaleData* otherInvariant = nullptr;
  const LocaleData* otherUserDefault = nullptr;
  // Only the addresses leave this thread. Its records may end with it, so the pointers are
  // compared afterwards but not followed. The first thread's records exist throughout, so the
  // addresses cannot match by reuse.
  std::thread([&] {
    otherInvariant = LocaleData::Invariant().get();
    otherUserDefault = LocaleData::UserDefault().get();
  }).join();
  EXPECT_NE(otherInvariant, invariant);
  EXPECT_NE(otherUserDefault, userDefault);
}

TEST(LocaleDataTest, UserDefaultComesFromTheUsersLocaleByNameOrByLcid) {
  // Set before any of the threads start, so each finds de-CH when it builds its user default.
  const platform::testing::ScopedUserDefaultLocale user(u"de-CH");
  const testing::DownlevelLibrary nlsdl;
  for (const Version v : {Version{10, 0}, Version{5, 1}}) {
    const ScopedOsVersion simulated(v.major, v.minor);
    // A new thread builds its record on first use.
    String name;
    int32_t lcid = 0;
    bool byName = false;
    // The values are copied out inside the thread, since the record belongs to that thread and
    // should not be read after the join.
    std::thread([&] {
      const Ref<LocaleData>& record = LocaleData::UserDefault();
      name = record->LocaleName();
      lcid = record->LCID();
      byName = record->AddressedByName();
    }).join();
    EXPECT_EQ(name, String(u"de-CH"));
    // 0x0807 is language 0x07 with sublanguage 2 in the bits above (2 << 10 is 0x0800). It is the
    // same whether reached by name or by LCID.
    EXPECT_EQ(lcid, 0x0807);
    EXPECT_EQ(byName, v.major >= 6);
  }
}

// The record's values against the platform's own answers for the same LCTYPE.
TEST(LocaleDataTest, NamedValuesAskTheirLocaleTypes) {
  using namespace platform;
  using StringValue = String (LocaleData::*)() const;
  using IntValue = int32_t (LocaleData::*)() const;
  // Pairs each accessor with the locale type it must ask for. An accessor wired to a neighbouring
  // type fails in a locale where the two values differ.
  const struct {
    StringValue value;
    LCTYPE type;
  } strings[] = {
      {&LocaleData::ListSeparator, LOCALE_SLIST},
      {&LocaleData::Name, LOCALE_SNAME},
      {&LocaleData::CountryName, LOCALE_SISO3166CTRYNAME},
      {&LocaleData::LanguageName, LOCALE_SISO639LANGNAME},
      {&LocaleData::SortName, LOCALE_SSORTLOCALE},
      {&LocaleData::DecimalSeparator, LOCALE_SDECIMAL},
      {&LocaleData::CurrencyDecimalSeparator, LOCALE_SMONDECIMALSEP},
      {&LocaleData::NumberGrouping, LOCALE_SGROUPING},
      {&LocaleData::CurrencyGrouping, LOCALE_SMONGROUPING},
      {&LocaleData::CurrencySymbol, LOCALE_SCURRENCY},
      {&LocaleData::NaNSymbol, LOCALE_SNAN},
      {&LocaleData::PercentSymbol, LOCALE_SPERCENT},
      {&LocaleData::PerMilleSymbol, LOCALE_SPERMILLE},
      {&LocaleData::GroupSeparator, LOCALE_STHOUSAND},
      {&LocaleData::CurrencyGroupSeparator, LOCALE_SMONTHOUSANDSEP},
      {&LocaleData::PositiveSign, LOCALE_SPOSITIVESIGN},
      {&LocaleData::NegativeSign, LOCALE_SNEGATIVESIGN},
      {&LocaleData::NegativeInfinitySymbol, LOCALE_SNEGINFINITY},
      {&LocaleData::PositiveInfinitySymbol, LOCALE_SPOSINFINITY},
      {&LocaleData::NativeDigits, LOCALE_SNATIVEDIGITS},
  };
  const struct {
    IntValue value;
    LCTYPE type;
  } numbers[] = {
      {&LocaleData::ANSICodePage, LOCALE_IDEFAULTANSICODEPAGE},
      {&LocaleData::EBCDICCodePage, LOCALE_IDEFAULTEBCDICCODEPAGE},
      {&LocaleData::OEMCodePage, LOCALE_IDEFAULTCODEPAGE},
      {&LocaleData::MacCodePage, LOCALE_IDEFAULTMACCODEPAGE},
      {&LocaleData::ReadingLayout, LOCALE_IREADINGLAYOUT},
      {&LocaleData::NumberDecimalDigits, LOCALE_IDIGITS},
      {&LocaleData::CurrencyDecimalDigits, LOCALE_ICURRDIGITS},
      {&LocaleData::NegativeCurrencyPattern, LOCALE_INEGCURR},
      {&LocaleData::PositiveCurrencyPattern, LOCALE_ICURRENCY},
      {&LocaleData::NegativeNumberPattern, LOCALE_INEGNUMBER},
      {&LocaleData::NegativePercentPattern, LOCALE_INEGATIVEPERCENT},
      {&LocaleData::PositivePercentPattern, LOCALE_IPOSITIVEPERCENT},
      {&LocaleData::DigitSubstitution, LOCALE_IDIGITSUBSTITUTION},
      {&LocaleData::CalendarType, LOCALE_ICALENDARTYPE},
  };
  // The locales vary in separators, digits, direction and code pages, and the empty name adds the
  // invariant locale.
  for (const char16_t* locale : {u"en-US", u"de-DE", u"fr-FR", u"ar-SA", u"ja-JP", u"hi-IN", u""}) {
    SCOPED_TRACE(tests::Printable(locale));
    // False turns the user's settings off and matches LOCALE_NOUSEROVERRIDE in the expected
    // values; with only one of them, a customised machine would fail the test.
    const LocaleData record{String(locale), false};
    for (const auto& s : strings) {
      EXPECT_EQ((record.*s.value)().ToU16String(),
                tests::LocaleText(locale, s.type | LOCALE_NOUSEROVERRIDE))
          << std::hex << s.type;
    }
    for (const auto& n : numbers) {
      // With LOCALE_RETURN_NUMBER the platform writes a binary DWORD into the text buffer. Sizes
      // are counted in 16-bit characters, so the four bytes are passed as 2, and 2 is also the
      // return value on success.
      DWORD expected = 0;
      ASSERT_EQ(GetLocaleInfoEx(locale, n.type | LOCALE_RETURN_NUMBER | LOCALE_NOUSEROVERRIDE,
                                reinterpret_cast<LPWSTR>(&expected), 2),
                2)
          << std::hex << n.type;
      EXPECT_EQ((record.*n.value)(), static_cast<int32_t>(expected)) << std::hex << n.type;
    }
  }
}

// Values of long standing on Windows, which both backends give.
TEST(LocaleDataTest, KnownValues) {
  // The layout column is 1 for the right-to-left locales he-IL and ar-SA, 2 for ja-JP and 0 for
  // the others.
  const struct {
    const char16_t* locale;
    int32_t ansi, oem, layout;
    const char16_t* list;
    const char16_t* decimal;
    const char16_t* currency;
    // Applies to the currency sign alone; the other columns of such a row are still checked on
    // each platform.
    Differs currencyDiffers;
  } cases[] = {
      {u"en-US", 1252, 437, 0, u",", u".", u"$", Differs::kNowhere},
      {u"de-DE", 1252, 850, 0, u";", u",", u"\u20AC", Differs::kNowhere},
      // Japanese reads vertically too; CLDR's yen sign is the full-width one.
      {u"ja-JP", 932, 932, 2, u",", u".", u"\u00A5", Differs::kOnBoth},
      {u"ru-RU", 1251, 866, 0, u";", u",", u"\u20BD", Differs::kNowhere},
      {u"he-IL", 1255, 862, 1, u",", u".", u"\u20AA", Differs::kNowhere},
      {u"ar-SA", 1256, 720, 1, u";", u".", u"\u0631.\u0633.\u200F", Differs::kOnBoth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(tests::Printable(c.locale));
    // User overrides are off, so changed regional settings on the test machine cannot alter the
    // expected literals.
    const LocaleData record{String(c.locale), false};
    EXPECT_EQ(record.ANSICodePage(), c.ansi);
    EXPECT_EQ(record.OEMCodePage(), c.oem);
    EXPECT_EQ(record.ReadingLayout(), c.layout);
    EXPECT_EQ(record.ListSeparator(), String(c.list));
    EXPECT_EQ(record.DecimalSeparator(), String(c.decimal));
    if (!LeftOut(c.currencyDiffers)) {
      EXPECT_EQ(record.CurrencySymbol(), String(c.currency));
    }
  }
}

TEST(LocaleDataTest, OlderPlatformsGetFixedValues) {
  const testing::DownlevelLibrary nlsdl;
  {
    // 6.0 still addresses by name but lacks the types that arrived with 6.1, so this block covers
    // the fallbacks for those.
    const ScopedOsVersion simulated(6, 0);
    const LocaleData record{String(u"de-DE"), true};
    EXPECT_EQ(record.PercentSymbol(), String(u"%"));
    EXPECT_EQ(record.PerMilleSymbol(), String(u"\u2030"));
    EXPECT_EQ(record.NegativePercentPattern(), 0);
    EXPECT_EQ(record.PositivePercentPattern(), 0);
    // Without a sort locale to ask for, the record's own name takes its place.
    EXPECT_EQ(record.SortName(), record.Name());
    // One fixed short time, even though 6.0 is above the limit for names: the list needs 6.1.
    EXPECT_EQ(record.GetShortTimes(), std::vector<String>{String(u"HH:mm")});
    EXPECT_EQ(record.ToTitleCase(u"hello world"), String());
  }
  {
    const ScopedOsVersion simulated(5, 1);
    // fr-CA has a decimal comma, so the last check of this block can tell a real platform answer
    // from a fixed default such as a point.
    const LocaleData record{String(u"fr-CA"), true};
    EXPECT_EQ(record.NaNSymbol(), String(u"NaN"));
    EXPECT_EQ(record.NegativeInfinitySymbol(), String(u"-Infinity"));
    EXPECT_EQ(record.PositiveInfinitySymbol(), String(u"+Infinity"));
    // Put together from the two codes fr and CA with a hyphen between them.
    EXPECT_EQ(record.Name(), String(u"fr-CA"));  // language and country codes
    EXPECT_EQ(record.DecimalSeparator(), String(u","));  // asked by LCID
  }
}

TEST(LocaleDataTest, ReadingLayoutBelow61ComesFromTheRightToLeftTable) {
  // The table takes bare languages as well as full locales: 0x0001 counts as right-to-left just
  // like 0x0401, while 0x0000 does not.
  const struct {
    uint32_t lcid;
    bool rightToLeft;
  } cases[] = {{0x0401, true}, {0x7C92, true}, {0x040D, true}, {0x0001, true},
               {0x1000, true}, {0x0409, false}, {0x0407, false}, {0x0000, false}};
  for (const auto& c : cases) EXPECT_EQ(IsRightToLeftLcid(c.lcid), c.rightToLeft) << c.lcid;

  // Set after the table checks, which depend on the LCID alone. The record turns the table's
  // answer into a layout number, 1 for true and 0 for false.
  const ScopedOsVersion simulated(6, 0);
  EXPECT_EQ(LocaleData(String(u"ar-SA"), true).ReadingLayout(), 1);
  EXPECT_EQ(LocaleData(String(u"he-IL"), true).ReadingLayout(), 1);
  EXPECT_EQ(LocaleData(String(u"en-US"), true).ReadingLayout(), 0);
}

// A record whose name the platform no longer knows makes every query fail.
class FailingRecord : public ::testing::Test {
 protected:
  // The member initialiser below has already run, so the record starts as a valid en-US. It has
  // to, because constructing one from an unknown name throws; InitFromName reports the failure as
  // false and leaves a record to test with.
  FailingRecord() { EXPECT_FALSE(record_.InitFromName(String(u"zz-ZZ"), false)); }

  LocaleData record_{String(u"en-US"), true};
};

// Gathers the queries as callables, so one loop holds the same expectation for each. GetLocaleInt
// takes no flag for quiet failure, while GetLocaleString is passed true to make it throw.
TEST_F(FailingRecord, ThrowingQueriesThrowTheLastErrorsException) {
  // ERROR_INVALID_PARAMETER is E_INVALIDARG, an ArgumentException.
  const std::function<void()> queries[] = {
      [&] { record_.GetLocaleString(platform::LOCALE_SDECIMAL, true); },
      [&] { record_.GetLocaleInt(platform::LOCALE_IDIGITS); },
      [&] { record_.DecimalSeparator(); },
      [&] { record_.ToUpper(u"abc"); },
      [&] { record_.Compare(u"a", u"b", CompareOptions::None); },
      [&] { record_.IndexOf(u"abc", u"b", CompareOptions::None); },
      [&] { record_.NlsVersion(); },
  };
  for (const auto& query : queries) {
    // The try is inside the loop, so one query that wrongly succeeds is recorded and the rest
    // still run.
    try {
      query();
      ADD_FAILURE() << "no exception";
    } catch (const system::ArgumentException& e) {
      // The HRESULT is the error code 87 (0x57) combined with 0x80070000, the form for Win32
      // errors. HResult is cast to unsigned because the value has its top bit set.
      EXPECT_EQ(static_cast<uint32_t>(e.HResult), 0x80070057u);
    }
  }
}

// These queries do not throw, so a caller cannot tell a failed call from a negative answer.
TEST_F(FailingRecord, OtherQueriesGiveTheirEmptyAnswers) {
  EXPECT_TRUE(record_.GetLocaleString(platform::LOCALE_SDECIMAL, false).IsNull());
  // With a working record "a" is a prefix of "abc" and "c" a suffix, so the two false results come
  // from the failure and not from the text.
  EXPECT_FALSE(record_.IsPrefix(u"abc", u"a", CompareOptions::None));
  EXPECT_FALSE(record_.IsSuffix(u"abc", u"c", CompareOptions::None));
  EXPECT_TRUE(record_.GetSortKey(u"abc", CompareOptions::None).empty());
}

}  // namespace
}  // namespace orbel::internals::locale
