// LocaleData's date and time pattern lists and its calendar test, against the
// platform's own enumerations, by name and (below version 6.0) by LCID.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"
#include "platform/testing/VersionTesting.h"
#include "support/DownlevelLibrary.h"

namespace orbel::internals::locale {
namespace {

using platform::testing::ScopedOsVersion;
using system::String;

// What the platform's own enumeration by name gives, with each pattern's calendar.
std::vector<std::pair<std::u16string, platform::CALID>> enumerated;

// Keeps the calendar beside each pattern, because one enumeration can report patterns of several
// calendars and DatesOf filters them afterwards. Returning 1 asks for the next pattern.
platform::BOOL ORBEL_WINAPI CollectDate(platform::LPWSTR format, platform::CALID calendar,
                                        platform::LPARAM) {
  enumerated.emplace_back(format, calendar);
  return 1;
}

// Time patterns belong to no calendar; the 0 only fills the pair, and TimesOf reads just the first
// half.
platform::BOOL ORBEL_WINAPI CollectTime(platform::LPWSTR format, platform::LPARAM) {
  enumerated.emplace_back(format, 0);
  return 1;
}

// Gives the platform's patterns in the order they were reported. Calendar 0 keeps them all; with
// CAL_JAPAN only the pairs tagged with that id remain.
std::vector<String> DatesOf(const char16_t* locale, uint32_t flags, platform::CALID calendar) {
  // Dates and times share this vector, so what is left from either kind must go before a new
  // enumeration.
  enumerated.clear();
  platform::EnumDateFormatsExEx(&CollectDate, locale, flags, 0);
  std::vector<String> out;
  for (const auto& [format, id] : enumerated) {
    if (calendar == 0 || id == calendar) out.emplace_back(format);
  }
  return out;
}

// The flags choose the kind of pattern: the tests pass 0 for the long times and TIME_NOSECONDS for
// the short ones.
std::vector<String> TimesOf(const char16_t* locale, uint32_t flags) {
  enumerated.clear();
  platform::EnumTimeFormatsEx(&CollectTime, locale, flags, 0);
  std::vector<String> out;
  for (const auto& entry : enumerated) out.emplace_back(entry.first);
  return out;
}

class LocaleDataPatterns : public ::testing::TestWithParam<uint32_t> {
 protected:
  // The minor version is 1 only for parameter 6, so the three runs simulate 10.0, 6.1 and 5.0.
  LocaleDataPatterns() : simulated_(GetParam(), GetParam() == 6 ? 1 : 0) {}

 private:
  // Declared ahead of the simulated version, so it is built first and destroyed last.
  orbel::testing::DownlevelLibrary nlsdl_;
  ScopedOsVersion simulated_;
};

INSTANTIATE_TEST_SUITE_P(Versions, LocaleDataPatterns, ::testing::Values(10u, 6u, 5u),
                         [](const auto& info) { return "Version" + std::to_string(info.param); });

TEST_P(LocaleDataPatterns, DatePatternsOfOneKindAndCalendar) {
  using namespace platform;
  // The rows mix calendar 0, which means no filter, with single calendars. The last one asks de-DE
  // for Hebrew patterns, a calendar that locale does not support, so a query without matches has
  // to agree with the platform too.
  const struct {
    const char16_t* locale;
    DWORD flags;
    CALID calendar;
  } cases[] = {
      {u"en-US", DATE_SHORTDATE, 0},       {u"en-US", DATE_LONGDATE, CAL_GREGORIAN},
      {u"ja-JP", DATE_SHORTDATE, CAL_JAPAN}, {u"ja-JP", DATE_YEARMONTH, 0},
      {u"de-DE", DATE_LONGDATE, 0},        {u"de-DE", DATE_SHORTDATE, CAL_HEBREW},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(tests::Printable(c.locale) + " " + std::to_string(c.flags) + " " +
                 std::to_string(c.calendar));
    const LocaleData record{String(c.locale), true};
    // Vector equality covers the order as well as the contents, so a record that sorted or merged
    // patterns would fail.
    EXPECT_EQ(record.EnumDateFormats(c.flags, c.calendar), DatesOf(c.locale, c.flags, c.calendar));
  }
}

TEST_P(LocaleDataPatterns, TimePatternsPutTheUsersPatternFirst) {
  using namespace platform;
  for (const char16_t* locale : {u"en-US", u"de-DE", u"ko-KR"}) {
    SCOPED_TRACE(tests::Printable(locale));
    // Built with the user's settings on, which is why the expected texts below are asked for
    // without LOCALE_NOUSEROVERRIDE.
    const LocaleData record{String(locale), true};
    EXPECT_EQ(record.EnumTimeFormats(0), TimesOf(locale, 0));
    const std::vector<String> longTimes = record.GetLongTimes();
    // A fatal check, because front() on an empty vector is undefined.
    ASSERT_FALSE(longTimes.empty());
    EXPECT_EQ(longTimes.front().ToU16String(), tests::LocaleText(locale, LOCALE_STIMEFORMAT));
    const std::vector<String> shortTimes = record.GetShortTimes();
    if (GetParam() >= 6) {
      ASSERT_FALSE(shortTimes.empty());
      EXPECT_EQ(shortTimes.front().ToU16String(), tests::LocaleText(locale, LOCALE_SSHORTTIME));
      // Equal counts show that the user's pattern was moved to the front and not added as a second
      // copy.
      EXPECT_EQ(shortTimes.size(), TimesOf(locale, TIME_NOSECONDS).size());
    } else {
      // Below 6.0 the list is exactly one fixed pattern, the same for the three locales, so ko-KR
      // gets HH:mm like de-DE.
      EXPECT_EQ(shortTimes, std::vector<String>{String(u"HH:mm")});
    }
  }
}

TEST_P(LocaleDataPatterns, SupportsTheLocalesCalendars) {
  using namespace platform;
  // The last column defaults to kNowhere, so a row names it only where a platform is known to
  // answer differently.
  const struct {
    const char16_t* locale;
    CALID calendar;
    bool supported;
    tests::Differs differs = tests::Differs::kNowhere;
  } cases[] = {
      {u"en-US", CAL_GREGORIAN, true},
      {u"en-US", CAL_JAPAN, false},
      {u"ja-JP", CAL_JAPAN, true},
      {u"ja-JP", CAL_GREGORIAN, true},
      {u"th-TH", CAL_THAI, true},
      {u"he-IL", CAL_HEBREW, true},
      {u"ar-SA", CAL_UMALQURA, true},
      // Wine offers ar-SA only the Um al-Qura and Gregorian calendars.
      {u"ar-SA", CAL_HIJRI, true, tests::Differs::kOnWine},
      {u"de-DE", CAL_HEBREW, false},
      {u"de-DE", 0x1234, false},
  };
  for (const auto& c : cases) {
    // Skips a row before its record is built when the platform running the test is known to give
    // another answer.
    if (tests::LeftOut(c.differs)) continue;
    const LocaleData record{String(c.locale), true};
    // An id that is no known calendar, such as 0x1234, must give false here and not an exception.
    EXPECT_EQ(record.SupportsCalendar(c.calendar), c.supported)
        << tests::Printable(c.locale) << " " << c.calendar;
  }
}

}  // namespace
}  // namespace orbel::internals::locale
