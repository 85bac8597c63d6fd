// The culture-aware and StringComparison operations of String: which culture and
// which CompareOptions each comparison type means, and the checks of each operation.
// The ordinal types never need a culture, so they compare here directly.
#include <cstdint>
#include <iterator>

#include "system/globalization/ComparisonChecks.h"
#include "orbel/system/Exceptions.h"
#include "internals/locale/LocaleData.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "system/globalization/OrdinalComparison.h"
#include "system/globalization/ThreadCultures.h"

namespace orbel::system {
namespace {

using globalization::CompareInfo;
using globalization::CompareOptions;
using globalization::CultureInfo;
using globalization::CultureInfoAccess;
using globalization::ThreadCultures;
using internals::locale::LocaleData;

// The culture and options a comparison type stands for, with the platform's flags
// for those options.
struct Mapping {
  bool currentCulture;  // else the invariant culture
  CompareOptions options;
  uint32_t nlsFlags;
};

constexpr Mapping MakeMapping(bool currentCulture, CompareOptions options) {
  return {currentCulture, options, LocaleData::ToNlsFlags(options)};
}

constexpr Mapping kMappings[] = {
    MakeMapping(true, CompareOptions::None),                // CurrentCulture
    MakeMapping(true, CompareOptions::IgnoreCase),          // CurrentCultureIgnoreCase
    MakeMapping(false, CompareOptions::None),               // InvariantCulture
    MakeMapping(false, CompareOptions::IgnoreCase),         // InvariantCultureIgnoreCase
    MakeMapping(false, CompareOptions::Ordinal),            // Ordinal
    MakeMapping(false, CompareOptions::OrdinalIgnoreCase),  // OrdinalIgnoreCase
};

// Throws ArgumentOutOfRangeException(paramName) for a value outside the six.
inline const Mapping& MappingOf(StringComparison comparisonType, const char16_t* paramName) {
  const auto index = static_cast<uint32_t>(comparisonType);
  if (index >= std::size(kMappings)) [[unlikely]] detail::ThrowArgumentOutOfRange(paramName);
  return kMappings[index];
}

const CultureInfo& CultureOf(const Mapping& mapping) {
  return mapping.currentCulture ? CultureInfoAccess::Current() : CultureInfoAccess::Invariant();
}

// f(the CompareInfo the mapping names).
template <class F>
auto WithCompareInfo(const Mapping& mapping, F&& f) {
  return CultureInfoAccess::WithCompareInfo(
      CultureOf(mapping), [&f](const CompareInfo& compare, bool) { return f(compare); });
}

// CompareInfo::Compare of two whole present strings, asked of the mapping's culture.
[[gnu::noinline]] int32_t CompareThroughCompareInfo(const Mapping& mapping, const String& a,
                                                    const String& b) {
  return CultureInfoAccess::WithCompareInfo(CultureOf(mapping), [&](const CompareInfo& compare,
                                                                   bool) {
    return compare.Compare(a, 0, a.Length(), b, 0, b.Length(), mapping.options);
  });
}

// The culture route's comparison of two whole present strings: what
// CompareInfo::Compare gives for them (they pass its range checks, and a mapping's
// culture options pass its option checks), without the checks when the comparer is
// the library's own: then it is the comparison of the culture's locale data (the
// thread's invariant record, or the current culture's, which the thread keeps at
// hand). Inline in each caller: it is the path of every culture-aware comparison.
[[gnu::always_inline]] inline int32_t CompareWhole(const Mapping& mapping, const String& a,
                                                   const String& b) {
  const LocaleData* locale = mapping.currentCulture ? ThreadCultures().CurrentPlainLocale()
                                                    : LocaleData::Invariant().get();
  if (locale == nullptr) [[unlikely]] return CompareThroughCompareInfo(mapping, a, b);
  if (a.empty()) return b.empty() ? 0 : -1;
  if (b.empty()) return 1;
  return locale->CompareWithFlags(a.View(), b.View(), mapping.nlsFlags);
}

// lengthA for Compare: length, cut short at the end of strA (compared unsigned, so
// that an index past the end leaves length for CompareInfo to reject).
int32_t CutLength(const String& s, int32_t index, int32_t length) {
  if (s.IsNull()) return length;
  const auto rest = static_cast<uint32_t>(s.Length() - index);
  return rest < static_cast<uint32_t>(length) ? static_cast<int32_t>(rest) : length;
}

}  // namespace

int32_t String::Compare(const String& strA, int32_t indexA, const String& strB, int32_t indexB,
                        int32_t length, const Ref<CultureInfo>& culture,
                        CompareOptions options) {
  if (culture == nullptr) [[unlikely]] detail::ThrowArgumentNull(u"culture");
  const int32_t lengthA = CutLength(strA, indexA, length);
  const int32_t lengthB = CutLength(strB, indexB, length);
  return CultureInfoAccess::WithCompareInfo(*culture, [&](const CompareInfo& compare, bool) {
    return compare.Compare(strA, indexA, lengthA, strB, indexB, lengthB, options);
  });
}

int32_t String::Compare(const String& strA, int32_t indexA, const String& strB, int32_t indexB,
                        int32_t length, StringComparison comparisonType) {
  const Mapping& mapping = MappingOf(comparisonType, u"comparisonType");
  const int32_t lengthA = CutLength(strA, indexA, length);
  const int32_t lengthB = CutLength(strB, indexB, length);
  return WithCompareInfo(mapping, [&](const CompareInfo& compare) {
    return compare.Compare(strA, indexA, lengthA, strB, indexB, lengthB, mapping.options);
  });
}

// Ordinal comparison is inline in String.h.
int32_t String::CompareWholeStrings(const String& strA, const String& strB,
                                    StringComparison comparisonType) {
  const Mapping& mapping = MappingOf(comparisonType, u"comparisonType");
  if (strA.SameStorage(strB)) return 0;
  if (strA.IsNull()) return -1;
  if (strB.IsNull()) return 1;
  // The whole strings, each with its own length.
  if (mapping.options == CompareOptions::OrdinalIgnoreCase) {
    return globalization::CompareOrdinalIgnoreCase(strA.View(), strB.View());
  }
  return CompareWhole(mapping, strA, strB);
}

bool String::Equals(const String& a, const String& b, StringComparison comparisonType) {
  const Mapping& mapping = MappingOf(comparisonType, u"comparison");
  if (a.SameStorage(b)) return true;
  if (a.IsNull() || b.IsNull()) return false;
  if (mapping.options == CompareOptions::Ordinal) return a.View() == b.View();
  if (mapping.options == CompareOptions::OrdinalIgnoreCase) {
    return globalization::EqualsOrdinalIgnoreCase(a.View(), b.View());
  }
  return CompareWhole(mapping, a, b) == 0;
}

int32_t String::IndexOf(const String& source, const String& value, int32_t startIndex,
                        int32_t count, StringComparison comparisonType) {
  globalization::CheckPresent(value, u"value");
  if (value.empty()) return 0;
  globalization::CheckSection(source, startIndex, count, u"index", u"count");
  const Mapping& mapping = MappingOf(comparisonType, u"comparisonType");
  return WithCompareInfo(mapping, [&](const CompareInfo& compare) {
    return compare.IndexOf(source, value, startIndex, count, mapping.options);
  });
}

int32_t String::IndexOf(const String& source, const String& value,
                        StringComparison comparisonType) {
  return IndexOf(source, value, 0, source.Length(), comparisonType);
}

bool String::StartsWith(const String& s, const String& value, StringComparison comparisonType) {
  globalization::CheckPresent(value, u"value");
  const Mapping& mapping = MappingOf(comparisonType, u"comparisonType");
  if (mapping.options == CompareOptions::Ordinal) {
    return s.size() >= value.size() && s.View().substr(0, value.size()) == value.View();
  }
  return WithCompareInfo(mapping, [&](const CompareInfo& compare) {
    return compare.IsPrefix(s, value, mapping.options);
  });
}

bool String::StartsWith(const String& s, const String& value) {
  return StartsWith(s, value, StringComparison::CurrentCulture);
}

}  // namespace orbel::system
