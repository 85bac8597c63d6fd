// Assembly and cache of the locale records. Building a record opens several ICU
// formatters and pattern generators, so each record is built once per process.
#include "platform/portable/LocaleRecords.h"

#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/Locale.h"
#include "platform/portable/LocaleCalendars.h"
#include "platform/portable/IcuIds.h"
#include "platform/portable/LocaleCodePages.h"
#include "platform/portable/LocaleDateNames.h"
#include "platform/portable/LocaleDisplayNames.h"
#include "platform/portable/LocaleNumbers.h"
#include "platform/portable/LocaleOverrides.h"

namespace orbel::platform::portable {
namespace {

// width is a minimum: 37 with width 3 gives "037", while a longer number is never cut.
std::u16string Decimal(DWORD value, int width = 1) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return Ascii16(digits);
}

// Fills the digits from the last to the first, so 0x7F gives "007f". Bits above the low 16 are
// lost.
std::u16string Hex4(DWORD value) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::u16string s(4, u'0');
  for (int i = 3; i >= 0; --i, value >>= 4) s[static_cast<size_t>(i)] = kDigits[value & 0xF];
  return s;
}

// Fills both maps, so that the type can be asked for as text and as a number. A type whose text is
// not plain decimal needs its text replaced after this call.
void SetNumber(LocaleRecord& record, LCTYPE type, DWORD value, int width = 1) {
  record.numbers[type] = value;
  record.text[type] = Decimal(value, width);
}

void SetCodePages(LocaleRecord& record, const CodePages& pages) {
  SetNumber(record, LOCALE_IDEFAULTANSICODEPAGE, static_cast<DWORD>(pages.ansi));
  SetNumber(record, LOCALE_IDEFAULTCODEPAGE, static_cast<DWORD>(pages.oem));
  SetNumber(record, LOCALE_IDEFAULTMACCODEPAGE, static_cast<DWORD>(pages.mac));
  // Windows writes EBCDIC code pages with at least three digits ("037").
  SetNumber(record, LOCALE_IDEFAULTEBCDICCODEPAGE, static_cast<DWORD>(pages.ebcdic), 3);
}

// The invariant locale, with the values Windows gives it.
std::unique_ptr<LocaleRecord> InvariantRecord() {
  auto record = std::make_unique<LocaleRecord>();
  auto& text = record->text;
  text[LOCALE_SNAME] = u"";
  text[LOCALE_SISO639LANGNAME] = u"iv";
  text[LOCALE_SISO3166CTRYNAME] = u"IV";
  text[LOCALE_SSORTLOCALE] = u"";
  text[LOCALE_SLIST] = u",";
  text[LOCALE_SDECIMAL] = u".";
  text[LOCALE_STHOUSAND] = u",";
  text[LOCALE_SGROUPING] = u"3;0";
  text[LOCALE_SMONDECIMALSEP] = u".";
  text[LOCALE_SMONTHOUSANDSEP] = u",";
  text[LOCALE_SMONGROUPING] = u"3;0";
  text[LOCALE_SCURRENCY] = u"\u00A4";
  text[LOCALE_SNAN] = u"NaN";
  text[LOCALE_SPOSINFINITY] = u"Infinity";
  text[LOCALE_SNEGINFINITY] = u"-Infinity";
  text[LOCALE_SPERCENT] = u"%";
  text[LOCALE_SPERMILLE] = u"\u2030";
  text[LOCALE_SPOSITIVESIGN] = u"+";
  text[LOCALE_SNEGATIVESIGN] = u"-";
  text[LOCALE_SNATIVEDIGITS] = u"0123456789";
  AddInvariantNameValues(*record);
  SetNumber(*record, LOCALE_ILANGUAGE, 0x7F);
  // Replaces the decimal "127" that SetNumber has just stored; Windows gives this type as four
  // hexadecimal digits. The number form stays 0x7F.
  text[LOCALE_ILANGUAGE] = Hex4(0x7F);
  SetCodePages(*record, kInvariantCodePages);
  SetNumber(*record, LOCALE_IREADINGLAYOUT, 0);
  SetNumber(*record, LOCALE_IDIGITS, 2);
  SetNumber(*record, LOCALE_ICURRDIGITS, 2);
  // These indices follow the shape tables of LocalePatterns.cpp: negative currency 0 is "($N)",
  // negative number 1 is "-N" and negative percent 0 is "-N $".
  SetNumber(*record, LOCALE_INEGCURR, 0);
  SetNumber(*record, LOCALE_ICURRENCY, 0);
  SetNumber(*record, LOCALE_INEGNUMBER, 1);
  SetNumber(*record, LOCALE_INEGATIVEPERCENT, 0);
  SetNumber(*record, LOCALE_IPOSITIVEPERCENT, 0);
  SetNumber(*record, LOCALE_IDIGITSUBSTITUTION, 1);
  SetNumber(*record, LOCALE_ICALENDARTYPE, CAL_GREGORIAN);
  text[LOCALE_SSHORTDATE] = u"MM/dd/yyyy";
  text[LOCALE_SLONGDATE] = u"dddd, dd MMMM yyyy";
  text[LOCALE_SYEARMONTH] = u"yyyy MMMM";
  text[LOCALE_SMONTHDAY] = u"MMMM dd";
  text[LOCALE_STIMEFORMAT] = u"HH:mm:ss";
  text[LOCALE_SSHORTTIME] = u"HH:mm";
  // The first entry of each list has to agree with the single value set above: the calendar with
  // LOCALE_ICALENDARTYPE, the time patterns with LOCALE_STIMEFORMAT and LOCALE_SSHORTTIME.
  record->calendars = {CAL_GREGORIAN};
  record->longTimes = {u"HH:mm:ss"};
  record->shortTimes = {u"HH:mm", u"hh:mm tt", u"H:mm", u"h:mm tt"};
  // English names, the week from Sunday with week 1 holding January 1st.
  AddDateNames("en_US", *record);
  return record;
}

