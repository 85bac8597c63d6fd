// Calendar records: Windows calendar identifiers over ICU calendar types, and the
// date patterns of each calendar converted to Windows syntax.
#include "platform/portable/LocaleCalendars.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/ucal.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/Locale.h"
#include "platform/portable/LocaleDateNames.h"
#include "platform/portable/LocalePatterns.h"

namespace orbel::platform::portable {
namespace {

// One row ties a Windows calendar to its ICU type. Several rows may share an ICU type, as the
// Gregorian variants do, but each id appears once because TypeOf returns the first match.
struct CalendarType {
  CALID id;
  const char* icuType;   // the ICU calendar whose arithmetic and names apply
  const char* language;  // data language of the Gregorian variants; nullptr: the locale's
  // Thai, for example, holds 2049 + 543 = 2592. The Japanese and Taiwan rows hold 99 instead.
  DWORD twoDigitYearMax;
};

// 2049 is Windows' default two-digit-year limit, written in each calendar's years.
constexpr CalendarType kCalendarTypes[] = {
    {CAL_GREGORIAN, "gregorian", nullptr, 2049},
    {CAL_GREGORIAN_US, "gregorian", "en_US", 2049},
    {CAL_JAPAN, "japanese", nullptr, 99},
    {CAL_TAIWAN, "roc", nullptr, 99},
    {CAL_KOREA, "dangi", nullptr, 4382},
    {CAL_HIJRI, "islamic-civil", nullptr, 1451},
    {CAL_THAI, "buddhist", nullptr, 2592},
    {CAL_HEBREW, "hebrew", nullptr, 5810},
    {CAL_GREGORIAN_ME_FRENCH, "gregorian", "fr", 2049},
    {CAL_GREGORIAN_ARABIC, "gregorian", "ar", 2049},
    {CAL_GREGORIAN_XLIT_ENGLISH, "gregorian", "en", 2049},
    {CAL_GREGORIAN_XLIT_FRENCH, "gregorian", "fr", 2049},
    {CAL_PERSIAN, "persian", nullptr, 1410},
    {CAL_UMALQURA, "islamic-umalqura", nullptr, 1451},
};

const CalendarType* TypeOf(CALID id) {
  for (const CalendarType& type : kCalendarTypes) {
    if (type.id == id) return &type;
  }
  return nullptr;
}

std::string Language(const std::string& dataId) {
  char language[ULOC_LANG_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLanguage(dataId.c_str(), language, sizeof language, &status);
  return U_SUCCESS(status) ? std::string(language) : std::string();
}

// The Windows calendar of an ICU calendar type in a locale, 0 for none. Windows
// offers the tabular Hijri calendar to Arabic locales only.
CALID CalendarIdOf(const char* icuType, const std::string& language) {
  // This test must precede the table search: the table's "islamic-civil" row has no language and
  // would give CAL_HIJRI to every locale. "islamic-umalqura" is not caught here and is found in
  // the table.
  if (std::strcmp(icuType, "islamic") == 0 || std::strcmp(icuType, "islamic-civil") == 0 ||
      std::strcmp(icuType, "islamic-tbla") == 0) {
    return language == "ar" ? CAL_HIJRI : 0;
  }
  if (std::strcmp(icuType, "gregorian") == 0) return CAL_GREGORIAN;
  for (const CalendarType& type : kCalendarTypes) {
    // Rows with a language of their own are variants that an ICU type alone cannot select, so they
    // are skipped.
    if (type.language == nullptr && std::strcmp(type.icuType, icuType) == 0) return type.id;
  }
  return 0;
}

std::u16string ToU16(const icu::UnicodeString& s) {
  return std::u16string(s.getBuffer(), static_cast<size_t>(s.length()));
}

std::u16string StylePattern(icu::DateFormat::EStyle dateStyle, icu::DateFormat::EStyle timeStyle,
                            const icu::Locale& locale) {
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, locale));
  // Only a SimpleDateFormat can give its pattern. The cast also yields null when ICU returned no
  // format, so both cases end in an empty string.
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
  if (simple == nullptr) return {};
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return ToU16(pattern);
}

// The skeleton names only the wanted fields; the generator chooses their order and separators for
// its locale, so "yMd" may put the month or the day first.
std::u16string SkeletonPattern(icu::DateTimePatternGenerator* generator, const char16_t* skeleton) {
  if (generator == nullptr) return {};
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
  return U_SUCCESS(status) ? ToU16(pattern) : std::u16string();
}

// Keeps the order of insertion, so the first pattern added stays at the front. Empty patterns,
// which the helpers above return on failure, are dropped.
void AddUnique(std::vector<std::u16string>& list, std::u16string pattern) {
  if (!pattern.empty() && std::find(list.begin(), list.end(), pattern) == list.end()) {
    list.push_back(std::move(pattern));
  }
}

}  // namespace

