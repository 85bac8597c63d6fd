/*
 * Compares, searches and prefix-tests strings under the rules of one locale. The shorter overloads
 * only fill in defaults: each Compare ends in the overload with two ranges and options, and each
 * IndexOf or LastIndexOf ends in Find. Those methods, like IsPrefix and IsSuffix, handle the exact
 * Ordinal and OrdinalIgnoreCase options here on UTF-16 units and hand other comparisons to the
 * shared locale_. The sort version is built on first request and then kept in the object.
 */
#include "orbel/system/globalization/CompareInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "internals/locale/LocaleData.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/SortKey.h"
#include "orbel/system/globalization/SortVersion.h"
#include "system/globalization/ComparisonChecks.h"
#include "system/globalization/OrdinalComparison.h"

namespace orbel::system::globalization {
namespace {

using internals::locale::LocaleData;

// Returns a view into s without copying, so s must outlive it. The range must be checked
// beforehand: a negative start would turn into a huge size_t and make substr throw
// std::out_of_range.
std::u16string_view Section(const String& s, int32_t start, int32_t length) {
  return s.View().substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

// offset and length must lie inside s (an absent string has length 0).
void CheckSubstring(const String& s, int32_t offset, int32_t length, const char16_t* name) {
  // The sum is taken in 64 bits because offset 1 with length 2147483647 would overflow int32_t. An
  // offset equal to the string's length is accepted when length is 0.
  if (offset < 0 || length < 0 || int64_t{offset} + length > s.Length()) {
    detail::ThrowArgumentOutOfRange(name);
  }
}

// Any option other than Ordinal is treated as OrdinalIgnoreCase, so callers must first narrow
// options to those two.
bool Equal(std::u16string_view a, std::u16string_view b, CompareOptions ordinal) {
  return ordinal == CompareOptions::Ordinal ? a == b : EqualsOrdinalIgnoreCase(a, b);
}

Ref<SortVersion> MakeSortVersion(const LocaleData& locale) {
  const uint32_t fullVersion = locale.NlsVersion();
  Guid sortId = locale.CustomVersion();
  // A locale whose custom version equals the default Guid gets an id made from its effective id,
  // written high byte first into the last four bytes: 0x0409 ends in 0, 0, 4, 9.
  if (sortId == Guid()) {
    const uint32_t e = locale.EffectiveId();
    sortId = Guid(0, 0, 0,
                  {0, 0, 0, 0, static_cast<uint8_t>(e >> 24), static_cast<uint8_t>(e >> 16),
                   static_cast<uint8_t>(e >> 8), static_cast<uint8_t>(e)});
  }
  return std::make_shared<SortVersion>(fullVersion, sortId);
}

}  // namespace

// The name and LCID are read through locale_, because the locale parameter has been moved from by
// then. This relies on locale_ being declared before name_ and lcid_, since members initialize in
// declaration order. The locale must not be null.
CompareInfo::CompareInfo(Ref<LocaleData> locale)
    : locale_(std::move(locale)), name_(locale_->SortName()), lcid_(locale_->LCID()) {}

// Hashes name_ alone, the same field that opEquals compares, so the two must change together to
// keep equal objects in the same hash bucket.
std::size_t CompareInfo::toHash() const { return String::GetStringHash(name_); }

bool CompareInfo::opEquals(const Ref<Object>& other) const {
  // The cast gives null both for a null other and for an object of another type, so either one
  // compares unequal instead of throwing.
  const auto* compare = dynamic_cast<const CompareInfo*>(other.get());
  return compare != nullptr && compare->name_.View() == name_.View();
}

String CompareInfo::ToString() const { return String::Concat({u"CompareInfo - ", name_}); }

// ----- Comparison -----

int32_t CompareInfo::Compare(const String& string1, int32_t offset1, int32_t length1,
                             const String& string2, int32_t offset2, int32_t length2,
                             CompareOptions options) const {
  // Options are checked before the ranges, and string1's range before string2's, which decides the
  // exception reported when several arguments are bad.
  CheckCompareOptions(options, u"value");
  CheckSubstring(string1, offset1, length1, u"offset1");
  CheckSubstring(string2, offset2, length2, u"offset2");
  const std::u16string_view a = Section(string1, offset1, length1);
  const std::u16string_view b = Section(string2, offset2, length2);
  // The two ordinal modes return before the null tests below, so they look at nothing but the
  // selected sections.
  if (options == CompareOptions::Ordinal) return CompareOrdinal(a, b);
  if (options == CompareOptions::OrdinalIgnoreCase) return CompareOrdinalIgnoreCase(a, b);
  // Both exact ordinal values have already returned, so an ordinal flag found here is combined
  // with other flags, and that mix is rejected.
  if (HasOrdinalFlag(options)) throw ArgumentException(String(), String(u"options"));
  // Null sorts before everything else, the empty string included: null against empty gives -1, and
  // null against null gives 0.
  if (string1.IsNull()) return string2.IsNull() ? 0 : -1;
  if (string2.IsNull()) return 1;
  // These tests look at the whole strings, not the sections. A zero-length section of a non-empty
  // string therefore still goes to locale_ when the other string is non-empty too.
  if (string1.empty()) return string2.empty() ? 0 : -1;
  if (string2.empty()) return 1;
  return locale_->Compare(a, b, options);
}

int32_t CompareInfo::Compare(const String& string1, const String& string2,
                             CompareOptions options) const {
  return Compare(string1, 0, string1.Length(), string2, 0, string2.Length(), options);
}

int32_t CompareInfo::Compare(const String& string1, int32_t offset1, int32_t length1,
                             const String& string2, int32_t offset2, int32_t length2) const {
  return Compare(string1, offset1, length1, string2, offset2, length2, CompareOptions::None);
}

int32_t CompareInfo::Compare(const String& string1, int32_t offset1, const String& string2,
                             int32_t offset2) const {
  return Compare(string1, offset1, string2, offset2, CompareOptions::None);
}

int32_t CompareInfo::Compare(const String& string1, int32_t offset1, const String& string2,
                             int32_t offset2, CompareOptions options) const {
  // An offset past the end gives a negative length, which CheckSubstring rejects: a string of
  // length 3 with offset 5 gives -2.
  return Compare(string1, offset1, string1.Length() - offset1, string2, offset2,
                 string2.Length() - offset2, options);
}

int32_t CompareInfo::Compare(const String& string1, const String& string2) const {
  return Compare(string1, string2, CompareOptions::None);
}

// ----- Search -----

int32_t CompareInfo::Find(bool fromEnd, const String& source, const String& value,
                          int32_t startIndex, int32_t count, CompareOptions options) const {
  // Checks run in a fixed order: source, value, range, then options. The range must be checked
  // before Section slices the source.
  CheckPresent(source, u"source");
  CheckPresent(value, u"value");
  CheckSection(source, startIndex, count, u"startIndex", u"count");
  CheckCompareOptions(options, u"options");
  const std::u16string_view section = Section(source, startIndex, count);
  const std::u16string_view sought = value.View();
  if (options == CompareOptions::Ordinal || options == CompareOptions::OrdinalIgnoreCase) {
    // Besides being a quick answer, this keeps the unsigned subtraction below from wrapping when
    // value is longer than the section.
    if (section.size() < sought.size()) return -1;
    const size_t last = section.size() - sought.size();
    // Counting k upward and deriving i from it serves both directions without an unsigned index
    // dropping below zero. With 5 units and a 2-unit value, last is 3, so a backward search tries
    // 3, 2, 1, 0. An empty value matches at once: at startIndex going forward, at startIndex +
    // count going backward.
    for (size_t k = 0; k <= last; ++k) {
      const size_t i = fromEnd ? last - k : k;
      if (Equal(section.substr(i, sought.size()), sought, options)) {
        return startIndex + static_cast<int32_t>(i);
      }
    }
    return -1;
  }
  const int32_t found = fromEnd ? locale_->LastIndexOf(section, sought, options)
                                : locale_->IndexOf(section, sought, options);
  // The locale reports positions relative to the section, so startIndex is added back: 2 in a
  // section starting at 4 becomes 6. Any negative result becomes -1.
  return found < 0 ? -1 : startIndex + found;
}

int32_t CompareInfo::IndexOf(const String& source, const String& value, int32_t startIndex,
                             int32_t count, CompareOptions options) const {
  return Find(false, source, value, startIndex, count, options);
}

int32_t CompareInfo::IndexOf(const String& source, char16_t value, int32_t startIndex,
                             int32_t count, CompareOptions options) const {
  // Wrapping the unit in a one-unit String lets character searches share the checks and matching
  // of string searches.
  return IndexOf(source, String(&value, 1), startIndex, count, options);
}

int32_t CompareInfo::IndexOf(const String& source, const String& value, int32_t startIndex,
                             int32_t count) const {
  return IndexOf(source, value, startIndex, count, CompareOptions::None);
}

int32_t CompareInfo::IndexOf(const String& source, char16_t value, int32_t startIndex,
                             int32_t count) const {
  return IndexOf(source, value, startIndex, count, CompareOptions::None);
}

int32_t CompareInfo::IndexOf(const String& source, const String& value) const {
  // A null source has length 0, so it passes through here and is left to the presence check in
  // Find.
  return IndexOf(source, value, 0, source.Length(), CompareOptions::None);
}

int32_t CompareInfo::IndexOf(const String& source, char16_t value) const {
  return IndexOf(source, value, 0, source.Length(), CompareOptions::None);
}

int32_t CompareInfo::IndexOf(const String& source, const String& value, int32_t startIndex,
                             CompareOptions options) const {
  // No range check is made here: a startIndex past the end yields a negative count, which reaches
  // CheckSection in Find.
  return IndexOf(source, value, startIndex, source.Length() - startIndex, options);
}

int32_t CompareInfo::IndexOf(const String& source, char16_t value, int32_t startIndex,
                             CompareOptions options) const {
  return IndexOf(source, value, startIndex, source.Length() - startIndex, options);
}

int32_t CompareInfo::IndexOf(const String& source, const String& value,
                             int32_t startIndex) const {
  return IndexOf(source, value, startIndex, source.Length() - startIndex, CompareOptions::None);
}

int32_t CompareInfo::IndexOf(const String& source, char16_t value, int32_t startIndex) const {
  return IndexOf(source, value, startIndex, source.Length() - startIndex, CompareOptions::None);
}

// startIndex is the low end of the searched section, not a point to search back from. With
// startIndex 2 and count 5, units 2 to 6 are searched and the match nearest the end wins.
int32_t CompareInfo::LastIndexOf(const String& source, const String& value, int32_t startIndex,
                                 int32_t count, CompareOptions options) const {
  return Find(true, source, value, startIndex, count, options);
}

int32_t CompareInfo::LastIndexOf(const String& source, char16_t value, int32_t startIndex,
                                 int32_t count, CompareOptions options) const {
  return LastIndexOf(source, String(&value, 1), startIndex, count, options);
}

int32_t CompareInfo::LastIndexOf(const String& source, const String& value, int32_t startIndex,
                                 int32_t count) const {
  return LastIndexOf(source, value, startIndex, count, CompareOptions::None);
}

int32_t CompareInfo::LastIndexOf(const String& source, char16_t value, int32_t startIndex,
                                 int32_t count) const {
  return LastIndexOf(source, value, startIndex, count, CompareOptions::None);
}

int32_t CompareInfo::LastIndexOf(const String& source, const String& value) const {
  // The whole source is passed as start 0 and full length, the same section IndexOf uses; only the
  // search direction differs.
  return LastIndexOf(source, value, 0, source.Length(), CompareOptions::None);
}

int32_t CompareInfo::LastIndexOf(const String& source, char16_t value) const {
  return LastIndexOf(source, value, 0, source.Length(), CompareOptions::None);
}

int32_t CompareInfo::LastIndexOf(const String& source, const String& value, int32_t startIndex,
                                 CompareOptions options) const {
  // The section runs from startIndex to the end of source, so a match that begins before
  // startIndex is not found.
  return LastIndexOf(source, value, startIndex, source.Length() - startIndex, options);
}

int32_t CompareInfo::LastIndexOf(const String& source, char16_t value, int32_t startIndex,
                                 CompareOptions options) const {
  return LastIndexOf(source, value, startIndex, source.Length() - startIndex, options);
}

int32_t CompareInfo::LastIndexOf(const String& source, const String& value,
                                 int32_t startIndex) const {
  return LastIndexOf(source, value, startIndex, source.Length() - startIndex,
                     CompareOptions::None);
}

int32_t CompareInfo::LastIndexOf(const String& source, char16_t value, int32_t startIndex) const {
  return LastIndexOf(source, value, startIndex, source.Length() - startIndex,
                     CompareOptions::None);
}

// ----- Prefix and suffix -----

bool CompareInfo::IsPrefix(const String& source, const String& prefix,
                           CompareOptions options) const {
  CheckPresent(source, u"source");
  CheckPresent(prefix, u"prefix");
  // An empty prefix matches any present source, even an empty one, and returns before options is
  // looked at.
  if (prefix.empty()) return true;
  if (options == CompareOptions::Ordinal || options == CompareOptions::OrdinalIgnoreCase) {
    // The size test comes first, so a prefix longer than source gives false without a comparison.
    return prefix.size() <= source.size() &&
           Equal(source.View().substr(0, prefix.size()), prefix.View(), options);
  }
  return locale_->IsPrefix(source.View(), prefix.View(), options);
}

bool CompareInfo::IsPrefix(const String& source, const String& prefix) const {
  return IsPrefix(source, prefix, CompareOptions::None);
}

bool CompareInfo::IsSuffix(const String& source, const String& suffix,
                           CompareOptions options) const {
  CheckPresent(source, u"source");
  CheckPresent(suffix, u"suffix");
  if (suffix.empty()) return true;
  if (options == CompareOptions::Ordinal || options == CompareOptions::OrdinalIgnoreCase) {
    // The size test must precede the subtraction, which would wrap for a suffix longer than
    // source. For sizes 10 and 3, the compared tail starts at 7.
    return suffix.size() <= source.size() &&
           Equal(source.View().substr(source.size() - suffix.size()), suffix.View(), options);
  }
  return locale_->IsSuffix(source.View(), suffix.View(), options);
}

bool CompareInfo::IsSuffix(const String& source, const String& suffix) const {
  return IsSuffix(source, suffix, CompareOptions::None);
}

// ----- Sort data -----

Ref<SortVersion> CompareInfo::Version() const {
  if (!versionOnce_.IsFilled()) {
    // The value is built before the slot is claimed, so an exception here leaves the slot open for
    // a later call. Callers may build it at the same time; one that fails to claim drops its own
    // copy.
    Ref<SortVersion> made = MakeSortVersion(*locale_);
    if (versionOnce_.Claim()) {
      // version_ must be stored before Filled is called, because a caller that sees IsFilled reads
      // it with no further check.
      version_ = std::move(made);
      versionOnce_.Filled();
    }
  }
  return version_;
}

Ref<SortKey> CompareInfo::GetSortKey(const String& source, CompareOptions options) const {
  CheckPresent(source, u"source");
  CheckCompareOptions(options, u"options");
  // Each call makes a new key, which is handed the shared locale_ along with the source and
  // options; nothing is cached here.
  return std::make_shared<SortKey>(locale_, source, options);
}

Ref<SortKey> CompareInfo::GetSortKey(const String& source) const {
  return GetSortKey(source, CompareOptions::None);
}

}  // namespace orbel::system::globalization
