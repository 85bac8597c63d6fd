// DateTime to text: custom and standard formats of the invariant culture against
// Python's datetime, cultures' patterns against Windows' own GetDateFormatEx and
// GetTimeFormatEx (on the Windows target), kinds and zones, calendars and the errors
// of invalid formats.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/JapaneseCalendar.h"
#include "orbel/system/globalization/TaiwanCalendar.h"
#include "orbel/system/globalization/ThaiBuddhistCalendar.h"
#include "platform/Locale.h"
#include "platform/Modules.h"
#include "platform/support/Printable.h"
#include "platform/support/RunningUnderWine.h"
#include "system/DateTimeLocalTime.h"
#include "system/globalization/CalendarOfId.h"

namespace orbel::system {
namespace {

using globalization::DateTimeFormatInfo;
using tests::Printable;

// One row of the included table. The rows are plain aggregates, so the order of the members has to
// match the order of the values there.
struct InvariantCase {
  int32_t year, month, day, hour, minute, second, microsecond;
  const char16_t* format;
  const char16_t* expected;
};

// The include lands inside the braces, so it may contain nothing but initializers and comments.
const InvariantCase kInvariantCases[] = {
#include "system/datetext/InvariantFormatCases.inc"
};

// Gives a time with microseconds, which the calendar constructor is not passed. A tick is one
// microsecond, so they are simply added to the ticks. The kind is given again because the second
// constructor starts from a bare number.
DateTime At(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
            int32_t microsecond, DateTimeKind kind = DateTimeKind::Unspecified) {
  const DateTime t(year, month, day, hour, minute, second, 0, kind);
  return DateTime(t.Ticks() + microsecond, kind);
}

// Holds the invariant info as an IFormatProvider once for the whole run, so that callers can be
// handed a reference.
const Ref<IFormatProvider>& Invariant() {
  static const Ref<IFormatProvider> info = DateTimeFormatInfo::InvariantInfo();
  return info;
}

// The culture's DateTimeFormatInfo with its default calendar where the library has it.
Ref<DateTimeFormatInfo> Culture(const char16_t* name) {
  auto locale = std::make_shared<internals::locale::LocaleData>(String(name), false);
  Ref<globalization::Calendar> calendar =
      system::detail::CalendarOrGregorian(locale->CalendarType());
  // The calendar chosen may be one that the locale does not list, for instance after the fallback
  // to Gregorian; calendar 1 is used then.
  if (!locale->SupportsCalendar(static_cast<uint32_t>(calendar->ID()))) {
    calendar = system::detail::CalendarOfId(1);
  }
  return std::make_shared<DateTimeFormatInfo>(locale, calendar, false);
}

TEST(DateTimeFormatTest, InvariantFormatsAgreeWithPython) {
  for (const InvariantCase& c : kInvariantCases) {
    const DateTime time = At(c.year, c.month, c.day, c.hour, c.minute, c.second, c.microsecond);
    EXPECT_EQ(Printable(time.ToString(c.format, Invariant())), Printable(c.expected))
        << c.year << "-" << c.month << "-" << c.day << " " << Printable(c.format);
  }
}

TEST(DateTimeFormatTest, KindsAndZones) {
  // The three times have the same clock reading and differ only in kind, so any difference in the
  // text comes from the kind.
  const DateTime utc = At(2024, 3, 5, 14, 7, 9, 123456, DateTimeKind::Utc);
  const DateTime unspecified = At(2024, 3, 5, 14, 7, 9, 123456);
  const DateTime local = At(2024, 3, 5, 14, 7, 9, 123456, DateTimeKind::Local);
  EXPECT_EQ(utc.ToString(u"o", Invariant()), String(u"2024-03-05T14:07:09.1234560Z"));
  EXPECT_EQ(unspecified.ToString(u"O", Invariant()), String(u"2024-03-05T14:07:09.1234560"));
  // The number of letters sets the form of the offset: zzz has hours and minutes, zz two digits of
  // hours, z hours without a leading zero. K writes Z for UTC.
  EXPECT_EQ(utc.ToString(u"zzz|zz|z|K", Invariant()), String(u"+00:00|+00|+0|Z"));
  // "KK" writes the zone twice; an unspecified kind writes none.
  EXPECT_EQ(utc.ToString(u"KK", Invariant()), String(u"ZZ"));
  EXPECT_EQ(unspecified.ToString(u"[K]", Invariant()), String(u"[]"));
  // A local time writes the local zone's offset at that time.
  const int64_t offset = detail::LocalUtcOffset(local).Ticks();
  // Ticks are microseconds, so 60,000,000 of them make a minute. The sign is taken off first so
  // that the digits below come from a number that is not negative.
  const int64_t minutes = (offset < 0 ? -offset : offset) / 60'000'000;
  // Builds the offset digit by digit. For +05:30 minutes is 330: 330 / 600 is 0, 330 / 60 % 10 is
  // 5, 330 % 60 / 10 is 3 and 330 % 10 is 0. The final 0 ends the string.
  char16_t expected[8] = {offset < 0 ? u'-' : u'+', static_cast<char16_t>(u'0' + minutes / 600),
                          static_cast<char16_t>(u'0' + minutes / 60 % 10), u':',
                          static_cast<char16_t>(u'0' + minutes % 60 / 10),
                          static_cast<char16_t>(u'0' + minutes % 10), 0};
  // The percent sign marks a one-letter custom format; K alone would be looked up as a standard
  // letter.
  EXPECT_EQ(local.ToString(u"%K", Invariant()), String(expected));
  EXPECT_EQ(local.ToString(u"zzz", Invariant()), String(expected));
  EXPECT_EQ(local.ToString(u"o", Invariant()),
            String::Concat({u"2024-03-05T14:07:09.1234560", expected}));
  // "r" and "u" write the time as it is, whatever its kind; "U" converts to UTC.
  EXPECT_EQ(local.ToString(u"u", Invariant()), String(u"2024-03-05 14:07:09Z"));
  EXPECT_EQ(utc.ToString(u"U", Invariant()), String(u"Tuesday, 05 March 2024 14:07:09"));
  // Taking the offset off the local ticks gives the UTC clock reading, which "F" then writes
  // without converting.
  EXPECT_EQ(local.ToString(u"U", Invariant()),
            DateTime(local.Ticks() - offset).ToString(u"F", Invariant()));
}

TEST(DateTimeFormatTest, InvalidFormats) {
  const DateTime time(2024, 3, 5);
  // Each message quotes the whole format and the position where the faulty part begins. In
  // "ss.FFFFFFFF" that is 3, the start of the F run, which is one longer than the seven digits
  // allowed; in "yyyy 'open" it is 5, the quote that is never closed.
  const struct {
    const char16_t* format;
    const char16_t* message;
  } cases[] = {
      {u"x", u"The format 'x' is not valid at position 0."},
      {u"ffffffff", u"The format 'ffffffff' is not valid at position 0."},
      {u"ss.FFFFFFFF", u"The format 'ss.FFFFFFFF' is not valid at position 3."},
      {u"yyyy 'open", u"The format 'yyyy 'open' is not valid at position 5."},
      {u"dd\\", u"The format 'dd\\' is not valid at position 2."},
      {u"%", u"The format '%' is not valid at position 0."},
      {u"d%%", u"The format 'd%%' is not valid at position 1."},
  };
  for (const auto& c : cases) {
    try {
      time.ToString(c.format, Invariant());
      // Records the failure without leaving the test, so the remaining formats are still tried.
      ADD_FAILURE() << "no exception for " << Printable(c.format);
    } catch (const FormatException& e) {
      EXPECT_EQ(Printable(e.Message()), Printable(c.message));
    }
  }
  // Characters that are no field are text.
  EXPECT_EQ(time.ToString(u"yyyy-MM-dd (Q) #", Invariant()), String(u"2024-03-05 (Q) #"));
  // Without the percent sign "y" would be the standard year and month pattern.
  EXPECT_EQ(time.ToString(u"%y", Invariant()), String(u"24"));
}

TEST(DateTimeFormatTest, CulturesNamesAndCalendars) {
  const DateTime time = At(2024, 3, 5, 14, 7, 9, 123456);
  const Ref<DateTimeFormatInfo> russian = Culture(u"ru-RU");
  // The month beside a day number is genitive; alone it is nominative.
  EXPECT_EQ(Printable(time.ToString(u"d MMMM", russian)), Printable(u"5 \u043C\u0430\u0440\u0442\u0430"));
  EXPECT_EQ(Printable(time.ToString(u"MMMM yyyy", russian)), Printable(u"\u043C\u0430\u0440\u0442 2024"));
  // A two-digit day in quotes is text, not a day.
  EXPECT_EQ(Printable(time.ToString(u"'dd' MMMM", russian)), Printable(u"dd \u043C\u0430\u0440\u0442"));

  // Era calendars write the year of the era, and the era.
  const Ref<DateTimeFormatInfo> japanese = Culture(u"ja-JP");
  // Set explicitly so that the test does not depend on the calendar ja-JP has by default. Reiwa
  // began in 2019, which makes 2024 year 6.
  japanese->Calendar(std::make_shared<globalization::JapaneseCalendar>());
  EXPECT_EQ(Printable(time.ToString(u"gg y/M/d", japanese)), Printable(u"\u4EE4\u548C 6/3/5"));
  // 7 January 1989 is the last day of Showa, year 64. The next line takes the first day of Reiwa,
  // year 1, which "yy" pads to 01.
  EXPECT_EQ(Printable(DateTime(1989, 1, 7).ToString(u"gg yy", japanese)), Printable(u"\u662D\u548C 64"));
  EXPECT_EQ(Printable(DateTime(2019, 5, 1).ToString(u"g yy", japanese)), Printable(u"\u4EE4\u548C 01"));
  const Ref<DateTimeFormatInfo> thai = Culture(u"th-TH");
  // Here the calendar must come from the locale itself. Thai Buddhist years run 543 ahead, so 2024
  // is 2567, and "yy" keeps its last two digits.
  EXPECT_EQ(thai->Calendar()->ID(), 7);
  EXPECT_EQ(time.ToString(u"yyyy-MM-dd", thai), String(u"2567-03-05"));
  EXPECT_EQ(time.ToString(u"yy", thai), String(u"67"));
  const Ref<DateTimeFormatInfo> taiwan = Culture(u"zh-TW");
  taiwan->Calendar(std::make_shared<globalization::TaiwanCalendar>());
  // 2024 - 1911 is 113. All three lengths write it in full: "yy" does not cut it to 13, unlike the
  // Thai year above.
  EXPECT_EQ(time.ToString(u"y|yy|yyy", taiwan), String(u"113|113|113"));
  // The culture-independent formats stay Gregorian.
  EXPECT_EQ(time.ToString(u"s", japanese), String(u"2024-03-05T14:07:09"));
  // Out of the calendar's range.
  EXPECT_THROW(DateTime(1800, 1, 1).ToString(u"yyyy", japanese), ArgumentOutOfRangeException);
}

// Windows' own date and time formatting, bound at run time (the Windows target only).
class WindowsFormatter {
 public:
  // Passed by pointer to Windows, so it has to match the layout of SYSTEMTIME: eight 16-bit
  // fields, with the weekday between month and day.
  struct SystemTime {
    uint16_t year, month, dayOfWeek, day, hour, minute, second, milliseconds;
  };
  using DateFormat = int(ORBEL_WINAPI*)(const char16_t*, uint32_t, const SystemTime*,
                                        const char16_t*, char16_t*, int, const char16_t*);
  using TimeFormat = int(ORBEL_WINAPI*)(const char16_t*, uint32_t, const SystemTime*,
                                        const char16_t*, char16_t*, int);

