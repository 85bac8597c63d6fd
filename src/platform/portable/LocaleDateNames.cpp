/*
 * Fills locale and calendar records with ICU's day, month, era and AM/PM names, moved to Windows'
 * numbering, and with a locale's week settings. Both entry points open the ICU symbols through the
 * same helper and gather the names in a NameSet, then spread that over the LCTYPE or CALTYPE keys
 * of the record. When ICU yields no symbols, no name keys are written. The date and time
 * separators don't come from ICU here but are cut out of the patterns the record holds.
 */
#include "platform/portable/LocaleDateNames.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/Locale.h"

namespace orbel::platform::portable {
namespace {

using Symbols = icu::DateFormatSymbols;

std::u16string ToU16(const icu::UnicodeString& s) {
  return std::u16string(s.getBuffer(), static_cast<size_t>(s.length()));
}

// Null when ICU reports an error, and the callers then write no names. ICU's warnings, such as one
// for falling back to another locale's data, still count as success.
std::unique_ptr<Symbols> SymbolsOf(const std::string& locale, const char* icuType) {
  UErrorCode status = U_ZERO_ERROR;
  auto symbols = std::make_unique<Symbols>(icu::Locale(locale.c_str()), icuType, status);
  return U_SUCCESS(status) ? std::move(symbols) : nullptr;
}

// The i-th of a symbol array, or "".
std::u16string At(const icu::UnicodeString* names, int32_t count, int32_t i) {
  return names != nullptr && i >= 0 && i < count ? ToU16(names[i]) : std::u16string();
}

// Thirteen month slots serve calendars that have a leap month. With twelve months, as in the
// Gregorian calendar, the last slot is an empty string.
struct NameSet {
  std::u16string days[7];          // Monday first
  std::u16string abbreviatedDays[7];
  std::u16string shortestDays[7];
  std::u16string months[13];       // nominative (ICU's stand-alone form)
  std::u16string genitiveMonths[13];  // the form beside a day (ICU's format form)
  std::u16string abbreviatedMonths[13];
  std::u16string abbreviatedGenitiveMonths[13];
};

NameSet NamesOf(const Symbols& symbols) {
  NameSet set;
  // The index runs one past ICU's own numbering and wraps at the end of the week: day 0 (Monday)
  // reads ICU's index 2, day 6 (Sunday) reads 7 % 7 + 1 = 1.
  auto weekdays = [&](std::u16string (&out)[7], Symbols::DtWidthType width) {
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, Symbols::FORMAT, width);
    // ICU counts from Sunday at index 1; Windows from Monday at 1.
    for (int32_t day = 0; day < 7; ++day) out[day] = At(names, count, (day + 1) % 7 + 1);
  };
  weekdays(set.days, Symbols::WIDE);
  weekdays(set.abbreviatedDays, Symbols::ABBREVIATED);
  weekdays(set.shortestDays, Symbols::SHORT);
  auto months = [&](std::u16string (&out)[13], Symbols::DtContextType context,
                    Symbols::DtWidthType width) {
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getMonths(count, context, width);
    for (int32_t month = 0; month < 13; ++month) out[month] = At(names, count, month);
  };
  months(set.months, Symbols::STANDALONE, Symbols::WIDE);
  months(set.genitiveMonths, Symbols::FORMAT, Symbols::WIDE);
  months(set.abbreviatedMonths, Symbols::STANDALONE, Symbols::ABBREVIATED);
  months(set.abbreviatedGenitiveMonths, Symbols::FORMAT, Symbols::ABBREVIATED);
  return set;
}

// The literal text after the first field of letters of a Windows pattern, quotes
// removed: "dd.MM.yyyy" gives ".", "d. M. yyyy" gives ". ".
std::u16string SeparatorAfterField(const std::u16string& pattern, std::u16string_view letters,
                                   const char16_t* fallback) {
  size_t i = pattern.find_first_of(letters);
  if (i == std::u16string::npos) return fallback;
  // Only the run of this one letter is skipped, so "dd" or "yyyy" counts as one field and the
  // separator starts right behind it.
  const char16_t field = pattern[i];
  while (i < pattern.size() && pattern[i] == field) ++i;
  std::u16string separator;
  bool quoted = false;
  for (; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    // Quotes are dropped but decide whether a letter is text or the next field: for the time
    // pattern "H'h'mm" the quoted h is kept, the bare m ends the scan, and the result is "h".
    if (c == u'\'') {
      quoted = !quoted;
      continue;
    }
    // Only ASCII letters can start a field, so other characters, such as 年, are taken as separator
    // text even without quotes.
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    if (letter && !quoted) break;
    separator += c;
  }
  // Fields that touch, as in "yyyyMMdd", leave nothing between them and also get the fallback.
  return separator.empty() ? std::u16string(fallback) : separator;
}

}  // namespace

