// DateTimeFormatInfo: day, month and era names, designators, separators and the
// week settings, read from the calendar's values and, where it has none, the
// locale's.
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "internals/checked/Checked.h"
#include "internals/locale/CalendarData.h"
#include "internals/locale/LocaleData.h"
#include "orbel/system/Char.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/detail/EraCalendar.h"
#include "platform/Locale.h"
#include "system/DateTimeText.h"
#include "system/globalization/DateTimeFormatInfoData.h"

namespace orbel::system::globalization {

namespace {

using namespace platform;

// Compares one UTF-16 unit at a time. Units that are already equal skip the case folding, and
// strings of different length never match.
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && Char::ToLowerInvariant(a[i]) != Char::ToLowerInvariant(b[i])) return false;
  }
  return true;
}

// Windows numbers the days from Monday (1) to Sunday (7).
constexpr uint32_t WindowsDay(size_t fromSunday) { return static_cast<uint32_t>((fromSunday + 6) % 7); }

// Requires exactly count entries, none of them null. The setters call it before WritableNames(),
// so a rejected list leaves the object's names as they were.
void CheckNames(const std::vector<String>& value, size_t count) {
  if (value.size() != count) system::detail::ThrowArgument(u"value");
  for (const String& name : value) internals::checked::CheckNotNull(name, u"value");
}

}  // namespace

