// Locale and calendar information of the national-language services: locale values,
// conversion between locale names and identifiers, the user default locale, and the
// enumerations of locales, date and time formats and calendar values.
//
// Windows contract on both backends: counts are UTF-16 code units and include the
// terminating zero; a buffer capacity of 0 asks for the count; failures return 0 (or
// FALSE) and leave ERROR_INVALID_PARAMETER (unknown locale, bad argument),
// ERROR_INVALID_FLAGS (unknown LCTYPE, CALTYPE or flags) or ERROR_INSUFFICIENT_BUFFER
// (nothing is then written past the given capacity) in the thread's last error.
// Enumeration callbacks return nonzero to go on.
#pragma once

#include "platform/Types.h"

namespace orbel::platform {

// Locale names hold at most 85 code units, the terminator included.
inline constexpr int LOCALE_NAME_MAX_LENGTH = 85;

// Locale names with a meaning of their own. A null name is the user's default.
inline constexpr LPCWSTR LOCALE_NAME_USER_DEFAULT = nullptr;
inline constexpr WCHAR LOCALE_NAME_INVARIANT[] = u"";
inline constexpr WCHAR LOCALE_NAME_SYSTEM_DEFAULT[] = u"!x-sys-default-locale";

// Locale identifiers with a meaning of their own.
inline constexpr LCID LOCALE_NEUTRAL = 0x0000;
inline constexpr LCID LOCALE_INVARIANT = 0x007F;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
inline constexpr LCID LOCALE_CUSTOM_DEFAULT = 0x0C00;
inline constexpr LCID LOCALE_CUSTOM_UNSPECIFIED = 0x1000;
inline constexpr LCID LOCALE_CUSTOM_UI_DEFAULT = 0x1400;

// Flags added to an LCTYPE or CALTYPE.
inline constexpr DWORD LOCALE_NOUSEROVERRIDE = 0x80000000;
inline constexpr DWORD LOCALE_USE_CP_ACP = 0x40000000;
inline constexpr DWORD LOCALE_RETURN_NUMBER = 0x20000000;
inline constexpr DWORD LOCALE_RETURN_GENITIVE_NAMES = 0x10000000;
inline constexpr DWORD LOCALE_ALLOW_NEUTRAL_NAMES = 0x08000000;

// LCTYPE values. Values marked "number" are decimal text, or a DWORD in a
// two-unit buffer with LOCALE_RETURN_NUMBER.
inline constexpr LCTYPE LOCALE_ILANGUAGE = 0x0001;               // LCID, 4 hex digits
inline constexpr LCTYPE LOCALE_SLOCALIZEDDISPLAYNAME = 0x0002;   // in the UI language
inline constexpr LCTYPE LOCALE_SNATIVELANGUAGENAME = 0x0004;
inline constexpr LCTYPE LOCALE_SNATIVECOUNTRYNAME = 0x0008;
inline constexpr LCTYPE LOCALE_IDEFAULTCODEPAGE = 0x000B;        // number: OEM code page
inline constexpr LCTYPE LOCALE_SLIST = 0x000C;
inline constexpr LCTYPE LOCALE_SDECIMAL = 0x000E;
inline constexpr LCTYPE LOCALE_STHOUSAND = 0x000F;
inline constexpr LCTYPE LOCALE_SGROUPING = 0x0010;               // "3;0", "3;2;0"
inline constexpr LCTYPE LOCALE_IDIGITS = 0x0011;                 // number
inline constexpr LCTYPE LOCALE_SNATIVEDIGITS = 0x0013;           // ten digits, 0 to 9
inline constexpr LCTYPE LOCALE_SCURRENCY = 0x0014;
inline constexpr LCTYPE LOCALE_SMONDECIMALSEP = 0x0016;
inline constexpr LCTYPE LOCALE_SMONTHOUSANDSEP = 0x0017;
inline constexpr LCTYPE LOCALE_SMONGROUPING = 0x0018;
inline constexpr LCTYPE LOCALE_ICURRDIGITS = 0x0019;             // number
inline constexpr LCTYPE LOCALE_ICURRENCY = 0x001B;               // number: 0 "$1" .. 3 "1 $"
inline constexpr LCTYPE LOCALE_INEGCURR = 0x001C;                // number: 0 "($1)" .. 15
inline constexpr LCTYPE LOCALE_SDATE = 0x001D;                   // date separator (from the short date)
inline constexpr LCTYPE LOCALE_STIME = 0x001E;                   // time separator (from the long time)
inline constexpr LCTYPE LOCALE_SSHORTDATE = 0x001F;
inline constexpr LCTYPE LOCALE_SLONGDATE = 0x0020;
inline constexpr LCTYPE LOCALE_S1159 = 0x0028;                   // AM designator
inline constexpr LCTYPE LOCALE_S2359 = 0x0029;                   // PM designator
// Day names run from Monday (1) to Sunday (7); month names from January (1) to
// the thirteenth month of the calendars that have one (empty otherwise). With
// LOCALE_RETURN_GENITIVE_NAMES the month names come in the form used beside a day
// ("января" for "январь"), which is the plain form where the language has no other.
inline constexpr LCTYPE LOCALE_SDAYNAME1 = 0x002A;               // to LOCALE_SDAYNAME7 0x0030
inline constexpr LCTYPE LOCALE_SABBREVDAYNAME1 = 0x0031;         // to 0x0037
inline constexpr LCTYPE LOCALE_SMONTHNAME1 = 0x0038;             // to LOCALE_SMONTHNAME12 0x0043
inline constexpr LCTYPE LOCALE_SABBREVMONTHNAME1 = 0x0044;       // to 0x004F
inline constexpr LCTYPE LOCALE_SPOSITIVESIGN = 0x0050;
inline constexpr LCTYPE LOCALE_SNEGATIVESIGN = 0x0051;
inline constexpr LCTYPE LOCALE_SISO639LANGNAME = 0x0059;
inline constexpr LCTYPE LOCALE_SISO3166CTRYNAME = 0x005A;
inline constexpr LCTYPE LOCALE_SNAME = 0x005C;
inline constexpr LCTYPE LOCALE_SISO639LANGNAME2 = 0x0067;        // ISO 639-2: "eng"
inline constexpr LCTYPE LOCALE_SISO3166CTRYNAME2 = 0x0068;       // ISO 3166 alpha-3: "USA"
inline constexpr LCTYPE LOCALE_SNAN = 0x0069;
inline constexpr LCTYPE LOCALE_SPOSINFINITY = 0x006A;
inline constexpr LCTYPE LOCALE_SNEGINFINITY = 0x006B;
inline constexpr LCTYPE LOCALE_SPARENT = 0x006D;                 // "" for a neutral locale
inline constexpr LCTYPE LOCALE_IREADINGLAYOUT = 0x0070;          // number: 0 LTR, 1 RTL, 2, 3
inline constexpr LCTYPE LOCALE_INEUTRAL = 0x0071;                // number: 1 for a language only
inline constexpr LCTYPE LOCALE_SENGLISHDISPLAYNAME = 0x0072;     // "German (Germany)"
inline constexpr LCTYPE LOCALE_SNATIVEDISPLAYNAME = 0x0073;      // "Deutsch (Deutschland)"
inline constexpr LCTYPE LOCALE_INEGATIVEPERCENT = 0x0074;        // number: 0 "-# %" .. 11
inline constexpr LCTYPE LOCALE_IPOSITIVEPERCENT = 0x0075;        // number: 0 "# %" .. 3
inline constexpr LCTYPE LOCALE_SPERCENT = 0x0076;
inline constexpr LCTYPE LOCALE_SPERMILLE = 0x0077;
inline constexpr LCTYPE LOCALE_SMONTHDAY = 0x0078;
inline constexpr LCTYPE LOCALE_SSHORTTIME = 0x0079;
inline constexpr LCTYPE LOCALE_SSORTLOCALE = 0x007B;
inline constexpr LCTYPE LOCALE_SSHORTESTDAYNAME1 = 0x0060;       // to 0x0066
inline constexpr LCTYPE LOCALE_SENGLISHLANGUAGENAME = 0x1001;
inline constexpr LCTYPE LOCALE_SENGLISHCOUNTRYNAME = 0x1002;
inline constexpr LCTYPE LOCALE_STIMEFORMAT = 0x1003;
inline constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x1004;    // number
inline constexpr LCTYPE LOCALE_SYEARMONTH = 0x1006;
inline constexpr LCTYPE LOCALE_ICALENDARTYPE = 0x1009;           // number: a CALID
inline constexpr LCTYPE LOCALE_IFIRSTDAYOFWEEK = 0x100C;         // number: 0 Monday .. 6 Sunday
inline constexpr LCTYPE LOCALE_IFIRSTWEEKOFYEAR = 0x100D;        // number: 0 first day, 1 full week, 2 four days
inline constexpr LCTYPE LOCALE_SMONTHNAME13 = 0x100E;
inline constexpr LCTYPE LOCALE_SABBREVMONTHNAME13 = 0x100F;
inline constexpr LCTYPE LOCALE_INEGNUMBER = 0x1010;              // number: 0 "(1.1)" .. 4
inline constexpr LCTYPE LOCALE_IDEFAULTMACCODEPAGE = 0x1011;     // number
inline constexpr LCTYPE LOCALE_IDEFAULTEBCDICCODEPAGE = 0x1012;  // number
inline constexpr LCTYPE LOCALE_IDIGITSUBSTITUTION = 0x1014;      // number: 0 context, 1 none, 2 native

// Calendar identifiers (CALID).
inline constexpr CALID CAL_GREGORIAN = 1;
inline constexpr CALID CAL_GREGORIAN_US = 2;
inline constexpr CALID CAL_JAPAN = 3;
inline constexpr CALID CAL_TAIWAN = 4;
inline constexpr CALID CAL_KOREA = 5;
inline constexpr CALID CAL_HIJRI = 6;
inline constexpr CALID CAL_THAI = 7;
inline constexpr CALID CAL_HEBREW = 8;
inline constexpr CALID CAL_GREGORIAN_ME_FRENCH = 9;
inline constexpr CALID CAL_GREGORIAN_ARABIC = 10;
inline constexpr CALID CAL_GREGORIAN_XLIT_ENGLISH = 11;
inline constexpr CALID CAL_GREGORIAN_XLIT_FRENCH = 12;
inline constexpr CALID CAL_PERSIAN = 22;
inline constexpr CALID CAL_UMALQURA = 23;
inline constexpr CALID ENUM_ALL_CALENDARS = 0xFFFFFFFF;

// CALTYPE values and flags (LOCALE_NOUSEROVERRIDE applies to calendars as well).
inline constexpr CALTYPE CAL_ICALINTVALUE = 0x0001;
inline constexpr CALTYPE CAL_SCALNAME = 0x0002;
inline constexpr CALTYPE CAL_SERASTRING = 0x0004;             // era names, the current era first
inline constexpr CALTYPE CAL_SSHORTDATE = 0x0005;
inline constexpr CALTYPE CAL_SLONGDATE = 0x0006;
// Names numbered as the LOCALE_S...NAME values: days from Monday, months from January.
inline constexpr CALTYPE CAL_SDAYNAME1 = 0x0007;              // to 0x000D
inline constexpr CALTYPE CAL_SABBREVDAYNAME1 = 0x000E;        // to 0x0014
inline constexpr CALTYPE CAL_SMONTHNAME1 = 0x0015;            // to CAL_SMONTHNAME13 0x0021
inline constexpr CALTYPE CAL_SABBREVMONTHNAME1 = 0x0022;      // to 0x002E
inline constexpr CALTYPE CAL_SYEARMONTH = 0x002F;
inline constexpr CALTYPE CAL_ITWODIGITYEARMAX = 0x0030;
inline constexpr CALTYPE CAL_SSHORTESTDAYNAME1 = 0x0031;      // to 0x0037
inline constexpr CALTYPE CAL_SMONTHDAY = 0x0038;
inline constexpr CALTYPE CAL_SABBREVERASTRING = 0x0039;
inline constexpr CALTYPE CAL_NOUSEROVERRIDE = LOCALE_NOUSEROVERRIDE;
inline constexpr CALTYPE CAL_RETURN_NUMBER = LOCALE_RETURN_NUMBER;
inline constexpr CALTYPE CAL_RETURN_GENITIVE_NAMES = LOCALE_RETURN_GENITIVE_NAMES;  // month names

// Flags of the date and time format enumerations.
inline constexpr DWORD DATE_SHORTDATE = 0x01;
inline constexpr DWORD DATE_LONGDATE = 0x02;
inline constexpr DWORD DATE_USE_ALT_CALENDAR = 0x04;
inline constexpr DWORD DATE_YEARMONTH = 0x08;
inline constexpr DWORD TIME_NOSECONDS = 0x02;

// Flags of IsValidLocale and EnumSystemLocalesW.
inline constexpr DWORD LCID_INSTALLED = 0x01;
inline constexpr DWORD LCID_SUPPORTED = 0x02;
inline constexpr DWORD LCID_ALTERNATE_SORTS = 0x04;

// Flags of EnumSystemLocalesEx.
inline constexpr DWORD LOCALE_ALL = 0x00;
inline constexpr DWORD LOCALE_WINDOWS = 0x01;
inline constexpr DWORD LOCALE_SUPPLEMENTAL = 0x02;
inline constexpr DWORD LOCALE_ALTERNATE_SORTS = 0x04;
inline constexpr DWORD LOCALE_NEUTRALDATA = 0x10;
inline constexpr DWORD LOCALE_SPECIFICDATA = 0x20;

// Enumeration callbacks.
using LOCALE_ENUMPROCW = BOOL(ORBEL_WINAPI*)(LPWSTR lcidHex);
using LOCALE_ENUMPROCEX = BOOL(ORBEL_WINAPI*)(LPWSTR name, DWORD flags, LPARAM param);
using DATEFMT_ENUMPROCEXW = BOOL(ORBEL_WINAPI*)(LPWSTR format, CALID calendar);
using DATEFMT_ENUMPROCEXEX = BOOL(ORBEL_WINAPI*)(LPWSTR format, CALID calendar, LPARAM param);
using TIMEFMT_ENUMPROCW = BOOL(ORBEL_WINAPI*)(LPWSTR format);
using TIMEFMT_ENUMPROCEX = BOOL(ORBEL_WINAPI*)(LPWSTR format, LPARAM param);
using CALINFO_ENUMPROCEXW = BOOL(ORBEL_WINAPI*)(LPWSTR info, CALID calendar);
using CALINFO_ENUMPROCEXEX = BOOL(ORBEL_WINAPI*)(LPWSTR info, CALID calendar, LPWSTR reserved,
                                                 LPARAM param);

// A locale value as text (count with terminator), or with LOCALE_RETURN_NUMBER as a
// DWORD written into data[0..1] (count 2). data may be null only when capacity is 0.
int GetLocaleInfoEx(LPCWSTR localeName, LCTYPE type, LPWSTR data, int capacity);
int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int capacity);