  // Looks the functions up by name, so the test also builds where they do not exist. Both pointers
  // stay null on other targets or when the lookup fails.
  WindowsFormatter() {
    if (!tests::kWindowsTarget) return;
    platform::HMODULE kernel32 = platform::LoadLibraryW(u"kernel32.dll");
    if (kernel32 == nullptr) return;
    date_ = reinterpret_cast<DateFormat>(platform::GetProcAddress(kernel32, "GetDateFormatEx"));
    time_ = reinterpret_cast<TimeFormat>(platform::GetProcAddress(kernel32, "GetTimeFormatEx"));
  }
  // Date and Time call their pointers without a check, so a caller must ask this first.
  bool Available() const { return date_ != nullptr && time_ != nullptr; }

  // The count returned includes the terminating null, so a text of 6 characters gives n = 7 and n
  // - 1 are kept. Zero means failure; "!error" then turns up as a mismatch in the comparison.
  std::u16string Date(const char16_t* locale, DateTime t, const String& pattern) const {
    char16_t buffer[256];
    const SystemTime st = Of(t);
    const std::u16string z = Padded(pattern);
    const int n = date_(locale, 0, &st, z.c_str(), buffer, 256, nullptr);
    return n > 0 ? std::u16string(buffer, static_cast<size_t>(n - 1)) : u"!error";
  }
  std::u16string Time(const char16_t* locale, DateTime t, const String& pattern) const {
    char16_t buffer[256];
    const SystemTime st = Of(t);
    const std::u16string z = Padded(pattern);
    const int n = time_(locale, 0, &st, z.c_str(), buffer, 256);
    return n > 0 ? std::u16string(buffer, static_cast<size_t>(n - 1)) : u"!error";
  }