// Returns the names, reading them all on the first call. The flag is loaded with acquire, so a
// thread that sees it set also sees the finished Names behind names_. The platform is read without
// the mutex: two threads may both build a set, but only the first to take the lock publishes its
// own.
const DateTimeFormatInfo::Names& DateTimeFormatInfo::NameData() const {
  if (namesReady_.load(std::memory_order_acquire)) return *names_;
  auto names = std::make_shared<Names>();
  // The calendar's value, else the locale's; "" when neither has one.
  const auto read = [this](CALTYPE calendarType, LCTYPE localeType) {
    if (calendarData_) {
      // Only a null result moves on to the locale. An empty string from the calendar counts as its
      // value and is kept.
      const String value = calendarData_->GetCalendarInfo(calendarType, false);
      if (!value.IsNull()) return value;
    }
    const String value = locale_->GetLocaleString(localeType, false);
    return value.IsNull() ? String(u"") : value;
  };
  // The genitive form where the platform has one, else the plain name.
  const auto genitive = [this](CALTYPE calendarType, LCTYPE localeType, const String& plain) {
    if (calendarData_) {
      const String value =
          calendarData_->GetCalendarInfo(calendarType | CAL_RETURN_GENITIVE_NAMES, false);
      // Unlike in read, an empty result also counts as missing here, so the search goes on to the
      // locale and then to the plain name.
      if (!value.empty()) return value;
    }
    const String value = locale_->GetLocaleString(localeType | LOCALE_RETURN_GENITIVE_NAMES, false);
    return value.empty() ? plain : value;
  };
  for (size_t day = 0; day < 7; ++day) {
    // The lists start at Sunday while the platform's constants start at Monday: day 0 (Sunday)
    // gives offset 6, and day 1 (Monday) gives offset 0.
    const uint32_t n = WindowsDay(day);
    names->days.push_back(read(CAL_SDAYNAME1 + n, LOCALE_SDAYNAME1 + n));
    names->abbreviatedDays.push_back(read(CAL_SABBREVDAYNAME1 + n, LOCALE_SABBREVDAYNAME1 + n));
    names->shortestDays.push_back(read(CAL_SSHORTESTDAYNAME1 + n, LOCALE_SSHORTESTDAYNAME1 + n));
  }
  for (uint32_t month = 0; month < 13; ++month) {
    // The locale's constant for month 13 does not follow the one for month 12, so it is chosen by
    // name. The calendar's constants run on through month 13 and need no such case.
    const LCTYPE full = month < 12 ? LOCALE_SMONTHNAME1 + month : LOCALE_SMONTHNAME13;
    const LCTYPE abbreviated = month < 12 ? LOCALE_SABBREVMONTHNAME1 + month : LOCALE_SABBREVMONTHNAME13;
    names->months.push_back(read(CAL_SMONTHNAME1 + month, full));
    names->abbreviatedMonths.push_back(read(CAL_SABBREVMONTHNAME1 + month, abbreviated));
    // The plain name must be pushed first, because months.back() is the fallback when there is no
    // genitive form.
    names->genitiveMonths.push_back(genitive(CAL_SMONTHNAME1 + month, full, names->months.back()));
    names->abbreviatedGenitiveMonths.push_back(
        genitive(CAL_SABBREVMONTHNAME1 + month, abbreviated, names->abbreviatedMonths.back()));
  }
  const String am = locale_->GetLocaleString(LOCALE_S1159, false);
  const String pm = locale_->GetLocaleString(LOCALE_S2359, false);
  names->am = am.IsNull() ? String(u"") : am;
  names->pm = pm.IsNull() ? String(u"") : pm;
  // Without the bidirectional marks that some locales give with it ("\u200F/"): the
  // patterns that '/' stands in carry those marks themselves.
  String dateSeparator = locale_->GetLocaleString(LOCALE_SDATE, false);
  // A null separator skips the filtering. One made up only of marks becomes empty here, and below
  // it gets the same "/" as a missing one.
  if (!dateSeparator.IsNull()) {
    std::u16string plain;
    for (char16_t c : dateSeparator) {
      if (c != u'\u200E' && c != u'\u200F' && c != u'\u061C') plain += c;
    }
    dateSeparator = String(plain);
  }
  const String timeSeparator = locale_->GetLocaleString(LOCALE_STIME, false);
  names->dateSeparator = String::IsNullOrEmpty(dateSeparator) ? String(u"/") : dateSeparator;
  names->timeSeparator = String::IsNullOrEmpty(timeSeparator) ? String(u":") : timeSeparator;
  try {
    // The platform counts from Monday (0) to Sunday (6).
    const int32_t first = locale_->GetLocaleInt(LOCALE_IFIRSTDAYOFWEEK);
    // Moves from Monday-based to Sunday-based numbering: 0 (Monday) becomes 1, and 6 (Sunday)
    // becomes 7 % 7 = 0. A value outside 0 to 6 keeps the default, Sunday.
    if (first >= 0 && first <= 6) names->firstDayOfWeek = static_cast<DayOfWeek>((first + 1) % 7);
    const int32_t rule = locale_->GetLocaleInt(LOCALE_IFIRSTWEEKOFYEAR);
    // The platform's number is cast directly, so the enumerators of CalendarWeekRule must keep the
    // values 0 to 2 in the platform's order. If reading the first day throws, this value is not
    // read at all.
    if (rule >= 0 && rule <= 2) names->weekRule = static_cast<globalization::CalendarWeekRule>(rule);
  } catch (const Exception&) {
    // A platform without these values: Sunday and the first-day rule.
  }

  // Eras: the Japanese calendar names its eras itself (the system's list), in the
  // language of Japanese cultures or in English; other calendars take the
  // calendar's values.
  const auto* eraCalendar = dynamic_cast<const system::detail::EraCalendar*>(calendar_.get());
  // An era calendar whose spans carry no names, such as the Gregorian or the Korean one, fails
  // this test and takes the branch for calendarData_.
  if (eraCalendar != nullptr && !eraCalendar->EraSpans().front().name.empty()) {
    const bool japanese = locale_->GetLocaleString(LOCALE_SISO639LANGNAME, false) == String(u"ja");
    for (const system::detail::EraSpan& span : eraCalendar->EraSpans()) {
      names->eras.emplace_back(japanese ? span.name : span.englishName);
      names->abbreviatedEras.emplace_back(japanese ? span.abbreviatedName
                                                   : span.englishAbbreviatedName);
    }
  } else if (calendarData_) {
    // Without calendarData_ both lists stay empty, and the resize below fills them with empty
    // strings.
    names->eras = calendarData_->EnumCalendarInfo(CAL_SERASTRING);
    names->abbreviatedEras = calendarData_->EnumCalendarInfo(CAL_SABBREVERASTRING);
  }
  // Makes both lists exactly as long as Calendar::Eras(), by padding or cutting. GetEraName,
  // GetAbbreviatedEraName and GetEra index them by position in that list and rely on this.
  const size_t eraCount = calendar_->Eras().size();
  names->eras.resize(eraCount, String(u""));
  names->abbreviatedEras.resize(eraCount, String(u""));
  for (size_t i = 0; i < eraCount; ++i) {
    // An era with no short name uses its full name, which may itself be empty.
    if (names->abbreviatedEras[i].empty()) names->abbreviatedEras[i] = names->eras[i];
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  // Checks again under the lock. If another thread has published meanwhile, this thread's set is
  // dropped, so references already handed out stay valid. The relaxed load is enough because the
  // mutex gives the ordering.
  if (!namesReady_.load(std::memory_order_relaxed)) {
    names_ = std::move(names);
    // Must come after names_ is assigned: the fast path at the top reads names_ without the lock
    // as soon as it sees this flag.
    namesReady_.store(true, std::memory_order_release);
  }
  return *names_;
}

}  // namespace orbel::system::globalization

