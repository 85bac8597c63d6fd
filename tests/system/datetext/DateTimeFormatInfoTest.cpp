// DateTimeFormatInfo: the pattern lists and their caches, the expansion of the
// standard letters, names from the platform, setters and the read-only rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "orbel/system/globalization/JapaneseCalendar.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"
#include "support/ExpectArgumentError.h"

namespace orbel::system::globalization {
namespace {

using testing::ExpectArgumentError;
using testing::ExpectOutOfRange;

// Builds a new object on each call, Gregorian unless a calendar is given. It is writable, and the
// tests that call setters depend on that; their changes stay in their own object.
Ref<DateTimeFormatInfo> Culture(const char16_t* name, Ref<Calendar> calendar = nullptr) {
  auto locale = std::make_shared<internals::locale::LocaleData>(String(name), false);
  if (!calendar) calendar = std::make_shared<GregorianCalendar>();
  return std::make_shared<DateTimeFormatInfo>(locale, calendar, false);
}

// Asks the platform directly for the expected text. LOCALE_NOUSEROVERRIDE keeps the regional
// settings of the user who runs the test out of it.
String Locale(const char16_t* name, platform::LCTYPE type) {
  return String(tests::LocaleText(name, type | platform::LOCALE_NOUSEROVERRIDE));
}

TEST(DateTimeFormatInfoTest, FixedPatternsAndUnknownLetters) {
  const auto& info = DateTimeFormatInfo::InvariantInfo();
  const String roundtrip(u"yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK");
  EXPECT_EQ(info->GetAllDateTimePatterns(u'o'), std::vector<String>{roundtrip});
  EXPECT_EQ(info->GetAllDateTimePatterns(u'O'), std::vector<String>{roundtrip});
  EXPECT_EQ(info->GetAllDateTimePatterns(u'u'),
            std::vector<String>{String(u"yyyy'-'MM'-'dd HH':'mm':'ss'Z'")});
  EXPECT_EQ(info->GetAllDateTimePatterns(u'r'),
            std::vector<String>{String(u"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'")});
  EXPECT_EQ(info->GetAllDateTimePatterns(u's'),
            std::vector<String>{String(u"yyyy'-'MM'-'dd'T'HH':'mm':'ss")});
  // Letters that stand for no standard format are refused with the parameter name "format"; K has
  // a meaning inside custom patterns but not as a letter here.
  for (char16_t letter : {u'x', u'K', u'0', u' '}) {
    ExpectArgumentError<ArgumentException>([&] { info->GetAllDateTimePatterns(letter); }, u"format");
  }
  // Every letter contributes its patterns.
  const std::vector<String> all = info->GetAllDateTimePatterns();
  // Checks only that each pattern is contained, not its place or number, because letters such as o
  // and O give the same pattern.
  for (char16_t letter : std::u16string_view(u"dDfFgGmMoOrRstTuUyY")) {
    for (const String& pattern : info->GetAllDateTimePatterns(letter)) {
      EXPECT_NE(std::find(all.begin(), all.end(), pattern), all.end());
    }
  }
}

TEST(DateTimeFormatInfoTest, ListsComeFromThePlatformAndAreKept) {
  for (const char16_t* name : {u"en-US", u"de-DE", u"ja-JP", u"ru-RU"}) {
    SCOPED_TRACE(tests::Printable(name));
    const Ref<DateTimeFormatInfo> info = Culture(name);
    // Held by reference because the next check compares addresses: a list built anew with equal
    // contents would not pass.
    const std::vector<String>& shortDates = info->AllShortDatePatterns();
    ASSERT_FALSE(shortDates.empty());
    // The same array the next time.
    EXPECT_EQ(&info->AllShortDatePatterns(), &shortDates);
    EXPECT_EQ(&info->AllLongTimePatterns(), &info->AllLongTimePatterns());
    // The single pattern is the first entry of its list, and that entry has to be the platform's
    // default, not just one of its alternatives.
    EXPECT_EQ(info->ShortDatePattern(), shortDates.front());
    EXPECT_EQ(info->ShortDatePattern(), Locale(name, platform::LOCALE_SSHORTDATE));
    EXPECT_EQ(info->LongDatePattern(), Locale(name, platform::LOCALE_SLONGDATE));
    EXPECT_EQ(info->LongTimePattern(), Locale(name, platform::LOCALE_STIMEFORMAT));
    EXPECT_EQ(info->ShortTimePattern(), Locale(name, platform::LOCALE_SSHORTTIME));
    EXPECT_EQ(info->YearMonthPattern(), Locale(name, platform::LOCALE_SYEARMONTH));
    EXPECT_EQ(info->FullDateTimePattern(),
              String::Concat({info->LongDatePattern(), u" ", info->LongTimePattern()}));
    EXPECT_FALSE(info->AllShortTimePatterns().empty());
  }
}

TEST(DateTimeFormatInfoTest, CombinedLettersPairEveryDateWithEveryTime) {
  // This test changes patterns, so it needs an object of its own and not the shared invariant one.
  const Ref<DateTimeFormatInfo> info = Culture(u"en-US");
  // Setting a pattern puts it first in its list.
  info->ShortDatePattern(u"dd.MM.yyyy");
  info->ShortTimePattern(u"h:mm tt");
  EXPECT_EQ(info->AllShortDatePatterns().front(), String(u"dd.MM.yyyy"));
  // Drops repeats and keeps the first occurrence, so a, b, a becomes a, b. A pattern set above may
  // also stand further down in its list, and the expected lists and counts below are of distinct
  // patterns.
  const auto distinct = [](std::vector<String> list) {
    std::vector<String> result;
    for (const String& s : list) {
      if (std::find(result.begin(), result.end(), s) == result.end()) result.push_back(s);
    }
    return result;
  };
  const std::vector<String> dates = distinct(info->AllShortDatePatterns());
  const std::vector<String> times = distinct(info->AllShortTimePatterns());
  // With a single date or time pattern the product below would say nothing about pairing, so at
  // least two of each are required.
  ASSERT_GE(dates.size(), 2u);
  ASSERT_GE(times.size(), 2u);
  const std::vector<String> g = info->GetAllDateTimePatterns(u'g');
  std::set<std::u16string> seen;
  for (const String& pattern : g) {
    // The second member of insert's result is false when the text was already in the set, which
    // exposes a repeated pair.
    EXPECT_TRUE(seen.insert(pattern.ToU16String()).second) << "duplicate " << pattern;
  }
  for (const String& d : dates) {
    for (const String& t : times) {
      EXPECT_TRUE(seen.count(String::Concat({d, u" ", t}).ToU16String())) << d << " " << t;
    }
  }
  // Every pair was found above and none occurs twice, so an equal count rules out extra patterns:
  // 3 dates and 2 times must give exactly 6.
  EXPECT_EQ(g.size(), dates.size() * times.size());
  // The first date joined with the first time comes first, and both are the patterns set above.
  EXPECT_EQ(g.front(), String(u"dd.MM.yyyy h:mm tt"));
  // A letter with a single list also drops repeats and keeps the order, since the vectors are
  // compared element by element.
  const std::vector<String> d = info->GetAllDateTimePatterns(u'd');
  EXPECT_EQ(d, dates);
}

TEST(DateTimeFormatInfoTest, NamesDesignatorsAndWeeks) {
  const Ref<DateTimeFormatInfo> russian = Culture(u"ru-RU");
  using platform::LOCALE_RETURN_GENITIVE_NAMES;
  for (int32_t month = 1; month <= 12; ++month) {
    // The platform's month constants are consecutive and start at January, so month 3 reads
    // LOCALE_SMONTHNAME1 + 2.
    const auto m = static_cast<platform::LCTYPE>(month - 1);
    EXPECT_EQ(russian->GetMonthName(month), Locale(u"ru-RU", platform::LOCALE_SMONTHNAME1 + m));
    EXPECT_EQ(russian->MonthGenitiveNames()[static_cast<size_t>(month - 1)],
              Locale(u"ru-RU", (platform::LOCALE_SMONTHNAME1 + m) | LOCALE_RETURN_GENITIVE_NAMES));
    EXPECT_EQ(russian->GetAbbreviatedMonthName(month),
              Locale(u"ru-RU", platform::LOCALE_SABBREVMONTHNAME1 + m));
  }
  // January differs between the two forms in Russian, so this fails if one array were filled with
  // the names of the other.
  EXPECT_NE(russian->MonthNames()[0], russian->MonthGenitiveNames()[0]);
  // Thirteen entries leave room for calendars with a thirteenth month. With twelve months the last
  // one is empty, as GetMonthName(13) shows for the invariant culture below.
  EXPECT_EQ(russian->MonthNames().size(), 13u);
  // Days from Sunday here, from Monday on the platform.
  EXPECT_EQ(russian->GetDayName(DayOfWeek::Sunday), Locale(u"ru-RU", platform::LOCALE_SDAYNAME1 + 6));
  EXPECT_EQ(russian->GetDayName(DayOfWeek::Monday), Locale(u"ru-RU", platform::LOCALE_SDAYNAME1));
  EXPECT_EQ(russian->FirstDayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(russian->CalendarWeekRule(), CalendarWeekRule::FirstFourDayWeek);
  EXPECT_EQ(russian->DateSeparator(), String(u"."));

  const auto& invariant = DateTimeFormatInfo::InvariantInfo();
  EXPECT_EQ(invariant->AMDesignator(), String(u"AM"));
  EXPECT_EQ(invariant->PMDesignator(), String(u"PM"));
  EXPECT_EQ(invariant->DateSeparator(), String(u"/"));
  EXPECT_EQ(invariant->TimeSeparator(), String(u":"));
  EXPECT_EQ(invariant->FirstDayOfWeek(), DayOfWeek::Sunday);
  EXPECT_EQ(invariant->CalendarWeekRule(), CalendarWeekRule::FirstDay);
  EXPECT_EQ(invariant->GetAbbreviatedDayName(DayOfWeek::Saturday), String(u"Sat"));
  EXPECT_EQ(invariant->GetShortestDayName(DayOfWeek::Monday), String(u"Mo"));
  EXPECT_EQ(invariant->GetMonthName(13), String(u""));
  ExpectOutOfRange([&] { invariant->GetMonthName(0); }, u"month");
  // DayOfWeek runs from 0 for Sunday to 6 for Saturday, so 7 is the first value out of range.
  ExpectOutOfRange([&] { invariant->GetDayName(static_cast<DayOfWeek>(7)); }, u"dayofweek");

  // Eras: the calendar's, the Japanese ones from the calendar's list.
  EXPECT_EQ(invariant->GetEra(invariant->GetEraName(1)), 1);
  // An unknown era name is an ordinary result of -1, while a null name further down is an argument
  // error.
  EXPECT_EQ(invariant->GetEra(u"no such era"), -1);
  // The invariant calendar has a single era, numbered 1.
  ExpectOutOfRange([&] { invariant->GetEraName(2); }, u"era");
  ExpectArgumentError<ArgumentNullException>([&] { invariant->GetEra(String()); }, u"eraName");
  const Ref<DateTimeFormatInfo> japanese = Culture(u"ja-JP", std::make_shared<JapaneseCalendar>());
  EXPECT_EQ(japanese->GetEraName(4), String(u"平成"));
  EXPECT_EQ(japanese->GetAbbreviatedEraName(4), String(u"平"));
  // Era 0 stands for the calendar's current era, which gives the newest Japanese name here.
  EXPECT_EQ(japanese->GetEraName(0), String(u"令和"));
  EXPECT_EQ(japanese->GetEra(u"昭和"), 3);
  const Ref<DateTimeFormatInfo> english = Culture(u"en-US");
  // The numbers are Windows' calendar identifiers, 1 for Gregorian and 3 for Japanese. The setter
  // goes by the same support: en-US refuses a JapaneseCalendar with an out-of-range error.
  EXPECT_TRUE(english->SupportsCalendar(1));
  EXPECT_FALSE(english->SupportsCalendar(3));
  ExpectOutOfRange([&] { english->Calendar(std::make_shared<JapaneseCalendar>()); }, u"value");
}

TEST(DateTimeFormatInfoTest, SettersAndReadOnlyCopies) {
  const Ref<DateTimeFormatInfo> info = Culture(u"en-US");
  info->AMDesignator(u"vorm.");
  info->DateSeparator(u"-");
  info->LongTimePattern(u"HH.mm.ss");
  info->FirstDayOfWeek(DayOfWeek::Wednesday);
  // Day names are replaced as a whole and there must be seven; the list of six below is refused.
  std::vector<String> days(7, String(u"x"));
  info->DayNames(days);
  EXPECT_EQ(info->AMDesignator(), String(u"vorm."));
  EXPECT_EQ(info->DateSeparator(), String(u"-"));
  EXPECT_EQ(info->AllLongTimePatterns().front(), String(u"HH.mm.ss"));
  EXPECT_EQ(info->FirstDayOfWeek(), DayOfWeek::Wednesday);
  EXPECT_EQ(info->GetDayName(DayOfWeek::Friday), String(u"x"));
  ExpectArgumentError<ArgumentException>([&] { info->DayNames(std::vector<String>(6, String(u"x"))); },
                                         u"value");
  // A null designator is refused with its own exception type, apart from the wrong length above.
  ExpectArgumentError<ArgumentNullException>([&] { info->AMDesignator(String()); }, u"value");
  ExpectOutOfRange([&] { info->FirstDayOfWeek(static_cast<DayOfWeek>(9)); }, u"value");

  // A read-only copy refuses changes; its clone takes them and leaves the original.
  const Ref<DateTimeFormatInfo> fixed = DateTimeFormatInfo::ReadOnly(info);
  EXPECT_TRUE(fixed->IsReadOnly());
  // The calendar is read-only along with the copy, or the copy could still be changed through it.
  EXPECT_TRUE(fixed->Calendar()->IsReadOnly());
  EXPECT_THROW(fixed->ShortDatePattern(u"d"), InvalidOperationException);
  EXPECT_THROW(fixed->PMDesignator(u"p"), InvalidOperationException);
  EXPECT_THROW(DateTimeFormatInfo::InvariantInfo()->AMDesignator(u"a"), InvalidOperationException);
  // Clone returns a base reference; the static cast relies on the clone having the same type as
  // its source.
  const auto copy = std::static_pointer_cast<DateTimeFormatInfo>(fixed->Clone());
  EXPECT_FALSE(copy->IsReadOnly());
  copy->AMDesignator(u"am");
  EXPECT_EQ(fixed->AMDesignator(), String(u"vorm."));
  // As a format provider the object returns itself when asked for its own type, and null for
  // Calendar.
  EXPECT_EQ(copy->GetFormat(typeid(DateTimeFormatInfo)), copy);
  EXPECT_EQ(copy->GetFormat(typeid(Calendar)), nullptr);
  // GetInstance hands back an object that already is a DateTimeFormatInfo, and falls back to some
  // non-null one when there is no provider.
  EXPECT_EQ(DateTimeFormatInfo::GetInstance(copy), copy);
  EXPECT_NE(DateTimeFormatInfo::GetInstance(nullptr), nullptr);
  // A writable invariant object.
  const DateTimeFormatInfo fresh;
  EXPECT_FALSE(fresh.IsReadOnly());
  EXPECT_EQ(fresh.ShortDatePattern(), DateTimeFormatInfo::InvariantInfo()->ShortDatePattern());
}

// The shared invariant object is complete from the start, so threads may read it.
TEST(DateTimeFormatInfoTest, InvariantInfoIsSharedSafely) {
  // The results get their full size before the threads start and each thread writes only its own
  // element, so no lock is needed. All threads are joined before the elements are read.
  std::vector<std::thread> threads;
  std::vector<String> seen(8);
  for (size_t i = 0; i < seen.size(); ++i) {
    // The index is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([&seen, i] {
      const auto& info = DateTimeFormatInfo::InvariantInfo();
      seen[i] = String::Concat({info->LongDatePattern(), info->GetMonthName(3), info->AMDesignator()});
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const String& s : seen) EXPECT_EQ(s, seen.front());
}

}  // namespace
}  // namespace orbel::system::globalization
