// Enumerations of locales, date and time formats and calendar values, and the
// calendar values themselves, in the portable backend.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/portable/LocaleNames.h"
#include "platform/portable/LocaleRecords.h"
#include "platform/portable/LocaleResults.h"

namespace orbel::platform {
namespace {

using portable::CalendarRecord;
using portable::Fail;
using portable::kFalse;
using portable::kTrue;
using portable::LocaleEntry;

// Hands each string to the callback (as a modifiable zero-terminated copy, since the
// callbacks take LPWSTR) until it returns FALSE.
template <typename Call>
void EachString(const std::vector<std::u16string>& values, Call call) {
  for (const std::u16string& value : values) {
    std::u16string copy = value;
    // The caller isn't told of the early stop. One that goes on to further lists has to note it in
    // its own callback, as the calendar enumerations do with their go flag.
    if (!call(copy.data())) return;
  }
}

// Hexadecimal text of an LCID as EnumSystemLocalesW gives it: 8 lower-case digits.
std::u16string LcidText(LCID lcid) {
  // Fills the digits from the right, four bits at a time. All eight positions are written, so
  // leading zeros stay: 0x0409 becomes "00000409".
  constexpr char kDigits[] = "0123456789abcdef";
  std::u16string s(8, u'0');
  for (int i = 7; i >= 0; --i, lcid >>= 4) s[static_cast<size_t>(i)] = kDigits[lcid & 0xF];
  return s;
}

// The mask that separates the kind of date from the modifier flags.
constexpr DWORD kDateKinds = DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH;

// The patterns of one date kind for the locale's default (or alternative) calendar.
BOOL DatePatterns(const LocaleEntry* locale, DWORD flags, CALID& calendar,
                  std::vector<std::u16string>& patterns) {
  if (locale == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  const DWORD kind = flags & kDateKinds;
  // Comparing the masked bits with each single kind demands exactly one of them: no kind at all
  // fails, and so does DATE_SHORTDATE together with DATE_LONGDATE.
  if ((flags & ~(kDateKinds | DATE_USE_ALT_CALENDAR | LOCALE_NOUSEROVERRIDE)) != 0 ||
      (kind != DATE_SHORTDATE && kind != DATE_LONGDATE && kind != DATE_YEARMONTH)) {
    return Fail(ERROR_INVALID_FLAGS);
  }
  const portable::LocaleRecord& record = portable::RecordOf(*locale);
  // Relies on each locale's record listing at least one calendar, with the default one first.
  calendar = record.calendars.front();
  // A locale with a single calendar ignores the request for an alternative and keeps its default
  // instead of failing.
  if ((flags & DATE_USE_ALT_CALENDAR) != 0 && record.calendars.size() > 1) {
    calendar = record.calendars[1];
  }
  const CalendarRecord* values = portable::CalendarRecordOf(*locale, calendar);
  if (values == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // The patterns are copied into the caller's vector, so the callbacks run on strings apart from
  // the record.
  patterns = kind == DATE_SHORTDATE  ? values->shortDates
             : kind == DATE_LONGDATE ? values->longDates
                                     : values->yearMonths;
  return kTrue;
}

// The long or, with TIME_NOSECONDS, the short time patterns of a locale. Any flag besides that and
// LOCALE_NOUSEROVERRIDE is refused.
BOOL TimePatterns(const LocaleEntry* locale, DWORD flags, std::vector<std::u16string>& patterns) {
  if (locale == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  if ((flags & ~(TIME_NOSECONDS | LOCALE_NOUSEROVERRIDE)) != 0) return Fail(ERROR_INVALID_FLAGS);
  const portable::LocaleRecord& record = portable::RecordOf(*locale);
  patterns = (flags & TIME_NOSECONDS) != 0 ? record.shortTimes : record.longTimes;
  return kTrue;
}

// The values of a CALTYPE for one calendar, as text; false for an unknown CALTYPE.
bool CalendarValues(const CalendarRecord& calendar, CALTYPE type, std::vector<std::u16string>& values) {
  // Widens the digits one by one, which works because they are plain ASCII.
  auto decimal = [](DWORD n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
  };
  // Single values are wrapped in a list of one so that callers treat them like the patterns and
  // eras. The type is compared whole: callers must strip modifier bits first, or a known type
  // falls through to the name lookup and is not found.
  switch (type) {
    case CAL_ICALINTVALUE:
      values = {decimal(calendar.id)};
      return true;
    case CAL_SCALNAME:
      values = {calendar.name};
      return true;
    case CAL_ITWODIGITYEARMAX:
      values = {decimal(calendar.twoDigitYearMax)};
      return true;
    case CAL_SSHORTDATE:
      values = calendar.shortDates;
      return true;
    case CAL_SLONGDATE:
      values = calendar.longDates;
      return true;
    case CAL_SYEARMONTH:
      values = calendar.yearMonths;
      return true;
    case CAL_SMONTHDAY:
      values = {calendar.monthDay};
      return true;
    default: {
      // CAL_RETURN_GENITIVE_NAMES is part of the key in this map, so a month name with that bit
      // finds its genitive form and the bit must not be stripped.
      const auto names = calendar.names.find(type);
      if (names == calendar.names.end()) return false;
      values = names->second;
      return true;
    }
  }
}

// The calendars an enumeration covers: all of the locale's, or the one asked for.
BOOL EnumeratedCalendars(const LocaleEntry* locale, CALID calendar, CALTYPE type,
                         std::vector<const CalendarRecord*>& calendars) {
  if (locale == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // Enumerations hand out text only, so a request for numbers is an error here, while CalendarInfo
  // accepts it.
  if ((type & CAL_RETURN_NUMBER) != 0) return Fail(ERROR_INVALID_FLAGS);
  const portable::LocaleRecord& record = portable::RecordOf(*locale);
  for (CALID id : record.calendars) {
    // Asking for one calendar still goes through the locale's own list; one the locale doesn't use
    // leaves the result empty and fails below as an invalid parameter.
    if (calendar != ENUM_ALL_CALENDARS && calendar != id) continue;
    calendars.push_back(portable::CalendarRecordOf(*locale, id));
  }
  if (calendars.empty()) return Fail(ERROR_INVALID_PARAMETER);
  // Tests the type on the first calendar so that an unknown one fails before any callback runs.
  // The callers don't check the remaining calendars: one without this type yields an empty list
  // and is passed over.
  std::vector<std::u16string> probe;
  if (!CalendarValues(*calendars.front(), type & ~LOCALE_NOUSEROVERRIDE, probe)) {
    return Fail(ERROR_INVALID_FLAGS);
  }
  return kTrue;
}

// Shared by the name and LCID forms of the call. It returns either one number through value or one
// string through data, depending on CAL_RETURN_NUMBER.
int CalendarInfo(const LocaleEntry* locale, CALID calendar, CALTYPE type, LPWSTR data,
                 int capacity, DWORD* value) {
  if (locale == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // A null buffer is accepted only together with a capacity of 0.
  if (capacity < 0 || (capacity > 0 && data == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
  const CalendarRecord* record = portable::CalendarRecordOf(*locale, calendar);
  if (record == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // Removes the bits that don't name a value. The genitive bit stays, since the name lookup needs
  // it.
  const CALTYPE base = type & ~(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | CAL_RETURN_NUMBER);
  if ((type & CAL_RETURN_NUMBER) != 0) {
    // Just the calendar's id and its two-digit-year limit exist as numbers; other types can be
    // read only as text.
    if (base != CAL_ICALINTVALUE && base != CAL_ITWODIGITYEARMAX) return Fail(ERROR_INVALID_FLAGS);
    if (value == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    *value = base == CAL_ICALINTVALUE ? record->id : record->twoDigitYearMax;
    // The result is a length in UTF-16 units even for a number: a four-byte DWORD counts as 2. The
    // text buffer is not touched on this path.
    return sizeof(DWORD) / sizeof(char16_t);
  }
  std::vector<std::u16string> values;
  if (!CalendarValues(*record, base, values)) return Fail(ERROR_INVALID_FLAGS);
  // A type with several values gives its first: for eras that is the current one, for patterns the
  // head of the list.
  return portable::ReturnText(values.empty() ? std::u16string() : values.front(), data, capacity);
}

}  // namespace

// Walks the locale table and passes each LCID as text. Once the flags are accepted the result is
// TRUE, even if the callback stops the walk early.
BOOL EnumSystemLocalesW(LOCALE_ENUMPROCW callback, DWORD flags) {
  if (callback == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  const DWORD kinds = flags & (LCID_INSTALLED | LCID_SUPPORTED);
  // LCID_INSTALLED and LCID_SUPPORTED exclude each other, and at least one flag is needed.
  // LCID_ALTERNATE_SORTS may stand alone or go with either.
  if ((flags & ~(LCID_INSTALLED | LCID_SUPPORTED | LCID_ALTERNATE_SORTS)) != 0 ||
      kinds == (LCID_INSTALLED | LCID_SUPPORTED) || flags == 0) {
    return Fail(ERROR_INVALID_FLAGS);
  }
  const bool sorts = (flags & LCID_ALTERNATE_SORTS) != 0;
  std::vector<LCID> seen;
  for (const LocaleEntry& locale : portable::AllLocales()) {
    // LOCALE_CUSTOM_UNSPECIFIED is shared by locales without an LCID of their own, so it couldn't
    // tell the callback which one is meant.
    if (locale.neutral || locale.lcid == LOCALE_CUSTOM_UNSPECIFIED) continue;
    // The bits above the low 16 hold the sort: 0x00010407, German phone book order, gives 1, while
    // plain German 0x0407 gives 0.
    const bool alternateSort = (locale.lcid >> 16) != 0;
    // With LCID_ALTERNATE_SORTS alone, kinds is 0 and only the sort variants pass. Adding
    // LCID_INSTALLED lets both groups through.
    if (alternateSort ? !sorts : kinds == 0) continue;
    // Several table entries may carry the same LCID; the first one reports it and the others are
    // dropped.
    if (std::find(seen.begin(), seen.end(), locale.lcid) != seen.end()) continue;
    seen.push_back(locale.lcid);
    std::u16string text = LcidText(locale.lcid);
    if (!callback(text.data())) break;
  }
  return kTrue;
}

// Unlike the LCID form, this one identifies locales by name, so it also covers neutral locales and
// those without an LCID of their own.
BOOL EnumSystemLocalesEx(LOCALE_ENUMPROCEX callback, DWORD flags, LPARAM param, void* reserved) {
  if (callback == nullptr || reserved != nullptr) return Fail(ERROR_INVALID_PARAMETER);
  constexpr DWORD kKnown = LOCALE_WINDOWS | LOCALE_SUPPLEMENTAL | LOCALE_ALTERNATE_SORTS |
                           LOCALE_NEUTRALDATA | LOCALE_SPECIFICDATA;
  if ((flags & ~kKnown) != 0) return Fail(ERROR_INVALID_FLAGS);
  // LOCALE_ALL (0) and LOCALE_WINDOWS take every ordinary locale; the data kinds
  // narrow that down when given.
  const bool sortsOnly = flags == LOCALE_ALTERNATE_SORTS;
  // Each data kind is wanted unless only the other was asked for. LOCALE_NEUTRALDATA alone turns
  // specific locales off; giving both flags or neither keeps both kinds.
  const bool wantNeutral = (flags & LOCALE_SPECIFICDATA) == 0 || (flags & LOCALE_NEUTRALDATA) != 0;
  const bool wantSpecific = (flags & LOCALE_NEUTRALDATA) == 0 || (flags & LOCALE_SPECIFICDATA) != 0;
  // Sort variants come only with flags of 0 or by explicit request, so LOCALE_WINDOWS alone leaves
  // them out.
  const bool wantSorts = flags == 0 || (flags & LOCALE_ALTERNATE_SORTS) != 0;
  for (const LocaleEntry& locale : portable::AllLocales()) {
    // A sort variant is known by the underscore in its name, as in "de-DE_phoneb".
    const bool alternateSort = locale.windowsName.find(u'_') != std::u16string::npos;
    if (alternateSort ? !wantSorts : sortsOnly) continue;
    // The invariant locale counts as one with specific data.
    const bool neutralData = locale.neutral && !locale.invariant;
    // The data kinds don't filter sort variants, which the previous test has already admitted.
    if (!alternateSort && (neutralData ? !wantNeutral : !wantSpecific)) continue;
    const DWORD kind = alternateSort ? LOCALE_ALTERNATE_SORTS
                       : neutralData ? LOCALE_WINDOWS | LOCALE_NEUTRALDATA
                                     : LOCALE_WINDOWS | LOCALE_SPECIFICDATA;
    // The callback takes a modifiable string, so it gets a copy and can't alter the shared table.
    std::u16string name = locale.windowsName;
    if (!callback(name.data(), kind, param)) break;
  }
  return kTrue;
}

BOOL EnumDateFormatsExEx(DATEFMT_ENUMPROCEXEX callback, LPCWSTR localeName, DWORD flags,
                         LPARAM param) {
  if (callback == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  CALID calendar = 0;
  std::vector<std::u16string> patterns;
  // The helper has already set the error, so returning FALSE is enough. The calendar it chose goes
  // to the callback with each pattern.
  if (!DatePatterns(portable::LocaleByName(localeName), flags, calendar, patterns)) return kFalse;
  EachString(patterns, [&](LPWSTR s) { return callback(s, calendar, param) != 0; });
  return kTrue;
}

BOOL EnumDateFormatsExW(DATEFMT_ENUMPROCEXW callback, LCID locale, DWORD flags) {
  if (callback == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  CALID calendar = 0;
  std::vector<std::u16string> patterns;
  // Differs from the name form only in the lookup and in a callback without the caller's
  // parameter.
  if (!DatePatterns(portable::LocaleByLcid(locale), flags, calendar, patterns)) return kFalse;
  EachString(patterns, [&](LPWSTR s) { return callback(s, calendar) != 0; });
  return kTrue;
}

BOOL EnumTimeFormatsEx(TIMEFMT_ENUMPROCEX callback, LPCWSTR localeName, DWORD flags, LPARAM param) {
  if (callback == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::vector<std::u16string> patterns;
  // An unknown locale name arrives as null and is turned into an error by the helper, so it needs
  // no check here.
  if (!TimePatterns(portable::LocaleByName(localeName), flags, patterns)) return kFalse;
  EachString(patterns, [&](LPWSTR s) { return callback(s, param) != 0; });
  return kTrue;
}

BOOL EnumTimeFormatsW(TIMEFMT_ENUMPROCW callback, LCID locale, DWORD flags) {
  if (callback == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::vector<std::u16string> patterns;
  if (!TimePatterns(portable::LocaleByLcid(locale), flags, patterns)) return kFalse;
  EachString(patterns, [&](LPWSTR s) { return callback(s) != 0; });
  return kTrue;
}

BOOL EnumCalendarInfoExEx(CALINFO_ENUMPROCEXEX callback, LPCWSTR localeName, CALID calendar,
                          LPCWSTR reserved, CALTYPE type, LPARAM param) {
  if (callback == nullptr || reserved != nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::vector<const CalendarRecord*> calendars;
  if (!EnumeratedCalendars(portable::LocaleByName(localeName), calendar, type, calendars)) {
    return kFalse;
  }
  for (const CalendarRecord* record : calendars) {
    std::vector<std::u16string> values;
    CalendarValues(*record, type & ~LOCALE_NOUSEROVERRIDE, values);
    bool go = true;
    // The assignment inside the return keeps the callback's answer in go, which ends the outer
    // loop too. Without it a FALSE would stop only the current calendar's values and the next
    // calendar would start.
    EachString(values, [&](LPWSTR s) { return go = callback(s, record->id, nullptr, param) != 0; });
    if (!go) break;
  }
  return kTrue;
}

BOOL EnumCalendarInfoExW(CALINFO_ENUMPROCEXW callback, LCID locale, CALID calendar, CALTYPE type) {
  if (callback == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::vector<const CalendarRecord*> calendars;
  if (!EnumeratedCalendars(portable::LocaleByLcid(locale), calendar, type, calendars)) {
    return kFalse;
  }
  for (const CalendarRecord* record : calendars) {
    std::vector<std::u16string> values;
    CalendarValues(*record, type & ~LOCALE_NOUSEROVERRIDE, values);
    bool go = true;
    // As in the name form, go carries the callback's stop out to the loop over calendars.
    EachString(values, [&](LPWSTR s) { return go = callback(s, record->id) != 0; });
    if (!go) break;
  }
  return kTrue;
}

int GetCalendarInfoEx(LPCWSTR localeName, CALID calendar, LPCWSTR reserved, CALTYPE type,
                      LPWSTR data, int capacity, DWORD* value) {
  // The reserved argument exists only in this form, so it is checked here before the shared code
  // runs.
  if (reserved != nullptr) return Fail(ERROR_INVALID_PARAMETER);
  return CalendarInfo(portable::LocaleByName(localeName), calendar, type, data, capacity, value);
}

int GetCalendarInfoW(LCID locale, CALID calendar, CALTYPE type, LPWSTR data, int capacity,
                     DWORD* value) {
  return CalendarInfo(portable::LocaleByLcid(locale), calendar, type, data, capacity, value);
}

}  // namespace orbel::platform
