// The one place where the library asks the platform's national-language services for
// culture data: locale values, casing, comparison and search, sort keys, the sort-data
// version and the lists of date and time patterns of one locale.
//
// A record addresses its locale by name (the name-based functions of version 6.0 and
// later) or, on older platforms, by LCID. Values are not cached here: each call asks
// the platform, and the culture objects that read them keep what they need.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internals/locale/OnceValue.h"
#include "orbel/system/Guid.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CompareOptions.h"
#include "platform/Collation.h"
#include "platform/Types.h"

namespace orbel::internals::locale {

using system::String;
using system::globalization::CompareOptions;

class CalendarData;

// The locale record of one culture. Complete once its constructor returns; afterwards
// only the sort-data version is filled in, once, on first use (safely even when
// threads race on it). Several threads may therefore read one record.
//
// Platform failures of the queries that treat them as errors throw the exception of
// the HRESULT made from the thread's last error (an ArgumentException for
// ERROR_INVALID_PARAMETER, for example).
class LocaleData : public system::OrbelObject {
 public:
  // The locale of `name` ("" and absent: the invariant locale). Throws
  // CultureNotFoundException ("cultureName", the name as the invalid culture name)
  // when the platform does not know it.
  LocaleData(const String& name, bool useUserOverride);
  // The locale of `lcid`. Throws CultureNotFoundException ("lcid", the LCID as the
  // invalid culture identifier) when the platform does not support it.
  LocaleData(int32_t lcid, bool useUserOverride);

  LocaleData(const LocaleData&) = delete;
  LocaleData& operator=(const LocaleData&) = delete;

  // Makes the record describe the locale of `name`; false when no locale has that
  // name. Below version 6.0 the name is converted to an LCID (only when
  // allowDownlevel) and the record is addressed by LCID.
  bool InitFromName(const String& name, bool allowDownlevel);
  // Makes the record describe the locale of `lcid`; false when it is not supported.
  // From version 6.0 on, with resolveName, the LCID's name is looked up and the
  // record is addressed by that name.
  bool InitFromLcid(int32_t lcid, bool resolveName);

  // The calling thread's invariant record (built on first use, kept for the thread's
  // life).
  static const system::Ref<LocaleData>& Invariant();
  // The calling thread's record of the user's default locale, built on first use and
  // kept for the thread's life: a later change of the user's locale is not seen.
  // Throws what the constructor throws.
  static const system::Ref<LocaleData>& UserDefault();

  // ----- The record's fields -----

  // The name as passed in or as converted from the LCID; "" is the invariant locale.
  const String& LocaleName() const { return name_; }
  int32_t LCID() const { return lcid_; }
  // Whether queries go to the name-based functions (else to the LCID-based ones).
  bool AddressedByName() const { return addressedByName_; }
  // When false, every locale and calendar query carries LOCALE_NOUSEROVERRIDE.
  bool UseUserOverride() const { return useUserOverride_; }

  // ----- Locale values -----

  // The text of lctype. On failure throws when throwOnError, else returns the absent
  // string.
  String GetLocaleString(platform::LCTYPE lctype, bool throwOnError) const;
  // The number of lctype (LOCALE_RETURN_NUMBER). Throws on failure.
  int32_t GetLocaleInt(platform::LCTYPE lctype) const;
  // The flags a locale or calendar query of type `type` is made with: type, plus
  // LOCALE_NOUSEROVERRIDE when user overrides are off.
  uint32_t QueryFlags(uint32_t type) const;

  // Code pages, read by TextInfo.
  int32_t ANSICodePage() const;
  int32_t EBCDICCodePage() const;
  int32_t OEMCodePage() const;
  int32_t MacCodePage() const;
  // 0 left to right, 1 right to left, 2 and 3 vertical. Below version 6.1: 1 for the
  // LCIDs of RightToLeftLcids, else 0.
  int32_t ReadingLayout() const;
  String ListSeparator() const;

  // The locale's name as the platform gives it; below version 6.0 the language name,
  // "-" and the country name.
  String Name() const;
  String CountryName() const;   // ISO 3166 code
  String LanguageName() const;  // ISO 639 code
  // The name of the locale whose sort rules apply; Name() below version 6.1.
  String SortName() const;

  // ----- Names and kind of the locale (LocaleDataNames.cpp) -----
  // Each throws on platform failure, as the values above do.

