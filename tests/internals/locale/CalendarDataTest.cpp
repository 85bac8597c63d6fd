// CalendarData: the per-thread record of one locale record and calendar, its values
// and pattern lists against the platform's own calendar functions, by name and
// (below version 6.0) by LCID.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "internals/locale/CalendarData.h"
#include "internals/locale/LocaleData.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"
#include "platform/testing/VersionTesting.h"
#include "support/DownlevelLibrary.h"

namespace orbel::internals::locale {
namespace {

using platform::testing::ScopedOsVersion;
using system::Ref;
using system::String;

// Checks calendar records by asking a locale record for them and comparing their answers with what
// the platform reports directly. Expected lists come from one shared vector, which the callback
// fills and the helper clears before each enumeration, so two enumerations must not overlap. The
// parameterised test repeats the comparison at simulated versions 10.0, 6.1 and 5.0, and there a
// fixed month-day pattern stands in below 6.0. The remaining tests cover identity per locale
// record, calendar and thread, and what a calendar record answers once its locale record has been
// destroyed.
std::vector<String> collected;

// The nonzero return tells the platform to go on; returning 0 would end the enumeration after the
// first string.
platform::BOOL ORBEL_WINAPI Collect(platform::LPWSTR info, platform::CALID, platform::LPWSTR,
                                    platform::LPARAM) {
  collected.emplace_back(info);
  return 1;
}

// The platform's own enumeration by name.
std::vector<String> Enumerated(const char16_t* locale, platform::CALID calendar,
                               platform::CALTYPE type) {
  // The callback only appends, so without this the strings of an earlier call would come first in
  // the result.
  collected.clear();
  platform::EnumCalendarInfoExEx(&Collect, locale, calendar, nullptr, type, 0);
  // This returns a copy, so a list already handed out is unaffected when the next call clears the
  // vector.
  return collected;
}

Ref<LocaleData> Record(const char16_t* name) { return std::make_shared<LocaleData>(String(name), true); }

TEST(CalendarDataTest, OneRecordPerLocaleRecordAndCalendar) {
  const Ref<LocaleData> us = Record(u"en-US");
  const Ref<LocaleData> german = Record(u"de-DE");
  const Ref<CalendarData> first = us->GetCalendarData(platform::CAL_GREGORIAN);
  ASSERT_NE(first, nullptr);
  // Refs compare by address, so this asks for the very same object and not just equal contents.
  EXPECT_EQ(us->GetCalendarData(platform::CAL_GREGORIAN), first);
  const Ref<CalendarData> other = german->GetCalendarData(platform::CAL_GREGORIAN);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, first);
  // The literal 1 is CAL_GREGORIAN, the calendar both records were asked for.
  EXPECT_EQ(first->ShortDatePatterns(), Enumerated(u"en-US", 1, platform::CAL_SSHORTDATE));
  EXPECT_EQ(other->ShortDatePatterns(), Enumerated(u"de-DE", 1, platform::CAL_SSHORTDATE));
  // Shows that the two locales really differ here; if their lists were equal, a cache keyed by
  // calendar alone could pass the two checks above.
  EXPECT_NE(first->ShortDatePatterns(), other->ShortDatePatterns());
  // Another thread has a cache of its own.
  Ref<CalendarData> elsewhere;
  // The join comes before the comparison, so the write to elsewhere is finished. Both Refs are
  // still held then, so the two addresses cannot coincide through reuse.
  std::thread([&] { elsewhere = us->GetCalendarData(platform::CAL_GREGORIAN); }).join();
  EXPECT_NE(elsewhere, first);
  // A calendar the locale does not offer is absent, every time.
  EXPECT_EQ(us->GetCalendarData(platform::CAL_JAPAN), nullptr);
  // The repeat covers a lookup that follows a failed one: the first miss must not leave behind an
  // entry that is handed out now.
  EXPECT_EQ(us->GetCalendarData(platform::CAL_JAPAN), nullptr);
}

class CalendarDataVersions : public ::testing::TestWithParam<uint32_t> {
 protected:
  // Maps the parameter to a major and minor version: 10 gives 10.0, 6 gives 6.1 and 5 gives 5.0.
  CalendarDataVersions() : simulated_(GetParam(), GetParam() == 6 ? 1 : 0) {}

