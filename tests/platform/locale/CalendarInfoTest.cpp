// Calendar information and the date, time and calendar enumerations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"

namespace orbel::platform {
namespace {

using tests::Differs;
using tests::LeftOut;
using tests::Printable;

// What an enumeration reported: each string with its calendar (0 where none).
struct Item {
  // A copy, so it stays valid after the callback has returned.
  std::u16string text;
  CALID calendar;
};
// Shared by all callbacks below, because the older enumeration forms have no parameter through
// which a test could pass its own list. Call Reset before each enumeration.
std::vector<Item> items;
// The default limit is far above what an enumeration reports, so it means no limit.
int stopAfter = 1 << 30;

// The item is stored before the limit is tested: with a limit of 1 the first call stores one item,
// finds 1 < 1 false and asks the enumeration to stop.
BOOL Keep(LPWSTR text, CALID calendar) {
  items.push_back({text, calendar});
  return static_cast<int>(items.size()) < stopAfter;
}

// The tests pass 7 to each Ex enumeration that takes a parameter; the callbacks check that it
// arrives unchanged.
BOOL ORBEL_WINAPI DateEx(LPWSTR text, CALID calendar, LPARAM param) {
  EXPECT_EQ(param, 7);
  return Keep(text, calendar);
}
BOOL ORBEL_WINAPI DateW(LPWSTR text, CALID calendar) { return Keep(text, calendar); }
BOOL ORBEL_WINAPI TimeEx(LPWSTR text, LPARAM param) {
  EXPECT_EQ(param, 7);
  // Time formats belong to no calendar, so 0 is recorded.
  return Keep(text, 0);
}
BOOL ORBEL_WINAPI TimeW(LPWSTR text) { return Keep(text, 0); }
// The unnamed argument is the reserved string of this callback type and is ignored.
BOOL ORBEL_WINAPI CalendarEx(LPWSTR text, CALID calendar, LPWSTR, LPARAM param) {
  EXPECT_EQ(param, 7);
  return Keep(text, calendar);
}
BOOL ORBEL_WINAPI CalendarW(LPWSTR text, CALID calendar) { return Keep(text, calendar); }

// Clears the list as well as the limit. Leftover items would count towards stopAfter, and calling
// it without an argument lifts a limit set by an earlier Reset(1).
void Reset(int limit = 1 << 30) {
  items.clear();
  stopAfter = limit;
}

// On failure returns "!" and the error number, such as "!87" for an invalid parameter, so a failed
// call appears in the mismatch message instead of as an empty text. On success the count includes
// the terminator, hence n - 1.
std::u16string CalendarText(const char16_t* locale, CALID calendar, CALTYPE type) {
  char16_t buffer[128];
  const int n = GetCalendarInfoEx(locale, calendar, nullptr, type, buffer, 128, nullptr);
  if (n <= 0) {
    std::string error = "!";
    error += std::to_string(GetLastError());
    return std::u16string(error.begin(), error.end());
  }
  return std::u16string(buffer, static_cast<size_t>(n - 1));
}

TEST(CalendarInfoTest, LocalesListTheirCalendars) {
  // `first` must head the list, as the locale's default calendar; `includes` may appear anywhere
  // in it, and further calendars are allowed. The empty name is the invariant locale.
  const struct {
    const char16_t* locale;
    CALID first;
    std::vector<CALID> includes;
  } cases[] = {
      {u"en-US", CAL_GREGORIAN, {}},
      {u"ja-JP", CAL_GREGORIAN, {CAL_JAPAN}},
      {u"zh-TW", CAL_GREGORIAN, {CAL_TAIWAN}},
      {u"ko-KR", CAL_GREGORIAN, {CAL_KOREA}},
      {u"th-TH", CAL_THAI, {CAL_GREGORIAN}},
      {u"he-IL", CAL_GREGORIAN, {CAL_HEBREW}},
      {u"ar-SA", CAL_UMALQURA, {CAL_GREGORIAN}},
      {u"", CAL_GREGORIAN, {}},
  };
  for (const auto& c : cases) {
    Reset();
    // Asking for CAL_ICALINTVALUE makes each reported text the calendar's own number, so the loop
    // below can check the text against the identifier passed beside it.
    ASSERT_TRUE(EnumCalendarInfoExEx(CalendarEx, c.locale, ENUM_ALL_CALENDARS, nullptr,
                                     CAL_ICALINTVALUE, 7));
    ASSERT_FALSE(items.empty()) << Printable(c.locale);
    EXPECT_EQ(items.front().calendar, c.first) << Printable(c.locale);
    for (const Item& item : items) {
      EXPECT_EQ(Printable(item.text), std::to_string(item.calendar)) << Printable(c.locale);
    }
    for (CALID id : c.includes) {
      EXPECT_TRUE(std::any_of(items.begin(), items.end(), [id](const Item& i) { return i.calendar == id; }))
          << Printable(c.locale) << " " << id;
    }
  }
}

TEST(CalendarInfoTest, LcidFormListsTheSameCalendars) {
  Reset();
  // 0x0411 is the LCID of ja-JP. Comparing the two vectors checks the order of the calendars as
  // well as which ones are present.
  ASSERT_TRUE(EnumCalendarInfoExW(CalendarW, 0x0411, ENUM_ALL_CALENDARS, CAL_ICALINTVALUE));
  std::vector<CALID> byLcid;
  for (const Item& item : items) byLcid.push_back(item.calendar);
  Reset();
  ASSERT_TRUE(EnumCalendarInfoExEx(CalendarEx, u"ja-JP", ENUM_ALL_CALENDARS, nullptr,
                                   CAL_ICALINTVALUE, 7));
  std::vector<CALID> byName;
  for (const Item& item : items) byName.push_back(item.calendar);
  EXPECT_EQ(byLcid, byName);
  // One calendar only, and an early stop.
  Reset(1);
  ASSERT_TRUE(EnumCalendarInfoExW(CalendarW, 0x0411, ENUM_ALL_CALENDARS, CAL_SCALNAME));
  EXPECT_EQ(items.size(), 1u);
  Reset();
  ASSERT_TRUE(EnumCalendarInfoExW(CalendarW, 0x0411, CAL_JAPAN, CAL_ICALINTVALUE));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items.front().calendar, CAL_JAPAN);
}

TEST(CalendarInfoTest, CalendarValues) {
  // The two-digit year limit is expressed in the calendar's own years: the Thai 2592 is the
  // Gregorian 2049 plus 543.
  const struct {
    const char16_t* locale;
    CALID calendar;
    CALTYPE type;
    const char16_t* expected;
    Differs differs = Differs::kNowhere;
    const char* reason = nullptr;
  } cases[] = {
      {u"en-US", CAL_GREGORIAN, CAL_ICALINTVALUE, u"1"},
      {u"en-US", CAL_GREGORIAN, CAL_SSHORTDATE, u"M/d/yyyy"},
      {u"en-US", CAL_GREGORIAN, CAL_SLONGDATE, u"dddd, MMMM d, yyyy"},
      {u"en-US", CAL_GREGORIAN, CAL_SYEARMONTH, u"MMMM yyyy"},
      {u"en-US", CAL_GREGORIAN, CAL_SMONTHDAY, u"MMMM d"},
      {u"en-US", CAL_GREGORIAN, CAL_ITWODIGITYEARMAX, u"2049"},
      {u"en-US", CAL_GREGORIAN, CAL_SCALNAME, u"Gregorian Calendar"},
      {u"de-DE", CAL_GREGORIAN, CAL_SLONGDATE, u"dddd, d. MMMM yyyy"},
      {u"ja-JP", CAL_JAPAN, CAL_ICALINTVALUE, u"3"},
      {u"ja-JP", CAL_JAPAN, CAL_ITWODIGITYEARMAX, u"99"},
      {u"th-TH", CAL_THAI, CAL_ITWODIGITYEARMAX, u"2592"},
      {u"", CAL_GREGORIAN, CAL_SSHORTDATE, u"MM/dd/yyyy"},
      {u"", CAL_GREGORIAN, CAL_SMONTHDAY, u"MMMM dd"},
  };
  for (const auto& c : cases) {
    if (LeftOut(c.differs)) continue;
    EXPECT_EQ(Printable(CalendarText(c.locale, c.calendar, c.type)), Printable(c.expected))
        << Printable(c.locale) << " " << c.calendar << " " << c.type;
  }
  // The same short date through the LCID form, 0x0409 being en-US.
  char16_t buffer[64];
  ASSERT_GT(GetCalendarInfoW(0x0409, CAL_GREGORIAN, CAL_SSHORTDATE, buffer, 64, nullptr), 0);
  EXPECT_EQ(Printable(buffer), "M/d/yyyy");
}

TEST(CalendarInfoTest, CalendarNumbersAndBuffers) {
  DWORD value = 0;
  // With CAL_RETURN_NUMBER the value goes to the last argument and the buffer must be null with
  // size 0. The result is then 2, the size of a DWORD in 16-bit characters.
  EXPECT_EQ(GetCalendarInfoEx(u"en-US", CAL_GREGORIAN, nullptr,
                              CAL_ITWODIGITYEARMAX | CAL_RETURN_NUMBER, nullptr, 0, &value), 2);
  EXPECT_EQ(value, 2049u);
  EXPECT_EQ(GetCalendarInfoEx(u"ja-JP", CAL_JAPAN, nullptr, CAL_ICALINTVALUE | CAL_RETURN_NUMBER,
                              nullptr, 0, &value), 2);
  EXPECT_EQ(value, 3u);
  // A size of 0 asks for the needed length: the 8 characters of M/d/yyyy plus the terminator.
  EXPECT_EQ(GetCalendarInfoEx(u"en-US", CAL_GREGORIAN, nullptr, CAL_SSHORTDATE, nullptr, 0, nullptr), 9);
  char16_t buffer[16];
  // The filler reveals writes past the 4 characters granted below. Those first 4 are not checked,
  // since a failing call may have filled them.
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  SetLastError(0);
  EXPECT_EQ(GetCalendarInfoEx(u"en-US", CAL_GREGORIAN, nullptr, CAL_SSHORTDATE, buffer, 4, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  for (int i = 4; i < 16; ++i) EXPECT_EQ(buffer[i], u'#');
}

TEST(CalendarInfoTest, CalendarFailures) {
  char16_t buffer[64];
  SetLastError(0);
  // The Japanese calendar exists but is not one of en-US, and that is an invalid parameter, as is
  // an unknown locale. An unknown information type is reported as invalid flags instead.
  EXPECT_EQ(GetCalendarInfoEx(u"en-US", CAL_JAPAN, nullptr, CAL_SSHORTDATE, buffer, 64, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetLastError(0);
  EXPECT_EQ(GetCalendarInfoEx(u"xx-XX", CAL_GREGORIAN, nullptr, CAL_SSHORTDATE, buffer, 64, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetLastError(0);
  EXPECT_EQ(GetCalendarInfoEx(u"en-US", CAL_GREGORIAN, nullptr, 0x9999, buffer, 64, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
  Reset();
  SetLastError(0);
  // A calendar number that does not exist must be rejected before the callback runs, so the list
  // stays empty.
  EXPECT_FALSE(EnumCalendarInfoExEx(CalendarEx, u"en-US", 99, nullptr, CAL_ICALINTVALUE, 7));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(items.empty());
}

// The locale's default pattern has to come first; alternatives after it are not checked, as their
// number and order are not part of what is tested.
TEST(CalendarInfoTest, DateFormats) {
  Reset();
  ASSERT_TRUE(EnumDateFormatsExEx(DateEx, u"en-US", DATE_SHORTDATE, 7));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(Printable(items.front().text), "M/d/yyyy");
  EXPECT_EQ(items.front().calendar, CAL_GREGORIAN);
  Reset();
  ASSERT_TRUE(EnumDateFormatsExEx(DateEx, u"en-US", DATE_LONGDATE, 7));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(Printable(items.front().text), "dddd, MMMM d, yyyy");
  Reset();
  ASSERT_TRUE(EnumDateFormatsExEx(DateEx, u"de-DE", DATE_YEARMONTH, 7));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(Printable(items.front().text), "MMMM yyyy");
  Reset();
  ASSERT_TRUE(EnumDateFormatsExW(DateW, 0x0409, DATE_SHORTDATE));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(Printable(items.front().text), "M/d/yyyy");
  // The enumeration stops when the callback returns FALSE.
  Reset(1);
  ASSERT_TRUE(EnumDateFormatsExEx(DateEx, u"en-US", DATE_LONGDATE, 7));
  EXPECT_EQ(items.size(), 1u);
}

// Flag 0 lists the long patterns and TIME_NOSECONDS those without seconds. LCID 0x0407 is de-DE,
// whose default uses the 24-hour clock.
TEST(CalendarInfoTest, TimeFormats) {
  Reset();
  ASSERT_TRUE(EnumTimeFormatsEx(TimeEx, u"en-US", 0, 7));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(Printable(items.front().text), "h:mm:ss tt");
  Reset();
  ASSERT_TRUE(EnumTimeFormatsEx(TimeEx, u"en-US", TIME_NOSECONDS, 7));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(Printable(items.front().text), "h:mm tt");
  Reset();
  ASSERT_TRUE(EnumTimeFormatsW(TimeW, 0x0407, 0));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(Printable(items.front().text), "HH:mm:ss");
  Reset(1);
  ASSERT_TRUE(EnumTimeFormatsEx(TimeEx, u"en-US", 0, 7));
  EXPECT_EQ(items.size(), 1u);
}

TEST(CalendarInfoTest, EnumerationFailures) {
  // A call has to name one kind of date format: two kinds at once and none at all are both
  // refused, without reaching the callback. Rows marked as differing on Wine go through LeftOut,
  // which decides whether they are skipped.
  const struct {
    DWORD flags;
    DWORD error;
    Differs differs = Differs::kNowhere;
    const char* reason = nullptr;
  } dateFlags[] = {
      {DATE_SHORTDATE | DATE_LONGDATE, ERROR_INVALID_FLAGS, Differs::kOnWine,
       "Wine reports ERROR_INVALID_PARAMETER for conflicting date flags"},
      {0, ERROR_INVALID_FLAGS, Differs::kOnWine, "Wine reports ERROR_INVALID_PARAMETER"},
  };
  for (const auto& c : dateFlags) {
    if (LeftOut(c.differs)) continue;
    Reset();
    SetLastError(0);
    EXPECT_FALSE(EnumDateFormatsExEx(DateEx, u"en-US", c.flags, 7)) << c.flags;
    EXPECT_EQ(GetLastError(), c.error) << c.flags;
    EXPECT_TRUE(items.empty());
  }
  if (!tests::RunningUnderWine()) {  // Wine dereferences the unknown locale and crashes
    Reset();
    SetLastError(0);
    EXPECT_FALSE(EnumDateFormatsExEx(DateEx, u"xx-XX", DATE_SHORTDATE, 7));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  SetLastError(0);
  // A null callback is refused as an invalid parameter, even though the locale and flags are
  // valid.
  EXPECT_FALSE(EnumTimeFormatsEx(nullptr, u"en-US", 0, 7));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace orbel::platform
