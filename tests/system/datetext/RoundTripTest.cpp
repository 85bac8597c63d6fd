// ParseExact(ToString(x, p), p) == x for random instants and every pattern that
// keeps all the fields of x: patterns with a microsecond fraction, and the full
// date-and-time patterns of the conformance cultures (with and without a fraction),
// in their calendars.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "orbel/system/globalization/JapaneseCalendar.h"
#include "platform/support/Printable.h"
#include "system/globalization/CalendarOfId.h"

namespace orbel::system {
namespace {

using globalization::DateTimeFormatInfo;
using tests::Printable;

constexpr int64_t kTicksPerSecond = 1'000'000;
constexpr int kInstants = 100'000;

// What a pattern writes, field by field.
struct PatternFields {
  // A single run can set one flag and not another: any run of y sets eraYear, but year needs at
  // least three, because one or two digits lose the century. In the same way designator needs two
  // t's and microseconds needs six f's or F's.
  bool year = false, eraYear = false, era = false, month = false, day = false, hour24 = false,
       hour12 = false, designator = false, minute = false, second = false, microseconds = false,
       zone = false;
  // Stays npos when the pattern has no seconds run. FullPatterns inserts at this index only after
  // KeepsAllFields has required second, so npos never reaches the insert.
  size_t afterSeconds = std::u16string::npos;  // where a fraction can go
};

// Walks the pattern run by run, where a run is one letter repeated, and lets the run's length
// decide what it stands for. In "dddd, dd MMMM" the first run only gives the weekday, the second
// sets day and the third sets month. Flags only ever go from false to true, so a later short run
// cannot undo an earlier long one.
PatternFields FieldsOf(std::u16string_view p) {
  PatternFields f;
  for (size_t i = 0; i < p.size();) {
    const char16_t c = p[i];
    if (c == u'\'' || c == u'"') {
      // Letters inside quotes are literal text and must not count as fields. A backslash skips two
      // characters, so an escaped quote does not close the literal. An unclosed quote moves i to
      // or past the end, which stops the outer loop.
      size_t end = i + 1;
      while (end < p.size() && p[end] != c) end += p[end] == u'\\' ? 2 : 1;
      i = end + 1;
      continue;
    }
    if (c == u'\\') {
      i += 2;
      continue;
    }
    // Only the percent sign is skipped, so the letter after it is still read as a run: "%d" sets
    // day with n = 1.
    if (c == u'%') {
      ++i;
      continue;
    }
    size_t n = 1;
    while (i + n < p.size() && p[i + n] == c) ++n;
    switch (c) {
      case u'y':
        f.year = f.year || n >= 3;
        f.eraYear = true;
        break;
      case u'g':
        f.era = true;
        break;
      case u'M':
        f.month = true;
        break;
      case u'd':
        // Runs of three or more d's write the weekday's name, which does not identify the day of
        // the month.
        f.day = f.day || n <= 2;
        break;
      case u'H':
        f.hour24 = true;
        break;
      case u'h':
        f.hour12 = true;
        break;
      case u't':
        f.designator = f.designator || n >= 2;
        break;
      case u'm':
        f.minute = true;
        break;
      case u's':
        f.second = true;
        // With several seconds runs the last one wins. The index is just past the run, so
        // "HH:mm:ss tt" gives 8.
        f.afterSeconds = i + n;
        break;
      case u'f':
      case u'F':
        f.microseconds = f.microseconds || n >= 6;
        break;
      case u'z':
      case u'K':
        f.zone = true;
        break;
      default:
        break;
    }
    i += n;
  }
  return f;
}

// Whether the pattern keeps everything of an instant with whole seconds.
bool KeepsAllFields(const PatternFields& f, bool eraCalendar) {
  // In an era calendar the year number starts again with each era, so it identifies a year only
  // together with the era, and then a y run of any length will do.
  const bool year = eraCalendar ? f.era && f.eraYear : f.year;
  // A 12-hour value needs the designator, since 01 could be one o'clock at night or in the
  // afternoon. A pattern with a zone field is turned away even when it holds everything else.
  return year && f.month && f.day && (f.hour24 || (f.hour12 && f.designator)) && f.minute &&
         f.second && !f.zone;
}

// Builds the format info straight from the locale's data. A calendar passed in is used as it is;
// without one the locale's own calendar type is taken, and replaced by the Gregorian calendar when
// the locale does not list that calendar as supported.
Ref<DateTimeFormatInfo> Culture(const char16_t* name, Ref<globalization::Calendar> calendar = nullptr) {
  auto locale = std::make_shared<internals::locale::LocaleData>(String(name), false);
  if (!calendar) {
    calendar = system::detail::CalendarOrGregorian(locale->CalendarType());
    if (!locale->SupportsCalendar(static_cast<uint32_t>(calendar->ID()))) {
      calendar = std::make_shared<globalization::GregorianCalendar>();
    }
  }
  return std::make_shared<DateTimeFormatInfo>(locale, calendar, false);
}

// One pattern to test with the info that formats and parses it. The culture name serves only the
// failure message. microseconds tells RoundTrip whether the pattern can hold a fraction.
struct Subject {
  std::u16string culture;
  Ref<DateTimeFormatInfo> info;
  String pattern;
  bool microseconds;
};

// Round trips count instants of the calendar's range through the pattern; false
// (with the first failure reported) when one does not come back.
void RoundTrip(const Subject& subject, std::mt19937_64& random, int count) {
  // The calendar may begin later than year one, and instants before its first date could not be
  // written in it.
  const int64_t min = subject.info->Calendar()->MinSupportedDateTime().Ticks();
  std::uniform_int_distribution<int64_t> ticks(min, DateTime::kMaxTicks);
  const Ref<IFormatProvider> provider = subject.info;
  for (int i = 0; i < count; ++i) {
    int64_t t = ticks(random);
    // A pattern without a fraction would lose these ticks, so they are cut off first: 5,250,000
    // becomes 5,000,000. Ticks are not negative here, so this rounds down.
    if (!subject.microseconds) t -= t % kTicksPerSecond;
    const DateTime x(t);
    const String text = x.ToString(subject.pattern, provider);
    DateTime back;
    bool ok = DateTime::TryParseExact(text, subject.pattern, provider,
                                      globalization::DateTimeStyles::None, back);
    if (!ok || back.Ticks() != t) {
      std::string why;
      // TryParseExact gives no reason, so the text is parsed again with ParseExact to get the
      // exception's message. If the text parses but yields another instant, nothing is thrown and
      // why stays empty.
      try {
        back = DateTime::ParseExact(text, subject.pattern, provider);
      } catch (const Exception& e) {
        why = e.what();
      }
      ADD_FAILURE() << Printable(subject.culture) << " " << Printable(subject.pattern) << ": "
                    << Printable(text) << " read back as " << back.Ticks() << " not " << t << " "
                    << why;
      // One failure per pattern is enough; going on could print up to count messages.
      return;
    }
  }
}

TEST(RoundTripTest, PatternsWithMicroseconds) {
  // Seven f's qualify as well, because FieldsOf asks for six or more. The quoted 'GMT' is plain
  // text to it and does not count as a zone.
  const char16_t* patterns[] = {
      u"yyyy-MM-dd HH:mm:ss.ffffff",
      u"yyyyMMddHHmmssffffff",
      u"dddd, dd MMMM yyyy HH:mm:ss.FFFFFF",
      u"MM/dd/yyyy hh:mm:ss.ffffff tt",
      u"d MMM yyyy H:m:s.ffffff",
      u"yyyy'-'M'-'d'T'H':'m':'s'.'fffffff",
      u"ddd, dd MMM yyyy HH':'mm':'ss.ffffff 'GMT'",
      u"%d.%M.yyyyy %H.%m.%s.FFFFFF",
      u"HH:mm:ss.ffffff dd/MMMM/yyyy gg",
  };
  // The fixed seed makes every run draw the same instants. The generator is shared, so each
  // pattern continues the sequence where the previous one stopped.
  std::mt19937_64 random(5);
  for (const char16_t* pattern : patterns) {
    const PatternFields fields = FieldsOf(pattern);
    // Guards the table itself: a pattern that drops a field would fail the round trip through no
    // fault of the formatter or parser.
    ASSERT_TRUE(KeepsAllFields(fields, false) && fields.microseconds) << Printable(pattern);
    RoundTrip({u"invariant", std::static_pointer_cast<DateTimeFormatInfo>(DateTimeFormatInfo::InvariantInfo()->Clone()),
               String(pattern), true},
              random, kInstants);
  }
}

// The conformance cultures, one test each (so that they can run side by side); ja-JP
// once more with its Japanese calendar.
const char16_t* const kCultures[] = {
    u"en-US", u"en-GB", u"de-DE", u"de-CH", u"fr-FR", u"fr-CA", u"es-ES",  u"es-MX",
    u"it-IT", u"pt-BR", u"nl-NL", u"sv-SE", u"fi-FI", u"da-DK", u"nb-NO",  u"pl-PL",
    u"cs-CZ", u"hu-HU", u"tr-TR", u"ru-RU", u"uk-UA", u"el-GR", u"he-IL",  u"ar-SA",
    u"ar-EG", u"fa-IR", u"hi-IN", u"bn-IN", u"th-TH", u"vi-VN", u"id-ID",  u"ja-JP",
    u"ko-KR", u"zh-CN", u"zh-TW", u"sr-Latn-RS", u"sr-Cyrl-RS", u"", u"en", u"de", u"ja-JP*"};

// The parameter is a culture name; a trailing '*' is no part of it but asks for the Japanese
// calendar.
class CultureRoundTrip : public ::testing::TestWithParam<const char16_t*> {};

INSTANTIATE_TEST_SUITE_P(Cultures, CultureRoundTrip, ::testing::ValuesIn(kCultures),
                         [](const auto& info) {
                           // GoogleTest wants unique names of letters, digits and underscores.
                           // "ja-JP*" becomes "ja_JP_", which stays distinct from "ja_JP", and the
                           // empty name needs a word of its own.
                           std::string name;
                           for (const char16_t* c = info.param; *c != 0; ++c) {
                             name += std::isalnum(*c) ? static_cast<char>(*c) : '_';
                           }
                           return name.empty() ? std::string("Invariant") : name;
                         });

TEST_P(CultureRoundTrip, FullPatterns) {
  const std::u16string_view name = GetParam();
  const bool japaneseCalendar = name.ends_with(u'*');
  // The marker has to go before the name is used to load locale data.
  const std::u16string locale(name.substr(0, japaneseCalendar ? name.size() - 1 : name.size()));
  const Ref<DateTimeFormatInfo> info =
      japaneseCalendar ? Culture(locale.c_str(), std::make_shared<globalization::JapaneseCalendar>())
                       : Culture(locale.c_str());
  // For these two calendar IDs KeepsAllFields asks for the era and accepts a short year; for the
  // others it asks for a year of three or more letters.
  const bool eraCalendar = info->Calendar()->ID() == 3 || info->Calendar()->ID() == 4;
  std::vector<Subject> subjects;
  for (const String& pattern : info->GetAllDateTimePatterns(u'F')) {
    const PatternFields fields = FieldsOf(pattern);
    if (!KeepsAllFields(fields, eraCalendar)) continue;
    subjects.push_back({locale, info, pattern, false});
    // The same with a fraction after the seconds.
    std::u16string withFraction = pattern.ToU16String();
    // The fraction goes directly behind the seconds and not at the end, since a designator may
    // follow: "h:mm:ss tt" becomes "h:mm:ss.ffffff tt".
    withFraction.insert(fields.afterSeconds, u".ffffff");
    subjects.push_back({locale, info, String(withFraction), true});
  }
  // Without this check a culture whose patterns were all skipped would pass without testing
  // anything.
  ASSERT_FALSE(subjects.empty());
  // Each culture seeds its own generator, so its instants do not depend on which other tests run
  // or in what order.
  std::mt19937_64 random(7);
  for (const Subject& subject : subjects) RoundTrip(subject, random, kInstants);
  RecordProperty("patterns", static_cast<int>(subjects.size()));
}

}  // namespace
}  // namespace orbel::system