 private:
  // Members are built in order of declaration and destroyed in reverse, so this one is in place
  // before the simulated version starts and outlasts it.
  orbel::testing::DownlevelLibrary nlsdl_;
  ScopedOsVersion simulated_;
};

INSTANTIATE_TEST_SUITE_P(Versions, CalendarDataVersions, ::testing::Values(10u, 6u, 5u),
                         [](const auto& info) { return "Version" + std::to_string(info.param); });

TEST_P(CalendarDataVersions, PatternListsAndValues) {
  using namespace platform;
  // ja-JP appears with two calendars, so a result that depended on the locale alone would fail in
  // one of the two rows.
  const struct {
    const char16_t* locale;
    CALID calendar;
  } cases[] = {{u"en-US", CAL_GREGORIAN}, {u"ja-JP", CAL_JAPAN}, {u"ja-JP", CAL_GREGORIAN},
               {u"th-TH", CAL_THAI},      {u"ru-RU", CAL_GREGORIAN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(tests::Printable(c.locale) + " " + std::to_string(c.calendar));
    // Must stay in scope for the whole iteration: the calendar data holds its record weakly, and
    // its queries fail once the record is gone.
    const Ref<LocaleData> record = Record(c.locale);
    const Ref<CalendarData> data = record->GetCalendarData(c.calendar);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CalendarId(), c.calendar);
    EXPECT_EQ(data->ShortDatePatterns(), Enumerated(c.locale, c.calendar, CAL_SSHORTDATE));
    EXPECT_EQ(data->LongDatePatterns(), Enumerated(c.locale, c.calendar, CAL_SLONGDATE));
    EXPECT_EQ(data->YearMonthPatterns(), Enumerated(c.locale, c.calendar, CAL_SYEARMONTH));
    EXPECT_EQ(data->EnumCalendarInfo(CAL_SERASTRING), Enumerated(c.locale, c.calendar, CAL_SERASTRING));
    char16_t buffer[128];
    const int n = GetCalendarInfoEx(c.locale, c.calendar, nullptr, CAL_SMONTHNAME1, buffer, 128,
                                    nullptr);
    // The count includes the terminating zero and is 0 on failure, when the buffer holds nothing
    // worth comparing.
    ASSERT_GT(n, 0);
    EXPECT_EQ(data->GetCalendarInfo(CAL_SMONTHNAME1, true), String(buffer));
    if (GetParam() >= 6) {
      const int m = GetCalendarInfoEx(c.locale, c.calendar, nullptr, CAL_SMONTHDAY, buffer, 128,
                                      nullptr);
      ASSERT_GT(m, 0);
      EXPECT_EQ(data->MonthDayPattern(), String(buffer));
    } else {
      EXPECT_EQ(data->MonthDayPattern(), String(u"MMMM dd"));
    }
  }
}

TEST(CalendarDataTest, FailuresAndAGoneRecord) {
  // Not const, unlike the records in the other tests, because it is reset further down.
  Ref<LocaleData> record = Record(u"en-US");
  const Ref<CalendarData> data = record->GetCalendarData(platform::CAL_GREGORIAN);
  ASSERT_NE(data, nullptr);
  // A CALTYPE the platform does not know.
  EXPECT_TRUE(data->GetCalendarInfo(0x7777, false).IsNull());
  // The second argument picks how a failure shows: false gives a null String, true throws.
  EXPECT_ANY_THROW(data->GetCalendarInfo(0x7777, true));
  EXPECT_TRUE(data->EnumCalendarInfo(0x7777).empty());
  // The record is held weakly: once it has gone, queries fail quietly or throw.
  EXPECT_FALSE(data->GetCalendarInfo(platform::CAL_SMONTHNAME1, false).IsNull());
  // Expires after the reset only if no other strong reference exists, so it would expose calendar
  // data that kept its record alive.
  const std::weak_ptr<LocaleData> watch = record;
  record.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(data->GetCalendarInfo(platform::CAL_SMONTHNAME1, false).IsNull());
  EXPECT_TRUE(data->EnumCalendarInfo(platform::CAL_SSHORTDATE).empty());
  // The pattern list accessor throws for the lost record, while the plain enumeration above gives
  // an empty list for the same condition.
  EXPECT_ANY_THROW(data->ShortDatePatterns());
}

}  // namespace
}  // namespace orbel::internals::locale
