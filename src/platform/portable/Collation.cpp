// Comparison, search, case mapping, sort keys and sort-data versions over ICU.
#include "platform/Collation.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/portable/CollationCache.h"
#include "platform/portable/CollationCasing.h"
#include "platform/portable/CollationCompare.h"
#include "platform/portable/CollationLocale.h"
#include "platform/portable/CollationSearch.h"

namespace orbel::platform {
namespace {

using portable::Collator;
using portable::kComparisonFlags;
using portable::LocaleEntry;

// At most one of these may be set in a call; with none, Find searches from the start.
constexpr DWORD kFindFlags = FIND_STARTSWITH | FIND_ENDSWITH | FIND_FROMSTART | FIND_FROMEND;
constexpr DWORD kCaseFlags = LCMAP_LOWERCASE | LCMAP_UPPERCASE;

// The locale a call addresses, by name or by LCID.
struct Target {
  LPCWSTR name = nullptr;
  LCID lcid = 0;
  // Kept apart from name because a null name is a valid target, the user's default locale, and so
  // cannot mark a target given by LCID.
  bool byName = true;

  static Target Named(LPCWSTR name) { return Target{name, 0, true}; }
  static Target Identified(LCID lcid) { return Target{nullptr, lcid, false}; }

  const LocaleEntry* Locale() const {
    return byName ? portable::CollationLocaleByName(name) : portable::CollationLocaleByLcid(lcid);
  }

