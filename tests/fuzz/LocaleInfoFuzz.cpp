// Locale names, LCTYPEs and CALTYPEs through the platform layer: random names (known
// ones, known ones changed by a unit, raw text), random types and flags, and random
// buffer capacities, for the locale and calendar values, the conversions between
// names and identifiers, and the enumerations of date, time and calendar values.
// The calls keep the buffer contract and fail only with the documented errors.
//
// Input: a sequence of requests until the input ends, each an operation byte, a
// name, a type or identifier and a capacity.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/support/Printable.h"
#include "support/CountContract.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

namespace {

namespace platform = orbel::platform;
using orbel::fuzz::CheckCount;
using orbel::fuzz::FuzzFail;
using orbel::fuzz::FuzzInput;
using orbel::fuzz::kCheckContract;
using orbel::tests::Printable;

// The empty name is the invariant locale. It differs from the absent name, which reaches the
// platform as a null pointer.
constexpr const char16_t* kNames[] = {
    u"en-US", u"de-DE", u"fr-FR", u"ja-JP", u"zh-CN", u"zh-TW", u"zh-Hans", u"zh-Hant",
    u"ar-SA", u"he-IL", u"th-TH", u"tr-TR", u"az-Latn-AZ", u"sr-Cyrl-RS", u"en", u"",
    u"es-ES_tradnl", u"de-DE_phoneb", u"ja-JP_radstr", u"qps-ploc", u"!x-sys-default-locale",
    u"fa-IR", u"hi-IN", u"ko-KR", u"ru-RU", u"x-IV", u"EN-us", u"en-US-u-nu-thai"};

constexpr platform::LCTYPE kTypes[] = {
    platform::LOCALE_ILANGUAGE, platform::LOCALE_IDEFAULTCODEPAGE, platform::LOCALE_SLIST,
    platform::LOCALE_SDECIMAL, platform::LOCALE_STHOUSAND, platform::LOCALE_SGROUPING,
    platform::LOCALE_IDIGITS, platform::LOCALE_SNATIVEDIGITS, platform::LOCALE_SCURRENCY,
    platform::LOCALE_SMONDECIMALSEP, platform::LOCALE_SMONTHOUSANDSEP, platform::LOCALE_SMONGROUPING,
    platform::LOCALE_ICURRDIGITS, platform::LOCALE_ICURRENCY, platform::LOCALE_INEGCURR,
    platform::LOCALE_SSHORTDATE, platform::LOCALE_SLONGDATE, platform::LOCALE_SPOSITIVESIGN,
    platform::LOCALE_SNEGATIVESIGN, platform::LOCALE_SISO639LANGNAME, platform::LOCALE_SISO3166CTRYNAME,
    platform::LOCALE_SNAME, platform::LOCALE_SNAN, platform::LOCALE_SPOSINFINITY,
    platform::LOCALE_SNEGINFINITY, platform::LOCALE_IREADINGLAYOUT, platform::LOCALE_INEGATIVEPERCENT,
    platform::LOCALE_IPOSITIVEPERCENT, platform::LOCALE_SPERCENT, platform::LOCALE_SPERMILLE,
    platform::LOCALE_SMONTHDAY, platform::LOCALE_SSHORTTIME, platform::LOCALE_SSORTLOCALE,
    platform::LOCALE_STIMEFORMAT, platform::LOCALE_IDEFAULTANSICODEPAGE, platform::LOCALE_SYEARMONTH,
    platform::LOCALE_ICALENDARTYPE, platform::LOCALE_INEGNUMBER, platform::LOCALE_IDEFAULTMACCODEPAGE,
    platform::LOCALE_IDEFAULTEBCDICCODEPAGE, platform::LOCALE_IDIGITSUBSTITUTION};

// ReadType selects entry i by bit i of a single byte, so entries after the eighth would never be
// used.
constexpr platform::DWORD kTypeFlags[] = {platform::LOCALE_NOUSEROVERRIDE, platform::LOCALE_USE_CP_ACP,
                                          platform::LOCALE_RETURN_NUMBER, platform::LOCALE_RETURN_GENITIVE_NAMES,
                                          platform::LOCALE_ALLOW_NEUTRAL_NAMES};

// The list serves both GetCalendarInfoEx and the calendar enumeration, so ENUM_ALL_CALENDARS is
// also passed where a single calendar is asked for.
constexpr platform::CALID kCalendars[] = {
    platform::CAL_GREGORIAN, platform::CAL_GREGORIAN_US, platform::CAL_JAPAN, platform::CAL_TAIWAN,
    platform::CAL_KOREA, platform::CAL_HIJRI, platform::CAL_THAI, platform::CAL_HEBREW,
    platform::CAL_GREGORIAN_ME_FRENCH, platform::CAL_GREGORIAN_ARABIC, platform::CAL_GREGORIAN_XLIT_ENGLISH,
    platform::CAL_GREGORIAN_XLIT_FRENCH, platform::CAL_PERSIAN, platform::CAL_UMALQURA, platform::ENUM_ALL_CALENDARS};

constexpr platform::CALTYPE kCalendarTypes[] = {platform::CAL_ICALINTVALUE, platform::CAL_SCALNAME,
                                                platform::CAL_SSHORTDATE, platform::CAL_SLONGDATE,
                                                platform::CAL_SYEARMONTH, platform::CAL_ITWODIGITYEARMAX,
                                                platform::CAL_SMONTHDAY};

// A locale name: absent (the user default), a known one, a known one with one unit
// changed, inserted or dropped, or raw units. Returns false for the absent name.
bool ReadName(FuzzInput& in, std::u16string& name) {
  // Raw units take two of the five remainders, 3 and 4, and so come up twice as often as each
  // other choice. For the absent name `name` is left untouched.
  switch (in.Byte() % 5) {
    case 0: return false;
    case 1: name = in.Pick(kNames); return true;
    case 2: {
      name = in.Pick(kNames);
      // The position may be the end of the name. That is valid for inserting but not for changing
      // or dropping a unit, hence the tests below; the empty name can only grow.
      const std::size_t at = in.Below(name.size() + 1);
      const auto unit = static_cast<char16_t>(in.Bool() ? in.Byte() : in.U16());
      switch (in.Byte() % 3) {
        case 0: name.insert(at, 1, unit); break;
        case 1: if (at < name.size()) name[at] = unit; break;
        default: if (at < name.size()) name.erase(at, 1); break;
      }
      return true;
    }
    // The limit of 90 is above LOCALE_NAME_MAX_LENGTH (85 with the terminator), so names that are
    // too long are tried as well.
    default: name = in.CountedUnits(90); return true;
  }
}

platform::LCTYPE ReadType(FuzzInput& in) {
  // One time in eight the type is 32 raw bits, which gives unknown types and flag combinations
  // that the lists do not hold.
  if (in.Byte() % 8 == 0) return in.U32();
  platform::LCTYPE type = in.Pick(kTypes);
  const uint8_t flags = in.Byte();
  for (std::size_t i = 0; i < std::size(kTypeFlags); ++i) {
    // A flag byte of 0x05, for example, adds LOCALE_NOUSEROVERRIDE and LOCALE_RETURN_NUMBER.
    if ((flags >> i) & 1) type |= kTypeFlags[i];
  }
  return type;
}

// Gives 0, a negative capacity from -256 to -1, or, half of the time, one from 1 to 256.
int ReadCapacity(FuzzInput& in) {
  switch (in.Byte() % 4) {
    case 0: return 0;
    case 1: return -1 - static_cast<int>(in.Byte());
    default: return 1 + static_cast<int>(in.Byte());
  }
}

// Per-thread state of the enumerations, read by their callbacks.
thread_local int enumerated = 0;
thread_local bool badEnumeration = false;

// Only records what happened; Request judges it after the enumeration has returned. badEnumeration
// stays set once a call came without a text.
void Enumerated(const char16_t* text) {
  ++enumerated;
  if (text == nullptr) badEnumeration = true;
}
// The parameter is the number of the call that says stop. With 3, the first two calls return true
// and the third false, so a fourth call would leave `enumerated` above it.
platform::BOOL ORBEL_WINAPI OnDate(platform::LPWSTR text, platform::CALID, platform::LPARAM param) {
  Enumerated(text);
  return enumerated < static_cast<int>(param);
}
platform::BOOL ORBEL_WINAPI OnTime(platform::LPWSTR text, platform::LPARAM param) {
  Enumerated(text);
  return enumerated < static_cast<int>(param);
}
platform::BOOL ORBEL_WINAPI OnCalendar(platform::LPWSTR text, platform::CALID, platform::LPWSTR,
                                       platform::LPARAM param) {
  Enumerated(text);
  return enumerated < static_cast<int>(param);
}

// The operation and the name are read for every request, also for operations that do not use the
// name, so the start of a request has the same layout for all of them.
void Request(FuzzInput& in) {
  const uint8_t op = in.Byte();
  std::u16string nameText;
  const bool named = ReadName(in, nameText);
  // Points into nameText, which must stay unchanged during the calls. A zero unit among raw units
  // ends the name early for the platform, while `what` is made from the whole text.
  const char16_t* name = named ? nameText.c_str() : nullptr;
  const std::string what = "locale \"" + (named ? Printable(nameText) : std::string("(user default)")) + "\"";
  switch (op % 6) {
    case 0: {
      const platform::LCTYPE type = ReadType(in);
      // With LOCALE_RETURN_NUMBER the buffer receives a DWORD, which is two UTF-16 units and no
      // terminator. CheckCount therefore gets false in place of true, and a value that is not
      // empty must have exactly two units.
      const bool number = (type & platform::LOCALE_RETURN_NUMBER) != 0;
      const std::u16string value = CheckCount<char16_t>(
          what + " type " + std::to_string(type),
          [&](char16_t* data, int capacity) { return platform::GetLocaleInfoEx(name, type, data, capacity); },
          !number, ReadCapacity(in));
      if (kCheckContract && number && !value.empty() && value.size() != 2)
        FuzzFail(what + ": a number that is not two units");
      break;
    }
    case 1: {
      // A name that has no LCID gives 0, which is passed on like any other identifier.
      const platform::LCID lcid = in.Bool() ? platform::LocaleNameToLCID(name, in.U32()) : in.U32();
      const platform::LCTYPE type = ReadType(in);
      CheckCount<char16_t>(
          "LCID " + std::to_string(lcid) + " type " + std::to_string(type),
          [&](char16_t* data, int capacity) { return platform::GetLocaleInfoW(lcid, type, data, capacity); },
          (type & platform::LOCALE_RETURN_NUMBER) == 0, ReadCapacity(in));
      // The answer is not compared with anything; the call only has to return.
      platform::IsValidLocale(lcid, in.U32());
      break;
    }
    case 2: {
      // Name -> LCID -> name -> LCID comes back to the same LCID.
      const platform::DWORD flags = in.Bool() ? platform::LOCALE_ALLOW_NEUTRAL_NAMES : in.U32();
      const bool valid = platform::IsValidLocaleName(name) != 0;
      const platform::LCID lcid = platform::LocaleNameToLCID(name, flags);
      // Asks for the length alone, with no buffer. Tested only with LOCALE_ALLOW_NEUTRAL_NAMES, as
      // with random flags the lookup may follow other rules.
      if (kCheckContract && valid && named && flags == platform::LOCALE_ALLOW_NEUTRAL_NAMES &&
          platform::GetLocaleInfoEx(name, platform::LOCALE_SNAME, nullptr, 0) == 0) {
        FuzzFail(what + ": a valid name without a LOCALE_SNAME");
      }
      // Zero means that the name was not converted, so there is nothing to take back.
      if (lcid == 0) break;
      const std::u16string back = CheckCount<char16_t>(
          "LCIDToLocaleName " + std::to_string(lcid),
          [&](char16_t* data, int capacity) { return platform::LCIDToLocaleName(lcid, data, capacity, flags); },
          true, ReadCapacity(in));
      // The identifiers are compared, not the names, because the name may come back in another
      // spelling, such as "en-US" for "EN-us". An empty `back` is skipped, since it holds no name
      // to convert.
      if (kCheckContract && flags == platform::LOCALE_ALLOW_NEUTRAL_NAMES && !back.empty() &&
          platform::LocaleNameToLCID(back.c_str(), flags) != lcid) {
        FuzzFail(what + ": LCID " + std::to_string(lcid) + " named \"" + Printable(back) + "\" maps to another LCID");
      }
      break;
    }
    case 3: {
      const platform::CALID calendar = in.Byte() % 8 == 0 ? in.U32() : in.Pick(kCalendars);
      platform::CALTYPE type = in.Byte() % 8 == 0 ? in.U32() : in.Pick(kCalendarTypes);
      if (in.Bool()) type |= platform::CAL_NOUSEROVERRIDE;
      if (in.Bool()) {
        platform::DWORD value = 0;
        // A number goes to the last argument, and CAL_RETURN_NUMBER then requires a null buffer
        // with size 0. There is no text to count, so CheckCount is not used.
        platform::GetCalendarInfoEx(name, calendar, nullptr, type | platform::CAL_RETURN_NUMBER, nullptr, 0, &value);
      } else {
        CheckCount<char16_t>(
            what + " calendar " + std::to_string(calendar) + " type " + std::to_string(type),
            [&](char16_t* data, int capacity) {
              return platform::GetCalendarInfoEx(name, calendar, nullptr, type, data, capacity, nullptr);
            },
            true, ReadCapacity(in));
      }
      break;
    }
    case 4: {
      // The counters outlive a request on this thread. Without the reset, a count left by an
      // earlier enumeration would be added to this one and reported as calls after the stop.
      enumerated = 0;
      badEnumeration = false;
      const platform::DWORD flags = in.Byte() % 4 == 0 ? in.U32() : in.Byte() & 0x0F;
      // From 1 to 256 and never 0, because a callback can say stop only once it has been called.
      const platform::LPARAM stopAfter = 1 + in.Byte();
      switch (in.Byte() % 3) {
        // The return values are ignored: an enumeration that fails or finds nothing leaves the
        // count at 0, which passes the check below.
        case 0: platform::EnumDateFormatsExEx(OnDate, name, flags, stopAfter); break;
        case 1: platform::EnumTimeFormatsEx(OnTime, name, flags, stopAfter); break;
        default: {
          const platform::CALID calendar = in.Pick(kCalendars);
          const platform::CALTYPE type = in.Byte() % 8 == 0 ? in.U32() : in.Pick(kCalendarTypes);
          platform::EnumCalendarInfoExEx(OnCalendar, name, calendar, nullptr, type, stopAfter);
          break;
        }
      }
      // Fewer calls than stopAfter are fine, as the list may simply be shorter.
      if (kCheckContract && (badEnumeration || enumerated > stopAfter))
        FuzzFail(what + ": an enumeration went on after its callback said stop, or gave no text");
      break;
    }
    default: {
      CheckCount<char16_t>(
          "GetUserDefaultLocaleName",
          [&](char16_t* data, int capacity) { return platform::GetUserDefaultLocaleName(data, capacity); }, true,
          ReadCapacity(in));
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  // The limit of 32 requests bounds the work for one input; bytes after them are not read.
  for (int requests = 0; !in.Empty() && requests < 32; ++requests) Request(in);
  return 0;
}