 private:
  // Wine 8 reads the format past its terminator when it decides on genitive month
  // names; zeros after it make that read see the end.
  static std::u16string Padded(const String& pattern) { return pattern.ToU16String() + std::u16string(64, u'\0'); }
  // The weekday needs no conversion, as both sides count from Sunday as 0. Anything below a
  // millisecond is lost: 123456 microseconds become 123.
  static SystemTime Of(DateTime t) {
    return {static_cast<uint16_t>(t.Year()),   static_cast<uint16_t>(t.Month()),
            static_cast<uint16_t>(t.DayOfWeek()), static_cast<uint16_t>(t.Day()),
            static_cast<uint16_t>(t.Hour()),   static_cast<uint16_t>(t.Minute()),
            static_cast<uint16_t>(t.Second()), static_cast<uint16_t>(t.Millisecond())};
  }
  DateFormat date_ = nullptr;
  TimeFormat time_ = nullptr;
};

TEST(DateTimeFormatTest, CulturePatternsAgreeWithWindowsFormatting) {
  const WindowsFormatter windows;
  // Skipping also leaves the test here, before a null pointer could be called.
  if (!windows.Available()) GTEST_SKIP() << "Windows' formatting functions exist on the Windows target only";
  const char16_t* cultures[] = {
      u"en-US", u"en-GB", u"de-DE", u"de-CH", u"fr-FR", u"fr-CA", u"es-ES", u"es-MX", u"it-IT",
      u"pt-BR", u"nl-NL", u"sv-SE", u"fi-FI", u"da-DK", u"nb-NO", u"pl-PL", u"cs-CZ", u"hu-HU",
      u"tr-TR", u"ru-RU", u"uk-UA", u"el-GR", u"he-IL", u"ar-EG", u"hi-IN", u"bn-IN", u"th-TH",
      u"vi-VN", u"id-ID", u"ja-JP", u"ko-KR", u"zh-CN", u"zh-TW", u"sr-Latn-RS", u"sr-Cyrl-RS",
      u"en", u"de"};
  // Afternoon, just after midnight, just after noon and morning cover the turns of the 12-hour
  // clock; one-digit and two-digit days and months show the padding.
  const DateTime instants[] = {At(2024, 3, 5, 14, 7, 9, 123456), At(2000, 11, 23, 0, 5, 0, 0),
                               At(1999, 1, 1, 12, 30, 59, 0), At(2031, 8, 17, 9, 0, 7, 0)};
  int compared = 0;
  for (const char16_t* name : cultures) {
    const Ref<DateTimeFormatInfo> info = Culture(name);
    platform::DWORD calendar = 0;
    // With LOCALE_RETURN_NUMBER the value is written as a DWORD into the text buffer. The size is
    // counted in 16-bit characters, so 2 stands for its four bytes.
    platform::GetLocaleInfoEx(name, platform::LOCALE_ICALENDARTYPE | platform::LOCALE_RETURN_NUMBER,
                              reinterpret_cast<platform::LPWSTR>(&calendar), 2);
    // Windows formats with the locale's own calendar, so the years would differ wherever Culture
    // had to choose another one.
    if (static_cast<int32_t>(calendar) != info->Calendar()->ID()) continue;
    // Wine writes th-TH dates with Gregorian years and "gg" twice, though the locale's
    // calendar is the Thai Buddhist one.
    if (tests::RunningUnderWine() && std::u16string_view(name) == u"th-TH") continue;
    // A copy, since the other date patterns are appended to it and the list kept by info must not
    // grow.
    std::vector<String> dates = info->AllShortDatePatterns();
    for (const auto& list : {info->AllLongDatePatterns(), info->AllYearMonthPatterns()}) {
      dates.insert(dates.end(), list.begin(), list.end());
    }
    std::vector<String> times = info->AllLongTimePatterns();
    // The two ends come from separate calls, which works only because the accessor returns a
    // reference to one kept list and not a new vector each time.
    times.insert(times.end(), info->AllShortTimePatterns().begin(), info->AllShortTimePatterns().end());
    for (const DateTime& t : instants) {
      for (const String& pattern : dates) {
        EXPECT_EQ(Printable(t.ToString(pattern, info)), Printable(windows.Date(name, t, pattern)))
            << Printable(name) << " " << Printable(pattern);
        ++compared;
      }
      for (const String& pattern : times) {
        EXPECT_EQ(Printable(t.ToString(pattern, info)), Printable(windows.Time(name, t, pattern)))
            << Printable(name) << " " << Printable(pattern);
        ++compared;
      }
    }
  }
  // Puts the number of comparisons into the test report, since cultures skipped above would
  // otherwise go unnoticed in a passing run.
  RecordProperty("compared", compared);
}

}  // namespace
}  // namespace orbel::system
