// Locale and calendar functions under bad input: every buffer capacity, bad names,
// identifiers, types, flags, pointers and counts.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/badinput/BadLocaleArguments.h"
#include "platform/badinput/GuardedBuffer.h"
#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using namespace platform;

// These callbacks ignore their arguments and return nonzero, which asks the enumeration to
// continue. Each matches the signature one enumeration function expects; the forms with an LPARAM
// go with the functions that take locale names. The tests look at what the enumerator returns, not
// at what it passes here.
BOOL ORBEL_WINAPI GoOnDate(LPWSTR, CALID, LPARAM) { return 1; }
BOOL ORBEL_WINAPI GoOnDateW(LPWSTR, CALID) { return 1; }
BOOL ORBEL_WINAPI GoOnTime(LPWSTR, LPARAM) { return 1; }
BOOL ORBEL_WINAPI GoOnTimeW(LPWSTR) { return 1; }
BOOL ORBEL_WINAPI GoOnCalendar(LPWSTR, CALID, LPWSTR, LPARAM) { return 1; }
BOOL ORBEL_WINAPI GoOnCalendarW(LPWSTR, CALID) { return 1; }
BOOL ORBEL_WINAPI GoOnLocale(LPWSTR, DWORD, LPARAM) { return 1; }

// The empty name is the invariant locale, a valid name and not a missing one.
constexpr const char16_t* kSweepLocales[] = {u"en-US", u"de-DE", u"", u"ar-SA", u"ja-JP"};
// Mixes text values with one numeric request and one that carries an override flag, so the count
// contract is checked for both result forms and with modifier bits set.
constexpr LCTYPE kSweepTypes[] = {
    LOCALE_SNAME,      LOCALE_SLONGDATE, LOCALE_SNATIVEDIGITS,
    LOCALE_SCURRENCY,  LOCALE_SGROUPING, LOCALE_ILANGUAGE,
    LOCALE_SSORTLOCALE, LOCALE_SNAN,     LOCALE_IDIGITS | LOCALE_RETURN_NUMBER,
    LOCALE_SDECIMAL | LOCALE_NOUSEROVERRIDE,
};

TEST(LocaleBadInput, ValuesHonourEveryCapacity) {
  for (const char16_t* name : kSweepLocales) {
    for (const LCTYPE type : kSweepTypes) {
      SCOPED_TRACE(testing::Message() << "type " << type);
      // With LOCALE_RETURN_NUMBER the buffer receives a DWORD, counted as two WCHAR units, and no
      // terminator. The helper must then skip its check that the last unit is zero.
      const bool number = (type & LOCALE_RETURN_NUMBER) != 0;
      // A failed ASSERT inside the helper returns from the helper alone, so the remaining types
      // and locales are still swept.
      ExpectCountContract<WCHAR>(
          [&](LPWSTR data, int capacity) { return GetLocaleInfoEx(name, type, data, capacity); },
          !number);
      // Takes the LCID from the same name, so the second sweep covers the same locale through the
      // older entry point. A zero here means the lookup failed, and the assertion ends the whole
      // test.
      const LCID lcid = LocaleNameToLCID(name, 0);
      ASSERT_NE(lcid, 0u);
      ExpectCountContract<WCHAR>(
          [&](LPWSTR data, int capacity) { return GetLocaleInfoW(lcid, type, data, capacity); },
          !number);
    }
  }
}

