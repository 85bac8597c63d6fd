// Text to DateTime: exact patterns with their styles and messages, the kinds that
// zones and styles give, "o" for every kind, and Parse over cultures and ISO 8601.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "orbel/system/globalization/JapaneseCalendar.h"
#include "platform/support/Printable.h"
#include "support/ExpectArgumentError.h"
#include "support/ScopedLocalZone.h"
#include "system/DateTimeLocalTime.h"
#include "system/globalization/CalendarOfId.h"

namespace orbel::system {
namespace {

using globalization::DateTimeFormatInfo;
using globalization::DateTimeStyles;
using tests::Printable;

// Drives tables of text through ParseExact, TryParseExact, Parse and TryParse and compares each
// result with a DateTime built from plain numbers. Culture and Invariant supply the format
// providers, At builds the expected times, and Text turns both sides into one string, so that a
// comparison covers the ticks, the offset of a local time and the kind together. Tick counts are
// in microseconds throughout, which is why seventh and later fraction digits are lost. Some
// expectations are computed from the machine's own zone; the daylight saving test instead fixes
// the zone before it creates a single time.
constexpr int64_t kTicksPerSecond = 1'000'000;

// Returns a reference to a function-local static, so it stays valid after the call. The case
// tables depend on this, because their provider member is a reference, not a copy of the Ref.
const Ref<IFormatProvider>& Invariant() {
  static const Ref<IFormatProvider> info = DateTimeFormatInfo::InvariantInfo();
  return info;
}

// Builds a new format info for the named culture on each call. A null calendar is replaced by the
// Gregorian one, so plain ja-JP reads ordinary years; era years need a JapaneseCalendar passed in.
Ref<DateTimeFormatInfo> Culture(const char16_t* name, Ref<globalization::Calendar> calendar = nullptr) {
  auto locale = std::make_shared<internals::locale::LocaleData>(String(name), false);
  if (!calendar) calendar = std::make_shared<globalization::GregorianCalendar>();
  return std::make_shared<DateTimeFormatInfo>(locale, calendar, false);
}

// Takes microseconds, which the calendar constructor does not: its last argument is milliseconds,
// so that is left at 0 and the microseconds are added to the ticks. At(2024, 3, 5, 14, 7, 9,
// 123456) therefore ends in .123456. The second constructor call then attaches the kind to those
// ticks without converting them.
DateTime At(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
            int32_t second = 0, int32_t microsecond = 0, DateTimeKind kind = DateTimeKind::Unspecified) {
  return DateTime(DateTime(year, month, day, hour, minute, second, 0).Ticks() + microsecond, kind);
}

// The kind is appended as a number to the "o" text. For a local time "o" also writes the offset,
// so two values with equal ticks on different sides of a repeated hour give different strings and
// do not pass as equal.
std::string Text(DateTime t) {
  return t.ToString(u"o", Invariant()).ToUtf8() + " kind " + std::to_string(static_cast<int>(t.Kind()));
}

// A wrong field order would show in most dates here, as 5 March read the other way is 3 May. Rows
// without a date use NoCurrentDateDefault, which gives 1 January of year 1; without it the result
// would take the day of the run and no fixed expectation could hold.
TEST(DateTimeParseTest, ExactPatterns) {
  const Ref<DateTimeFormatInfo> russian = Culture(u"ru-RU");
  const Ref<DateTimeFormatInfo> japanese = Culture(u"ja-JP", std::make_shared<globalization::JapaneseCalendar>());
  // The table's provider member is a reference to Ref<IFormatProvider>, so the derived refs are
  // first converted into named variables of exactly that type, which live as long as the table.
  const Ref<IFormatProvider> ru = russian;
  const Ref<IFormatProvider> ja = japanese;
  const auto none = DateTimeStyles::None;
  const auto noToday = DateTimeStyles::NoCurrentDateDefault;
  // Fields missing from the format fall to their first value: "March 2024" gives day 1 and "AD
  // 2024" gives 1 January. The half-day mark turns 12:30 AM into 00:30 and leaves 12:30 pm alone,
  // while 13:30 PM is accepted under HH because the two agree. In the Japanese calendar, year 6 of
  // the current era is 2018 + 6 = 2024, and Showa 64 is 1925 + 64 = 1989.
  const struct {
    const char16_t* text;
    const char16_t* format;
    const Ref<IFormatProvider>& provider;
    DateTimeStyles styles;
    DateTime expected;
  } cases[] = {
      {u"2024-03-05 14:07:09.123456", u"yyyy-MM-dd HH:mm:ss.ffffff", Invariant(), none,
       At(2024, 3, 5, 14, 7, 9, 123456)},
      {u"20240305140709", u"yyyyMMddHHmmss", Invariant(), none, At(2024, 3, 5, 14, 7, 9)},
      {u"5/3/24", u"d/M/yy", Invariant(), none, At(2024, 3, 5)},
      // Two-digit years up to 2049 are this century's.
      {u"5/3/49", u"d/M/yy", Invariant(), none, At(2049, 3, 5)},
      {u"5/3/50", u"d/M/yy", Invariant(), none, At(1950, 3, 5)},
      {u"05/3/2024 2:07 PM", u"dd/M/yyyy h:mm tt", Invariant(), none, At(2024, 3, 5, 14, 7)},
      {u"12:30 AM", u"hh:mm tt", Invariant(), noToday, At(1, 1, 1, 0, 30)},
      {u"12:30 pm", u"hh:mm tt", Invariant(), noToday, At(1, 1, 1, 12, 30)},
      {u"13:30 PM", u"HH:mm tt", Invariant(), noToday, At(1, 1, 1, 13, 30)},
      {u"9 P", u"h t", Invariant(), noToday, At(1, 1, 1, 21, 0)},
      {u"TUESDAY, 05 march 2024", u"dddd, dd MMMM yyyy", Invariant(), none, At(2024, 3, 5)},
      {u"Tue 5 Mar 2024", u"ddd d MMM yyyy", Invariant(), none, At(2024, 3, 5)},
      {u"  2024-03-05  ", u"yyyy-MM-dd", Invariant(), DateTimeStyles::AllowWhiteSpaces, At(2024, 3, 5)},
      {u"2024 - 03 -05", u"yyyy-MM-dd", Invariant(), DateTimeStyles::AllowInnerWhite, At(2024, 3, 5)},
      {u"2024-03-05   14:07", u"yyyy-MM-dd HH:mm", Invariant(), DateTimeStyles::AllowInnerWhite,
       At(2024, 3, 5, 14, 7)},
      {u"09", u"ss.FFF", Invariant(), noToday, At(1, 1, 1, 0, 0, 9)},
      {u"09.5", u"ss.FFF", Invariant(), noToday, At(1, 1, 1, 0, 0, 9, 500000)},
      {u"09.1234567", u"ss.fffffff", Invariant(), noToday, At(1, 1, 1, 0, 0, 9, 123456)},
      {u"q'q 2024", u"'q\\'q' yyyy", Invariant(), none, At(2024, 1, 1)},
      {u"March 2024", u"MMMM yyyy", Invariant(), none, At(2024, 3, 1)},
      {u"AD 2024", u"gg yyyy", Invariant(), none, At(2024, 1, 1)},
      // The genitive and the plain month names both read.
      {u"5 \u043C\u0430\u0440\u0442\u0430 2024", u"d MMMM yyyy", ru, none, At(2024, 3, 5)},
      {u"5 \u043C\u0430\u0440\u0442 2024", u"d MMMM yyyy", ru, none, At(2024, 3, 5)},
      // Era years, and the current era when the text names none.
      {u"\u4EE4\u548C6\u5E743\u67085\u65E5", u"ggy'\u5E74'M'\u6708'd'\u65E5'", ja, none, At(2024, 3, 5)},
      {u"\u662D\u548C64/1/7", u"ggy/M/d", ja, none, At(1989, 1, 7)},
      {u"6/3/5", u"y/M/d", ja, none, At(2024, 3, 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.text) + " / " + Printable(c.format));
    // An exception is recorded as a failure of its own row, so the remaining rows still run.
    try {
      const DateTime result = DateTime::ParseExact(c.text, c.format, c.provider, c.styles);
      EXPECT_EQ(Text(result), Text(c.expected));
    } catch (const Exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// The expected messages are of three sorts. Text that cannot be read as the next format element
// gives that element and a zero-based position in the text; a field that reads but is out of range
// gives its value and no position; a broken format gives a position in the format.
TEST(DateTimeParseTest, MismatchesSayWhatDidNotMatch) {
  const Ref<IFormatProvider> ja =
      Culture(u"ja-JP", std::make_shared<globalization::JapaneseCalendar>());
  // In "2024-1x-05" the position is 5, where the month starts, and not 6, where the x stands. The
  // day is checked against its month, so 30 is refused in February, and a weekday is checked
  // against the date: 5 March 2024 is a Tuesday. 13:00 AM is reported against 'HH', not against
  // 'tt'. In "yyyy 'open" position 5 is the quote that is never closed.
  const struct {
    const char16_t* text;
    const char16_t* format;
    const Ref<IFormatProvider>& provider;
    const char16_t* message;
  } cases[] = {
      {u"2024-1x-05", u"yyyy-MM-dd", Invariant(),
       u"String '2024-1x-05' does not match the format 'yyyy-MM-dd': expected 'MM' at position 5."},
      {u"2024-02-30", u"yyyy-MM-dd", Invariant(),
       u"String '2024-02-30' does not match the format 'yyyy-MM-dd': 30 is not a valid value for 'dd'."},
      {u"2023-13-01", u"yyyy-MM-dd", Invariant(),
       u"String '2023-13-01' does not match the format 'yyyy-MM-dd': 13 is not a valid value for 'MM'."},
      {u"2024-03-05x", u"yyyy-MM-dd", Invariant(),
       u"String '2024-03-05x' does not match the format 'yyyy-MM-dd': unexpected text at position 10."},
      {u"2024-03-05", u"yyyy-MM-dd HH", Invariant(),
       u"String '2024-03-05' does not match the format 'yyyy-MM-dd HH': expected ' ' at position 10."},
      {u"2024/03/05", u"yyyy-MM-dd", Invariant(),
       u"String '2024/03/05' does not match the format 'yyyy-MM-dd': expected '-' at position 4."},
      {u"Monday, 05 March 2024", u"dddd, dd MMMM yyyy", Invariant(),
       u"String 'Monday, 05 March 2024' does not match the format 'dddd, dd MMMM yyyy': Monday is "
       u"not a valid value for 'dddd'."},
      {u"05 Mars 2024", u"dd MMMM yyyy", Invariant(),
       u"String '05 Mars 2024' does not match the format 'dd MMMM yyyy': expected 'MMMM' at position 3."},
      {u"13:00 AM", u"HH:mm tt", Invariant(),
       u"String '13:00 AM' does not match the format 'HH:mm tt': 13 is not a valid value for 'HH'."},
      {u"24:00", u"HH:mm", Invariant(),
       u"String '24:00' does not match the format 'HH:mm': 24 is not a valid value for 'HH'."},
      {u"10:61", u"HH:mm", Invariant(),
       u"String '10:61' does not match the format 'HH:mm': 61 is not a valid value for 'mm'."},
      {u"0000-01-01", u"yyyy-MM-dd", Invariant(),
       u"String '0000-01-01' does not match the format 'yyyy-MM-dd': 0000 is not a valid value for 'yyyy'."},
      // Heisei 31 ended in April.
      {u"\u5E73\u621031/5/1", u"ggy/M/d", ja,
       u"String '\u5E73\u621031/5/1' does not match the format 'ggy/M/d': 1 is not a valid value for 'd'."},
      {u"2024-03-05", u"yyyy-MM-dd fffffff f", Invariant(),
       u"String '2024-03-05' does not match the format 'yyyy-MM-dd fffffff f': expected ' ' at position 10."},
      {u"2024", u"yyyy 'open", Invariant(), u"The format 'yyyy 'open' is not valid at position 5."},
      {u"2024", u"x", Invariant(), u"The format 'x' is not valid at position 0."},
      {u"09", u"ffffffff", Invariant(), u"The format 'ffffffff' is not valid at position 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.text) + " / " + Printable(c.format));
    try {
      DateTime::ParseExact(c.text, c.format, c.provider);
      // Reached when the parse wrongly succeeds. An exception of another type is not caught here
      // and ends the whole test.
      ADD_FAILURE() << "no exception";
    } catch (const FormatException& e) {
      EXPECT_EQ(Printable(e.Message()), Printable(c.message));
    }
    // Starts at 5 ticks so that the check for 0 proves the failed call reset the output; a default
    // value could hide a call that left it untouched. The rows with a broken format also have to
    // return false here instead of throwing.
    DateTime result(5);
    EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, c.provider, DateTimeStyles::None, result));
    EXPECT_EQ(result.Ticks(), 0);
  }
  // Several formats: the first that matches; else the failure of the one that read
  // furthest.
  const std::vector<String> formats = {String(u"yyyy-MM-dd"), String(u"dd.MM.yyyy HH:mm")};
  EXPECT_EQ(DateTime::ParseExact(u"05.03.2024 14:07", formats, Invariant(), DateTimeStyles::None),
            At(2024, 3, 5, 14, 7));
  try {
    DateTime::ParseExact(u"05.03.2024 14-07", formats, Invariant(), DateTimeStyles::None);
    ADD_FAILURE() << "no exception";
  } catch (const FormatException& e) {
    // The first format stops at the beginning of the text, the second gets as far as the '-' at
    // index 13: ten characters of date, a space and two digits of hour come before it. So the
    // message names the second format.
    EXPECT_EQ(Printable(e.Message()),
              Printable(u"String '05.03.2024 14-07' does not match the format 'dd.MM.yyyy HH:mm': "
                        u"expected ':' at position 13."));
  }
}

// A default-constructed view has a null data pointer and counts as a null argument, unlike the
// empty text u"", which Parse rejects with a FormatException. An empty list of formats is reported
// as null too.
TEST(DateTimeParseTest, ArgumentErrors) {
  using testing::ExpectArgumentError;
  DateTime result;
  const char16_t* good = u"2024-03-05";
  ExpectArgumentError<ArgumentNullException>(
      [&] { DateTime::ParseExact(std::u16string_view(), u"yyyy", Invariant()); }, u"s");
  ExpectArgumentError<ArgumentNullException>(
      [&] { DateTime::ParseExact(good, std::u16string_view(), Invariant()); }, u"format");
  ExpectArgumentError<ArgumentNullException>(
      [&] { DateTime::ParseExact(good, std::vector<String>{}, Invariant(), DateTimeStyles::None); },
      u"formats");
  ExpectArgumentError<ArgumentNullException>([&] { DateTime::Parse(std::u16string_view()); }, u"s");
  // The first three are contradictions: two assumptions at once, or RoundtripKind, which keeps the
  // kind as written, together with a style that would change or supply it. AssumeLocal with
  // AdjustToUniversal is not among them, since the assumption is applied first and the conversion
  // after it.
  for (const DateTimeStyles bad :
       {DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal,
        DateTimeStyles::RoundtripKind | DateTimeStyles::AdjustToUniversal,
        DateTimeStyles::RoundtripKind | DateTimeStyles::AssumeLocal, static_cast<DateTimeStyles>(0x100)}) {
    // The text matches the format, so the styles alone can cause the error.
    ExpectArgumentError<ArgumentException>(
        [&] { DateTime::ParseExact(good, u"yyyy-MM-dd", Invariant(), bad); }, u"style");
    // The Try forms throw for bad styles as well; their false result is for text or formats that
    // cannot be read.
    ExpectArgumentError<ArgumentException>(
        [&] { DateTime::TryParseExact(good, u"yyyy-MM-dd", Invariant(), bad, result); }, u"style");
    ExpectArgumentError<ArgumentException>([&] { DateTime::TryParse(good, Invariant(), bad, result); },
                                           u"style");
  }
  // Null text and a null format make the Try forms return false, where the throwing forms raise
  // ArgumentNullException.
  EXPECT_FALSE(DateTime::TryParse(std::u16string_view(), result));
  EXPECT_FALSE(DateTime::TryParseExact(good, std::u16string_view(), Invariant(), DateTimeStyles::None, result));
}

// Runs in whatever zone the machine has, so expectations that involve local time are computed from
// its offset and not written as constants.
TEST(DateTimeParseTest, ZonesKindsAndStyles) {
  const DateTime wall = At(2024, 3, 5, 14, 7, 9);
  // This is the offset for a wall clock reading, used where the text is assumed to be local. With
  // an offset of three hours, 14:07:09 would become 11:07:09 UTC.
  const int64_t localOffset = detail::LocalUtcOffset(wall).Ticks();
  const DateTime utcWall = At(2024, 3, 5, 12, 7, 9);  // 14:07:09+02:00 in UTC
  // Here the starting point is a UTC instant, so the offset has to be looked up by that instant.
  // The lookup by wall time can give another answer near a clock change.
  const DateTime asLocal(utcWall.Ticks() + detail::LocalUtcOffsetAtUtc(utcWall).Ticks(),
                         DateTimeKind::Local);
  // Both lambdas keep the ticks and replace the kind; they convert nothing. Rows that expect a
  // conversion shift the ticks themselves before the call.
  const auto utc = [](DateTime t) { return DateTime(t.Ticks(), DateTimeKind::Utc); };
  const auto local = [](DateTime t) { return DateTime(t.Ticks(), DateTimeKind::Local); };
  const struct {
    const char16_t* text;
    const char16_t* format;
    DateTimeStyles styles;
    DateTime expected;
  } cases[] = {
      // No zone: Unspecified, or what a style assumes.
      {u"2024-03-05 14:07:09", u"yyyy-MM-dd HH:mm:ss", DateTimeStyles::None, wall},
      {u"2024-03-05 14:07:09", u"yyyy-MM-dd HH:mm:ss", DateTimeStyles::AssumeLocal, local(wall)},
      {u"2024-03-05 14:07:09", u"yyyy-MM-dd HH:mm:ss", DateTimeStyles::AdjustToUniversal, wall},
      {u"2024-03-05 14:07:09", u"yyyy-MM-dd HH:mm:ss",
       DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal, utc(wall)},
      {u"2024-03-05 14:07:09", u"yyyy-MM-dd HH:mm:ss",
       DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal,
       utc(DateTime(wall.Ticks() - localOffset))},
      // An offset: local time (Local), or UTC with AdjustToUniversal.
      {u"2024-03-05 14:07:09 +02:00", u"yyyy-MM-dd HH:mm:ss zzz", DateTimeStyles::AdjustToUniversal,
       utc(utcWall)},
      {u"2024-03-05 14:07:09 +2", u"yyyy-MM-dd HH:mm:ss z", DateTimeStyles::AdjustToUniversal,
       utc(utcWall)},
      {u"2024-03-05 14:07:09 +0200", u"yyyy-MM-dd HH:mm:ss zzz", DateTimeStyles::AdjustToUniversal,
       utc(utcWall)},
      {u"2024-03-05T14:07:09+02:00", u"yyyy-MM-ddTHH:mm:ssK", DateTimeStyles::None, asLocal},
      // Z is UTC: kept with RoundtripKind, converted to local time otherwise.
      {u"2024-03-05T14:07:09Z", u"yyyy-MM-ddTHH:mm:ssK", DateTimeStyles::RoundtripKind, utc(wall)},
      {u"2024-03-05T14:07:09Z", u"yyyy-MM-ddTHH:mm:ssK", DateTimeStyles::AdjustToUniversal, utc(wall)},
      {u"2024-03-05T14:07:09Z", u"yyyy-MM-ddTHH:mm:ssK", DateTimeStyles::None,
       local(DateTime(wall.Ticks() + detail::LocalUtcOffsetAtUtc(wall).Ticks()))},
      {u"2024-03-05T14:07:09", u"yyyy-MM-ddTHH:mm:ssK", DateTimeStyles::RoundtripKind, wall},
      // "u" and "r" write UTC.
      {u"2024-03-05 14:07:09Z", u"u", DateTimeStyles::RoundtripKind, utc(wall)},
      {u"Tue, 05 Mar 2024 14:07:09 GMT", u"r", DateTimeStyles::AdjustToUniversal, utc(wall)},
  };
  for (const auto& c : cases) {
    // The styles are part of the trace because several rows share the same text and format and
    // differ in nothing else.
    SCOPED_TRACE(Printable(c.text) + " / " + Printable(c.format) + " " +
                 std::to_string(static_cast<int>(c.styles)));
    EXPECT_EQ(Text(DateTime::ParseExact(c.text, c.format, Invariant(), c.styles)), Text(c.expected));
  }
}

// "o" writes every tick and the kind; the text reads back exactly with RoundtripKind,
// through ParseExact and through Parse.
TEST(DateTimeParseTest, RoundtripFormatKeepsTicksAndKind) {
  // The samples include both ends of the range and the smallest step above zero. The division
  // drops the last digit of the long number, leaving 63'845'180'829'123'456 ticks with a fraction
  // of .123456. The October sample falls in an hour that some zones repeat.
  const int64_t samples[] = {0, 1, 123'456, 638'451'808'291'234'567 / 10, DateTime::kMaxTicks,
                             DateTime(2024, 3, 5, 14, 7, 9, 123).Ticks(),
                             DateTime(2024, 7, 1, 2, 30, 0, 0).Ticks(),
                             DateTime(2024, 10, 27, 2, 30, 0, 0).Ticks()};
  for (const int64_t ticks : samples) {
    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
      // A local time near the ends of the range may have no UTC instant.
      if (kind == DateTimeKind::Local && (ticks < 2 * 86'400 * kTicksPerSecond ||
                                          ticks > DateTime::kMaxTicks - 2 * 86'400 * kTicksPerSecond)) {
        continue;
      }
      const DateTime t(ticks, kind);
      const String text = t.ToString(u"o", Invariant());
      SCOPED_TRACE(text.ToUtf8());
      EXPECT_EQ(Text(DateTime::ParseExact(text, u"o", Invariant(), DateTimeStyles::RoundtripKind)), Text(t));
      EXPECT_EQ(Text(DateTime::Parse(text, Invariant(), DateTimeStyles::RoundtripKind)), Text(t));
    }
  }
}

// In a zone with daylight saving time: local times in the hour the clock skips and on
// both sides of the hour it repeats read back as they were written.
TEST(DateTimeParseTest, RoundtripFormatAcrossDaylightSavingTransitions) {
  if (!tests::ScopedLocalZone::Follows()) GTEST_SKIP() << "the system's local zone cannot be chosen here";
  // Must come before the times below: ToLocalTime and the offsets that "o" writes depend on the
  // local zone in force at that moment.
  const tests::ScopedLocalZone berlin("Europe/Berlin");
  const DateTime summer(At(2024, 7, 1, 12).Ticks(), DateTimeKind::Local);
  // Berlin's clocks go from 02:00 to 03:00 on this day, so 02:30 does not occur. It is written
  // with the standard offset, +01:00, which means 01:30 UTC. Converting that instant back would
  // give 03:30 at +02:00, so the reader has to keep the written time when the offset fits it.
  const DateTime skipped(At(2024, 3, 31, 2, 30).Ticks(), DateTimeKind::Local);
  // Built from ticks and a kind, a time in the repeated hour is taken as standard time, +01:00,
  // which is 01:30 UTC.
  const DateTime standardSide(At(2024, 10, 27, 2, 30).Ticks(), DateTimeKind::Local);
  // Has the same ticks as standardSide but lies an hour earlier. Going through UTC is what selects
  // the daylight side: 00:30 UTC is 02:30 at +02:00, and the value has to remember this, as its
  // ticks and kind cannot tell the two apart.
  const DateTime daylightSide = At(2024, 10, 27, 0, 30, 0, 0, DateTimeKind::Utc).ToLocalTime();
  const struct {
    DateTime time;
    const char16_t* text;
  } cases[] = {
      {summer, u"2024-07-01T12:00:00.0000000+02:00"},
      {skipped, u"2024-03-31T02:30:00.0000000+01:00"},
      {standardSide, u"2024-10-27T02:30:00.0000000+01:00"},
      {daylightSide, u"2024-10-27T02:30:00.0000000+02:00"},
  };
  for (const auto& c : cases) {
    const String text = c.time.ToString(u"o", Invariant());
    EXPECT_EQ(Printable(text), Printable(c.text));
    const DateTime back = DateTime::ParseExact(text, u"o", Invariant(), DateTimeStyles::RoundtripKind);
    EXPECT_EQ(Text(back), Text(c.time));
    EXPECT_EQ(back.ToString(u"o", Invariant()), text);
    // Compares the instants and not just the clock readings. If the side of the repeated hour were
    // lost, daylightSide would come back as 01:30 UTC instead of 00:30.
    EXPECT_EQ(back.ToUniversalTime(), c.time.ToUniversalTime()) << Printable(text);
  }
  // Shows the three widths of the offset: hours and minutes, two-digit hours, and hours without a
  // leading zero.
  EXPECT_EQ(summer.ToString(u"zzz zz z", Invariant()), String(u"+02:00 +02 +2"));
  // Another offset converts: 12:00 at +05:00 is 09:00 in Berlin's summer.
  EXPECT_EQ(Text(DateTime::Parse(u"2024-07-01T12:00:00+05:00", Invariant())),
            Text(DateTime(At(2024, 7, 1, 9).Ticks(), DateTimeKind::Local)));
}

TEST(DateTimeParseTest, ParseReadsIso8601AndTheCulturesForms) {
  // Extra fraction digits are cut and not rounded: .123456789 gives 123456 microseconds, where
  // rounding would give 123457. A comma works as the decimal sign even with the invariant culture,
  // and the blanks around the Z text need no white space style. A negative offset is added to
  // reach UTC: 14:07:09 at -05:30 is 19:37:09.
  const struct {
    const char16_t* text;
    DateTimeStyles styles;
    DateTime expected;
  } iso[] = {
      {u"2024-03-05", DateTimeStyles::None, At(2024, 3, 5)},
      {u"20240305", DateTimeStyles::None, At(2024, 3, 5)},
      {u"2024-03-05T14:07", DateTimeStyles::None, At(2024, 3, 5, 14, 7)},
      {u"2024-03-05 14:07:09", DateTimeStyles::None, At(2024, 3, 5, 14, 7, 9)},
      {u"2024-03-05T14:07:09.123456789", DateTimeStyles::None, At(2024, 3, 5, 14, 7, 9, 123456)},
      {u"2024-03-05T14:07:09,5", DateTimeStyles::None, At(2024, 3, 5, 14, 7, 9, 500000)},
      {u"20240305T140709", DateTimeStyles::None, At(2024, 3, 5, 14, 7, 9)},
      {u" 2024-03-05T14:07:09Z ", DateTimeStyles::RoundtripKind,
       At(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Utc)},
      {u"2024-03-05T14:07:09-0530", DateTimeStyles::AdjustToUniversal,
       At(2024, 3, 5, 19, 37, 9, 0, DateTimeKind::Utc)},
      {u"Tue, 05 Mar 2024 14:07:09 GMT", DateTimeStyles::AdjustToUniversal,
       At(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Utc)},
  };
  for (const auto& c : iso) {
    SCOPED_TRACE(Printable(c.text));
    EXPECT_EQ(Text(DateTime::Parse(c.text, Invariant(), c.styles)), Text(c.expected));
  }
  // Parse tries more than one form, so its message quotes the text but names no format or
  // position. Well-formed text with an impossible value, such as month 13 or hour 25, gets the
  // same message as plain words, and so does empty text.
  for (const char16_t* bad : {u"not a date", u"2024-02-30", u"2024-13-01", u"", u"2024-03-05T25:00"}) {
    try {
      DateTime::Parse(bad, Invariant());
      ADD_FAILURE() << "no exception for " << Printable(bad);
    } catch (const FormatException& e) {
      EXPECT_EQ(Printable(e.Message()), Printable(String::Concat(
                                            {u"String '", bad, u"' was not recognized as a valid DateTime."})));
    }
  }

  // Each culture reads back what its standard formats write.
  const DateTime time = At(2024, 3, 5, 14, 7, 9);
  for (const char16_t* name : {u"en-US", u"en-GB", u"de-DE", u"fr-FR", u"es-ES", u"ru-RU", u"pl-PL",
                               u"ja-JP", u"ko-KR", u"zh-CN", u"tr-TR", u"sv-SE", u"nl-NL", u"it-IT",
                               u"pt-BR", u"cs-CZ", u"hu-HU", u"fi-FI", u"el-GR", u"uk-UA"}) {
    // No calendar is passed, so ja-JP also writes and reads Gregorian years here.
    const Ref<IFormatProvider> culture = Culture(name);
    for (const char16_t* letter : {u"G", u"F", u"g", u"f", u"D", u"d"}) {
      const String text = time.ToString(letter, culture);
      SCOPED_TRACE(Printable(name) + " " + Printable(letter) + " " + Printable(text));
      DateTime result;
      // Ends the whole test on failure, as the comparison below would have no parsed time to look
      // at.
      ASSERT_TRUE(DateTime::TryParse(text, culture, DateTimeStyles::None, result));
      // The letters that leave out seconds or the time compare to those.
      const bool seconds = letter[0] == u'G' || letter[0] == u'F';
      const bool clock = seconds || letter[0] == u'g' || letter[0] == u'f';
      // Picks the smallest unit that the letter writes, and the remainder below it is taken off
      // the expected time. For 'g' the unit is a minute, so 14:07:09 becomes 14:07:00; for 'd' it
      // is a day, which leaves midnight. This works because tick 0 is itself a midnight.
      const int64_t unit = seconds ? kTicksPerSecond : clock ? 60 * kTicksPerSecond : 86'400 * kTicksPerSecond;
      EXPECT_EQ(result.Ticks(), time.Ticks() - time.Ticks() % unit);
    }
  }
}


// A standard letter stands for each of the culture's patterns of that letter; every
// one of them must still be readable after the letter's list has grown past the first.
TEST(DateTimeParseTest, StandardLettersReadEachOfTheirPatterns) {
  const DateTime time = At(2024, 3, 5, 14, 7, 9);
  for (const char16_t* name : {u"de-DE", u"en-US", u"ja-JP", u"ru-RU"}) {
    const Ref<DateTimeFormatInfo> culture = Culture(name);
    for (const char16_t letter : {u'd', u'D', u't', u'T', u'g', u'G'}) {
      for (const String& pattern : culture->GetAllDateTimePatterns(letter)) {
        // Writes with one full pattern, while the parse below is given just the letter, so the
        // parser has to find the matching pattern in the culture's list by itself.
        const String text = time.ToString(pattern, culture);
        SCOPED_TRACE(Printable(name) + " " + Printable(pattern) + " " + Printable(text));
        DateTime result;
        // The letter is a single character with no terminator after it, so the view needs the
        // explicit length of 1. The parsed value is not compared, because patterns differ in what
        // they keep: those for 't' hold no date, and the day of the run would be filled in.
        EXPECT_TRUE(DateTime::TryParseExact(text, std::u16string_view(&letter, 1), culture,
                                            DateTimeStyles::None, result));
      }
    }
  }
}

}  // namespace
}  // namespace orbel::system