// Whether the name ("" the invariant locale) or the LCID (flags LCID_SUPPORTED or
// LCID_INSTALLED) denotes a locale of the system.
BOOL IsValidLocaleName(LPCWSTR localeName);
BOOL IsValidLocale(LCID locale, DWORD flags);

// Name to LCID: "" gives LOCALE_INVARIANT; a neutral name gives its neutral LCID only
// with LOCALE_ALLOW_NEUTRAL_NAMES, otherwise the LCID of its default specific locale.
// 0 on failure.
LCID LocaleNameToLCID(LPCWSTR name, DWORD flags);

// LCID to name (count with terminator); LOCALE_INVARIANT gives "" (count 1).
int LCIDToLocaleName(LCID locale, LPWSTR name, int capacity, DWORD flags);

// The user's default locale by name (count with terminator) and by LCID, and the
// system's default LCID.
int GetUserDefaultLocaleName(LPWSTR name, int capacity);
LCID GetUserDefaultLCID();
LCID GetSystemDefaultLCID();

// Calls back once per locale with its LCID as 8 hexadecimal digits ("00000409").
// flags: LCID_INSTALLED or LCID_SUPPORTED, optionally with LCID_ALTERNATE_SORTS.
BOOL EnumSystemLocalesW(LOCALE_ENUMPROCW callback, DWORD flags);
// Calls back once per locale with its name; flags select the kinds (LOCALE_ALL ...).
BOOL EnumSystemLocalesEx(LOCALE_ENUMPROCEX callback, DWORD flags, LPARAM param, void* reserved);

