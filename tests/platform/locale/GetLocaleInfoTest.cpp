// GetLocaleInfoEx and GetLocaleInfoW: values in Windows conventions, the buffer and
// number contracts, and failures.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/locale/LocaleCases.h"
#include "platform/testing/LocaleTesting.h"

namespace orbel::platform {
namespace {

using tests::Differs;
using tests::LocaleText;
using tests::Printable;
using tests::ValueCase;

// Checks locale values read by name and by LCID, first against this table of Windows' answers and
// then for how the calls treat their buffers, flags and errors. ExpectLocaleValues runs the table
// through LocaleText, and the LCID test then only has to show that GetLocaleInfoW agrees with the
// by-name call. The remaining tests call the API directly with small, marked or oversized buffers,
// because LocaleText hides the count and the raw memory. Failure checks clear the last error
// first, so that the code they read comes from the call under test. The last test changes the user
// default locale through a scoped override and checks that it is gone afterwards.
const ValueCase kValueCases[] = {
    // Names and identity.
    {u"en-US", LOCALE_SNAME, u"en-US"},
    {u"EN-us", LOCALE_SNAME, u"en-US"},
    {u"en-US", LOCALE_SISO639LANGNAME, u"en"},
    {u"en-US", LOCALE_SISO3166CTRYNAME, u"US"},
    {u"en-US", LOCALE_SSORTLOCALE, u"en-US"},
    {u"sr-Latn-RS", LOCALE_SISO639LANGNAME, u"sr"},
    {u"sr-Latn-RS", LOCALE_SISO3166CTRYNAME, u"RS"},
    {u"en", LOCALE_SNAME, u"en"},
    {u"en", LOCALE_SISO3166CTRYNAME, u"US"},
    {u"en", LOCALE_SSORTLOCALE, u"en-US"},
    {u"zh-Hans", LOCALE_SSORTLOCALE, u"zh-CN"},
    {u"de-DE_phoneb", LOCALE_SNAME, u"de-DE_phoneb"},
    {u"de-DE_phoneb", LOCALE_SSORTLOCALE, u"de-DE_phoneb"},
    {u"de-DE_phoneb", LOCALE_SDECIMAL, u","},
    {u"es-ES_tradnl", LOCALE_SNAME, u"es-ES_tradnl"},
    {u"ca-ES-valencia", LOCALE_SNAME, u"ca-ES-valencia"},
    {u"ca-ES-valencia", LOCALE_SSORTLOCALE, u"ca-ES-valencia"},
    {u"ca-ES-valencia", LOCALE_SISO639LANGNAME, u"ca"},
    {u"ca-ES-valencia", LOCALE_SISO3166CTRYNAME, u"ES"},
    {u"ca-ES-valencia", LOCALE_SDECIMAL, u","},
    {u"ca-ES-valencia", LOCALE_SCURRENCY, u"\u20AC"},
    // Separators, grouping and symbols.
    {u"en-US", LOCALE_SDECIMAL, u"."},
    {u"en-US", LOCALE_STHOUSAND, u","},
    {u"en-US", LOCALE_SLIST, u","},
    {u"en-US", LOCALE_SGROUPING, u"3;0"},
    {u"en-US", LOCALE_SMONGROUPING, u"3;0"},
    {u"en-US", LOCALE_SCURRENCY, u"$"},
    {u"en-US", LOCALE_SPOSITIVESIGN, u""},
    {u"en-US", LOCALE_SNEGATIVESIGN, u"-"},
    {u"en-US", LOCALE_SPERCENT, u"%"},
    {u"en-US", LOCALE_SPERMILLE, u"\u2030"},
    {u"en-US", LOCALE_SNAN, u"NaN"},
    {u"en-US", LOCALE_SNATIVEDIGITS, u"0123456789"},
    {u"de-DE", LOCALE_SDECIMAL, u","},
    {u"de-DE", LOCALE_STHOUSAND, u"."},
    {u"de-DE", LOCALE_SMONDECIMALSEP, u","},
    {u"de-DE", LOCALE_SLIST, u";"},
    {u"de-CH", LOCALE_SLIST, u";"},
    {u"de-DE", LOCALE_SCURRENCY, u"\u20AC"},
    {u"hi-IN", LOCALE_SGROUPING, u"3;2;0"},
    {u"hi-IN", LOCALE_SNATIVEDIGITS, u"\u0966\u0967\u0968\u0969\u096A\u096B\u096C\u096D\u096E\u096F"},
    {u"ar-SA", LOCALE_SNATIVEDIGITS, u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"},
    {u"th-TH", LOCALE_SNATIVEDIGITS, u"\u0E50\u0E51\u0E52\u0E53\u0E54\u0E55\u0E56\u0E57\u0E58\u0E59"},
    {u"zh-CN", LOCALE_SNATIVEDIGITS, u"0123456789"},
    {u"ar-EG", LOCALE_SCURRENCY, u"\u062C.\u0645.\u200F", Differs::kOnWine,
     "Wine gives the Egyptian pound the symbol E\u00A3 of other languages"},
    // Pattern indices.
    {u"en-US", LOCALE_INEGNUMBER, u"1"},
    {u"en-US", LOCALE_ICURRENCY, u"0"},
    {u"en-US", LOCALE_INEGCURR, u"0"},
    {u"en-US", LOCALE_IPOSITIVEPERCENT, u"1"},
    {u"en-US", LOCALE_INEGATIVEPERCENT, u"1"},
    {u"en-US", LOCALE_IDIGITS, u"2"},
    {u"en-US", LOCALE_ICURRDIGITS, u"2"},
    {u"de-DE", LOCALE_ICURRENCY, u"3"},
    {u"de-DE", LOCALE_INEGCURR, u"8"},
    {u"de-DE", LOCALE_IPOSITIVEPERCENT, u"0"},
    {u"de-DE", LOCALE_INEGATIVEPERCENT, u"0"},
    {u"nl-NL", LOCALE_ICURRENCY, u"2"},
    {u"tr-TR", LOCALE_IPOSITIVEPERCENT, u"2"},
    {u"ja-JP", LOCALE_ICURRDIGITS, u"0"},
    {u"en-US", LOCALE_IDIGITSUBSTITUTION, u"1"},
    // Date and time patterns.
    {u"en-US", LOCALE_SSHORTDATE, u"M/d/yyyy"},
    {u"en-US", LOCALE_SLONGDATE, u"dddd, MMMM d, yyyy"},
    {u"en-US", LOCALE_SYEARMONTH, u"MMMM yyyy"},
    {u"en-US", LOCALE_SMONTHDAY, u"MMMM d"},
    {u"en-US", LOCALE_STIMEFORMAT, u"h:mm:ss tt"},
    {u"en-US", LOCALE_SSHORTTIME, u"h:mm tt"},
    {u"en-GB", LOCALE_SSHORTDATE, u"dd/MM/yyyy"},
    {u"de-DE", LOCALE_SLONGDATE, u"dddd, d. MMMM yyyy"},
    {u"de-DE", LOCALE_STIMEFORMAT, u"HH:mm:ss"},
    {u"de-DE", LOCALE_SMONTHDAY, u"d. MMMM"},
    {u"de-DE", LOCALE_SSHORTDATE, u"dd.MM.yyyy", Differs::kOnBoth,
     "the numeric date comes from CLDR's year-month-day skeleton, d.M.yyyy"},
    {u"fr-FR", LOCALE_INEGCURR, u"8", Differs::kOnBoth,
     "CLDR's accounting pattern puts negative amounts in parentheses (15)"},
    {u"ko-KR", LOCALE_STIMEFORMAT, u"tt h:mm:ss"},
    {u"ja-JP", LOCALE_STIMEFORMAT, u"H:mm:ss"},
    {u"fr-FR", LOCALE_SLONGDATE, u"dddd d MMMM yyyy"},
    // Code pages.
    {u"en-US", LOCALE_IDEFAULTANSICODEPAGE, u"1252"},
    {u"en-US", LOCALE_IDEFAULTCODEPAGE, u"437"},
    {u"en-US", LOCALE_IDEFAULTMACCODEPAGE, u"10000"},
    {u"en-US", LOCALE_IDEFAULTEBCDICCODEPAGE, u"037"},
    {u"de-DE", LOCALE_IDEFAULTCODEPAGE, u"850"},
    {u"pl-PL", LOCALE_IDEFAULTANSICODEPAGE, u"1250"},
    {u"ru-RU", LOCALE_IDEFAULTCODEPAGE, u"866"},
    {u"el-GR", LOCALE_IDEFAULTANSICODEPAGE, u"1253"},
    {u"tr-TR", LOCALE_IDEFAULTANSICODEPAGE, u"1254"},
    {u"he-IL", LOCALE_IDEFAULTANSICODEPAGE, u"1255"},
    {u"ar-SA", LOCALE_IDEFAULTANSICODEPAGE, u"1256"},
    {u"vi-VN", LOCALE_IDEFAULTANSICODEPAGE, u"1258"},
    {u"th-TH", LOCALE_IDEFAULTANSICODEPAGE, u"874"},
    {u"ja-JP", LOCALE_IDEFAULTANSICODEPAGE, u"932"},
    {u"zh-CN", LOCALE_IDEFAULTANSICODEPAGE, u"936"},
    {u"ko-KR", LOCALE_IDEFAULTANSICODEPAGE, u"949"},
    {u"zh-TW", LOCALE_IDEFAULTANSICODEPAGE, u"950"},
    {u"sr-Latn-RS", LOCALE_IDEFAULTANSICODEPAGE, u"1250"},
    {u"sr-Cyrl-RS", LOCALE_IDEFAULTANSICODEPAGE, u"1251"},
    {u"hi-IN", LOCALE_IDEFAULTANSICODEPAGE, u"0"},  // Unicode only
    {u"hi-IN", LOCALE_IDEFAULTCODEPAGE, u"1"},
    {u"hi-IN", LOCALE_IDEFAULTMACCODEPAGE, u"2"},
    // Calendars and layout.
    {u"en-US", LOCALE_ICALENDARTYPE, u"1"},
    {u"th-TH", LOCALE_ICALENDARTYPE, u"7"},
    {u"ar-SA", LOCALE_ICALENDARTYPE, u"23"},
    {u"en-US", LOCALE_IREADINGLAYOUT, u"0"},
    {u"he-IL", LOCALE_IREADINGLAYOUT, u"1"},
    {u"ar-SA", LOCALE_IREADINGLAYOUT, u"1"},
    // Patterns and symbols where Windows' data depart from CLDR's.
    {u"tr-TR", LOCALE_INEGCURR, u"0"},
    {u"ar-SA", LOCALE_ICURRENCY, u"1"},
    {u"ar-SA", LOCALE_INEGCURR, u"4"},
    {u"ar-EG", LOCALE_INEGCURR, u"4"},
    {u"ar-MA", LOCALE_ICURRENCY, u"1"},
    {u"fa-IR", LOCALE_INEGNUMBER, u"3"},
    {u"id-ID", LOCALE_ICURRENCY, u"0"},
    {u"id-ID", LOCALE_INEGCURR, u"1"},
    {u"hr-HR", LOCALE_INEGNUMBER, u"2"},
    {u"hr-BA", LOCALE_INEGNUMBER, u"1"},
    {u"ro-RO", LOCALE_SCURRENCY, u"lei"},
    {u"ro-MD", LOCALE_SCURRENCY, u"L"},
    // The invariant locale.
    {u"", LOCALE_SNAME, u""},
    {u"", LOCALE_SISO639LANGNAME, u"iv"},
    {u"", LOCALE_SISO3166CTRYNAME, u"IV"},
    {u"", LOCALE_SCURRENCY, u"\u00A4"},
    {u"", LOCALE_SPOSITIVESIGN, u"+"},
    {u"", LOCALE_SPOSINFINITY, u"Infinity"},
    {u"", LOCALE_SNEGINFINITY, u"-Infinity"},
    {u"", LOCALE_SSHORTDATE, u"MM/dd/yyyy"},
    {u"", LOCALE_SLONGDATE, u"dddd, dd MMMM yyyy"},
    {u"", LOCALE_SYEARMONTH, u"yyyy MMMM"},
    {u"", LOCALE_SMONTHDAY, u"MMMM dd"},
    {u"", LOCALE_STIMEFORMAT, u"HH:mm:ss"},
    {u"", LOCALE_SSHORTTIME, u"HH:mm"},
    {u"", LOCALE_IDEFAULTEBCDICCODEPAGE, u"037"},
    {u"", LOCALE_IDEFAULTCODEPAGE, u"437"},
};

// A row with a Differs mark is skipped where LeftOut says so; its reason text is for the reader,
// as the loop does not print it.
TEST(GetLocaleInfoTest, ValuesInWindowsConventions) {
  tests::ExpectLocaleValues(kValueCases);
}

// The expected text comes from the by-name call, so this test proves agreement between the two
// entry points and not the values themselves. The LCIDs include sort variants: 0x10407 is language
// 0x0407 with sort 1 in the bits above the low 16, which is de-DE_phoneb.
TEST(GetLocaleInfoTest, ByLcidMatchesByName) {
  const struct {
    LCID lcid;
    const char16_t* name;
  } cases[] = {{0x0409, u"en-US"}, {0x0407, u"de-DE"}, {0x0411, u"ja-JP"}, {0x241A, u"sr-Latn-RS"},
               {0x007F, u""},      {0x10407, u"de-DE_phoneb"}, {0x040A, u"es-ES_tradnl"},
               {0x0C0A, u"es-ES"}, {0x0804, u"zh-CN"}};
  for (const auto& c : cases) {
    // The types mix stored symbols, patterns, code pages and composed display names, so that a
    // lookup by LCID is compared over different kinds of value.
    for (LCTYPE type : {LOCALE_SNAME, LOCALE_SDECIMAL, LOCALE_SSHORTDATE, LOCALE_IDEFAULTANSICODEPAGE,
                        LOCALE_SPARENT, LOCALE_SENGLISHDISPLAYNAME, LOCALE_SNATIVEDISPLAYNAME,
                        LOCALE_SNATIVECOUNTRYNAME, LOCALE_SISO3166CTRYNAME2}) {
      char16_t buffer[128];
      const int n = GetLocaleInfoW(c.lcid, type, buffer, 128);
      // This has to stop the test on failure, because n - 1 is the length of the view below and a
      // count of 0 would turn into a huge length.
      ASSERT_GT(n, 0) << std::hex << c.lcid;
      EXPECT_EQ(Printable(std::u16string_view(buffer, n - 1)), Printable(LocaleText(c.name, type)))
          << std::hex << c.lcid << " " << type;
    }
  }
}

TEST(GetLocaleInfoTest, CountsIncludeTheTerminator) {
  // A null buffer with size 0 asks for the size needed: five letters of "en-US" and the terminator
  // make 6.
  EXPECT_EQ(GetLocaleInfoEx(u"en-US", LOCALE_SNAME, nullptr, 0), 6);
  // The invariant locale's name is empty but still counts its terminator, which leaves 0 free to
  // mean failure.
  EXPECT_EQ(GetLocaleInfoEx(u"", LOCALE_SNAME, nullptr, 0), 1);
  char16_t buffer[6];
  // A buffer of exactly the reported size must be enough.
  EXPECT_EQ(GetLocaleInfoEx(u"en-US", LOCALE_SNAME, buffer, 6), 6);
  EXPECT_EQ(std::u16string_view(buffer), u"en-US");
  EXPECT_EQ(GetLocaleInfoW(0x0409, LOCALE_SNAME, nullptr, 0), 6);
}

TEST(GetLocaleInfoTest, ShortBufferFailsWithoutWritingPastIt) {
  // The name needs 6 units. A capacity of 5 is the edge case, with room for the letters but not
  // for the terminator.
  for (int capacity : {1, 3, 5}) {
    char16_t buffer[16];
    // The real array is larger than the capacity passed, and the marks show any write beyond that
    // capacity.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfoEx(u"en-US", LOCALE_SNAME, buffer, capacity), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // Only units from the capacity onward must keep their mark; what a failed call leaves below it
    // is not checked.
    for (int i = capacity; i < 16; ++i) EXPECT_EQ(buffer[i], u'#') << capacity << " " << i;
    SetLastError(0);
    // The buffer is not refilled for this second call, since the units checked afterwards were
    // just seen to hold their marks. The en-US long date pattern is far longer than 5 units, so
    // each capacity is too small for it as well.
    EXPECT_EQ(GetLocaleInfoW(0x0409, LOCALE_SLONGDATE, buffer, capacity), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    for (int i = capacity; i < 16; ++i) EXPECT_EQ(buffer[i], u'#') << capacity << " " << i;
  }
}

// Number values are stored in binary here instead of as digits. The EBCDIC code page, "037" as
// text, must come out as decimal 37, so its leading zero must not make it octal.
TEST(GetLocaleInfoTest, ReturnNumberGivesADword) {
  const struct {
    const char16_t* locale;
    LCTYPE type;
    DWORD expected;
  } cases[] = {{u"en-US", LOCALE_IDEFAULTANSICODEPAGE, 1252}, {u"en-US", LOCALE_IDEFAULTEBCDICCODEPAGE, 37},
               {u"ja-JP", LOCALE_IDEFAULTANSICODEPAGE, 932},  {u"de-DE", LOCALE_ICURRENCY, 3},
               {u"th-TH", LOCALE_ICALENDARTYPE, 7},           {u"he-IL", LOCALE_IREADINGLAYOUT, 1},
               {u"", LOCALE_INEGNUMBER, 1},                   {u"ar-SA", LOCALE_INEGCURR, 4},
               {u"fa-IR", LOCALE_INEGNUMBER, 3}};
  for (const auto& c : cases) {
    // Both halves of the start value are nonzero, so a store of only 16 bits is noticed: 1252 is
    // 0x04E4, and on a little-endian machine the result would be 0xDEAD04E4.
    DWORD value = 0xDEADBEEF;
    // The size of 2 is in char16_t units and covers the four bytes of the DWORD; the returned
    // count uses the same unit.
    EXPECT_EQ(GetLocaleInfoEx(c.locale, c.type | LOCALE_RETURN_NUMBER,
                              reinterpret_cast<LPWSTR>(&value), 2), 2);
    EXPECT_EQ(value, c.expected) << Printable(c.locale) << " " << std::hex << c.type;
  }
  // The size query answers 2 for the number form also, although the text "2" with its terminator
  // happens to need the same.
  EXPECT_EQ(GetLocaleInfoEx(u"en-US", LOCALE_IDIGITS | LOCALE_RETURN_NUMBER, nullptr, 0), 2);
  char16_t one[2] = {u'#', u'#'};
  SetLastError(0);
  // One unit holds half a DWORD, so the call must refuse and not store a part of the number.
  EXPECT_EQ(GetLocaleInfoEx(u"en-US", LOCALE_IDIGITS | LOCALE_RETURN_NUMBER, one, 1), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // The second unit lies outside the capacity of 1 and must keep its mark.
  EXPECT_EQ(one[1], u'#');
  // Only number values have a number form.
  char16_t buffer[16];
  SetLastError(0);
  // The buffer is large enough, so the refusal can only be about combining the number flag with a
  // text value.
  EXPECT_EQ(GetLocaleInfoEx(u"en-US", LOCALE_SNAME | LOCALE_RETURN_NUMBER, buffer, 16), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
}

TEST(GetLocaleInfoTest, NoUserOverrideIsAccepted) {
  // The flag must neither be rejected nor change the value; a rejection would appear as "!" and
  // the error number.
  EXPECT_EQ(Printable(LocaleText(u"de-DE", LOCALE_SDECIMAL | LOCALE_NOUSEROVERRIDE)), ",");
  char16_t buffer[16];
  // The count is 6, the five letters of "de-DE" and the terminator.
  EXPECT_EQ(GetLocaleInfoW(0x0407, LOCALE_SNAME | LOCALE_NOUSEROVERRIDE, buffer, 16), 6);
}

// Two kinds of error are kept apart: an unknown locale name is an invalid parameter, while an
// unknown type for a good locale is invalid flags. The capacity of 16 would hold a short name, so
// buffer size plays no part in these rows.
TEST(GetLocaleInfoTest, Failures) {
  const struct {
    const char16_t* locale;
    LCTYPE type;
    int capacity;
    DWORD error;
  } cases[] = {
      {u"xx-XX", LOCALE_SNAME, 16, ERROR_INVALID_PARAMETER},
      {u"en-US-x", LOCALE_SNAME, 16, ERROR_INVALID_PARAMETER},
      {u"en-US", 0x9999, 16, ERROR_INVALID_FLAGS},
      {u"en-US", 0x0FFF, 16, ERROR_INVALID_FLAGS},
  };
  for (const auto& c : cases) {
    char16_t buffer[16];
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfoEx(c.locale, c.type, buffer, c.capacity), 0) << Printable(c.locale);
    EXPECT_EQ(GetLastError(), c.error) << Printable(c.locale) << " " << std::hex << c.type;
  }
  char16_t buffer[16];
  // 0x10409 is the valid language 0x0409 with sort 1, which en-US does not have. The sort bits
  // must therefore be checked and not masked off, even though 0x10407 is accepted for German.
  for (LCID lcid : {LCID{0x12345}, LCID{0x7F7F}, LCID{0x10409}}) {
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfoW(lcid, LOCALE_SNAME, buffer, 16), 0) << std::hex << lcid;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << std::hex << lcid;
  }
}

// Sweeps the type codes below 0x1100 with three flag settings and three locales. It does not check
// values, only that a success stays within the buffer and that a refusal gives one of two errors.
TEST(GetLocaleInfoTest, EveryLctypeAnswersOrFailsCleanly) {
  for (const char16_t* locale : {u"en-US", u"", u"ar-SA"}) {
    for (LCTYPE type = 0; type < 0x1100; ++type) {
      for (DWORD flags : {DWORD{0}, LOCALE_RETURN_NUMBER, LOCALE_NOUSEROVERRIDE}) {
        // The array has 512 units but the call is told 511, which leaves the last one as a guard.
        char16_t buffer[512];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        SetLastError(0);
        const int n = GetLocaleInfoEx(locale, type | flags, buffer, 511);
        if (n > 0) {
          // The count is bounded before it is used as an index into the buffer below.
          ASSERT_LE(n, 511);
          // Numbers and the font signature (0x58, binary data) have no terminator.
          if (flags != LOCALE_RETURN_NUMBER && type != 0x58) {
            EXPECT_EQ(buffer[n - 1], u'\0') << std::hex << type;
          }
          // The guard unit lies past the stated capacity, so no answer may change it.
          EXPECT_EQ(buffer[511], u'#');
        } else {
          const DWORD error = GetLastError();
          // An insufficient buffer error is not accepted, so values must fit in 511 units. Since
          // the last error was set to 0, a call that fails without setting an error is caught too.
          EXPECT_TRUE(error == ERROR_INVALID_FLAGS || error == ERROR_INVALID_PARAMETER)
              << std::hex << type << " " << flags << " " << std::dec << error;
        }
      }
    }
  }
}

TEST(GetLocaleInfoTest, UserDefaultFollowsTheOverride) {
  for (const char16_t* name : {u"de-DE", u"ja-JP", u"fr-CA"}) {
    // The override lasts for one pass of the loop, so each name is tested on its own.
    testing::ScopedUserDefaultLocale scope(name);
    EXPECT_EQ(Printable(LocaleText(LOCALE_NAME_USER_DEFAULT, LOCALE_SNAME)), Printable(name));
    char16_t buffer[LOCALE_NAME_MAX_LENGTH];
    // The count again includes the terminator: 6 for "de-DE".
    EXPECT_EQ(GetUserDefaultLocaleName(buffer, LOCALE_NAME_MAX_LENGTH),
              static_cast<int>(std::char_traits<char16_t>::length(name)) + 1);
    EXPECT_EQ(Printable(buffer), Printable(name));
    EXPECT_EQ(GetUserDefaultLCID(), LocaleNameToLCID(name, 0));
    // The buffer already holds the right name from the call above. Without this check, a failed
    // call that wrote nothing would still pass the comparison below.
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SNAME, buffer, LOCALE_NAME_MAX_LENGTH), 0);
    EXPECT_EQ(Printable(buffer), Printable(name));
  }
  // The scopes have ended by now, and a leftover override would change the default locale for
  // tests that run later in the process.
  EXPECT_FALSE(testing::UserDefaultLocaleOverride().has_value());
}

}  // namespace
}  // namespace orbel::platform
