// Conformance questions of the locale functions: locale values, names and LCIDs,
// calendars, date and time format enumerations, and failures.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ConformanceLocales.h"
#include "Sections.h"
#include "platform/Errors.h"
#include "platform/Locale.h"

namespace orbel::conformance {
namespace {

using namespace orbel::platform;

// Puts fixed tables of value types, locale names and LCIDs to the platform's locale functions and
// writes down what comes back, successes and failures alike. The simple questions loop over a
// table, call once and turn the returned count into text or an error. The enumerations report
// through callbacks that append to variables at namespace scope, so each of these is cleared
// before the call that fills it and read only afterwards. The five section functions do not depend
// on each other's results, and the digit in their registered names sets the order in which they
// run.
struct NamedType {
  LCTYPE type;
  const char* name;
};

// The name goes into the question text in place of the numeric type. It is part of the key that
// answers are compared by, so it has to stay the same on both targets.
constexpr NamedType kTypes[] = {
    {LOCALE_IDEFAULTANSICODEPAGE, "IDEFAULTANSICODEPAGE"},
    {LOCALE_IDEFAULTEBCDICCODEPAGE, "IDEFAULTEBCDICCODEPAGE"},
    {LOCALE_IDEFAULTCODEPAGE, "IDEFAULTCODEPAGE"},
    {LOCALE_IDEFAULTMACCODEPAGE, "IDEFAULTMACCODEPAGE"},
    {LOCALE_IREADINGLAYOUT, "IREADINGLAYOUT"},
    {LOCALE_SLIST, "SLIST"},
    {LOCALE_SNAME, "SNAME"},
    {LOCALE_SISO3166CTRYNAME, "SISO3166CTRYNAME"},
    {LOCALE_SISO639LANGNAME, "SISO639LANGNAME"},
    {LOCALE_SSORTLOCALE, "SSORTLOCALE"},
    {LOCALE_SDECIMAL, "SDECIMAL"},
    {LOCALE_SMONDECIMALSEP, "SMONDECIMALSEP"},
    {LOCALE_SGROUPING, "SGROUPING"},
    {LOCALE_SMONGROUPING, "SMONGROUPING"},
    {LOCALE_SCURRENCY, "SCURRENCY"},
    {LOCALE_SNAN, "SNAN"},
    {LOCALE_SPERCENT, "SPERCENT"},
    {LOCALE_SPERMILLE, "SPERMILLE"},
    {LOCALE_STHOUSAND, "STHOUSAND"},
    {LOCALE_SMONTHOUSANDSEP, "SMONTHOUSANDSEP"},
    {LOCALE_SPOSITIVESIGN, "SPOSITIVESIGN"},
    {LOCALE_SNEGATIVESIGN, "SNEGATIVESIGN"},
    {LOCALE_SNEGINFINITY, "SNEGINFINITY"},
    {LOCALE_SPOSINFINITY, "SPOSINFINITY"},
    {LOCALE_SNATIVEDIGITS, "SNATIVEDIGITS"},
    {LOCALE_IDIGITS, "IDIGITS"},
    {LOCALE_ICURRDIGITS, "ICURRDIGITS"},
    {LOCALE_INEGCURR, "INEGCURR"},
    {LOCALE_ICURRENCY, "ICURRENCY"},
    {LOCALE_INEGNUMBER, "INEGNUMBER"},
    {LOCALE_INEGATIVEPERCENT, "INEGATIVEPERCENT"},
    {LOCALE_IPOSITIVEPERCENT, "IPOSITIVEPERCENT"},
    {LOCALE_IDIGITSUBSTITUTION, "IDIGITSUBSTITUTION"},
    {LOCALE_ICALENDARTYPE, "ICALENDARTYPE"},
    {LOCALE_STIMEFORMAT, "STIMEFORMAT"},
    {LOCALE_SSHORTTIME, "SSHORTTIME"},
    {LOCALE_SSHORTDATE, "SSHORTDATE"},
    {LOCALE_SLONGDATE, "SLONGDATE"},
    {LOCALE_SYEARMONTH, "SYEARMONTH"},
    {LOCALE_SMONTHDAY, "SMONTHDAY"},
    {LOCALE_SPARENT, "SPARENT"},
    {LOCALE_INEUTRAL, "INEUTRAL"},
    {LOCALE_SLOCALIZEDDISPLAYNAME, "SLOCALIZEDDISPLAYNAME"},
    {LOCALE_SENGLISHDISPLAYNAME, "SENGLISHDISPLAYNAME"},
    {LOCALE_SNATIVEDISPLAYNAME, "SNATIVEDISPLAYNAME"},
    {LOCALE_SENGLISHLANGUAGENAME, "SENGLISHLANGUAGENAME"},
    {LOCALE_SNATIVELANGUAGENAME, "SNATIVELANGUAGENAME"},
    {LOCALE_SENGLISHCOUNTRYNAME, "SENGLISHCOUNTRYNAME"},
    {LOCALE_SNATIVECOUNTRYNAME, "SNATIVECOUNTRYNAME"},
    {LOCALE_SISO639LANGNAME2, "SISO639LANGNAME2"},
    {LOCALE_SISO3166CTRYNAME2, "SISO3166CTRYNAME2"},
};

// These types are asked a second time with LOCALE_RETURN_NUMBER, which gives the value as a binary
// number instead of digits. Text types do not belong here; LocaleFailures asks for one of those on
// purpose.
constexpr NamedType kNumericTypes[] = {
    {LOCALE_IDEFAULTANSICODEPAGE, "IDEFAULTANSICODEPAGE"}, {LOCALE_IREADINGLAYOUT, "IREADINGLAYOUT"},
    {LOCALE_IDIGITS, "IDIGITS"},     {LOCALE_ICURRDIGITS, "ICURRDIGITS"},
    {LOCALE_INEGCURR, "INEGCURR"},   {LOCALE_INEGNUMBER, "INEGNUMBER"},
    {LOCALE_ICALENDARTYPE, "ICALENDARTYPE"},
    {LOCALE_INEUTRAL, "INEUTRAL"},
};

struct NamedCalType {
  CALTYPE type;
  const char* name;
};

// Used by both loops of LocaleCalendars, so a new entry adds a question for every locale with the
// Gregorian calendar and one for each pair in kOther.
constexpr NamedCalType kCalTypes[] = {
    {CAL_ICALINTVALUE, "ICALINTVALUE"}, {CAL_SCALNAME, "SCALNAME"},
    {CAL_SSHORTDATE, "SSHORTDATE"},     {CAL_SLONGDATE, "SLONGDATE"},
    {CAL_SYEARMONTH, "SYEARMONTH"},     {CAL_SMONTHDAY, "SMONTHDAY"},
    {CAL_ITWODIGITYEARMAX, "ITWODIGITYEARMAX"},
};

// Reports a count without the text behind it, for calls where the size is the result or no buffer
// was filled. Counted(6) gives "count 6".
std::string Counted(int n) {
  std::string text = "count ";
  text += std::to_string(n);
  return text;
}

// An empty name would leave a hole in the question, so it is written as INV.
std::string Narrow(std::u16string_view s) { return s.empty() ? "INV" : Escape(s); }

// Collected enumeration results, one list per thread of enumeration.
thread_local std::string collected;

void Append(const std::string& item) {
  if (!collected.empty()) collected += " | ";
  collected += item;
}

// The calendar number stands before the pattern, so that equal patterns of different calendars can
// be told apart. As in the other callbacks here, returning 1 keeps the enumeration going.
BOOL ORBEL_WINAPI CollectDate(LPWSTR format, CALID calendar, LPARAM) {
  Append(std::to_string(calendar) + ":" + Escape(format));
  return 1;
}

BOOL ORBEL_WINAPI CollectTime(LPWSTR format, LPARAM) {
  Append(Escape(format));
  return 1;
}

BOOL ORBEL_WINAPI CollectCalendar(LPWSTR info, CALID calendar, LPWSTR, LPARAM) {
  Append(std::to_string(calendar) + ":" + Escape(info));
  return 1;
}

// The callback of EnumSystemLocalesW receives the text and no user parameter, so the list it fills
// has to live outside the function that starts the enumeration.
std::vector<std::u16string> systemLocales;

BOOL ORBEL_WINAPI CollectSystemLocale(LPWSTR text) {
  systemLocales.emplace_back(text);
  return 1;
}

// Each name is kept with the flags the enumeration passed for it, since the flags are what
// SystemLocales reports.
std::vector<std::pair<std::u16string, DWORD>> systemLocaleNames;

BOOL ORBEL_WINAPI CollectSystemLocaleName(LPWSTR name, DWORD kind, LPARAM) {
  systemLocaleNames.emplace_back(name, kind);
  return 1;
}

// Callers run the enumeration as the argument of this function, so the callbacks have finished
// before collected is read here. A failure wins over items gathered before it: they are dropped
// and the last error is answered. The caller must have cleared collected, or items of an earlier
// enumeration would show up in this answer.
std::string Enumerated(BOOL ok) {
  if (!ok) return ErrorResult();
  return collected.empty() ? "(none)" : collected;
}

void LocaleValues(Writer& out) {
  for (const char16_t* locale : kLocales) {
    for (const NamedType& t : kTypes) {
      char16_t buffer[256];
      // The returned count includes the terminating null, and CountResult takes it off again: for
      // SNAME of en-US the call returns 6 and the answer has 5 characters.
      const int n = GetLocaleInfoEx(locale, t.type, buffer, 256);
      out.Answer(Q({"GetLocaleInfoEx", Narrow(locale), t.name}), CountResult(n, buffer));
    }
  }
  for (const char16_t* locale : {u"en-US", u"de-DE", u"ja-JP", u"ar-SA", u""}) {
    for (const NamedType& t : kNumericTypes) {
      DWORD value = 0;
      // The function stores a DWORD through the text pointer. The capacity is in UTF-16 units, so
      // 2 stands for the 4 bytes of value.
      const int n = GetLocaleInfoEx(locale, t.type | LOCALE_RETURN_NUMBER,
                                    reinterpret_cast<LPWSTR>(&value), 2);
      out.Answer(Q({"GetLocaleInfoEx", Narrow(locale), t.name, "RETURN_NUMBER"}),
                 n == 2 ? std::to_string(value) : Counted(n) + " " + ErrorResult());
    }
  }
}

// Sends each name to an LCID and back, with and without neutral names allowed, then tries unusual
// spellings, and last starts from bare LCIDs.
void LocaleNames(Writer& out) {
  for (const char16_t* locale : kLocales) {
    for (DWORD flags : {DWORD{0}, LOCALE_ALLOW_NEUTRAL_NAMES}) {
      // LocaleNameToLCID signals failure by returning 0. Clearing the last error first means that
      // the error answered below cannot be left over from an earlier question.
      SetLastError(0);
      const LCID lcid = LocaleNameToLCID(locale, flags);
      out.Answer(Q({"LocaleNameToLCID", Narrow(locale), Hex(flags)}), lcid ? Hex(lcid) : ErrorResult());
      // Without an LCID there is nothing to turn back into a name, so the second question is left
      // out for this pair of name and flags.
      if (lcid == 0) continue;
      char16_t buffer[LOCALE_NAME_MAX_LENGTH];
      const int n = LCIDToLocaleName(lcid, buffer, LOCALE_NAME_MAX_LENGTH, flags);
      // A count of 1 is the terminating null alone, an empty name, which is written as INV. The
      // question holds the LCID and not the name it came from, so two names with the same LCID
      // produce the same question twice.
      out.Answer(Q({"LCIDToLocaleName", Hex(lcid), Hex(flags)}), n == 1 ? "INV" : CountResult(n, buffer));
    }
    out.Answer(Q({"IsValidLocaleName", Narrow(locale)}), std::to_string(IsValidLocaleName(locale)));
  }
  // Spellings that differ in case, use an underscore, or are incomplete or unknown. They show how
  // strictly the names are parsed, and whether IsValidLocaleName and LocaleNameToLCID agree on
  // them.
  for (const char16_t* name : {u"EN-us", u"zh-hans", u"xx-XX", u"en_US", u"en-US-x", u"english",
                               u"!x-sys-default-locale", u"en-", u"-US", u"de-DE_PHONEB"}) {
    out.Answer(Q({"IsValidLocaleName", Narrow(name)}), std::to_string(IsValidLocaleName(name)));
    SetLastError(0);
    const LCID lcid = LocaleNameToLCID(name, LOCALE_ALLOW_NEUTRAL_NAMES);
    // The flag is written out by hand in the form Hex would give it, without leading zeros, so
    // that these questions look like those of the first loop.
    out.Answer(Q({"LocaleNameToLCID", Narrow(name), "0x8000000"}), lcid ? Hex(lcid) : ErrorResult());
  }
  // Starting from numbers reaches LCIDs that none of the names above has to produce. Each one is
  // asked for its name with both flag values, for its validity, and for its name once more through
  // GetLocaleInfoW.
  constexpr LCID kLcids[] = {0x7F,    0x409,   0x09,    0x7C04,  0x0C0A, 0x040A, 0x10407, 0x1000,
                             0x12345, 0x0804,  0x0404,  0x7C1A,  0x701A, 0x241A, 0x281A, 0x0014,
                             0x0414,  0x7C14,  0x0001,  0x0401,  0x0C01, 0x1A,   0x0439,  0x7F7F};
  for (LCID lcid : kLcids) {
    for (DWORD flags : {DWORD{0}, LOCALE_ALLOW_NEUTRAL_NAMES}) {
      char16_t buffer[LOCALE_NAME_MAX_LENGTH];
      const int n = LCIDToLocaleName(lcid, buffer, LOCALE_NAME_MAX_LENGTH, flags);
      out.Answer(Q({"LCIDToLocaleName", Hex(lcid), Hex(flags)}), n == 1 ? "INV" : CountResult(n, buffer));
    }
    out.Answer(Q({"IsValidLocale", Hex(lcid)}), std::to_string(IsValidLocale(lcid, LCID_SUPPORTED)));
    char16_t buffer[128];
    const int n = GetLocaleInfoW(lcid, LOCALE_SNAME, buffer, 128);
    out.Answer(Q({"GetLocaleInfoW", Hex(lcid), "SNAME"}), n == 1 ? "INV" : CountResult(n, buffer));
  }
}

void SystemLocales(Writer& out) {
  systemLocales.clear();
  // The callback fills systemLocales during this call. Just the return value is answered; the list
  // itself is searched below for a few chosen entries, so the answers do not depend on its length
  // or order.
  out.Answer("EnumSystemLocalesW LCID_SUPPORTED", std::to_string(EnumSystemLocalesW(CollectSystemLocale, LCID_SUPPORTED)));
  for (const char16_t* wanted : {u"00000409", u"0000040A", u"00000C0A", u"00010407", u"0000007F"}) {
    std::string found = "(absent)";
    for (const std::u16string& text : systemLocales) {
      // Compares without regard to the case of the hexadecimal digits. Setting bit 0x20 turns 'A'
      // (0x41) into 'a' (0x61) and leaves '0' to '9' (0x30 to 0x39) alone, as they have the bit
      // already. The size test comes first because every wanted text has 8 characters and
      // std::equal would otherwise read past its end.
      if (text.size() == 8 && std::equal(text.begin(), text.end(), wanted, [](char16_t a, char16_t b) {
            return (a | 0x20) == (b | 0x20);
          })) {
        // Answers with the text as it was enumerated, not as it was wanted, so a difference in
        // letter case still shows in the output.
        found = Escape(text);
      }
    }
    out.Answer(Q({"EnumSystemLocalesW LCID_SUPPORTED has", Escape(wanted)}), found);
  }
  // The callback appends, so without this the entries of the first enumeration would be searched
  // again along with the new ones.
  systemLocales.clear();
  EnumSystemLocalesW(CollectSystemLocale, LCID_SUPPORTED | LCID_ALTERNATE_SORTS);
  bool phonebook = false;
  // A plain comparison is enough here, as the wanted text has digits only and no letter case to
  // vary.
  for (const std::u16string& text : systemLocales) phonebook = phonebook || text == u"00010407";
  out.Answer("EnumSystemLocalesW LCID_SUPPORTED|LCID_ALTERNATE_SORTS has 00010407", phonebook ? "1" : "0");
  systemLocaleNames.clear();
  EnumSystemLocalesEx(CollectSystemLocaleName, LOCALE_ALL, 0, nullptr);
  for (const char16_t* wanted : {u"en-US", u"en", u"", u"de-DE_phoneb", u"sr-Latn-RS"}) {
    std::string kind = "(absent)";
    for (const auto& [name, flags] : systemLocaleNames) {
      // The names must match exactly, including case. If a name was enumerated more than once, the
      // flags of its last entry are kept.
      if (name == wanted) kind = Hex(flags);
    }
    out.Answer(Q({"EnumSystemLocalesEx LOCALE_ALL kind of", Narrow(wanted)}), kind);
  }
}

void LocaleCalendars(Writer& out) {
  for (const char16_t* locale : kLocales) {
    // The same string collects calendars, date formats and time formats in turn, so it is emptied
    // before each of the enumerations in this function.
    collected.clear();
    out.Answer(Q({"EnumCalendarInfoExEx", Narrow(locale), "ALL", "ICALINTVALUE"}),
               Enumerated(EnumCalendarInfoExEx(CollectCalendar, locale, ENUM_ALL_CALENDARS,
                                               nullptr, CAL_ICALINTVALUE, 0)));
    for (const NamedCalType& t : kCalTypes) {
      char16_t buffer[256];
      // The "1" in the question below is the number of CAL_GREGORIAN written by hand; the two have
      // to be changed together.
      const int n = GetCalendarInfoEx(locale, CAL_GREGORIAN, nullptr, t.type, buffer, 256, nullptr);
      out.Answer(Q({"GetCalendarInfoEx", Narrow(locale), "1", t.name}), CountResult(n, buffer));
    }
    for (DWORD flags : {DATE_SHORTDATE, DATE_LONGDATE, DATE_YEARMONTH}) {
      collected.clear();
      out.Answer(Q({"EnumDateFormatsExEx", Narrow(locale), Hex(flags)}),
                 Enumerated(EnumDateFormatsExEx(CollectDate, locale, flags, 0)));
    }
    for (DWORD flags : {DWORD{0}, TIME_NOSECONDS}) {
      collected.clear();
      out.Answer(Q({"EnumTimeFormatsEx", Narrow(locale), Hex(flags)}),
                 Enumerated(EnumTimeFormatsEx(CollectTime, locale, flags, 0)));
    }
  }
  // Calendars beyond the Gregorian one, where the locale has them.
  const struct {
    const char16_t* locale;
    CALID calendar;
  } kOther[] = {{u"ja-JP", CAL_JAPAN}, {u"zh-TW", CAL_TAIWAN}, {u"th-TH", CAL_THAI},
                {u"he-IL", CAL_HEBREW}, {u"ar-SA", CAL_UMALQURA}, {u"ko-KR", CAL_KOREA},
                {u"en-US", CAL_JAPAN}};
  // The question shows the calendar as a decimal number, the same form as the "1" of the Gregorian
  // questions.
  for (const auto& other : kOther) {
    for (const NamedCalType& t : kCalTypes) {
      char16_t buffer[256];
      const int n = GetCalendarInfoEx(other.locale, other.calendar, nullptr, t.type, buffer, 256, nullptr);
      out.Answer(Q({"GetCalendarInfoEx", Narrow(other.locale), std::to_string(other.calendar), t.name}),
                 CountResult(n, buffer));
    }
  }
}

// Asks with bad types, unknown names and tight capacities, where the error code or the required
// size is the point of interest.
void LocaleFailures(Writer& out) {
  char16_t buffer[16];
  // Answers with the count and never looks at the buffer, so it also serves the calls that pass a
  // null buffer or one that is too small.
  auto answer = [&](const std::string& question, int n) {
    out.Answer(question, n > 0 ? Counted(n) : ErrorResult());
  };
  SetLastError(0);
  answer("GetLocaleInfoEx en-US 0x9999", GetLocaleInfoEx(u"en-US", 0x9999, buffer, 16));
  answer("GetLocaleInfoEx xx-XX SNAME", GetLocaleInfoEx(u"xx-XX", LOCALE_SNAME, buffer, 16));
  // "en-US" needs 6 units with its terminating null, so a capacity of 3 cannot hold it. The next
  // call passes capacity 0, which asks for the required size and needs no buffer.
  answer("GetLocaleInfoEx en-US SNAME capacity 3", GetLocaleInfoEx(u"en-US", LOCALE_SNAME, buffer, 3));
  answer("GetLocaleInfoEx en-US SNAME capacity 0", GetLocaleInfoEx(u"en-US", LOCALE_SNAME, nullptr, 0));
  answer("GetLocaleInfoEx en-US SNAME capacity -1", GetLocaleInfoEx(u"en-US", LOCALE_SNAME, buffer, -1));
  answer("GetLocaleInfoEx en-US SNAME RETURN_NUMBER",
         GetLocaleInfoEx(u"en-US", LOCALE_SNAME | LOCALE_RETURN_NUMBER, buffer, 16));
  // A number takes 2 units, so 1 is just too small; the call after it asks for the size instead.
  answer("GetLocaleInfoEx en-US IDIGITS RETURN_NUMBER capacity 1",
         GetLocaleInfoEx(u"en-US", LOCALE_IDIGITS | LOCALE_RETURN_NUMBER, buffer, 1));
  answer("GetLocaleInfoEx en-US IDIGITS RETURN_NUMBER capacity 0",
         GetLocaleInfoEx(u"en-US", LOCALE_IDIGITS | LOCALE_RETURN_NUMBER, nullptr, 0));
  answer("GetLocaleInfoEx en-US IDIGITS NOUSEROVERRIDE",
         GetLocaleInfoEx(u"en-US", LOCALE_IDIGITS | LOCALE_NOUSEROVERRIDE, buffer, 16));
  answer("GetLocaleInfoW 0x12345 SNAME", GetLocaleInfoW(0x12345, LOCALE_SNAME, buffer, 16));
  answer("LCIDToLocaleName 0x409 capacity 3", LCIDToLocaleName(0x409, buffer, 3, 0));
  answer("LCIDToLocaleName 0x409 capacity 0", LCIDToLocaleName(0x409, nullptr, 0, 0));
  // An LCID is not a count, but it is 0 on failure as well, so the cast lets it use the same
  // answer rule.
  answer("LocaleNameToLCID xx-XX", static_cast<int>(LocaleNameToLCID(u"xx-XX", 0)));
  answer("GetCalendarInfoEx en-US 1 0x9999",
         GetCalendarInfoEx(u"en-US", 1, nullptr, 0x9999, buffer, 16, nullptr));
  answer("GetCalendarInfoEx en-US 99 SSHORTDATE",
         GetCalendarInfoEx(u"en-US", 99, nullptr, CAL_SSHORTDATE, buffer, 16, nullptr));
  answer("GetCalendarInfoEx en-US 1 SLONGDATE capacity 3",
         GetCalendarInfoEx(u"en-US", 1, nullptr, CAL_SLONGDATE, buffer, 3, nullptr));
  DWORD value = 0;
  // GetCalendarInfoEx returns a number through its last parameter, with no buffer and capacity 0,
  // whereas GetLocaleInfoEx puts it into the text buffer. Count and value are both answered.
  const int n = GetCalendarInfoEx(u"en-US", 1, nullptr, CAL_ITWODIGITYEARMAX | CAL_RETURN_NUMBER,
                                  nullptr, 0, &value);
  out.Answer("GetCalendarInfoEx en-US 1 ITWODIGITYEARMAX RETURN_NUMBER",
             n > 0 ? Counted(n) + " value " + std::to_string(value) : ErrorResult());
  // Enumerated would print whatever is left in collected if a call succeeded without items, so it
  // is cleared before each of these three questions too.
  collected.clear();
  out.Answer("EnumDateFormatsExEx en-US 0x3",
             Enumerated(EnumDateFormatsExEx(CollectDate, u"en-US", 3, 0)));
  collected.clear();
  out.Answer("EnumTimeFormatsEx en-US 0x1", Enumerated(EnumTimeFormatsEx(CollectTime, u"en-US", 1, 0)));
  collected.clear();
  out.Answer("EnumCalendarInfoExEx en-US 99 ICALINTVALUE",
             Enumerated(EnumCalendarInfoExEx(CollectCalendar, u"en-US", 99, nullptr, CAL_ICALINTVALUE, 0)));
}

// Sections run in the order of their names, not of these lines; SystemLocales therefore runs last
// although it is defined before the calendars.
ORBEL_CONFORMANCE_SECTION("locale-1-values", LocaleValues);
ORBEL_CONFORMANCE_SECTION("locale-2-names", LocaleNames);
ORBEL_CONFORMANCE_SECTION("locale-3-calendars", LocaleCalendars);
ORBEL_CONFORMANCE_SECTION("locale-4-failures", LocaleFailures);
ORBEL_CONFORMANCE_SECTION("locale-5-system", SystemLocales);

}  // namespace
}  // namespace orbel::conformance