  // The parent locale's name: the language (with its script) of a specific locale
  // ("en" for en-US, "zh-Hans" for zh-CN), the language of a neutral locale with a
  // script ("sr" for sr-Latn), "" for a language and for the invariant locale.
  // Below version 6.0: "" for a neutral locale, else LanguageName().
  String ParentName() const;
  // Whether the locale is neutral: a language (and script) without a country. The
  // invariant locale is not. Below version 6.0: whether the LCID is a primary
  // language alone (unchanged by the mask 0x3FF), the invariant LCID 0x7F excepted.
  bool IsNeutral() const;
  // The display name in the language of the system's user interface.
  String LocalizedDisplayName() const;
  // "German (Germany)" and "Deutsch (Deutschland)"; "German" and "Deutsch" for a
  // neutral locale. Below version 6.1 composed from the language and country names
  // that way ("Chinese (Simplified)" and "China" make "Chinese (Simplified, China)").
  String EnglishDisplayName() const;
  String NativeDisplayName() const;
  String EnglishLanguageName() const;  // "German", "Chinese (Simplified)"
  String NativeLanguageName() const;   // "Deutsch"
  String EnglishCountryName() const;   // "Germany"; a neutral locale's default country
  String NativeCountryName() const;    // "Deutschland"
  // The ISO 639-2 and ISO 3166 alpha-3 codes ("deu", "DEU"; "ivl" and "ivc" for the
  // invariant locale). Absent below version 6.0, whose platform has no such values.
  String ThreeLetterLanguageName() const;
  String ThreeLetterCountryName() const;

  // Number settings, read by NumberFormatInfo. The symbols that older platforms lack
  // have fixed values there: below 6.0 "NaN", "-Infinity" and "+Infinity"; below 6.1
  // "%", "‰" and the percent patterns 0.
  String DecimalSeparator() const;
  String CurrencyDecimalSeparator() const;
  String NumberGrouping() const;    // "3;0", "3;2;0"
  String CurrencyGrouping() const;  // as NumberGrouping
  String CurrencySymbol() const;
  String NaNSymbol() const;
  String PercentSymbol() const;
  String PerMilleSymbol() const;
  String GroupSeparator() const;
  String CurrencyGroupSeparator() const;
  String PositiveSign() const;
  String NegativeSign() const;
  String NegativeInfinitySymbol() const;
  String PositiveInfinitySymbol() const;
  String NativeDigits() const;          // the ten digits 0 to 9
  int32_t NumberDecimalDigits() const;  // number and percent digits
  int32_t CurrencyDecimalDigits() const;
  int32_t NegativeCurrencyPattern() const;
  int32_t PositiveCurrencyPattern() const;
  int32_t NegativeNumberPattern() const;
  int32_t NegativePercentPattern() const;
  int32_t PositivePercentPattern() const;
  int32_t DigitSubstitution() const;  // 0 context, 1 none, 2 native

  // The locale's default calendar (LOCALE_ICALENDARTYPE).
  int32_t CalendarType() const;

  // ----- Text -----

  // The platform's linguistic upper and lower casing. Throws on platform failure.
  String ToUpper(std::u16string_view s) const;
  String ToLower(std::u16string_view s) const;
  // The platform's title casing from version 6.1 on; the absent string below (the
  // caller then uses its own algorithm).
  String ToTitleCase(std::u16string_view s) const;

  // -1, 0 or 1 under ToNlsFlags(options). Throws on platform failure. (Inline: it is
  // the path of every culture-aware string comparison.)
  int32_t Compare(std::u16string_view s1, std::u16string_view s2, CompareOptions options) const {
    return CompareWithFlags(s1, s2, ToNlsFlags(options));
  }
  // The same with the platform's comparison flags (ToNlsFlags of the options), for
  // callers that know them beforehand.
  int32_t CompareWithFlags(std::u16string_view s1, std::u16string_view s2, uint32_t flags) const {
    // The platform wants pointers even for empty text.
    const char16_t* p1 = s1.data() != nullptr ? s1.data() : u"";
    const char16_t* p2 = s2.data() != nullptr ? s2.data() : u"";
    const int n1 = static_cast<int>(s1.size());
    const int n2 = static_cast<int>(s2.size());
    const int result =
        addressedByName_
            ? platform::CompareStringEx(NameZ(), flags, p1, n1, p2, n2, nullptr, nullptr, 0)
            : platform::CompareStringW(Id(), flags, p1, n1, p2, n2);
    if (result < platform::CSTR_LESS_THAN || result > platform::CSTR_GREATER_THAN) [[unlikely]] {
      FailComparison();
    }
    return result - platform::CSTR_EQUAL;
  }
  // The position of the first (last) match of value in source, or -1. Throws on
  // platform failure. An empty value matches at 0 (at the end for LastIndexOf).
  int32_t IndexOf(std::u16string_view source, std::u16string_view value,
                  CompareOptions options) const;
  int32_t LastIndexOf(std::u16string_view source, std::u16string_view value,
                      CompareOptions options) const;
  // Whether source starts (ends) with value; false on platform failure.
  bool IsPrefix(std::u16string_view source, std::u16string_view value,
                CompareOptions options) const;
  bool IsSuffix(std::u16string_view source, std::u16string_view value,
                CompareOptions options) const;
  // The sort key's bytes without the platform's terminating zero byte; empty when the
  // platform cannot map the source.
  std::vector<uint8_t> GetSortKey(std::u16string_view source, CompareOptions options) const;
  // The same into buffer (aligned for char16_t): writes the key and the platform's
  // terminating zero byte when both fit in capacity bytes, and returns the key's size
  // either way, so that a size of capacity or more asks for a larger buffer. 0 is the
  // empty key.
  int32_t GetSortKey(std::u16string_view source, CompareOptions options, uint8_t* buffer,
                     int32_t capacity) const;