std::vector<CALID> CalendarsForLocale(const std::string& dataId) {
  std::vector<CALID> calendars;
  const std::string language = Language(dataId);
  UErrorCode status = U_ZERO_ERROR;
  // Passing true asks ICU for only the calendars commonly used in the locale, in order of
  // preference; that order carries over to the result.
  UEnumeration* values = ucal_getKeywordValuesForLocale("calendar", dataId.c_str(), true, &status);
  if (U_SUCCESS(status)) {
    while (const char* type = uenum_next(values, nullptr, &status)) {
      if (U_FAILURE(status)) break;
      const CALID id = CalendarIdOf(type, language);
      // Different ICU types can map to one id: for Arabic, "islamic-civil" and "islamic-tbla" both
      // give CAL_HIJRI, which keeps its first position.
      if (id != 0 && std::find(calendars.begin(), calendars.end(), id) == calendars.end()) {
        calendars.push_back(id);
      }
    }
  }
  uenum_close(values);
  // The result is never empty, even when ICU fails or names only calendars without a Windows id.
  if (calendars.empty()) calendars.push_back(CAL_GREGORIAN);
  return calendars;
}

CalendarRecord ComputeCalendarRecord(const std::string& dataId, CALID calendar) {
  // An id outside the table returns this record as it stands, with 2049 and no names or patterns.
  CalendarRecord record{calendar, {}, 2049, {}, {}, {}, {}, {}};
  const CalendarType* type = TypeOf(calendar);
  if (type == nullptr) return record;
  record.twoDigitYearMax = type->twoDigitYearMax;

  // A variant's language replaces the locale altogether: CAL_GREGORIAN_US takes its patterns and
  // names from en_US even when dataId is German.
  const std::string base = type->language != nullptr ? type->language : dataId;
  // Windows writes the dates of most calendars with the locale's Gregorian patterns;
  // the era-counted calendars and the Hebrew one have patterns of their own.
  const bool eraCounted = calendar == CAL_JAPAN || calendar == CAL_TAIWAN;
  const bool ownPatterns = eraCounted || calendar == CAL_HEBREW;
  icu::Locale locale(base.c_str());
  UErrorCode status = U_ZERO_ERROR;
  // The generator and the style formats below both read this keyword, so it has to be set before
  // either is created. A Thai calendar record thus gets Gregorian patterns, though its names come
  // from the Buddhist calendar.
  locale.setKeywordValue("calendar", ownPatterns ? type->icuType : "gregorian", status);

  UChar name[64];
  // Only the keyword's value is to be displayed, so the language part is "und"; the language of
  // the name comes from base in the call below.
  const std::string keyword = std::string("und@calendar=") + type->icuType;
  status = U_ZERO_ERROR;
  const int32_t n =
      uloc_getDisplayKeywordValue(keyword.c_str(), "calendar", base.c_str(), name, 64, &status);
  // A name of exactly 64 units gives the warning and a longer one an error; in both cases the
  // record's name stays empty.
  if (U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
    record.name.assign(name, static_cast<size_t>(n));
  }

  // ICU functions return at once when handed a failed status, so an earlier failure must be
  // cleared before each independent step.
  status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  // Without a generator the skeleton patterns come back empty, while the long dates still come
  // from the style formats.
  if (U_FAILURE(status)) generator.reset();

  const YearStyle years = eraCounted ? YearStyle::kEra : YearStyle::kFull;
  auto convert = [years](const std::u16string& icu) { return WindowsPatternFromIcu(icu, years); };
  const auto none = icu::DateFormat::kNone;
  // The order of these calls matters: the numeric date leads the short dates and the full style
  // leads the long ones, with the alternatives behind them.
  AddUnique(record.shortDates, convert(SkeletonPattern(generator.get(), u"yMd")));
  AddUnique(record.shortDates, convert(SkeletonPattern(generator.get(), u"yMMMd")));
  AddUnique(record.longDates, convert(StylePattern(icu::DateFormat::kFull, none, locale)));
  AddUnique(record.longDates, convert(StylePattern(icu::DateFormat::kLong, none, locale)));
  AddUnique(record.yearMonths, convert(SkeletonPattern(generator.get(), u"yMMMM")));
  record.monthDay = convert(SkeletonPattern(generator.get(), u"MMMMd"));
  // Takes the calendar's own ICU type, not the "gregorian" that may have been set for the
  // patterns, so that names fit the calendar's own months and eras.
  AddCalendarNames(base, type->icuType, record);
  return record;
}

std::vector<std::u16string> TimePatterns(const std::string& dataId, bool withSeconds) {
  std::vector<std::u16string> patterns;
  const icu::Locale locale(dataId.c_str());
  const auto style = withSeconds ? icu::DateFormat::kMedium : icu::DateFormat::kShort;
  // Duplicates are compared after conversion to Windows syntax. A locale that already uses a
  // 24-hour clock may therefore end with one pattern, while a 12-hour locale gets its own pattern
  // and then the "H" form.
  AddUnique(patterns, WindowsPatternFromIcu(StylePattern(icu::DateFormat::kNone, style, locale),
                                            YearStyle::kFull));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_SUCCESS(status)) {
    AddUnique(patterns, WindowsPatternFromIcu(
                            SkeletonPattern(generator.get(), withSeconds ? u"Hms" : u"Hm"),
                            YearStyle::kFull));
  }
  return patterns;
}

}  // namespace orbel::platform::portable