TEST(LocaleBadInput, NamesAndCalendarValuesHonourEveryCapacity) {
  // 0x10407 is German (0x0407) with sort identifier 1 in the bits above the language, so a locale
  // with an alternate sort order is covered too. The braces give all the elements the type LCID,
  // which the initializer list needs to deduce a single type.
  for (const LCID lcid : {LCID{0x0409}, LCID{0x0411}, LOCALE_INVARIANT, LCID{0x10407}}) {
    SCOPED_TRACE(lcid);
    ExpectCountContract<WCHAR>(
        [&](LPWSTR name, int capacity) { return LCIDToLocaleName(lcid, name, capacity, 0); },
        true);
  }
  // The user's locale differs between machines, so no name is expected here. The helper asks for
  // the length first and compares later calls with the first full answer.
  ExpectCountContract<WCHAR>(
      [](LPWSTR name, int capacity) { return GetUserDefaultLocaleName(name, capacity); }, true);
  // CAL_ITWODIGITYEARMAX is asked for without CAL_RETURN_NUMBER, so it arrives as digits in text
  // and the terminator check applies to all four types.
  for (const CALTYPE type : {CAL_SCALNAME, CAL_SSHORTDATE, CAL_SLONGDATE, CAL_ITWODIGITYEARMAX}) {
    SCOPED_TRACE(type);
    ExpectCountContract<WCHAR>(
        [&](LPWSTR data, int capacity) {
          return GetCalendarInfoEx(u"ja-JP", CAL_JAPAN, nullptr, type, data, capacity, nullptr);
        },
        true);
    ExpectCountContract<WCHAR>(
        [&](LPWSTR data, int capacity) {
          return GetCalendarInfoW(0x0409, CAL_GREGORIAN, type, data, capacity, nullptr);
        },
        true);
  }
}

// Every function that takes a locale name, called with a name no locale has.
TEST(LocaleBadInput, UnknownNamesAreInvalidParameters) {
  // Wraps functions of different shapes into one that takes the name and returns zero on failure.
  // The other arguments are valid, with null and 0 forming a plain size query where a buffer is
  // expected, so the name is the one thing left to refuse.
  const struct {
    std::function<int(LPCWSTR)> call;
    bool crashesWine;  // Wine follows a null locale record for unknown names
  } calls[] = {
      {[](LPCWSTR n) { return GetLocaleInfoEx(n, LOCALE_SNAME, nullptr, 0); }, false},
      {[](LPCWSTR n) { return static_cast<int>(LocaleNameToLCID(n, 0)); }, false},
      {[](LPCWSTR n) { return static_cast<int>(LocaleNameToLCID(n, LOCALE_ALLOW_NEUTRAL_NAMES)); },
       false},
      {[](LPCWSTR n) {
         return GetCalendarInfoEx(n, CAL_GREGORIAN, nullptr, CAL_SCALNAME, nullptr, 0, nullptr);
       },
       false},
      {[](LPCWSTR n) { return EnumDateFormatsExEx(GoOnDate, n, DATE_SHORTDATE, 0); }, true},
      {[](LPCWSTR n) { return EnumTimeFormatsEx(GoOnTime, n, 0, 0); }, false},
      {[](LPCWSTR n) {
         return EnumCalendarInfoExEx(GoOnCalendar, n, ENUM_ALL_CALENDARS, nullptr, CAL_SSHORTDATE,
                                     0);
       },
       false},
  };
  for (const BadLocaleName& bad : BadLocaleNames()) {
    SCOPED_TRACE(bad.what);
    // The validity check has to agree with the calls below: a name they refuse must not be
    // reported as valid.
    EXPECT_EQ(IsValidLocaleName(bad.name.c_str()), 0);
    for (size_t i = 0; i < std::size(calls); ++i) {
      // Leaves out this one call and goes on with the others for the same name.
      if (calls[i].crashesWine && RunningUnderWine()) continue;
      // Reset before every call. Otherwise the ERROR_INVALID_PARAMETER left by the previous call
      // would satisfy the check even if this call set no error.
      SetLastError(kUntouchedLastError);
      EXPECT_EQ(calls[i].call(bad.name.c_str()), 0) << "call " << i;
      EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << "call " << i;
    }
  }
}

