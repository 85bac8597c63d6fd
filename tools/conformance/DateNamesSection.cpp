// Conformance questions of the date names: day and month names (plain, abbreviated,
// shortest and genitive), AM/PM designators, week settings and separators of the
// locales, and the names and eras of their calendars.
#include <string>

#include "Sections.h"
#include "platform/Errors.h"
#include "platform/Locale.h"

namespace orbel::conformance {
namespace {

using namespace orbel::platform;

// Walks this list twice: first asking GetLocaleInfoEx for names, separators and week settings,
// then asking GetCalendarInfoEx for the names in the calendar that the locale reports as its own.
// Each answer goes to the Writer under a question built from the function, the locale and the name
// of the value. The era names of all calendars come from an enumeration whose callback can only
// append to a thread-local string, so that string must be cleared before each enumeration and read
// after it.
constexpr const char16_t* kLocales[] = {
    u"",      u"en-US", u"en-GB", u"de-DE", u"fr-FR", u"es-ES", u"it-IT", u"pt-BR", u"nl-NL",
    u"sv-SE", u"fi-FI", u"pl-PL", u"cs-CZ", u"tr-TR", u"ru-RU", u"uk-UA", u"el-GR", u"he-IL",
    u"ar-SA", u"ar-EG", u"fa-IR", u"hi-IN", u"th-TH", u"vi-VN", u"ja-JP", u"ko-KR", u"zh-CN",
    u"zh-TW", u"ca-ES", u"hu-HU",
};

std::string Name(std::u16string_view locale) { return locale.empty() ? "INV" : Escape(locale); }

std::string Numbered(const char* name, unsigned n) { return std::string(name) + std::to_string(n); }

void Answer(Writer& out, const char16_t* locale, const std::string& what, int n,
            const char16_t* buffer) {
  out.Answer("GetLocaleInfoEx " + Name(locale) + " " + what, CountResult(n, buffer));
}

void LocaleNames(Writer& out) {
  for (const char16_t* locale : kLocales) {
    char16_t buffer[256];
    auto ask = [&](LCTYPE type, const std::string& what) {
      // The buffer is passed on as a pointer and read inside Answer, after the call in the
      // argument before it has filled it, so the order in which arguments are evaluated does not
      // matter.
      Answer(out, locale, what, GetLocaleInfoEx(locale, type, buffer, 256), buffer);
    };
    ask(LOCALE_S1159, "S1159");
    ask(LOCALE_S2359, "S2359");
    ask(LOCALE_SDATE, "SDATE");
    ask(LOCALE_STIME, "STIME");
    ask(LOCALE_IFIRSTDAYOFWEEK, "IFIRSTDAYOFWEEK");
    ask(LOCALE_IFIRSTWEEKOFYEAR, "IFIRSTWEEKOFYEAR");
    for (unsigned day = 0; day < 7; ++day) {
      ask(LOCALE_SDAYNAME1 + day, Numbered("SDAYNAME", day + 1));
      ask(LOCALE_SABBREVDAYNAME1 + day, Numbered("SABBREVDAYNAME", day + 1));
      ask(LOCALE_SSHORTESTDAYNAME1 + day, Numbered("SSHORTESTDAYNAME", day + 1));
    }
    for (unsigned month = 0; month < 13; ++month) {
      // The thirteenth month needs its own constant, because the locale types of months 1 to 12
      // are followed directly by other types: LOCALE_SMONTHNAME1 + 12 would be
      // LOCALE_SABBREVMONTHNAME1.
      const LCTYPE full = month < 12 ? LOCALE_SMONTHNAME1 + month : LOCALE_SMONTHNAME13;
      const LCTYPE abbreviated =
          month < 12 ? LOCALE_SABBREVMONTHNAME1 + month : LOCALE_SABBREVMONTHNAME13;
      ask(full, Numbered("SMONTHNAME", month + 1));
      ask(full | LOCALE_RETURN_GENITIVE_NAMES, Numbered("SMONTHNAME", month + 1) + " GENITIVE");
      ask(abbreviated, Numbered("SABBREVMONTHNAME", month + 1));
      ask(abbreviated | LOCALE_RETURN_GENITIVE_NAMES,
          Numbered("SABBREVMONTHNAME", month + 1) + " GENITIVE");
    }
  }
}

thread_local std::string collected;

// Called once per calendar; returning 1 asks for the next one, while 0 would end the enumeration
// early.
BOOL ORBEL_WINAPI Collect(LPWSTR info, CALID calendar, LPWSTR, LPARAM) {
  if (!collected.empty()) collected += " | ";
  collected += std::to_string(calendar) + ":" + Escape(info);
  return 1;
}

void CalendarNames(Writer& out) {
  for (const char16_t* locale : kLocales) {
    DWORD calendar = 0;
    // With LOCALE_RETURN_NUMBER the function writes a DWORD instead of text, but the capacity
    // still counts UTF-16 units: 2 units of 2 bytes are the 4 bytes of calendar.
    GetLocaleInfoEx(locale, LOCALE_ICALENDARTYPE | LOCALE_RETURN_NUMBER,
                    reinterpret_cast<LPWSTR>(&calendar), 2);
    char16_t buffer[256];
    auto ask = [&](CALTYPE type, const std::string& what) {
      const int n = GetCalendarInfoEx(locale, calendar, nullptr, type, buffer, 256, nullptr);
      out.Answer("GetCalendarInfoEx " + Name(locale) + " " + std::to_string(calendar) + " " + what,
                 CountResult(n, buffer));
    };
    ask(CAL_SERASTRING, "SERASTRING");
    ask(CAL_SABBREVERASTRING, "SABBREVERASTRING");
    for (unsigned day = 0; day < 7; ++day) {
      ask(CAL_SDAYNAME1 + day, Numbered("SDAYNAME", day + 1));
      ask(CAL_SABBREVDAYNAME1 + day, Numbered("SABBREVDAYNAME", day + 1));
    }
    for (unsigned month = 0; month < 13; ++month) {
      // Unlike the locale types, the calendar types run on without a gap through month 13, so
      // plain addition works for month = 12 too.
      ask(CAL_SMONTHNAME1 + month, Numbered("SMONTHNAME", month + 1));
      ask((CAL_SMONTHNAME1 + month) | CAL_RETURN_GENITIVE_NAMES,
          Numbered("SMONTHNAME", month + 1) + " GENITIVE");
      ask(CAL_SABBREVMONTHNAME1 + month, Numbered("SABBREVMONTHNAME", month + 1));
    }
    collected.clear();
    const BOOL ok = EnumCalendarInfoExEx(Collect, locale, ENUM_ALL_CALENDARS, nullptr,
                                         CAL_SERASTRING, 0);
    // A successful enumeration without items gives "(none)", which keeps it apart from a failed
    // one.
    out.Answer("EnumCalendarInfoExEx " + Name(locale) + " SERASTRING",
               ok ? (collected.empty() ? std::string("(none)") : collected) : ErrorResult());
  }
}

void DateNamesSection(Writer& out) {
  LocaleNames(out);
  CalendarNames(out);
}

}  // namespace

ORBEL_CONFORMANCE_SECTION("date names", DateNamesSection);

}  // namespace orbel::conformance
