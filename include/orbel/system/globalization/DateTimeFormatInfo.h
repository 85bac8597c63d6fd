// DateTimeFormatInfo: a culture's date and time patterns, names and designators, the
// data that DateTime and TimeSpan text is written and read with.
//
//   using namespace orbel::system;
//   const auto& invariant = globalization::DateTimeFormatInfo::InvariantInfo();
//   String pattern = invariant->ShortDatePattern();                    // "MM/dd/yyyy"
//   std::vector<String> all = invariant->GetAllDateTimePatterns(u'g');  // date, space, time
//   String text = DateTime(2024, 3, 5).ToString(u"D", invariant);       // "Tuesday, 05 March 2024"
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "orbel/Export.h"
#include "orbel/system/DayOfWeek.h"
#include "orbel/system/ICloneable.h"
#include "orbel/system/IFormatProvider.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/Calendar.h"
#include "orbel/system/globalization/CalendarWeekRule.h"

namespace orbel::internals::locale {
class CalendarData;
class LocaleData;
}  // namespace orbel::internals::locale

namespace orbel::system::detail {
struct DateTimeFormatAccess;
}  // namespace orbel::system::detail

namespace orbel::system::globalization {

// Values are read from the culture's locale data when first asked for and kept;
// the date patterns and names are those of the culture's current calendar. Reading
// is safe from several threads at once (a culture's object is shared with the
// culture): each value is published once, and a filled value is read without a
// lock. A setter or Calendar(value) running while other threads use the same object
// is the caller's to prevent, as for any writable object.
//
// Setters throw InvalidOperationException on a read-only object, then
// ArgumentNullException for an absent value (parameter "value").
class ORBEL_API DateTimeFormatInfo : public OrbelObject, public IFormatProvider, public ICloneable {
  ORBEL_MEMBERWISE_CLONEABLE(DateTimeFormatInfo)

 public:
  // A writable object with the invariant culture's values and a Gregorian calendar.
  DateTimeFormatInfo();
  // The values of locale (patterns of calendar's BaseCalendarID); what CultureInfo
  // makes for a culture. The calendar must be one the locale offers.
  DateTimeFormatInfo(Ref<internals::locale::LocaleData> locale, Ref<globalization::Calendar> calendar,
                     bool readOnly);

  // The invariant culture's values, read-only, shared by every thread.
  static const Ref<DateTimeFormatInfo>& InvariantInfo();
  // The DateTimeFormatInfo of provider: provider itself, or what its
  // GetFormat(typeid(DateTimeFormatInfo)) gives; the current culture's when provider
  // is null or gives none.
  static Ref<DateTimeFormatInfo> GetInstance(const Ref<IFormatProvider>& provider);
  // The current culture's.
  static Ref<DateTimeFormatInfo> CurrentInfo();
  // A read-only copy (info itself when it is read-only). Throws
  // ArgumentNullException("info") for null.
  static Ref<DateTimeFormatInfo> ReadOnly(const Ref<DateTimeFormatInfo>& info);

  bool IsReadOnly() const noexcept { return readOnly_; }
  // A writable copy with a writable copy of the calendar.
  Ref<Object> Clone() const override;
  // This object for typeid(DateTimeFormatInfo), else null.
  Ref<Object> GetFormat(const std::type_info& formatType) const override;

  // ----- Calendar -----

  const Ref<globalization::Calendar>& Calendar() const noexcept { return calendar_; }
  // Makes value the calendar (names and date patterns then follow it). Throws
  // ArgumentOutOfRangeException("value") for a calendar the culture does not offer.
  Ref<globalization::Calendar> Calendar(Ref<globalization::Calendar> value);
  // Whether the culture offers the calendar of this platform identifier.
  bool SupportsCalendar(int32_t calendarId) const;

  // ----- Names and designators -----

  String AMDesignator() const;
  String AMDesignator(const String& value);
  String PMDesignator() const;
  String PMDesignator(const String& value);
  // What '/' stands for in a pattern: the locale's date separator without
  // bidirectional marks ("/" when it has none).
  String DateSeparator() const;
  String DateSeparator(const String& value);
  // What ':' stands for: the locale's time separator (":" when it has none).
  String TimeSeparator() const;
  String TimeSeparator(const String& value);
  DayOfWeek FirstDayOfWeek() const;
  // Throws ArgumentOutOfRangeException("value") outside Sunday to Saturday.
  DayOfWeek FirstDayOfWeek(DayOfWeek value);
  globalization::CalendarWeekRule CalendarWeekRule() const;
  // Throws ArgumentOutOfRangeException("value") outside the enumeration.
  globalization::CalendarWeekRule CalendarWeekRule(globalization::CalendarWeekRule value);