TEST(LocaleBadInput, UnknownLcidsAreInvalidParameters) {
  // The LCID counterpart of the table for names: each call is valid but for the identifier and
  // returns zero when it fails.
  const struct {
    std::function<int(LCID)> call;
    bool crashesWine;  // Wine follows a null locale record for unknown LCIDs
  } calls[] = {
      {[](LCID l) { return GetLocaleInfoW(l, LOCALE_SNAME, nullptr, 0); }, false},
      {[](LCID l) { return LCIDToLocaleName(l, nullptr, 0, 0); }, false},
      {[](LCID l) { return GetCalendarInfoW(l, CAL_GREGORIAN, CAL_SCALNAME, nullptr, 0, nullptr); },
       false},
      {[](LCID l) { return EnumDateFormatsExW(GoOnDateW, l, DATE_SHORTDATE); }, true},
      {[](LCID l) { return EnumTimeFormatsW(GoOnTimeW, l, 0); }, false},
      {[](LCID l) {
         return EnumCalendarInfoExW(GoOnCalendarW, l, ENUM_ALL_CALENDARS, CAL_SSHORTDATE);
       },
       false},
  };
  for (const BadLcid& bad : kBadLcids) {
    SCOPED_TRACE(bad.what);
    // Both flags are tried, since an identifier that is not supported must not be reported as
    // installed either.
    EXPECT_EQ(IsValidLocale(bad.lcid, LCID_SUPPORTED), 0);
    EXPECT_EQ(IsValidLocale(bad.lcid, LCID_INSTALLED), 0);
    for (size_t i = 0; i < std::size(calls); ++i) {
      if (calls[i].crashesWine && RunningUnderWine()) continue;
      SetLastError(kUntouchedLastError);
      EXPECT_EQ(calls[i].call(bad.lcid), 0) << "call " << i;
      EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << "call " << i;
    }
  }
}

// A name is read up to its terminator: what follows an embedded zero does not count.
TEST(LocaleBadInput, NamesEndAtTheirTerminator) {
  // The explicit length of 13 counts five letters, the zero and seven more letters. Without it the
  // constructor would stop at the zero and the trailing text would never be in memory.
  const std::u16string name(u"de-DE\0garbage", 13);
  WCHAR buffer[LOCALE_NAME_MAX_LENGTH] = {};
  // Six is the five letters of de-DE plus the terminator.
  EXPECT_EQ(GetLocaleInfoEx(name.c_str(), LOCALE_SNAME, buffer, LOCALE_NAME_MAX_LENGTH), 6);
  EXPECT_EQ(std::u16string(buffer), u"de-DE");
  EXPECT_EQ(LocaleNameToLCID(name.c_str(), 0), 0x0407u);
  EXPECT_NE(IsValidLocaleName(name.c_str()), 0);
}

// One call that must return 0 and set the given last error. A null wineDeparts, the default, means
// the case runs everywhere; any other value leaves it out under Wine, and its text is there for
// the reader since the loop does not print it.
struct FailingCall {
  const char* what;
  std::function<int()> call;
  DWORD error;
  const char* wineDeparts = nullptr;  // why the case is left out under Wine
};