CalendarRecord InvariantCalendar() {
  // The first pattern of each list repeats the matching date text of InvariantRecord, so change
  // both together. The names start empty and are filled by the call below.
  CalendarRecord record{CAL_GREGORIAN,           u"Gregorian Calendar", 2049, {u"MM/dd/yyyy", u"yyyy-MM-dd"},
                        {u"dddd, dd MMMM yyyy"}, {u"yyyy MMMM"},        u"MMMM dd", {}};
  AddCalendarNames("en_US", "gregorian", record);
  return record;
}

// The list separator follows the language: ";" where the language writes a decimal
// comma (so de-CH and es-MX keep ";"), "," elsewhere, with a few exceptions.
std::u16string ListSeparator(const std::string& language) {
  // These languages are settled before ICU is asked, because the decimal comma rule does not
  // decide for them.
  if (language == "fa") return u"\u061B";
  if (language == "ar" || language == "ur") return u";";
  if (language == "vi" || language == "hy") return u",";
  UErrorCode status = U_ZERO_ERROR;
  // Asks for the separator used with Latin digits, so that a language's native digits do not
  // influence the choice. "de" has a decimal comma and gets ";", "en" has a point and gets ",".
  UNumberFormat* format = unum_open(UNUM_DECIMAL, nullptr, 0, (language + "@numbers=latn").c_str(),
                                    nullptr, &status);
  UChar decimal[8] = {};
  if (U_SUCCESS(status)) unum_getSymbol(format, UNUM_DECIMAL_SEPARATOR_SYMBOL, decimal, 8, &status);
  unum_close(format);
  // When ICU fails, the answer is "," as well.
  return U_SUCCESS(status) && decimal[0] == u',' ? u";" : u",";
}

int ReadingLayout(const std::string& dataId, const std::string& language, const std::string& script) {
  // The script is tested first, so it decides whatever the language is. The other results are 1
  // for right to left and 0 for left to right.
  if (script == "Mong") return 3;  // vertical, columns left to right
  if (language == "ja" || language == "ko" || language == "zh") return 2;  // vertical, right to left
  return uloc_isRightToLeft(dataId.c_str()) ? 1 : 0;
}

