// The culture-aware and StringComparison operations of String: which culture and
// which CompareOptions each comparison type means, and the checks of each operation.
// The ordinal types never need a culture, so they compare here directly.
#include <cstdint>

#include "internals/checked/Checked.h"
#include "orbel/system/Exceptions.h"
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

// The culture and options a comparison type stands for.
struct Mapping {
  bool currentCulture;  // else the invariant culture
  CompareOptions options;
};

Mapping MappingOf(StringComparison comparisonType, const char16_t* paramName) {
  switch (comparisonType) {
    case StringComparison::CurrentCulture:
      return {true, CompareOptions::None};
    case StringComparison::CurrentCultureIgnoreCase:
      return {true, CompareOptions::IgnoreCase};
    case StringComparison::InvariantCulture:
      return {false, CompareOptions::None};
    case StringComparison::InvariantCultureIgnoreCase:
      return {false, CompareOptions::IgnoreCase};
    case StringComparison::Ordinal:
      return {false, CompareOptions::Ordinal};
    case StringComparison::OrdinalIgnoreCase:
      return {false, CompareOptions::OrdinalIgnoreCase};
  }
  detail::ThrowArgumentOutOfRange(paramName);
}

const CultureInfo& CultureOf(const Mapping& mapping) {
  return mapping.currentCulture ? CultureInfoAccess::Current() : CultureInfoAccess::Invariant();
}

// f(the CompareInfo the mapping names).
template <class F>
auto WithCompareInfo(const Mapping& mapping, F&& f) {
  return CultureInfoAccess::WithCompareInfo(CultureOf(mapping), std::forward<F>(f));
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
  internals::checked::CheckNotNull(culture, u"culture");
  const int32_t lengthA = CutLength(strA, indexA, length);
  const int32_t lengthB = CutLength(strB, indexB, length);
  return CultureInfoAccess::WithCompareInfo(*culture, [&](const CompareInfo& compare) {
    return compare.Compare(strA, indexA, lengthA, strB, indexB, lengthB, options);
  });
}

int32_t String::Compare(const String& strA, int32_t indexA, const String& strB, int32_t indexB,
                        int32_t length, StringComparison comparisonType) {
  const Mapping mapping = MappingOf(comparisonType, u"comparisonType");
  const int32_t lengthA = CutLength(strA, indexA, length);
  const int32_t lengthB = CutLength(strB, indexB, length);
  return WithCompareInfo(mapping, [&](const CompareInfo& compare) {
    return compare.Compare(strA, indexA, lengthA, strB, indexB, lengthB, mapping.options);
  });
}

int32_t String::Compare(const String& strA, const String& strB,
                        StringComparison comparisonType) {
  const Mapping mapping = MappingOf(comparisonType, u"comparisonType");
  if (strA.SameStorage(strB)) return 0;
  if (strA.IsNull()) return -1;
  if (strB.IsNull()) return 1;
  // The whole strings, each with its own length.
  if (mapping.options == CompareOptions::Ordinal) {
    return globalization::CompareOrdinal(strA.View(), strB.View());
  }
  if (mapping.options == CompareOptions::OrdinalIgnoreCase) {
    return globalization::CompareOrdinalIgnoreCase(strA.View(), strB.View());
  }
  return WithCompareInfo(mapping, [&](const CompareInfo& compare) {
    return compare.Compare(strA, 0, strA.Length(), strB, 0, strB.Length(), mapping.options);
  });
}

bool String::Equals(const String& a, const String& b, StringComparison comparisonType) {
  const Mapping mapping = MappingOf(comparisonType, u"comparison");
  if (a.SameStorage(b)) return true;
  if (a.IsNull() || b.IsNull()) return false;
  if (mapping.options == CompareOptions::Ordinal) return a.View() == b.View();
  if (mapping.options == CompareOptions::OrdinalIgnoreCase) {
    return globalization::EqualsOrdinalIgnoreCase(a.View(), b.View());
  }
  return WithCompareInfo(mapping, [&](const CompareInfo& compare) {
    return compare.Compare(a, 0, a.Length(), b, 0, b.Length(), mapping.options) == 0;
  });
}

int32_t String::IndexOf(const String& source, const String& value, int32_t startIndex,
                        int32_t count, StringComparison comparisonType) {
  internals::checked::CheckNotNull(value, u"value");
  if (value.empty()) return 0;
  internals::checked::CheckIndexCount(source, startIndex, count);
  const Mapping mapping = MappingOf(comparisonType, u"comparisonType");
  return WithCompareInfo(mapping, [&](const CompareInfo& compare) {
    return compare.IndexOf(source, value, startIndex, count, mapping.options);
  });
}

int32_t String::IndexOf(const String& source, const String& value,
                        StringComparison comparisonType) {
  return IndexOf(source, value, 0, source.Length(), comparisonType);
}

bool String::StartsWith(const String& s, const String& value, StringComparison comparisonType) {
  internals::checked::CheckNotNull(value, u"value");
  const Mapping mapping = MappingOf(comparisonType, u"comparisonType");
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