  // The sort-data version: the first call of any of the three fetches all three.
  // Throws when the platform's version query fails. By LCID the effective identifier
  // is 0 and the custom version all zero.
  uint32_t NlsVersion() const;
  uint32_t EffectiveId() const;
  system::Guid CustomVersion() const;

  // The platform comparison flags for `options`: NORM_LINGUISTIC_CASING plus one flag
  // for each of IgnoreCase, IgnoreNonSpace, IgnoreSymbols, IgnoreKanaType,
  // IgnoreWidth and StringSort. Ordinal and OrdinalIgnoreCase add nothing.
  static constexpr uint32_t ToNlsFlags(CompareOptions options) {
    using namespace platform;
    const auto has = [options](CompareOptions flag) {
      return (static_cast<uint32_t>(options) & static_cast<uint32_t>(flag)) != 0;
    };
    uint32_t flags = NORM_LINGUISTIC_CASING;
    if (has(CompareOptions::IgnoreCase)) flags |= NORM_IGNORECASE;
    if (has(CompareOptions::IgnoreNonSpace)) flags |= NORM_IGNORENONSPACE;
    if (has(CompareOptions::IgnoreSymbols)) flags |= NORM_IGNORESYMBOLS;
    if (has(CompareOptions::IgnoreKanaType)) flags |= NORM_IGNOREKANATYPE;
    if (has(CompareOptions::IgnoreWidth)) flags |= NORM_IGNOREWIDTH;
    if (has(CompareOptions::StringSort)) flags |= SORT_STRINGSORT;
    return flags;
  }

  // ----- Pattern lists and calendars -----

  // The date patterns of one kind (DATE_SHORTDATE, DATE_LONGDATE, DATE_YEARMONTH),
  // only those of calendarId unless it is 0. Possibly empty.
  std::vector<String> EnumDateFormats(uint32_t flags, uint32_t calendarId) const;
  // The time patterns: flags 0 for all, TIME_NOSECONDS for short ones.
  std::vector<String> EnumTimeFormats(uint32_t flags) const;
  // The long time patterns, the user's current one first.
  std::vector<String> GetLongTimes() const;
  // The short time patterns, never empty: "HH:mm" alone below version 6.1.
  std::vector<String> GetShortTimes() const;
  // Whether the locale offers the calendar.
  bool SupportsCalendar(uint32_t calendarId) const;
  // The CalendarData of this record and calendar from the thread's cache, or a new
  // one; absent when the locale lacks the calendar. Defined beside CalendarData,
  // which keeps the thread's cache with CachedCalendarData/CacheCalendarData
  // (LocaleThreadState.h).
  system::Ref<CalendarData> GetCalendarData(uint32_t calendarId) const;

 private:
  // CalendarData addresses the platform with the record's name and LCID.
  friend class CalendarData;
  struct SortVersionValues {
    uint32_t nlsVersion = 0;
    uint32_t effectiveId = 0;    // 0 when the record is addressed by LCID
    system::Guid customVersion;  // all zero when the record is addressed by LCID
  };

  void StoreName(const String& name);
  // The zero-terminated name the name-based functions take.
  const char16_t* NameZ() const { return nameZ_.c_str(); }
  // The LCID the identifier-based functions take.
  platform::LCID Id() const { return static_cast<platform::LCID>(lcid_); }
  // Values that older platforms lack: the fallback below version 6.0 (6.1).
  String GetLocaleString60(platform::LCTYPE lctype, const char16_t* fallback) const;
  String GetLocaleString61(platform::LCTYPE lctype, const char16_t* fallback) const;
  int32_t GetLocaleInt61(platform::LCTYPE lctype, int32_t fallback) const;
  String MapCase(uint32_t mapFlags, std::u16string_view s) const;
  // Throws for a failed comparison.
  [[noreturn]] static void FailComparison();
  // FindNLSString* with findFlags and ToNlsFlags(options): the position or -1.
  int32_t Find(uint32_t findFlags, std::u16string_view source, std::u16string_view value,
               CompareOptions options, bool throwOnError) const;
  const SortVersionValues& SortVersion() const;

  String name_{u""};
  std::u16string nameZ_;  // name_ with a terminating zero, passed to the platform
  int32_t lcid_ = 0;
  bool addressedByName_ = false;
  bool useUserOverride_ = false;
  OnceValue<SortVersionValues> sortVersion_;
};

}  // namespace orbel::internals::locale
