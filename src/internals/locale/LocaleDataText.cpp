// LocaleData: casing, comparison, search, sort keys and the sort-data version.
#include <vector>

#include "internals/locale/LocaleData.h"
#include "internals/locale/OsVersion.h"
#include "internals/locale/PlatformFailure.h"
#include "platform/Collation.h"
#include "platform/Errors.h"

namespace orbel::internals::locale {
namespace {

using namespace platform;

// Hands text to the platform for casing, search and sort keys, and fetches the sort-data version.
// Casing and search methods choose flags and leave the work to MapCase and Find, while
// addressedByName_ selects the name-based or LCID-based function throughout. Empty text is
// answered before any platform call. Failures throw in casing, IndexOf, LastIndexOf and the
// version query; IsPrefix and IsSuffix turn them into false, and sort keys into an empty key.
int LengthOf(std::u16string_view s) { return static_cast<int>(s.size()); }

// The buffer a sort key is first made in, in bytes.
constexpr int kSortKeyGuess = 256;

}  // namespace

// ----- Casing -----

String LocaleData::MapCase(uint32_t mapFlags, std::u16string_view s) const {
  if (s.empty()) return String(u"");  // the platform refuses an empty source
  auto map = [&](char16_t* destination, int capacity) {
    return addressedByName_
               ? LCMapStringEx(NameZ(), mapFlags, s.data(), LengthOf(s), destination, capacity,
                               nullptr, nullptr, 0)
               : LCMapStringW(Id(), mapFlags, s.data(), LengthOf(s),
                              destination, capacity);
  };
  // The source length is passed explicitly and covers no terminating zero, so none is counted in
  // the result: "abc" gives 3, and no unit is taken off as in GetLocaleString.
  const int size = map(nullptr, 0);
  if (size <= 0) ThrowLastPlatformError();
  int count = 0;
  String mapped = String::Create(static_cast<size_t>(size), [&](char16_t* buffer) {
    count = map(buffer, size);
    return count > 0 ? static_cast<size_t>(count) : 0;
  });
  // The source is not empty here, so a count of 0 can only mean failure. The callback merely
  // records it, and the throw waits until Create has returned.
  if (count <= 0) ThrowLastPlatformError();
  return mapped;
}

String LocaleData::ToUpper(std::u16string_view s) const {
  return MapCase(LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, s);
}

String LocaleData::ToLower(std::u16string_view s) const {
  return MapCase(LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, s);
}

String LocaleData::ToTitleCase(std::u16string_view s) const {
  // Tested before MapCase handles empty text, so below version 6.1 even "" gives the absent string
  // and the caller gets the same signal for every input.
  if (!IsOsAtLeast61()) return String();
  return MapCase(LCMAP_TITLECASE, s);
}

// ----- Comparison and search -----

void LocaleData::FailComparison() { ThrowLastPlatformError(); }

int32_t LocaleData::Find(uint32_t findFlags, std::u16string_view source,
                         std::u16string_view value, CompareOptions options,
                         bool throwOnError) const {
  // The platform takes neither text empty: an empty value matches where the search
  // starts, and nothing else occurs in an empty source.
  if (value.empty()) return findFlags == FIND_FROMEND ? LengthOf(source) : 0;
  // Must follow the test of value: when both are empty, the value still matches at 0.
  if (source.empty()) return -1;
  const uint32_t flags = findFlags | ToNlsFlags(options);
  // The search returns -1 both for no match and for failure, and only the last error tells them
  // apart. Clearing it first keeps an error left by an earlier call from being taken for one of
  // this search.
  SetLastError(ERROR_SUCCESS);
  const int position =
      addressedByName_
          ? FindNLSStringEx(NameZ(), flags, source.data(), LengthOf(source), value.data(),
                            LengthOf(value), nullptr, nullptr, nullptr, 0)
          : FindNLSString(Id(), flags, source.data(), LengthOf(source),
                          value.data(), LengthOf(value), nullptr);
  if (position >= 0) return position;
  if (throwOnError && GetLastError() != ERROR_SUCCESS) ThrowLastPlatformError();
  return -1;
}

int32_t LocaleData::IndexOf(std::u16string_view source, std::u16string_view value,
                            CompareOptions options) const {
  return Find(FIND_FROMSTART, source, value, options, true);
}

int32_t LocaleData::LastIndexOf(std::u16string_view source, std::u16string_view value,
                                CompareOptions options) const {
  // Positions count from the start of the source in both directions: "b" in "abcb" is at 3 here
  // and at 1 for IndexOf.
  return Find(FIND_FROMEND, source, value, options, true);
}

bool LocaleData::IsPrefix(std::u16string_view source, std::u16string_view value,
                          CompareOptions options) const {
  return Find(FIND_STARTSWITH, source, value, options, false) >= 0;
}

bool LocaleData::IsSuffix(std::u16string_view source, std::u16string_view value,
                          CompareOptions options) const {
  // Only the sign matters. An empty value gives 0 from Find for this flag, so every source ends
  // with it.
  return Find(FIND_ENDSWITH, source, value, options, false) >= 0;
}

// ----- Sort keys -----

int32_t LocaleData::GetSortKey(std::u16string_view source, CompareOptions options,
                               uint8_t* buffer, int32_t capacity) const {
  if (source.empty()) return 0;  // the platform refuses an empty source
  const uint32_t flags = ToNlsFlags(options) | LCMAP_SORTKEY;
  auto map = [&](uint8_t* destination, int size) {
    // For sort keys the platform writes bytes and takes the size in bytes, although the parameter
    // is typed as text; the cast changes only the pointer's type.
    auto* bytes = reinterpret_cast<char16_t*>(destination);
    return addressedByName_
               ? LCMapStringEx(NameZ(), flags, source.data(), LengthOf(source), bytes, size,
                               nullptr, nullptr, 0)
               : LCMapStringW(Id(), flags, source.data(), LengthOf(source), bytes, size);
  };
  // The keys of words and titles fit the caller's buffer, so one call usually
  // suffices; the size query is made for the rest. The terminating zero byte is not
  // part of the key.
  if (capacity > 0) {
    const int count = map(buffer, capacity);
    if (count > 0) return count - 1;
    // Only a buffer that is too small is worth a size query; other failures give the empty key. A
    // key of 299 bytes needs 300 with its zero, so with a capacity of 256 the first call fails and
    // 299 is returned, telling the caller to enlarge.
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return 0;
  }
  const int size = map(nullptr, 0);
  return size > 0 ? size - 1 : 0;
}

std::vector<uint8_t> LocaleData::GetSortKey(std::u16string_view source,
                                            CompareOptions options) const {
  alignas(char16_t) uint8_t small[kSortKeyGuess];
  const int32_t size = GetSortKey(source, options, small, kSortKeyGuess);
  // A size of 255 plus the zero just fills the 256 bytes, so the key is complete. From 256 on the
  // array does not hold the whole key and a second call is needed.
  if (size < kSortKeyGuess) return std::vector<uint8_t>(small, small + size);
  std::vector<uint8_t> key(static_cast<size_t>(size) + 1);
  // The extra byte is room for the terminating zero; without it the platform would refuse the
  // buffer. The resize below then drops that byte.
  const int32_t written = GetSortKey(source, options, key.data(), size + 1);
  // A failing second call gives the empty key.
  key.resize(written <= size ? static_cast<size_t>(written) : 0);
  return key;
}

// ----- Sort-data version -----

const LocaleData::SortVersionValues& LocaleData::SortVersion() const {
  return sortVersion_.GetOr([this] {
    SortVersionValues fetched;
    if (addressedByName_) {
      NLSVERSIONINFOEX info{};
      // The platform reads the size to learn which structure it was given, so it must be set
      // before the call.
      info.dwNLSVersionInfoSize = sizeof info;
      if (!GetNLSVersionEx(COMPARE_STRING, NameZ(), &info)) ThrowLastPlatformError();
      fetched.nlsVersion = info.dwNLSVersion;
      fetched.effectiveId = info.dwEffectiveId;
      const GUID& g = info.guidCustomVersion;
      // The platform's GUID is copied part by part, keeping the order of its fields and of its
      // last eight bytes.
      fetched.customVersion =
          system::Guid(g.Data1, g.Data2, g.Data3,
                       {g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5],
                        g.Data4[6], g.Data4[7]});
    } else {
      NLSVERSIONINFO info{};
      info.dwNLSVersionInfoSize = sizeof info;
      if (!GetNLSVersion(COMPARE_STRING, Id(), &info)) ThrowLastPlatformError();
      // The other two members keep their zero defaults.
      fetched.nlsVersion = info.dwNLSVersion;
    }
    return fetched;
  });
}

uint32_t LocaleData::NlsVersion() const { return SortVersion().nlsVersion; }
uint32_t LocaleData::EffectiveId() const { return SortVersion().effectiveId; }
system::Guid LocaleData::CustomVersion() const { return SortVersion().customVersion; }

}  // namespace orbel::internals::locale