void AddDateNames(const std::string& dataId, LocaleRecord& record) {
  auto& text = record.text;
  // Without symbols only this block is skipped; the week settings and separators below are still
  // set.
  if (const auto symbols = SymbolsOf(dataId, "gregorian")) {
    const NameSet names = NamesOf(*symbols);
    int32_t count = 0;
    const icu::UnicodeString* amPm = symbols->getAmPmStrings(count);
    text[LOCALE_S1159] = At(amPm, count, 0);
    text[LOCALE_S2359] = At(amPm, count, 1);
    for (LCTYPE day = 0; day < 7; ++day) {
      text[LOCALE_SDAYNAME1 + day] = names.days[day];
      text[LOCALE_SABBREVDAYNAME1 + day] = names.abbreviatedDays[day];
      text[LOCALE_SSHORTESTDAYNAME1 + day] = names.shortestDays[day];
    }
    for (LCTYPE month = 0; month < 13; ++month) {
      // The thirteenth month has an LCTYPE of its own that doesn't follow the twelfth's, so adding
      // 12 to the first one would hit a different value.
      const LCTYPE full = month < 12 ? LOCALE_SMONTHNAME1 + month : LOCALE_SMONTHNAME13;
      const LCTYPE abbreviated =
          month < 12 ? LOCALE_SABBREVMONTHNAME1 + month : LOCALE_SABBREVMONTHNAME13;
      text[full] = names.months[month];
      text[full | LOCALE_RETURN_GENITIVE_NAMES] = names.genitiveMonths[month];
      text[abbreviated] = names.abbreviatedMonths[month];
      text[abbreviated | LOCALE_RETURN_GENITIVE_NAMES] = names.abbreviatedGenitiveMonths[month];
    }
  }
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Calendar> calendar(
      icu::Calendar::createInstance(icu::Locale(dataId.c_str()), status));
  // Adding 5 modulo 7 turns ICU's Sunday (1) into 6, Monday (2) into 0 and Saturday (7) into 5.
  if (U_SUCCESS(status)) {
    // ICU numbers the days from Sunday (1); Windows from Monday (0).
    const auto first = static_cast<DWORD>((calendar->getFirstDayOfWeek(status) + 5) % 7);
    const uint8_t minimalDays = calendar->getMinimalDaysInFirstWeek();
    // Windows' rules are 0 for the week that contains January 1, 1 for the first full week and 2
    // for the first week with at least four days. A minimum of 4 (the ISO 8601 rule) therefore
    // gives 2, and a minimum of 1 gives 0.
    const DWORD rule = minimalDays == 7 ? 1 : minimalDays >= 4 ? 2 : 0;
    record.numbers[LOCALE_IFIRSTDAYOFWEEK] = first;
    // One character is enough, as the day is at most 6 and the rule at most 2. Number and text are
    // set together so that both forms agree.
    text[LOCALE_IFIRSTDAYOFWEEK] = std::u16string(1, static_cast<char16_t>(u'0' + first));
    record.numbers[LOCALE_IFIRSTWEEKOFYEAR] = rule;
    text[LOCALE_IFIRSTWEEKOFYEAR] = std::u16string(1, static_cast<char16_t>(u'0' + rule));
  }
  // An absent or empty pattern has no field letter, so it yields the fallback "/" or ":".
  text[LOCALE_SDATE] = SeparatorAfterField(text[LOCALE_SSHORTDATE], u"dMy", u"/");
  text[LOCALE_STIME] = SeparatorAfterField(text[LOCALE_STIMEFORMAT], u"Hh", u":");
}

void AddCalendarNames(const std::string& nameLocale, const char* icuType, CalendarRecord& record) {
  // Windows writes the Korean calendar with Gregorian names and the era "단기"; ICU's
  // "dangi" is a lunisolar calendar of its own.
  const bool korean = std::strcmp(icuType, "dangi") == 0;
  const auto symbols = SymbolsOf(nameLocale, korean ? "gregorian" : icuType);
  if (!symbols) return;
  const NameSet names = NamesOf(*symbols);
  auto& values = record.names;
  for (CALTYPE day = 0; day < 7; ++day) {
    // Calendar values are lists, because an era value can hold several strings; each name here is
    // a list of one.
    values[CAL_SDAYNAME1 + day] = {names.days[day]};
    values[CAL_SABBREVDAYNAME1 + day] = {names.abbreviatedDays[day]};
    values[CAL_SSHORTESTDAYNAME1 + day] = {names.shortestDays[day]};
  }
  // Unlike the LCTYPEs, the CALTYPEs of the thirteen months are consecutive, so the last needs no
  // special case.
  for (CALTYPE month = 0; month < 13; ++month) {
    values[CAL_SMONTHNAME1 + month] = {names.months[month]};
    values[(CAL_SMONTHNAME1 + month) | CAL_RETURN_GENITIVE_NAMES] = {names.genitiveMonths[month]};
    values[CAL_SABBREVMONTHNAME1 + month] = {names.abbreviatedMonths[month]};
    values[(CAL_SABBREVMONTHNAME1 + month) | CAL_RETURN_GENITIVE_NAMES] = {
        names.abbreviatedGenitiveMonths[month]};
  }
  // Eras, the current one first. The Japanese calendar lists its eras from Meiji on.
  std::vector<std::u16string> eras;
  std::vector<std::u16string> abbreviated;
  if (korean) {
    eras = abbreviated = {u"단기"};
  } else {
    int32_t count = 0;
    const icu::UnicodeString* names = symbols->getEras(count);
    int32_t narrowCount = 0;
    const icu::UnicodeString* narrow = symbols->getNarrowEras(narrowCount);
    const bool japanese = std::strcmp(icuType, "japanese") == 0;
    // ICU's Japanese eras: Meiji is the 233rd; its Gregorian calendar's era 0 is BC.
    const int32_t oldest = japanese ? 232 : count - 1;
    // Walks down from the newest era. Other calendars have oldest = count - 1 and so give just
    // their last era, AD for the Gregorian one. The test against 0 ends the loop at once when ICU
    // returns no eras, where both bounds are -1.
    for (int32_t era = count - 1; era >= oldest && era >= 0; --era) {
      eras.push_back(At(names, count, era));
      // Both lists grow together, so an index means the same era in each; a missing narrow name
      // becomes an empty string instead of shifting the rest.
      abbreviated.push_back(japanese ? At(narrow, narrowCount, era) : At(names, count, era));
    }
  }
  values[CAL_SERASTRING] = eras;
  values[CAL_SABBREVERASTRING] = abbreviated;
}

}  // namespace orbel::platform::portable
