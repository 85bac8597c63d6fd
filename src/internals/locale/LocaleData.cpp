// LocaleData: construction, the per-thread records and the single locale values.
#include "internals/locale/LocaleData.h"

#include <cstring>
#include <memory>

#include "internals/locale/LocaleNames.h"
#include "internals/locale/LocaleThreadState.h"
#include "internals/locale/OsVersion.h"
#include "internals/locale/PlatformFailure.h"
#include "internals/locale/RightToLeftLcids.h"
#include "orbel/system/globalization/CultureNotFoundException.h"
#include "platform/Locale.h"

namespace orbel::internals::locale {
namespace {

using namespace platform;
using system::Ref;

// Turns a name or an LCID into a locale record and answers single-value queries on it.
// Construction settles how the locale is addressed: by name from version 6.0 on when a name is
// found, else by LCID, and addressedByName_ then picks the platform function for the queries.
// InitFromName and InitFromLcid can hand over to each other, but pass false for their flag when
// they do, so the exchange ends. GetLocaleString and GetLocaleInt do the querying, and the value
// methods choose the type and, for older platforms, a substitute.
uint32_t NeutralNamesFlag() { return IsOsAtLeast61() ? LOCALE_ALLOW_NEUTRAL_NAMES : 0; }

}  // namespace

LocaleData::LocaleData(const String& name, bool useUserOverride) {
  if (!InitFromName(name, true)) {
    // name_ still holds the name as passed: StoreName ran first, and each failing path of the name
    // lookup returns before a converted name could replace it.
    throw system::globalization::CultureNotFoundException(u"cultureName", String(), name_);
  }
  // Can be set last because neither Init method makes a query that goes through QueryFlags.
  useUserOverride_ = useUserOverride;
}

LocaleData::LocaleData(int32_t lcid, bool useUserOverride) {
  if (!InitFromLcid(lcid, true)) {
    throw system::globalization::CultureNotFoundException(u"lcid", String(), lcid);
  }
  useUserOverride_ = useUserOverride;
}

void LocaleData::StoreName(const String& name) {
  const std::u16string_view view = name.View();
  // InitFromLcid passes name_ itself through InitFromName, so view may point into name_. Returning
  // on equal text keeps the assignment below from replacing the text that nameZ_ is then copied
  // from.
  if (!name_.IsNull() && name_.View() == view) return;
  name_ = String(view);
  nameZ_.assign(view);
}

bool LocaleData::InitFromName(const String& name, bool allowDownlevel) {
  StoreName(name);
  // The platform takes the name up to its first U+0000; a name holding one would be
  // taken for a shorter one, so it names no locale.
  const bool wellFormed = name_.View().find(u'\0') == std::u16string_view::npos;
  if (IsOsAtLeast60()) {
    if (!wellFormed || !IsValidLocaleName(NameZ())) return false;
    // From version 6.1 on the flag lets a neutral name such as "en" give its neutral LCID, 0x0009,
    // instead of that of a specific locale. Queries go by name from here on; lcid_ serves LCID()
    // and the few LCID-based tests.
    lcid_ = static_cast<int32_t>(LocaleNameToLCID(NameZ(), NeutralNamesFlag()));
    addressedByName_ = true;
    return true;
  }
  if (!allowDownlevel || !wellFormed) return false;
  addressedByName_ = false;
  // The empty name goes straight to the invariant LCID without asking NameToLcid, whose 0 is taken
  // below as no match.
  if (name_.empty()) return InitFromLcid(static_cast<int32_t>(LOCALE_INVARIANT), false);
  const uint32_t lcid = NameToLcid(name_);
  if (lcid == 0) return false;
  // On success the stored name becomes the one LcidToName gives for this LCID, which may be
  // spelled differently from the one passed in.
  return InitFromLcid(static_cast<int32_t>(lcid), false);
}

bool LocaleData::InitFromLcid(int32_t lcid, bool resolveName) {
  lcid_ = lcid;
  addressedByName_ = false;
  const auto id = static_cast<uint32_t>(lcid);
  if (IsOsAtLeast60() && resolveName) {
    const String name = LcidToName(id);
    StoreName(name);
    // A name that is found decides the outcome: InitFromName computes lcid_ anew from it, and its
    // false is returned without trying the LCID. An LCID without a name goes on to the check below
    // and stays addressed by LCID.
    if (!name.IsNull()) return InitFromName(name_, false);
  }
  if (!IsValidLocale(id, LCID_SUPPORTED)) return false;
  StoreName(LcidToName(id));
  return true;
}

const Ref<LocaleData>& LocaleData::Invariant() {
  Ref<LocaleData>& record = ThisThreadLocaleState().invariant;
  // If the constructor throws, the thread's slot stays null and the next call tries again. The
  // reference returned points into this thread's state, so a record meant for another thread is
  // passed on as a copy of the Ref.
  if (record == nullptr) record = std::make_shared<LocaleData>(String(u""), false);
  return record;
}

const Ref<LocaleData>& LocaleData::UserDefault() {
  Ref<LocaleData>& record = ThisThreadLocaleState().userDefault;
  if (record == nullptr) {
    char16_t buffer[LOCALE_NAME_MAX_LENGTH];
    const int n = IsOsAtLeast60() ? GetUserDefaultLocaleName(buffer, LOCALE_NAME_MAX_LENGTH) : 0;
    if (n > 0) {
      // n counts the terminating zero: "en-US" gives 6, of which 5 units make the name.
      record = std::make_shared<LocaleData>(String(buffer, static_cast<size_t>(n - 1)), true);
    } else {
      // Serves platforms below 6.0 and also a failed name query, since both leave n at 0 or less.
      record = std::make_shared<LocaleData>(static_cast<int32_t>(GetUserDefaultLCID()), true);
    }
  }
  return record;
}

// ----- Locale values -----

uint32_t LocaleData::QueryFlags(uint32_t type) const {
  return useUserOverride_ ? type : type | LOCALE_NOUSEROVERRIDE;
}

String LocaleData::GetLocaleString(LCTYPE lctype, bool throwOnError) const {
  const uint32_t flags = QueryFlags(lctype);
  auto query = [&](char16_t* buffer, int capacity) {
    return addressedByName_ ? GetLocaleInfoEx(NameZ(), flags, buffer, capacity)
                            : GetLocaleInfoW(Id(), flags, buffer, capacity);
  };
  // Asked without a buffer, the platform returns the size it needs, terminating zero included: "."
  // gives 2, so two units are reserved and one is kept.
  const int size = query(nullptr, 0);
  if (size > 0) {
    int count = 0;
    // count lives outside the callback so that a failed fill can be told from an empty value:
    // failure leaves 0, while an empty text still counts 1 for its zero.
    String value = String::Create(static_cast<size_t>(size), [&](char16_t* buffer) {
      count = query(buffer, size);
      return count > 0 ? static_cast<size_t>(count - 1) : 0;
    });
    if (count > 0) return value;
  }
  if (throwOnError) ThrowLastPlatformError();
  return String();
}

int32_t LocaleData::GetLocaleInt(LCTYPE lctype) const {
  const uint32_t flags = QueryFlags(lctype) | LOCALE_RETURN_NUMBER;
  // The number comes back as a 32-bit value in a buffer of two units.
  char16_t buffer[2] = {};
  const int count = addressedByName_
                        ? GetLocaleInfoEx(NameZ(), flags, buffer, 2)
                        : GetLocaleInfoW(Id(), flags, buffer, 2);
  // There is no quiet variant as for strings, because 0 is a valid number and could not signal a
  // failure.
  if (count <= 0) ThrowLastPlatformError();
  int32_t value;
  // Copied bytewise because a char16_t array need not be aligned for a 32-bit integer, nor may it
  // be read as one through a cast pointer.
  std::memcpy(&value, buffer, sizeof value);
  return value;
}

String LocaleData::GetLocaleString60(LCTYPE lctype, const char16_t* fallback) const {
  // The fallback depends on the version alone: where the platform should know the value, a failed
  // query throws. The two methods below keep the same rule.
  return IsOsAtLeast60() ? GetLocaleString(lctype, true) : String(fallback);
}

String LocaleData::GetLocaleString61(LCTYPE lctype, const char16_t* fallback) const {
  return IsOsAtLeast61() ? GetLocaleString(lctype, true) : String(fallback);
}

int32_t LocaleData::GetLocaleInt61(LCTYPE lctype, int32_t fallback) const {
  return IsOsAtLeast61() ? GetLocaleInt(lctype) : fallback;
}

// A locale without an ANSI code page gives 0, which is an ordinary answer and not a failure.
int32_t LocaleData::ANSICodePage() const { return GetLocaleInt(LOCALE_IDEFAULTANSICODEPAGE); }
int32_t LocaleData::EBCDICCodePage() const { return GetLocaleInt(LOCALE_IDEFAULTEBCDICCODEPAGE); }
int32_t LocaleData::OEMCodePage() const { return GetLocaleInt(LOCALE_IDEFAULTCODEPAGE); }
int32_t LocaleData::MacCodePage() const { return GetLocaleInt(LOCALE_IDEFAULTMACCODEPAGE); }

int32_t LocaleData::ReadingLayout() const {
  if (IsOsAtLeast61()) return GetLocaleInt(LOCALE_IREADINGLAYOUT);
  // lcid_ is filled for records addressed by name too, so this also works on version 6.0.
  return IsRightToLeftLcid(static_cast<uint32_t>(lcid_)) ? 1 : 0;
}

String LocaleData::ListSeparator() const { return GetLocaleString(LOCALE_SLIST, true); }

String LocaleData::Name() const {
  if (IsOsAtLeast60()) return GetLocaleString(LOCALE_SNAME, true);
  // Takes two queries: "en" and "US" make "en-US".
  return String::Concat({LanguageName(), u"-", CountryName()});
}

String LocaleData::CountryName() const { return GetLocaleString(LOCALE_SISO3166CTRYNAME, true); }
String LocaleData::LanguageName() const { return GetLocaleString(LOCALE_SISO639LANGNAME, true); }

String LocaleData::SortName() const {
  return IsOsAtLeast61() ? GetLocaleString(LOCALE_SSORTLOCALE, true) : Name();
}

String LocaleData::DecimalSeparator() const { return GetLocaleString(LOCALE_SDECIMAL, true); }
String LocaleData::CurrencyDecimalSeparator() const {
  return GetLocaleString(LOCALE_SMONDECIMALSEP, true);
}
String LocaleData::NumberGrouping() const { return GetLocaleString(LOCALE_SGROUPING, true); }
String LocaleData::CurrencyGrouping() const { return GetLocaleString(LOCALE_SMONGROUPING, true); }
String LocaleData::CurrencySymbol() const { return GetLocaleString(LOCALE_SCURRENCY, true); }
String LocaleData::NaNSymbol() const { return GetLocaleString60(LOCALE_SNAN, u"NaN"); }
String LocaleData::PercentSymbol() const { return GetLocaleString61(LOCALE_SPERCENT, u"%"); }
String LocaleData::PerMilleSymbol() const {
  return GetLocaleString61(LOCALE_SPERMILLE, u"\u2030");
}
String LocaleData::GroupSeparator() const { return GetLocaleString(LOCALE_STHOUSAND, true); }
String LocaleData::CurrencyGroupSeparator() const {
  return GetLocaleString(LOCALE_SMONTHOUSANDSEP, true);
}
String LocaleData::PositiveSign() const { return GetLocaleString(LOCALE_SPOSITIVESIGN, true); }
String LocaleData::NegativeSign() const { return GetLocaleString(LOCALE_SNEGATIVESIGN, true); }
String LocaleData::NegativeInfinitySymbol() const {
  return GetLocaleString60(LOCALE_SNEGINFINITY, u"-Infinity");
}
String LocaleData::PositiveInfinitySymbol() const {
  return GetLocaleString60(LOCALE_SPOSINFINITY, u"+Infinity");
}
String LocaleData::NativeDigits() const { return GetLocaleString(LOCALE_SNATIVEDIGITS, true); }
int32_t LocaleData::NumberDecimalDigits() const { return GetLocaleInt(LOCALE_IDIGITS); }
int32_t LocaleData::CurrencyDecimalDigits() const { return GetLocaleInt(LOCALE_ICURRDIGITS); }
int32_t LocaleData::NegativeCurrencyPattern() const { return GetLocaleInt(LOCALE_INEGCURR); }
int32_t LocaleData::PositiveCurrencyPattern() const { return GetLocaleInt(LOCALE_ICURRENCY); }
int32_t LocaleData::NegativeNumberPattern() const { return GetLocaleInt(LOCALE_INEGNUMBER); }
int32_t LocaleData::NegativePercentPattern() const {
  return GetLocaleInt61(LOCALE_INEGATIVEPERCENT, 0);
}
int32_t LocaleData::PositivePercentPattern() const {
  return GetLocaleInt61(LOCALE_IPOSITIVEPERCENT, 0);
}
int32_t LocaleData::DigitSubstitution() const { return GetLocaleInt(LOCALE_IDIGITSUBSTITUTION); }
// With user overrides on, this may be the calendar the user has chosen. SupportsCalendar asks for
// the same value before it enumerates.
int32_t LocaleData::CalendarType() const { return GetLocaleInt(LOCALE_ICALENDARTYPE); }

}  // namespace orbel::internals::locale