  // Day names from Sunday (7 entries); month names from January (13 entries, the
  // thirteenth empty in 12-month calendars). The genitive forms are the ones written
  // beside a day number ("5 марта"); they equal the plain ones where the language
  // has no other form. The setters take arrays of the same length
  // (ArgumentException("value") otherwise) without absent entries.
  const std::vector<String>& DayNames() const;
  const std::vector<String>& AbbreviatedDayNames() const;
  const std::vector<String>& ShortestDayNames() const;
  const std::vector<String>& MonthNames() const;
  const std::vector<String>& AbbreviatedMonthNames() const;
  const std::vector<String>& MonthGenitiveNames() const;
  const std::vector<String>& AbbreviatedMonthGenitiveNames() const;
  void DayNames(std::vector<String> value);
  void AbbreviatedDayNames(std::vector<String> value);
  void ShortestDayNames(std::vector<String> value);
  void MonthNames(std::vector<String> value);
  void AbbreviatedMonthNames(std::vector<String> value);
  void MonthGenitiveNames(std::vector<String> value);
  void AbbreviatedMonthGenitiveNames(std::vector<String> value);

  // Throw ArgumentOutOfRangeException for "dayofweek" outside Sunday to Saturday and
  // for "month" outside 1 to 13.
  String GetDayName(DayOfWeek dayofweek) const;
  String GetAbbreviatedDayName(DayOfWeek dayofweek) const;
  String GetShortestDayName(DayOfWeek dayOfWeek) const;
  String GetMonthName(int32_t month) const;
  String GetAbbreviatedMonthName(int32_t month) const;

  // The name of an era of the calendar (0 is its current era). Throws
  // ArgumentOutOfRangeException("era") for an era the calendar does not have.
  String GetEraName(int32_t era) const;
  String GetAbbreviatedEraName(int32_t era) const;
  // The era a name (full or abbreviated, any letter case) stands for; -1 when none.
  // Throws ArgumentNullException("eraName") for an absent name.
  int32_t GetEra(const String& eraName) const;

  // ----- Pattern lists -----

  // The calendar's (date) or the locale's (time) patterns, read on first use; later
  // calls return the same array. Possibly empty, except the short times.
  const std::vector<String>& AllShortDatePatterns() const;
  const std::vector<String>& AllLongDatePatterns() const;
  const std::vector<String>& AllShortTimePatterns() const;
  const std::vector<String>& AllLongTimePatterns() const;
  const std::vector<String>& AllYearMonthPatterns() const;

  // The first pattern of each list; the invariant culture's pattern when the list is
  // empty. A setter puts the new pattern first in its list.
  String ShortDatePattern() const;
  String ShortDatePattern(const String& value);
  String LongDatePattern() const;
  String LongDatePattern(const String& value);
  String ShortTimePattern() const;
  String ShortTimePattern(const String& value);
  String LongTimePattern() const;
  String LongTimePattern(const String& value);
  String YearMonthPattern() const;
  String YearMonthPattern(const String& value);
  // The calendar's month-day pattern; "MMMM dd" when the locale has none.
  String MonthDayPattern() const;
  String MonthDayPattern(const String& value);
  // The long date and the long time pattern with a space between, unless set.
  String FullDateTimePattern() const;
  String FullDateTimePattern(const String& value);

  // The fixed patterns of the culture-independent standard formats.
  static String RoundtripPattern();                  // "o", "O"
  static String RFC1123Pattern();                    // "r", "R"
  static String SortableDateTimePattern();           // "s"
  static String UniversalSortableDateTimePattern();  // "u"

  // Every pattern each standard format letter stands for, letter by letter.
  std::vector<String> GetAllDateTimePatterns() const;
  // The patterns one standard format letter (dDfFgGmMoOrRstTuUyY) stands for, each
  // once: for f, F, g, G and U every date pattern with every time pattern, a space
  // between. Throws ArgumentException("format") for another letter.
  std::vector<String> GetAllDateTimePatterns(char16_t format) const;

 private:
  struct Names;
  struct Patterns;
  // The date formatter and parser read the names in place.
  friend struct system::detail::DateTimeFormatAccess;

  // Copies the source's values read so far, under its mutex.
  DateTimeFormatInfo(const DateTimeFormatInfo& other);
  DateTimeFormatInfo& operator=(const DateTimeFormatInfo&) = delete;

  void VerifyWritable() const;
  // (Re)reads the calendar data of the calendar's identifier.
  void BindCalendar();
  // Everything read at once, so that InvariantInfo() never needs to fill a value.
  void LoadAll() const;
  const Names& NameData() const;
  // A setter's own copy of the names, which it then changes.
  Names& WritableNames();
  const std::vector<String>& List(int kind) const;
  String SinglePattern(int kind) const;
  String SetSinglePattern(int kind, const String& value);

  Ref<internals::locale::LocaleData> locale_;
  Ref<internals::locale::CalendarData> calendarData_;
  bool readOnly_ = false;
  Ref<globalization::Calendar> calendar_;
  // Whether the calendar is the Gregorian one (GregorianCalendar itself), and whether
  // it counts years by era; set with the calendar.
  bool gregorian_ = false;
  bool eraYears_ = false;
  // Filled lazily; copies take what the source has read. The mutex guards the
  // publication of the values below.
  mutable std::mutex mutex_;
  // Each pattern has its own flag (see Patterns).
  mutable std::shared_ptr<Patterns> patterns_;
  // Valid once namesReady_ is set; replaced, never changed in place, by the setters,
  // so that copies may share it.
  mutable std::shared_ptr<Names> names_;
  mutable std::atomic<bool> namesReady_{false};
};

}  // namespace orbel::system::globalization