// Date patterns of one kind (DATE_SHORTDATE, DATE_LONGDATE or DATE_YEARMONTH, with
// DATE_USE_ALT_CALENDAR for the alternative calendar), each with its calendar.
BOOL EnumDateFormatsExEx(DATEFMT_ENUMPROCEXEX callback, LPCWSTR localeName, DWORD flags,
                         LPARAM param);
BOOL EnumDateFormatsExW(DATEFMT_ENUMPROCEXW callback, LCID locale, DWORD flags);

// Time patterns: flags 0 for long ones, TIME_NOSECONDS for short ones.
BOOL EnumTimeFormatsEx(TIMEFMT_ENUMPROCEX callback, LPCWSTR localeName, DWORD flags,
                       LPARAM param);
BOOL EnumTimeFormatsW(TIMEFMT_ENUMPROCW callback, LCID locale, DWORD flags);

// The values of one CALTYPE for one calendar or for ENUM_ALL_CALENDARS. reserved must
// be null.
BOOL EnumCalendarInfoExEx(CALINFO_ENUMPROCEXEX callback, LPCWSTR localeName, CALID calendar,
                          LPCWSTR reserved, CALTYPE type, LPARAM param);
BOOL EnumCalendarInfoExW(CALINFO_ENUMPROCEXW callback, LCID locale, CALID calendar, CALTYPE type);

// One calendar value as text, or with CAL_RETURN_NUMBER as a number in *value (data
// then null and capacity 0; the result is then 2). reserved must be null.
int GetCalendarInfoEx(LPCWSTR localeName, CALID calendar, LPCWSTR reserved, CALTYPE type,
                      LPWSTR data, int capacity, DWORD* value);
int GetCalendarInfoW(LCID locale, CALID calendar, CALTYPE type, LPWSTR data, int capacity,
                     DWORD* value);

}  // namespace orbel::platform
