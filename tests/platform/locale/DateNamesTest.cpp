// The names dates are written with: day and month names (with the genitive form),
// AM/PM designators, the week settings and separators of locales, and the names and
// eras of their calendars, in Windows' numbering (days from Monday).
#include <gtest/gtest.h>

#include <string>

#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"

namespace orbel::platform {
namespace {

using tests::Differs;
using tests::LeftOut;
using tests::LocaleText;
using tests::Printable;

// Compares date names, separators and era strings from GetLocaleInfoEx and GetCalendarInfoEx with
// tables of Windows' answers. A row holds a locale, a type code and the expected text, and LeftOut
// drops the rows whose answer is marked as differing where the test runs. Both sides pass through
// Printable before the comparison. CalendarText does for calendar values what LocaleText does for
// locale values: it turns a failed call into text starting with "!", so a failure shows up as a
// mismatch in the same loop.
std::u16string CalendarText(const char16_t* locale, CALID calendar, CALTYPE type) {
  char16_t buffer[256];
  const int n = GetCalendarInfoEx(locale, calendar, nullptr, type, buffer, 256, nullptr);
  // Only the last decimal digit of the error is kept, so error 87 reads "!7" and 122 reads "!2".
  if (n <= 0) return u"!" + std::u16string(1, u'0' + static_cast<char16_t>(GetLastError() % 10));
  // The count includes the terminator. An empty name returns 1 and becomes an empty string, which
  // keeps it distinct from a failure.
  return std::u16string(buffer, static_cast<size_t>(n - 1));
}

// Names are addressed by offset from the first one: LOCALE_SDAYNAME1 + 6 is Sunday. The first day
// of the week uses the same offsets, so "6" is Sunday and de-DE's "0" is Monday. The thirteenth
// month must succeed with empty text, since an error would read "!" and a number.
TEST(DateNamesTest, LocaleValues) {
  const struct {
    const char16_t* locale;
    LCTYPE type;
    const char16_t* expected;  // Windows' value
    Differs differs = Differs::kNowhere;
  } cases[] = {
      {u"", LOCALE_SDAYNAME1, u"Monday"},
      {u"", LOCALE_SDAYNAME1 + 6, u"Sunday"},
      {u"", LOCALE_SABBREVDAYNAME1 + 2, u"Wed"},
      {u"", LOCALE_SMONTHNAME1, u"January"},
      {u"", LOCALE_SMONTHNAME13, u""},
      {u"", LOCALE_SABBREVMONTHNAME1 + 11, u"Dec"},
      {u"", LOCALE_S1159, u"AM"},
      {u"", LOCALE_S2359, u"PM"},
      {u"", LOCALE_IFIRSTDAYOFWEEK, u"6"},
      {u"", LOCALE_IFIRSTWEEKOFYEAR, u"0"},
      {u"", LOCALE_SDATE, u"/"},
      {u"", LOCALE_STIME, u":"},
      {u"en-US", LOCALE_SSHORTESTDAYNAME1, u"Mo"},
      {u"en-US", LOCALE_SMONTHNAME1 | LOCALE_RETURN_GENITIVE_NAMES, u"January"},
      {u"de-DE", LOCALE_SDAYNAME1 + 1, u"Dienstag"},
      {u"de-DE", LOCALE_SMONTHNAME1 + 2, u"M\u00E4rz"},
      {u"de-DE", LOCALE_IFIRSTDAYOFWEEK, u"0"},
      {u"de-DE", LOCALE_IFIRSTWEEKOFYEAR, u"2"},
      {u"de-DE", LOCALE_SDATE, u"."},
      // Russian and Polish write the month beside a day in the genitive.
      {u"ru-RU", LOCALE_SMONTHNAME1, u"\u044F\u043D\u0432\u0430\u0440\u044C"},
      {u"ru-RU", LOCALE_SMONTHNAME1 | LOCALE_RETURN_GENITIVE_NAMES,
       u"\u044F\u043D\u0432\u0430\u0440\u044F"},
      {u"pl-PL", LOCALE_SMONTHNAME1, u"stycze\u0144"},
      {u"pl-PL", LOCALE_SMONTHNAME1 | LOCALE_RETURN_GENITIVE_NAMES, u"stycznia"},
      {u"ja-JP", LOCALE_SMONTHNAME1, u"1\u6708"},
      {u"ja-JP", LOCALE_S1159, u"\u5348\u524D"},
      {u"ko-KR", LOCALE_S1159, u"\uC624\uC804", Differs::kOnWine},
      {u"fr-FR", LOCALE_SDAYNAME1, u"lundi"},
  };
  for (const auto& c : cases) {
    if (LeftOut(c.differs)) continue;
    EXPECT_EQ(Printable(LocaleText(c.locale, c.type)), Printable(c.expected))
        << Printable(c.locale) << " LCTYPE 0x" << std::hex << c.type;
  }
  // The number forms.
  DWORD first = 99;
  // The size is counted in char16_t units, so a four-byte DWORD takes 2, and the result is 2 with
  // no terminator added.
  ASSERT_EQ(GetLocaleInfoEx(u"en-US", LOCALE_IFIRSTDAYOFWEEK | LOCALE_RETURN_NUMBER,
                            reinterpret_cast<LPWSTR>(&first), 2),
            2);
  // The variable started at 99, so a call that reports success without storing anything fails
  // here.
  EXPECT_EQ(first, 6u);
}

// The month at offset 12 is a valid request that yields empty text in the Gregorian calendar, not
// an error.
TEST(DateNamesTest, CalendarValues) {
  const struct {
    const char16_t* locale;
    CALID calendar;
    CALTYPE type;
    const char16_t* expected;  // Windows' value
    Differs differs = Differs::kNowhere;
  } cases[] = {
      {u"en-US", CAL_GREGORIAN, CAL_SDAYNAME1, u"Monday"},
      {u"en-US", CAL_GREGORIAN, CAL_SMONTHNAME1 + 11, u"December"},
      {u"en-US", CAL_GREGORIAN, CAL_SABBREVMONTHNAME1, u"Jan"},
      {u"en-US", CAL_GREGORIAN, CAL_SMONTHNAME1 + 12, u""},
      {u"ru-RU", CAL_GREGORIAN, CAL_SMONTHNAME1 | CAL_RETURN_GENITIVE_NAMES,
       u"\u044F\u043D\u0432\u0430\u0440\u044F"},
      {u"ja-JP", CAL_JAPAN, CAL_SERASTRING, u"\u4EE4\u548C"},
      {u"ja-JP", CAL_JAPAN, CAL_SMONTHNAME1, u"1\u6708"},
      {u"th-TH", CAL_THAI, CAL_SERASTRING, u"\u0E1E.\u0E28."},
      {u"ko-KR", CAL_KOREA, CAL_SERASTRING, u"\uB2E8\uAE30", Differs::kOnWine},
  };
  for (const auto& c : cases) {
    if (LeftOut(c.differs)) continue;
    // The calendar is printed before std::hex changes the stream, so it appears in decimal and the
    // CALTYPE in hexadecimal.
    EXPECT_EQ(Printable(CalendarText(c.locale, c.calendar, c.type)), Printable(c.expected))
        << Printable(c.locale) << " calendar " << c.calendar << " CALTYPE 0x" << std::hex << c.type;
  }
}

}  // namespace
}  // namespace orbel::platform