namespace orbel::system::detail {

// These three accessors return references into the names, without the copy that the public
// properties make. A reference must not be kept across a setter, since WritableNames() replaces
// the object it points into.
const String& DateTimeFormatAccess::TimeSeparator(const globalization::DateTimeFormatInfo& info) {
  return info.NameData().timeSeparator;
}
const String& DateTimeFormatAccess::DateSeparator(const globalization::DateTimeFormatInfo& info) {
  return info.NameData().dateSeparator;
}
const String& DateTimeFormatAccess::Designator(const globalization::DateTimeFormatInfo& info, bool pm) {
  return pm ? info.NameData().pm : info.NameData().am;
}

}  // namespace orbel::system::detail

namespace orbel::system::globalization {

String DateTimeFormatInfo::AMDesignator() const { return NameData().am; }
String DateTimeFormatInfo::PMDesignator() const { return NameData().pm; }
String DateTimeFormatInfo::DateSeparator() const { return NameData().dateSeparator; }
String DateTimeFormatInfo::TimeSeparator() const { return NameData().timeSeparator; }
DayOfWeek DateTimeFormatInfo::FirstDayOfWeek() const { return NameData().firstDayOfWeek; }
globalization::CalendarWeekRule DateTimeFormatInfo::CalendarWeekRule() const {
  return NameData().weekRule;
}

// Copies on write: other copies of this object may share the names.
DateTimeFormatInfo::Names& DateTimeFormatInfo::WritableNames() {
  // Makes sure names_ is filled before it is copied. It must run before the lock is taken, because
  // NameData() may lock the same mutex, and std::mutex is not recursive.
  NameData();
  const std::lock_guard<std::mutex> lock(mutex_);
  // The setter then changes only this fresh copy. The old set lives on only while another object
  // shares it, so references from earlier getters may end here.
  names_ = std::make_shared<Names>(*names_);
  return *names_;
}

// Defines a string setter. The writable check comes first, so a read-only object reports that even
// for a null value. Because WritableNames() loads everything before the one field is replaced, a
// later NameData() does not overwrite the new value.
#define ORBEL_DTFI_STRING_SETTER(Property, field)                 \
  String DateTimeFormatInfo::Property(const String& value) {      \
    VerifyWritable();                                             \
    internals::checked::CheckNotNull(value, u"value");            \
    WritableNames().field = value;                                \
    return value;                                                 \
  }
ORBEL_DTFI_STRING_SETTER(AMDesignator, am)
ORBEL_DTFI_STRING_SETTER(PMDesignator, pm)
ORBEL_DTFI_STRING_SETTER(DateSeparator, dateSeparator)
ORBEL_DTFI_STRING_SETTER(TimeSeparator, timeSeparator)
#undef ORBEL_DTFI_STRING_SETTER

DayOfWeek DateTimeFormatInfo::FirstDayOfWeek(DayOfWeek value) {
  VerifyWritable();
  const auto day = static_cast<int32_t>(value);
  // A cast can give the enum a number outside Sunday (0) to Saturday (6), so the range is checked
  // before anything is copied.
  if (day < 0 || day > 6) system::detail::ThrowArgumentOutOfRange(u"value");
  WritableNames().firstDayOfWeek = value;
  return value;
}

globalization::CalendarWeekRule DateTimeFormatInfo::CalendarWeekRule(
    globalization::CalendarWeekRule value) {
  VerifyWritable();
  const auto rule = static_cast<int32_t>(value);
  // The same guard for the three week rules, 0 to 2.
  if (rule < 0 || rule > 2) system::detail::ThrowArgumentOutOfRange(u"value");
  WritableNames().weekRule = value;
  return value;
}

// Defines the getter and setter of a name list. The getter returns a reference into the current
// names, which a later call of any setter may invalidate. The setter takes its list by value and
// moves it in once it has been checked.
#define ORBEL_DTFI_NAMES(Property, field, count)                    \
  const std::vector<String>& DateTimeFormatInfo::Property() const { \
    return NameData().field;                                        \
  }                                                                 \
  void DateTimeFormatInfo::Property(std::vector<String> value) {    \
    VerifyWritable();                                               \
    CheckNames(value, count);                                       \
    WritableNames().field = std::move(value);                      \
  }
// Month lists need 13 entries even for a calendar with twelve months. Each list is set on its own:
// new MonthNames leave the genitive names as they were, even where those were filled from the
// plain names.
ORBEL_DTFI_NAMES(DayNames, days, 7)
ORBEL_DTFI_NAMES(AbbreviatedDayNames, abbreviatedDays, 7)
ORBEL_DTFI_NAMES(ShortestDayNames, shortestDays, 7)
ORBEL_DTFI_NAMES(MonthNames, months, 13)
ORBEL_DTFI_NAMES(AbbreviatedMonthNames, abbreviatedMonths, 13)
ORBEL_DTFI_NAMES(MonthGenitiveNames, genitiveMonths, 13)
ORBEL_DTFI_NAMES(AbbreviatedMonthGenitiveNames, abbreviatedGenitiveMonths, 13)
#undef ORBEL_DTFI_NAMES

namespace {
// Turns a day into an index of the Sunday-first lists. The caller passes the parameter name
// because the public methods spell it differently, and the exception reports it.
size_t DayIndex(DayOfWeek day, const char16_t* paramName) {
  const auto index = static_cast<int32_t>(day);
  if (index < 0 || index > 6) system::detail::ThrowArgumentOutOfRange(paramName);
  return static_cast<size_t>(index);
}
// Month 13 is accepted for every calendar, since the lists always have 13 entries; month 1 gives
// index 0.
size_t MonthIndex(int32_t month) {
  if (month < 1 || month > 13) system::detail::ThrowArgumentOutOfRange(u"month");
  return static_cast<size_t>(month - 1);
}
}  // namespace

String DateTimeFormatInfo::GetDayName(DayOfWeek dayofweek) const {
  return NameData().days[DayIndex(dayofweek, u"dayofweek")];
}
String DateTimeFormatInfo::GetAbbreviatedDayName(DayOfWeek dayofweek) const {
  return NameData().abbreviatedDays[DayIndex(dayofweek, u"dayofweek")];
}
String DateTimeFormatInfo::GetShortestDayName(DayOfWeek dayOfWeek) const {
  return NameData().shortestDays[DayIndex(dayOfWeek, u"dayOfWeek")];
}
String DateTimeFormatInfo::GetMonthName(int32_t month) const {
  return NameData().months[MonthIndex(month)];
}
String DateTimeFormatInfo::GetAbbreviatedMonthName(int32_t month) const {
  return NameData().abbreviatedMonths[MonthIndex(month)];
}

namespace {
// The position of era in the calendar's list (0 is the current era).
size_t EraIndex(const Calendar& calendar, int32_t era) {
  const std::vector<int32_t> eras = calendar.Eras();
  // CurrentEra is a stand-alone request and need not appear in the list, so it is handled before
  // the search. The first entry is taken as the current era.
  if (era == Calendar::CurrentEra && !eras.empty()) return 0;
  for (size_t i = 0; i < eras.size(); ++i) {
    if (eras[i] == era) return i;
  }
  system::detail::ThrowArgumentOutOfRange(u"era");
}
}  // namespace

String DateTimeFormatInfo::GetEraName(int32_t era) const {
  // The index comes from the calendar's own list, and NameData() has sized the names to match it.
  return NameData().eras[EraIndex(*calendar_, era)];
}

String DateTimeFormatInfo::GetAbbreviatedEraName(int32_t era) const {
  return NameData().abbreviatedEras[EraIndex(*calendar_, era)];
}

// Finds the era whose full or abbreviated name equals eraName, ignoring case. It returns the
// calendar's era number, not the position, and -1 when nothing matches. A null name throws.
int32_t DateTimeFormatInfo::GetEra(const String& eraName) const {
  internals::checked::CheckNotNull(eraName, u"eraName");
  const Names& names = NameData();
  const std::vector<int32_t> eras = calendar_->Eras();
  for (size_t i = 0; i < eras.size(); ++i) {
    // Empty names are skipped, so an empty eraName gives -1 and does not match an era without a
    // name. Where two eras share a name, the first in the list wins.
    if ((!names.eras[i].empty() && EqualsIgnoringCase(names.eras[i], eraName)) ||
        (!names.abbreviatedEras[i].empty() && EqualsIgnoringCase(names.abbreviatedEras[i], eraName))) {
      return eras[i];
    }
  }
  return -1;
}

}  // namespace orbel::system::globalization