std::unique_ptr<LocaleRecord> BuildRecord(const LocaleEntry& entry) {
  // The invariant locale takes nothing from the steps below, and its dataId stays empty;
  // CalendarRecordOf has to allow for that.
  if (entry.invariant) return InvariantRecord();
  // Values come from the locale's own data (a neutral locale has the data of its
  // likely region: zh-Hant that of Taiwan); the region, sort and code pages from the specific locale
  // Windows pairs a neutral one with.
  const LocaleEntry& specific = SpecificLocaleFor(entry);
  const std::string own = Subtag(uloc_addLikelySubtags, entry.dataIcuId);
  // Falls back to the entry's own id when ICU cannot add the likely subtags.
  const std::string dataId = own.empty() ? entry.dataIcuId : own;
  const std::string maximized = Subtag(uloc_addLikelySubtags, specific.dataIcuId);
  const std::string language = Subtag(uloc_getLanguage, dataId);
  // Script and region come from the specific locale and feed the code pages, while the language
  // comes from the locale's own data.
  const std::string script = Subtag(uloc_getScript, maximized.empty() ? dataId : maximized);
  const std::string region = Subtag(uloc_getCountry, maximized.empty() ? dataId : maximized);

  auto record = std::make_unique<LocaleRecord>();
  record->dataId = dataId;
  auto& text = record->text;
  text[LOCALE_SNAME] = entry.windowsName;
  text[LOCALE_SISO639LANGNAME] = Ascii16(Subtag(uloc_getLanguage, entry.dataIcuId));
  text[LOCALE_SISO3166CTRYNAME] = Ascii16(region);
  text[LOCALE_SSORTLOCALE] = specific.windowsName;
  AddNameValues(entry, *record);
  // Only the low 16 bits are the language identifier; the bits above them hold the sort order. For
  // 0x0409 the number is 1033 and the text, replaced on the next line, is "0409".
  SetNumber(*record, LOCALE_ILANGUAGE, entry.lcid & 0xFFFF);
  text[LOCALE_ILANGUAGE] = Hex4(entry.lcid & 0xFFFF);

  const int layout = ReadingLayout(dataId, language, script);
  SetNumber(*record, LOCALE_IREADINGLAYOUT, static_cast<DWORD>(layout));
  // Layout 1, right to left, is handed on as a flag, so the layout has to be known before the
  // number values are added.
  AddNumberValues(dataId, layout == 1, *record);
  text[LOCALE_SLIST] = ListSeparator(language);
  SetCodePages(*record, CodePagesFor(language, script, region));

  record->calendars = CalendarsForLocale(dataId);
  // front() needs at least one calendar in the list. The first one is the default and supplies the
  // date patterns below.
  SetNumber(*record, LOCALE_ICALENDARTYPE, record->calendars.front());
  const CalendarRecord calendar = ComputeCalendarRecord(dataId, record->calendars.front());
  // An empty list leaves its type out of the map altogether, instead of storing an empty text.
  if (!calendar.shortDates.empty()) text[LOCALE_SSHORTDATE] = calendar.shortDates.front();
  if (!calendar.longDates.empty()) text[LOCALE_SLONGDATE] = calendar.longDates.front();
  if (!calendar.yearMonths.empty()) text[LOCALE_SYEARMONTH] = calendar.yearMonths.front();
  text[LOCALE_SMONTHDAY] = calendar.monthDay;
  record->longTimes = TimePatterns(dataId, true);
  record->shortTimes = TimePatterns(dataId, false);
  if (!record->longTimes.empty()) text[LOCALE_STIMEFORMAT] = record->longTimes.front();
  if (!record->shortTimes.empty()) text[LOCALE_SSHORTTIME] = record->shortTimes.front();
  AddDateNames(dataId, *record);
  // This comes last because it replaces values computed above; a value set after it would hide the
  // Windows one.
  ApplyWindowsValues(entry, *record);
  return record;
}

// Both maps are keyed by the address of the entry, so a locale must be represented by one
// LocaleEntry object that stays in place. Records are never erased or replaced, which is what lets
// callers keep references to them.
struct Cache {
  std::mutex mutex;
  std::map<const LocaleEntry*, std::unique_ptr<LocaleRecord>> locales;
  std::map<std::pair<const LocaleEntry*, CALID>, std::unique_ptr<CalendarRecord>> calendars;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

const LocaleRecord& RecordOf(const LocaleEntry& locale) {
  Cache& cache = TheCache();
  {
    std::lock_guard lock(cache.mutex);
    // The lock covers just the lookup and is released at the end of this block, so a slow build
    // does not hold up threads asking for other locales.
    const auto it = cache.locales.find(&locale);
    if (it != cache.locales.end()) return *it->second;
  }
  // Built without the lock; when two threads race, the first stored record wins.
  std::unique_ptr<LocaleRecord> record = BuildRecord(locale);
  std::lock_guard lock(cache.mutex);
  // emplace keeps a record that is already there and returns it, so racing threads all get the
  // same object; the surplus one is destroyed before anyone has seen it.
  return *cache.locales.emplace(&locale, std::move(record)).first->second;
}

const CalendarRecord* CalendarRecordOf(const LocaleEntry& locale, CALID calendar) {
  // RecordOf locks the same mutex, which is not recursive, so it has to be called before this
  // function takes the lock.
  const LocaleRecord& record = RecordOf(locale);
  // Checking the list first also keeps calendars the locale lacks out of the cache.
  if (std::find(record.calendars.begin(), record.calendars.end(), calendar) ==
      record.calendars.end()) {
    return nullptr;
  }
  Cache& cache = TheCache();
  const auto key = std::make_pair(&locale, calendar);
  {
    std::lock_guard lock(cache.mutex);
    const auto it = cache.calendars.find(key);
    if (it != cache.calendars.end()) return it->second.get();
  }
  // The invariant record has no dataId to compute from, so its calendar is built from constants.
  // As in RecordOf, this happens without the lock and the first stored value wins.
  auto value = std::make_unique<CalendarRecord>(
      locale.invariant ? InvariantCalendar() : ComputeCalendarRecord(record.dataId, calendar));
  std::lock_guard lock(cache.mutex);
  return cache.calendars.emplace(key, std::move(value)).first->second.get();
}

}  // namespace orbel::platform::portable
