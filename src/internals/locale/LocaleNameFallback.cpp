// The library's own name converters, for systems where neither the platform nor the
// down-level library converts: names composed from ISO codes and tables, and names
// looked up in a table and among the system's locales.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "internals/locale/LocaleNames.h"
#include "internals/locale/LocaleThreadState.h"
#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/StringFunctions.h"

namespace orbel::internals::locale {
namespace {

using system::String;

// The low ten bits of an LCID hold its primary language; the bits above hold the sublanguage and
// the sort.
constexpr uint32_t kNeutralMask = 0x3FF;

// True when nothing is set above the low ten bits: 0x0009 passes, 0x0409 does not. 0x7C1A has
// higher bits too and so counts as specific here, although kNames pairs it with the bare name
// "sr".
bool IsNeutral(uint32_t lcid) { return (lcid & kNeutralMask) == lcid; }

// LCIDs whose names take a tag: a script subtag after "-", or a sort after "_".
struct TaggedLcid {
  uint32_t lcid;
  const char16_t* tag;
};

// Each tag must be exactly four units long, because BuildNameFromLcid copies four without
// measuring. The order of the entries is free, since TagOf scans them one by one.
constexpr TaggedLcid kScripts[] = {
    {0x742C, u"Cyrl"}, {0x641A, u"Cyrl"}, {0x201A, u"Cyrl"}, {0x6C1A, u"Cyrl"}, {0x301A, u"Cyrl"},
    {0x281A, u"Cyrl"}, {0x7C28, u"Cyrl"}, {0x0428, u"Cyrl"}, {0x7843, u"Cyrl"}, {0x0843, u"Cyrl"},
    {0x782C, u"Latn"}, {0x681A, u"Latn"}, {0x141A, u"Latn"}, {0x7C67, u"Latn"}, {0x0867, u"Latn"},
    {0x7C68, u"Latn"}, {0x0468, u"Latn"}, {0x7C5D, u"Latn"}, {0x085D, u"Latn"}, {0x1000, u"Latn"},
    {0x701A, u"Latn"}, {0x181A, u"Latn"}, {0x081A, u"Latn"}, {0x241A, u"Latn"}, {0x7C5F, u"Latn"},
    {0x085F, u"Latn"}, {0x7C43, u"Latn"}, {0x0443, u"Latn"}, {0x785D, u"Cans"}, {0x045D, u"Cans"},
    {0x7C92, u"Arab"}, {0x0492, u"Arab"}, {0x7C46, u"Arab"}, {0x0846, u"Arab"}, {0x7C59, u"Arab"},
    {0x0859, u"Arab"}, {0x7C50, u"Mong"}, {0x0850, u"Mong"}, {0x785F, u"Tfng"}, {0x105F, u"Tfng"},
};

// Each tag must be exactly six units long, for the same reason.
constexpr TaggedLcid kSorts[] = {
    {0x10407, u"phoneb"}, {0x040A, u"tradnl"}, {0x1040E, u"technl"}, {0x10437, u"modern"},
    {0x20804, u"stroke"}, {0x21404, u"stroke"}, {0x21004, u"stroke"}, {0x40411, u"radstr"},
    {0x40C04, u"radstr"}, {0x41404, u"radstr"}, {0x40404, u"radstr"}, {0x1007F, u"mathan"},
    {0x30404, u"pronun"},
};

constexpr uint32_t kValenciaLcid = 0x0803;
constexpr std::u16string_view kValencia = u"-valencia";

// The tag that table gives lcid, or null.
template <size_t N>
const char16_t* TagOf(const TaggedLcid (&table)[N], uint32_t lcid) {
  for (const TaggedLcid& entry : table) {
    if (entry.lcid == lcid) return entry.tag;
  }
  return nullptr;
}

struct NamedLcid {
  std::u16string_view name;
  uint32_t lcid;
};

// Asked before the system's locales are enumerated, because MatchLocale reaches a neutral LCID
// only by masking: 0x7C1A masked is 0x001A, never 0x7C1A itself. Several names share 0x1000, so an
// LCID from this table does not always lead back to one name.
constexpr NamedLcid kNames[] = {
    {u"bs", 0x781A},       {u"nb", 0x7C14},       {u"nn", 0x7814},       {u"no", 0x0014},
    {u"sr", 0x7C1A},       {u"zh", 0x7804},       {u"dsb", 0x7C2E},      {u"sma", 0x783B},
    {u"smj", 0x7C3B},      {u"smn", 0x703B},      {u"sms", 0x743B},      {u"az-Cyrl", 0x742C},
    {u"az-Latn", 0x782C},  {u"bs-Cyrl", 0x641A},  {u"bs-Latn", 0x681A},  {u"ff-Latn", 0x7C67},
    {u"ha-Latn", 0x7C68},  {u"iu-Cans", 0x785D},  {u"iu-Latn", 0x7C5D},  {u"ku-Arab", 0x7C92},
    {u"mn-Cyrl", 0x7850},  {u"mn-Mong", 0x7C50},  {u"pa-Arab", 0x7C46},  {u"sd-Arab", 0x7C59},
    {u"sr-Cyrl", 0x6C1A},  {u"sr-Latn", 0x701A},  {u"tg-Cyrl", 0x7C28},  {u"uz-Cyrl", 0x7843},
    {u"uz-Latn", 0x7C43},  {u"zh-Hans", 0x0004},  {u"zh-Hant", 0x7C04},  {u"chr-Cher", 0x7C5C},
    {u"tzm-Latn", 0x7C5F}, {u"tzm-Tfng", 0x785F}, {u"jv", 0x1000},       {u"mg", 0x1000},
    {u"sn", 0x1000},       {u"nqo", 0x1000},      {u"zgh", 0x1000},      {u"mg-MG", 0x1000},
    {u"pt-AO", 0x1000},    {u"nqo-GN", 0x1000},   {u"jv-Latn", 0x1000},  {u"sn-Latn", 0x1000},
    {u"zgh-Tfng", 0x1000}, {u"jv-Latn-ID", 0x1000}, {u"sn-Latn-ZW", 0x1000},
    {u"zgh-Tfng-MA", 0x1000},
};

int32_t Fail(platform::DWORD error) {
  platform::SetLastError(error);
  return 0;
}

char16_t FoldAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

// Locale names are ASCII; other units must match exactly.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
  // The sizes are compared first because std::equal reads as many units from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

// Whether the composed name of lcid is the thread's sought name.
bool ComposesSoughtName(LocaleSearch& search, uint32_t lcid) {
  // Neutral names are allowed because MatchLocale also passes masked LCIDs. The count includes the
  // terminator, so it must be positive before one is taken off for the view.
  const int32_t count = BuildNameFromLcid(lcid, search.scratch, platform::LOCALE_NAME_MAX_LENGTH,
                                          platform::LOCALE_ALLOW_NEUTRAL_NAMES);
  return count > 0 &&
         EqualIgnoringCase(std::u16string_view(search.scratch, static_cast<size_t>(count - 1)),
                           search.soughtName.View());
}

// Tries the full LCID first and then its neutral part, so that 0x0409 can answer both "en-US" and
// "en". Returning 0 ends the enumeration at the first match and 1 continues it; the result travels
// back through the thread's LocaleSearch.
platform::BOOL ORBEL_WINAPI MatchLocale(platform::LPWSTR lcidText) {
  LocaleSearch& search = ThisThreadLocaleState().localeSearch;
  const uint32_t lcid = ParseHexLcid(lcidText);
  if (ComposesSoughtName(search, lcid)) {
    search.foundLcid = lcid;
    return 0;
  }
  if (ComposesSoughtName(search, lcid & kNeutralMask)) {
    search.foundLcid = lcid & kNeutralMask;
    return 0;
  }
  return 1;
}

}  // namespace

// Expects only hexadecimal digits before the terminator. Each digit shifts the value by four bits:
// "0409" runs through 0, 4, 0x40 and 0x409. Empty text gives 0.
uint32_t ParseHexLcid(const char16_t* text) {
  uint32_t value = 0;
  for (; *text != u'\0'; ++text) {
    const char16_t c = *text;
    uint32_t digit;
    // The tests rely on the character order: digits, then upper-case letters, then lower-case
    // ones.
    if (c <= u'9') {
      digit = static_cast<uint32_t>(c - u'0');
    } else if (c <= u'F') {
      digit = static_cast<uint32_t>(c - u'A' + 10);
    } else {
      digit = static_cast<uint32_t>(c - u'a' + 10);
    }
    value = value * 16 + digit;
  }
  return value;
}

// Appends the parts in the order language, script, country, variant, sort. For 0x0443, "uz" makes
// the total 3, "-Latn" 8 and "-UZ" 11, terminator included. After a failure the buffer may already
// hold the first parts, so callers must go by the returned count.
int32_t BuildNameFromLcid(uint32_t lcid, char16_t* buffer, int32_t capacity, uint32_t flags) {
  using namespace platform;
  // The defaults are never themselves LOCALE_USER_DEFAULT or LOCALE_SYSTEM_DEFAULT;
  // the bound only guards against a platform that says otherwise.
  for (int round = 0; round < 4; ++round) {
    if (lcid == LOCALE_USER_DEFAULT) {
      lcid = GetUserDefaultLCID();
    } else if (lcid == LOCALE_SYSTEM_DEFAULT) {
      lcid = GetSystemDefaultLCID();
    } else {
      break;
    }
  }
  // A null buffer passes when capacity is 0; the call then ends with ERROR_INSUFFICIENT_BUFFER
  // once a length is known.
  if (capacity < 0 || (capacity > 0 && buffer == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
  // Must precede the neutral test: 0x7F has no bits above the mask and would otherwise be refused
  // without the neutral flag.
  if (lcid == LOCALE_INVARIANT) {
    if (capacity < 1) return Fail(ERROR_INSUFFICIENT_BUFFER);
    buffer[0] = u'\0';
    return 1;
  }
  const bool neutral = IsNeutral(lcid);
  if (neutral && (flags & LOCALE_ALLOW_NEUTRAL_NAMES) == 0) return Fail(ERROR_INVALID_PARAMETER);

  // With no buffer the platform returns the length it needs, terminator included. When a query
  // fails, its own last error is left in place for the caller.
  int32_t n = GetLocaleInfoW(lcid, LOCALE_SISO639LANGNAME, nullptr, 0);
  if (n <= 0) return n;
  if (capacity < n) return Fail(ERROR_INSUFFICIENT_BUFFER);
  n = GetLocaleInfoW(lcid, LOCALE_SISO639LANGNAME, buffer, capacity);
  if (n <= 0) return n;
  if (neutral) return n;
  // For 0x1007F this leads to "x-IV_mathan": "x" makes the total 2, the country 5 and the sort 12.
  if (n == 3 && buffer[0] == u'i' && buffer[1] == u'v') {  // the invariant language
    buffer[0] = u'x';
    buffer[1] = u'\0';
    n = 2;
  }

  // buffer[total - 1] is the terminator; each part replaces it and ends with a new one.
  int32_t remaining = capacity - n;
  int32_t total = n;
  if (const char16_t* script = TagOf(kScripts, lcid)) {
    if (remaining < 5) return Fail(ERROR_INSUFFICIENT_BUFFER);
    buffer[total - 1] = u'-';
    std::memcpy(buffer + total, script, 4 * sizeof(char16_t));
    buffer[total + 4] = u'\0';
    remaining -= 5;
    total += 5;
  }
  // The country code is written behind the old terminator, which becomes the hyphen only after the
  // query has succeeded. Since m counts a terminator of its own, adding it to the total also
  // covers the hyphen.
  int32_t m = GetLocaleInfoW(lcid, LOCALE_SISO3166CTRYNAME, nullptr, 0);
  if (m <= 0) return m;
  if (remaining < m) return Fail(ERROR_INSUFFICIENT_BUFFER);
  m = GetLocaleInfoW(lcid, LOCALE_SISO3166CTRYNAME, buffer + total, m);
  if (m <= 0) return m;
  buffer[total - 1] = u'-';
  remaining -= m;
  total += m;
  // The constant brings its own hyphen, so the copy starts on the terminator: "ca-ES" with total 6
  // becomes "ca-ES-valencia" with total 15.
  if (lcid == kValenciaLcid) {
    const auto length = static_cast<int32_t>(kValencia.size());
    if (remaining < length) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::copy(kValencia.begin(), kValencia.end(), buffer + total - 1);
    buffer[total - 1 + length] = u'\0';
    remaining -= length;
    total += length;
  }
  // Seven more units are needed, the underscore taking the old terminator's place: "de-DE" with
  // total 6 becomes "de-DE_phoneb" with total 13. As the last part, it need not update remaining.
  if (const char16_t* sort = TagOf(kSorts, lcid)) {
    if (remaining < 7) return Fail(ERROR_INSUFFICIENT_BUFFER);
    buffer[total - 1] = u'_';
    std::memcpy(buffer + total, sort, 6 * sizeof(char16_t));
    buffer[total + 6] = u'\0';
    total += 7;
  }
  return total;
}

uint32_t FindLcidForName(const String& name) {
  using namespace platform;
  // The absent name is handled before the empty one because the two give different LCIDs here.
  if (name.IsNull()) return GetUserDefaultLCID();
  const std::u16string nameZ(name.View());
  if (lstrcmpiW(nameZ.c_str(), LOCALE_NAME_SYSTEM_DEFAULT) == 0) return GetSystemDefaultLCID();
  if (name.empty()) return LOCALE_INVARIANT;
  for (const NamedLcid& entry : kNames) {
    if (EqualIgnoringCase(entry.name, name.View())) return entry.lcid;
  }
  LocaleSearch& search = ThisThreadLocaleState().localeSearch;
  search.soughtName = name;
  // Cleared before each search, or a name without a match would return the LCID that an earlier
  // search on this thread had found.
  search.foundLcid = 0;
  // The call's own result is not needed: foundLcid stays 0 when the enumeration fails or finds
  // nothing. Alternate sorts are included so that names with a sort suffix can match.
  EnumSystemLocalesW(&MatchLocale, LCID_SUPPORTED | LCID_ALTERNATE_SORTS);
  return search.foundLcid;
}

}  // namespace orbel::internals::locale