  // No collator for an unknown locale.
  Collator CollatorFor(DWORD flags) const {
    // A name goes through the thread's cache of its last name and flags, which can skip the locale
    // lookup. An LCID is resolved first on each call.
    if (byName) return portable::CollatorForName(name, flags);
    const LocaleEntry* locale = Locale();
    return locale != nullptr ? portable::CollatorFor(*locale, flags) : Collator{};
  }
};

// Out of line and cold, so that the paths that succeed stay short.
[[gnu::cold, gnu::noinline]] int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// Searches fail with -1 because 0 is a valid position, a match at the very start.
[[gnu::cold, gnu::noinline]] int FailFind(DWORD error) {
  SetLastError(error);
  return -1;
}

int ZeroTerminatedLength(LPCWSTR s) {
  return static_cast<int>(std::char_traits<char16_t>::length(s));
}

// Sizes are in bytes and the ranges are half-open, so buffers that merely touch do not overlap: 8
// bytes at 100 and a buffer at 108 give false. The addresses are compared as integers because
// ordering pointers into unrelated objects is unspecified in C++.
bool Overlaps(const void* a, size_t sizeA, const void* b, size_t sizeB) {
  const auto pa = reinterpret_cast<uintptr_t>(a);
  const auto pb = reinterpret_cast<uintptr_t>(b);
  return pa < pb + sizeB && pb < pa + sizeA;
}

// Adds CompareWith's result to CSTR_EQUAL (2), which leaves 0 free to signal failure. The sum is
// one of the CSTR_ values only while CompareWith stays within -1 to 1.
int Compare(const Target& target, DWORD flags, LPCWSTR string1, int length1, LPCWSTR string2,
            int length2) {
  if ((flags & ~kComparisonFlags) != 0) return Fail(ERROR_INVALID_FLAGS);
  if (string1 == nullptr || string2 == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  const Collator collator = target.CollatorFor(flags);
  // Covers both an unknown locale and a collator that ICU could not open.
  if (collator.collator == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // Any negative length means zero-terminated here, whereas Find accepts only -1. A length of 0 is
  // an empty string and is compared as such.
  if (length1 < 0) length1 = ZeroTerminatedLength(string1);
  if (length2 < 0) length2 = ZeroTerminatedLength(string2);
  return CSTR_EQUAL + portable::CompareWith(collator, string1, length1, string2, length2);
}

int Find(const Target& target, DWORD flags, LPCWSTR source, int sourceLength,
         LPCWSTR value, int valueLength, int* foundLength) {
  const DWORD findFlag = flags & kFindFlags;
  // Clearing the lowest set bit leaves something only when two or more were set. FIND_STARTSWITH
  // with FIND_ENDSWITH is 0x300000, which leaves 0x200000; a single flag or none leaves 0.
  const bool severalFindFlags = (findFlag & (findFlag - 1)) != 0;
  if ((flags & ~(kFindFlags | kComparisonFlags)) != 0 || severalFindFlags) {
    return FailFind(ERROR_INVALID_FLAGS);
  }
  // Empty texts are refused rather than matched, and the only negative length allowed is -1.
  if (source == nullptr || value == nullptr || sourceLength == 0 || sourceLength < -1 ||
      valueLength == 0 || valueLength < -1) {
    return FailFind(ERROR_INVALID_PARAMETER);
  }
  const Collator collator = target.CollatorFor(flags & kComparisonFlags);
  if (collator.collator == nullptr) return FailFind(ERROR_INVALID_PARAMETER);
  if (sourceLength < 0) sourceLength = ZeroTerminatedLength(source);
  if (valueLength < 0) valueLength = ZeroTerminatedLength(value);

  portable::FindMode mode = portable::FindMode::kFromStart;
  if (findFlag == FIND_FROMEND) mode = portable::FindMode::kFromEnd;
  if (findFlag == FIND_STARTSWITH) mode = portable::FindMode::kStartsWith;
  if (findFlag == FIND_ENDSWITH) mode = portable::FindMode::kEndsWith;
  const portable::FindResult found =
      portable::FindWith(collator, mode, source, sourceLength, value, valueLength);
  // No match also returns -1, but with ERROR_SUCCESS as last error, which is how a caller tells it
  // from a failed call. foundLength is then left unwritten.
  if (found.position < 0) return FailFind(ERROR_SUCCESS);
  if (foundLength != nullptr) *foundLength = found.length;
  return found.position;
}

// For sort keys the capacity and the returned size count bytes, although the destination is typed
// as wide characters. A zero-terminated source is measured without its terminator, unlike in
// MapCase.
int MapToSortKey(const Target& target, DWORD flags, LPCWSTR source, int sourceLength,
                 LPWSTR destination, int capacity) {
  if ((flags & ~(kComparisonFlags | LCMAP_SORTKEY)) != 0) return Fail(ERROR_INVALID_FLAGS);
  const int length = sourceLength < 0 ? ZeroTerminatedLength(source) : sourceLength;
  // Only the source length is scaled to bytes, since the capacity is in bytes already: a 5-unit
  // source spans 10 bytes. A capacity of 0 writes nothing, so the destination is not examined.
  if (capacity > 0 && Overlaps(source, static_cast<size_t>(length) * sizeof(char16_t),
                               destination, static_cast<size_t>(capacity))) {
    return Fail(ERROR_INVALID_FLAGS);
  }
  const Collator collator = target.CollatorFor(flags & kComparisonFlags);
  if (collator.collator == nullptr) return Fail(ERROR_INVALID_PARAMETER);

  const int total = portable::MakeSortKey(collator, source, length,
                                          reinterpret_cast<uint8_t*>(destination), capacity);
  if (total <= 0) return Fail(ERROR_INVALID_PARAMETER);
  // A total above the capacity means the key did not fit. With capacity 0 the same total is
  // returned as the size to allocate.
  if (capacity > 0 && total > capacity) return Fail(ERROR_INSUFFICIENT_BUFFER);
  return total;
}

int MapCase(const Target& target, DWORD flags, LPCWSTR source, int sourceLength,
            LPWSTR destination, int capacity) {
  // At least one case flag is required, and comparison flags are refused here.
  if ((flags & kCaseFlags) == 0 || (flags & ~(kCaseFlags | LCMAP_LINGUISTIC_CASING)) != 0) {
    return Fail(ERROR_INVALID_FLAGS);
  }
  const LocaleEntry* locale = target.Locale();
  if (locale == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // A zero-terminated source maps its terminator too, which stays zero.
  const int length = sourceLength < 0 ? ZeroTerminatedLength(source) + 1 : sourceLength;
  // Mapping keeps the length, so a size query is answered without mapping anything. For a
  // zero-terminated "abc" the answer is 4, terminator included.
  if (capacity == 0) return length;
  if (capacity < length) return Fail(ERROR_INSUFFICIENT_BUFFER);

  // Lower and upper case requested together mean title case, so this default stands unless exactly
  // one of the two flags is set.
  portable::CaseMapping mapping = portable::CaseMapping::kTitle;
  if ((flags & kCaseFlags) == LCMAP_LOWERCASE) mapping = portable::CaseMapping::kLower;
  if ((flags & kCaseFlags) == LCMAP_UPPERCASE) mapping = portable::CaseMapping::kUpper;
  const bool linguistic = (flags & LCMAP_LINGUISTIC_CASING) != 0;
  const size_t bytes = static_cast<size_t>(length) * sizeof(char16_t);
  bool mapped = false;
  // Mapping exactly in place is allowed. In a partial overlap, such as a destination one unit
  // after the source, writing would overwrite units not yet read, so the work is done in a copy.
  // The destination is then written only if the mapping succeeded.
  if (destination != source && Overlaps(source, bytes, destination, bytes)) {
    std::u16string copy(source, static_cast<size_t>(length));
    mapped = portable::MapCase(mapping, linguistic, *locale, copy.data(), length, copy.data());
    if (mapped) std::memcpy(destination, copy.data(), bytes);
  } else {
    mapped = portable::MapCase(mapping, linguistic, *locale, source, length, destination);
  }
  return mapped ? length : Fail(ERROR_INVALID_PARAMETER);
}

// Makes the checks that both kinds of mapping rely on, so they can read the source and, when the
// capacity is above 0, write to the destination. A null destination is accepted only for a size
// query.
int Map(const Target& target, DWORD flags, LPCWSTR source, int sourceLength,
        LPWSTR destination, int capacity) {
  if (source == nullptr || sourceLength == 0 || capacity < 0 ||
      (capacity > 0 && destination == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // Tested first, so a sort key combined with a case flag reaches MapToSortKey, which rejects the
  // case flag.
  if ((flags & LCMAP_SORTKEY) != 0) {
    return MapToSortKey(target, flags, source, sourceLength, destination, capacity);
  }
  return MapCase(target, flags, source, sourceLength, destination, capacity);
}

DWORD PackVersion(const UVersionInfo version) {
  return (DWORD{version[0]} << 24) | (DWORD{version[1]} << 16) | (DWORD{version[2]} << 8) |
         DWORD{version[3]};
}

struct VersionValues {
  DWORD nlsVersion = 0;
  DWORD definedVersion = 0;
  DWORD effectiveId = 0;
};

// The sort-data version of a locale: ICU's collator version, the Unicode version of
// ICU's character data, and as effective identifier the LCID of the locale whose sort
// data is used. (ICU collators carry no custom-version GUID.)
BOOL QueryVersion(NLS_FUNCTION function, const Target& target, const DWORD* sizeField,
                  DWORD minimumSize, VersionValues& values) {
  if (function != COMPARE_STRING) return Fail(ERROR_INVALID_FLAGS);
  // A null sizeField stands for a null record from the caller. Refusing it here lets both callers
  // dereference their record once this function has succeeded.
  if (sizeField == nullptr || *sizeField < minimumSize) return Fail(ERROR_INSUFFICIENT_BUFFER);
  const LocaleEntry* locale = target.Locale();
  if (locale == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // The flags are fixed, so a locale reports one version whatever flags its strings are compared
  // with.
  const Collator collator = portable::CollatorFor(*locale, SORT_STRINGSORT);
  if (collator.collator == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  UVersionInfo version;
  ucol_getVersion(collator.collator, version);
  UVersionInfo unicode;
  u_getUnicodeVersion(unicode);
  values.nlsVersion = PackVersion(version);
  values.definedVersion = PackVersion(unicode);
  values.effectiveId = locale->lcid;
  return 1;
}

}  // namespace

int CompareStringEx(LPCWSTR localeName, DWORD flags, LPCWSTR string1, int length1,
                    LPCWSTR string2, int length2, NLSVERSIONINFO* /*versionInformation*/,
                    void* /*reserved*/, LPARAM /*param*/) {
  return Compare(Target::Named(localeName), flags, string1, length1, string2,
                 length2);
}

int CompareStringW(LCID locale, DWORD flags, LPCWSTR string1, int length1, LPCWSTR string2,
                   int length2) {
  return Compare(Target::Identified(locale), flags, string1, length1, string2,
                 length2);
}

int FindNLSStringEx(LPCWSTR localeName, DWORD flags, LPCWSTR source, int sourceLength,
                    LPCWSTR value, int valueLength, int* foundLength,
                    NLSVERSIONINFO* /*versionInformation*/, void* /*reserved*/,
                    LPARAM /*sortHandle*/) {
  return Find(Target::Named(localeName), flags, source, sourceLength, value,
              valueLength, foundLength);
}

int FindNLSString(LCID locale, DWORD flags, LPCWSTR source, int sourceLength, LPCWSTR value,
                  int valueLength, int* foundLength) {
  return Find(Target::Identified(locale), flags, source, sourceLength, value,
              valueLength, foundLength);
}

int LCMapStringEx(LPCWSTR localeName, DWORD flags, LPCWSTR source, int sourceLength,
                  LPWSTR destination, int capacity, NLSVERSIONINFO* /*versionInformation*/,
                  void* /*reserved*/, LPARAM /*sortHandle*/) {
  return Map(Target::Named(localeName), flags, source, sourceLength,
             destination, capacity);
}

int LCMapStringW(LCID locale, DWORD flags, LPCWSTR source, int sourceLength,
                 LPWSTR destination, int capacity) {
  return Map(Target::Identified(locale), flags, source, sourceLength, destination,
             capacity);
}

// The caller must set dwNLSVersionInfoSize beforehand; a larger size is accepted. The record is
// written only after the whole query has succeeded, so a failure leaves it as it was.
BOOL GetNLSVersionEx(NLS_FUNCTION function, LPCWSTR localeName,
                     NLSVERSIONINFOEX* versionInformation) {
  VersionValues values;
  if (!QueryVersion(function, Target::Named(localeName),
                    versionInformation ? &versionInformation->dwNLSVersionInfoSize : nullptr,
                    sizeof(NLSVERSIONINFOEX), values)) {
    return 0;
  }
  versionInformation->dwNLSVersion = values.nlsVersion;
  versionInformation->dwDefinedVersion = values.definedVersion;
  versionInformation->dwEffectiveId = values.effectiveId;
  versionInformation->guidCustomVersion = GUID{};
  return 1;
}

// Works like GetNLSVersionEx but checks against the size of NLSVERSIONINFO and fills in just the
// two version numbers.
BOOL GetNLSVersion(NLS_FUNCTION function, LCID locale, NLSVERSIONINFO* versionInformation) {
  VersionValues values;
  if (!QueryVersion(function, Target::Identified(locale),
                    versionInformation ? &versionInformation->dwNLSVersionInfoSize : nullptr,
                    sizeof(NLSVERSIONINFO), values)) {
    return 0;
  }
  versionInformation->dwNLSVersion = values.nlsVersion;
  versionInformation->dwDefinedVersion = values.definedVersion;
  return 1;
}

}  // namespace orbel::platform