TEST(LocaleBadInput, BadTypesFlagsPointersAndCounts) {
  // The lambdas capture these locals by reference and share them across all cases. Nothing checks
  // their contents, so what one case writes does not matter to the next. The 32 units hold any of
  // the short names asked for, so a lack of space is not what fails a case.
  WCHAR buffer[32] = {};
  DWORD value = 0;
  // Passed where a reserved argument must be null; what counts is that the pointer is not null.
  WCHAR reserved[] = u"";
  // Each row pairs a wrong argument with the error expected for it: unknown types and flags give
  // ERROR_INVALID_FLAGS, while bad calendars, counts, pointers and reserved arguments give
  // ERROR_INVALID_PARAMETER. A new row should keep its other arguments valid, or the error no
  // longer shows which check was reached.
  const FailingCall cases[] = {
      // Types and flags no function knows.
      {"LCTYPE 0", [&] { return GetLocaleInfoEx(u"en-US", 0, buffer, 32); }, ERROR_INVALID_FLAGS},
      {"LCTYPE 0xFFFF", [&] { return GetLocaleInfoEx(u"en-US", 0xFFFF, buffer, 32); },
       ERROR_INVALID_FLAGS},
      {"LCTYPE 0xFFFF by LCID", [&] { return GetLocaleInfoW(0x0409, 0xFFFF, buffer, 32); },
       ERROR_INVALID_FLAGS},
      {"number of a text type",
       [&] { return GetLocaleInfoW(0x0409, LOCALE_SDECIMAL | LOCALE_RETURN_NUMBER, buffer, 32); },
       ERROR_INVALID_FLAGS},
      {"LCIDToLocaleName flags",
       [&] { return LCIDToLocaleName(0x0409, buffer, 32, 0x00000001); }, ERROR_INVALID_FLAGS,
       "Wine ignores unknown flags"},
      {"CALTYPE 0xFFFF",
       [&] {
         return GetCalendarInfoEx(u"en-US", CAL_GREGORIAN, nullptr, 0xFFFF, buffer, 32, nullptr);
       },
       ERROR_INVALID_FLAGS},
      {"time format flags", [] { return EnumTimeFormatsEx(GoOnTime, u"en-US", 0x100, 0); },
       ERROR_INVALID_FLAGS, "Wine answers ERROR_INVALID_PARAMETER"},
      {"enumerated CALTYPE 0xFFFF",
       [] {
         // The callback, locale and calendar are all acceptable, which leaves the unknown CALTYPE
         // as the reason to fail.
         return EnumCalendarInfoExEx(GoOnCalendar, u"", ENUM_ALL_CALENDARS, nullptr, 0xFFFF, 0);
       },
       ERROR_INVALID_FLAGS, "Wine enumerates under an unknown CALTYPE"},
      {"locale kinds 0x1000", [] { return EnumSystemLocalesEx(GoOnLocale, 0x1000, 0, nullptr); },
       ERROR_INVALID_FLAGS, "Wine ignores unknown flags"},
      // Calendars no locale has.
      {"calendar 0",
       [&] { return GetCalendarInfoEx(u"en-US", 0, nullptr, CAL_SCALNAME, buffer, 32, nullptr); },
       ERROR_INVALID_PARAMETER},
      {"calendar 99",
       [&] { return GetCalendarInfoW(0x0409, 99, CAL_SCALNAME, buffer, 32, nullptr); },
       ERROR_INVALID_PARAMETER},
      // Negative capacities, and capacities without a buffer.
      {"capacity -1", [&] { return GetLocaleInfoEx(u"en-US", LOCALE_SNAME, buffer, -1); },
       ERROR_INVALID_PARAMETER, "Wine answers ERROR_INSUFFICIENT_BUFFER"},
      {"capacity INT_MIN", [&] { return GetLocaleInfoW(0x0409, LOCALE_SNAME, buffer, INT_MIN); },
       ERROR_INVALID_PARAMETER},
      {"null data", [] { return GetLocaleInfoEx(u"en-US", LOCALE_SNAME, nullptr, 32); },
       ERROR_INVALID_PARAMETER, "Wine writes through the null buffer"},
      {"null number data",
       [] { return GetLocaleInfoEx(u"en-US", LOCALE_IDIGITS | LOCALE_RETURN_NUMBER, nullptr, 2); },
       ERROR_INVALID_PARAMETER, "Wine writes through the null buffer"},
      {"name capacity -1", [&] { return LCIDToLocaleName(0x0409, buffer, -1, 0); },
       ERROR_INVALID_PARAMETER, "Wine answers ERROR_INSUFFICIENT_BUFFER"},
      {"null name", [] { return LCIDToLocaleName(0x0409, nullptr, 32, 0); },
       ERROR_INVALID_PARAMETER, "Wine writes through the null buffer"},
      {"user name capacity -1", [&] { return GetUserDefaultLocaleName(buffer, -1); },
       ERROR_INVALID_PARAMETER, "Wine answers ERROR_INSUFFICIENT_BUFFER"},
      {"null user name", [] { return GetUserDefaultLocaleName(nullptr, 32); },
       ERROR_INVALID_PARAMETER, "Wine writes through the null buffer"},
      {"calendar capacity -1",
       [&] {
         return GetCalendarInfoEx(u"en-US", CAL_GREGORIAN, nullptr, CAL_SCALNAME, buffer, -1,
                                  nullptr);
       },
       ERROR_INVALID_PARAMETER},
      {"null calendar data",
       [] {
         // A null buffer is allowed with capacity 0, as a size query. Here the capacity is 32,
         // which claims space that does not exist.
         return GetCalendarInfoW(0x0409, CAL_GREGORIAN, CAL_SCALNAME, nullptr, 32, nullptr);
       },
       ERROR_INVALID_PARAMETER, "Wine writes through the null buffer"},
      {"calendar number without value",
       [] {
         // CAL_RETURN_NUMBER delivers the number through the last parameter, so a null buffer with
         // capacity 0 is right here and the null value pointer is the error.
         return GetCalendarInfoEx(u"en-US", CAL_GREGORIAN, nullptr,
                                  CAL_ITWODIGITYEARMAX | CAL_RETURN_NUMBER, nullptr, 0, nullptr);
       },
       ERROR_INVALID_PARAMETER},
      {"calendar reserved",
       [&] {
         return GetCalendarInfoEx(u"en-US", CAL_GREGORIAN, reserved, CAL_SCALNAME, buffer, 32,
                                  &value);
       },
       ERROR_INVALID_PARAMETER},
      // Null callbacks and reserved arguments.
      {"null date callback", [] { return EnumDateFormatsExEx(nullptr, u"", DATE_SHORTDATE, 0); },
       ERROR_INVALID_PARAMETER},
      {"null date callback by LCID",
       [] { return EnumDateFormatsExW(nullptr, 0x0409, DATE_SHORTDATE); }, ERROR_INVALID_PARAMETER},
      {"null time callback", [] { return EnumTimeFormatsEx(nullptr, u"en-US", 0, 0); },
       ERROR_INVALID_PARAMETER},
      {"null time callback by LCID", [] { return EnumTimeFormatsW(nullptr, 0x0409, 0); },
       ERROR_INVALID_PARAMETER},
      {"null calendar callback",
       [] {
         // The null callback has to be refused up front, before there is any calendar value to
         // hand to it.
         return EnumCalendarInfoExEx(nullptr, u"", ENUM_ALL_CALENDARS, nullptr, CAL_SCALNAME, 0);
       },
       ERROR_INVALID_PARAMETER},
      {"null calendar callback by LCID",
       [] { return EnumCalendarInfoExW(nullptr, 0x0409, ENUM_ALL_CALENDARS, CAL_SCALNAME); },
       ERROR_INVALID_PARAMETER},
      {"enumerated calendar reserved",
       [&] {
         return EnumCalendarInfoExEx(GoOnCalendar, u"en-US", ENUM_ALL_CALENDARS, reserved,
                                     CAL_SCALNAME, 0);
       },
       ERROR_INVALID_PARAMETER, "Wine ignores the reserved argument"},
      {"null locale callback", [] { return EnumSystemLocalesEx(nullptr, LOCALE_ALL, 0, nullptr); },
       ERROR_INVALID_PARAMETER, "Wine calls the null callback"},
      {"null LCID callback", [] { return EnumSystemLocalesW(nullptr, LCID_SUPPORTED); },
       ERROR_INVALID_PARAMETER, "Wine calls the null callback"},
  };
  for (const FailingCall& c : cases) {
    SCOPED_TRACE(c.what);
    // Tested before the call is made, because some of these cases would write through a null
    // buffer or call a null callback under Wine and end the whole test run.
    if (c.wineDeparts != nullptr && RunningUnderWine()) continue;
    // A value none of the cases expects, so a call that fails without setting an error is caught
    // too.
    SetLastError(kUntouchedLastError);
    EXPECT_EQ(c.call(), 0);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

}  // namespace
}  // namespace orbel::tests
