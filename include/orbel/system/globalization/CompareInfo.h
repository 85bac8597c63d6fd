// A culture's string comparer: comparison of strings and substrings, search from the
// front and from the back, prefix and suffix tests, and sort keys, under
// CompareOptions.
//
//   Ref<CompareInfo> german = CultureInfo::GetCultureInfo(u"de-DE")->CompareInfo();
//   german->Compare(u"\u00E4", u"b");                           // -1: ä sorts with a
//   german->Compare(u"ABC", u"abc", CompareOptions::IgnoreCase);  // 0
//   german->Compare(u"a", u"B", CompareOptions::Ordinal);         // 1: 'a' > 'B'
//   german->IndexOf(u"Gr\u00FC\u00DFe", u"E", 0, CompareOptions::IgnoreCase);  // 4
#pragma once

#include <cstddef>
#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/detail/WriteOnce.h"
#include "orbel/system/globalization/CompareOptions.h"

namespace orbel::internals::locale {
class LocaleData;
}  // namespace orbel::internals::locale

namespace orbel::system::globalization {

class SortKey;
class SortVersion;

// Made by CultureInfo::CompareInfo(). Options exactly Ordinal or exactly
// OrdinalIgnoreCase compare UTF-16 code units (after simple upper-casing for the
// second) without asking the system; every other option set goes to the system's
// linguistic comparison of the culture's sort locale. Results of Compare are -1, 0 or
// 1; positions are counted from the start of the source; -1 means not found.
//
// Errors: ArgumentNullException for an absent string where one is needed;
// ArgumentOutOfRangeException for offsets, lengths, start indexes and counts outside
// their strings and for option bits outside CompareOptions ("value" in Compare,
// "options" elsewhere); ArgumentException ("options") for Ordinal or
// OrdinalIgnoreCase combined with other flags in Compare. System failures throw the
// exception of the system's error code. Safe to use from several threads.
class ORBEL_API CompareInfo : public OrbelObject {
 public:
  explicit CompareInfo(Ref<internals::locale::LocaleData> locale);

  // The library's string hash of Name().
  std::size_t toHash() const override;
  // True for a CompareInfo whose Name() has the same code units.
  bool opEquals(const Ref<Object>& other) const override;
  // "CompareInfo - " followed by Name().
  String ToString() const override;

  // ----- Comparison -----

  // Compares string1[offset1, offset1 + length1) with string2[offset2, offset2 +
  // length2). Throws ArgumentOutOfRangeException ("offset1" / "offset2") for a
  // negative offset or length or a range past its string (an absent string has length
  // 0). An absent string sorts before every present one and an empty one before every
  // non-empty one (both judged on the whole strings).
  virtual int32_t Compare(const String& string1, int32_t offset1, int32_t length1,
                          const String& string2, int32_t offset2, int32_t length2,
                          CompareOptions options) const;
  virtual int32_t Compare(const String& string1, const String& string2,
                          CompareOptions options) const;
  virtual int32_t Compare(const String& string1, int32_t offset1, int32_t length1,
                          const String& string2, int32_t offset2, int32_t length2) const;
  // From the offsets to the ends of the strings.
  virtual int32_t Compare(const String& string1, int32_t offset1, const String& string2,
                          int32_t offset2) const;
  virtual int32_t Compare(const String& string1, int32_t offset1, const String& string2,
                          int32_t offset2, CompareOptions options) const;
  virtual int32_t Compare(const String& string1, const String& string2) const;

  // ----- Search from the front -----

  // The first position of value in source[startIndex, startIndex + count). Throws
  // ArgumentNullException ("source", "value"), ArgumentOutOfRangeException
  // ("startIndex" unless 0 <= startIndex < source length; "count" for a negative
  // count or a section past the end). An empty value is found at startIndex.
  virtual int32_t IndexOf(const String& source, const String& value, int32_t startIndex,
                          int32_t count, CompareOptions options) const;
  virtual int32_t IndexOf(const String& source, char16_t value, int32_t startIndex,
                          int32_t count, CompareOptions options) const;
  virtual int32_t IndexOf(const String& source, const String& value, int32_t startIndex,
                          int32_t count) const;
  virtual int32_t IndexOf(const String& source, char16_t value, int32_t startIndex,
                          int32_t count) const;
  virtual int32_t IndexOf(const String& source, const String& value) const;
  virtual int32_t IndexOf(const String& source, char16_t value) const;
  virtual int32_t IndexOf(const String& source, const String& value, int32_t startIndex,
                          CompareOptions options) const;
  virtual int32_t IndexOf(const String& source, char16_t value, int32_t startIndex,
                          CompareOptions options) const;
  virtual int32_t IndexOf(const String& source, const String& value, int32_t startIndex) const;
  virtual int32_t IndexOf(const String& source, char16_t value, int32_t startIndex) const;

  // ----- Search from the back -----

  // The last position of value in source[startIndex, startIndex + count), with the
  // same checks as IndexOf.
  virtual int32_t LastIndexOf(const String& source, const String& value, int32_t startIndex,
                              int32_t count, CompareOptions options) const;
  virtual int32_t LastIndexOf(const String& source, char16_t value, int32_t startIndex,
                              int32_t count, CompareOptions options) const;
  virtual int32_t LastIndexOf(const String& source, const String& value, int32_t startIndex,
                              int32_t count) const;
  virtual int32_t LastIndexOf(const String& source, char16_t value, int32_t startIndex,
                              int32_t count) const;
  virtual int32_t LastIndexOf(const String& source, const String& value) const;
  virtual int32_t LastIndexOf(const String& source, char16_t value) const;
  virtual int32_t LastIndexOf(const String& source, const String& value, int32_t startIndex,
                              CompareOptions options) const;
  virtual int32_t LastIndexOf(const String& source, char16_t value, int32_t startIndex,
                              CompareOptions options) const;
  virtual int32_t LastIndexOf(const String& source, const String& value,
                              int32_t startIndex) const;
  virtual int32_t LastIndexOf(const String& source, char16_t value, int32_t startIndex) const;

  // ----- Prefix and suffix -----

  // Whether source starts (ends) with prefix (suffix). Throws ArgumentNullException
  // ("source", "prefix" / "suffix"); an empty prefix or suffix is always there. Makes
  // no option check: only exactly Ordinal or OrdinalIgnoreCase compare ordinally.
  virtual bool IsPrefix(const String& source, const String& prefix, CompareOptions options) const;
  virtual bool IsPrefix(const String& source, const String& prefix) const;
  virtual bool IsSuffix(const String& source, const String& suffix, CompareOptions options) const;
  virtual bool IsSuffix(const String& source, const String& suffix) const;

  // ----- Sort data -----

  // The version of the sort data, fetched on first use. Throws when the system cannot
  // tell it.
  virtual Ref<SortVersion> Version() const;
  // A sort key of source under options (its bytes are made when first read). Throws
  // ArgumentNullException ("source") and ArgumentOutOfRangeException ("options").
  virtual Ref<SortKey> GetSortKey(const String& source, CompareOptions options) const;
  virtual Ref<SortKey> GetSortKey(const String& source) const;
  // The name of the locale whose sort rules apply ("de-DE_phoneb" for the phone-book
  // sort), read when the object was made.
  virtual String Name() const { return name_; }
  virtual int32_t LCID() const { return lcid_; }

  // The locale data the comparer asks, for the library's string operations.
  const Ref<internals::locale::LocaleData>& Locale() const { return locale_; }

 private:
  int32_t Find(bool fromEnd, const String& source, const String& value, int32_t startIndex,
               int32_t count, CompareOptions options) const;

  Ref<internals::locale::LocaleData> locale_;
  String name_;
  mutable Ref<SortVersion> version_;  // made on first use
  detail::WriteOnce versionOnce_;
  int32_t lcid_;
};

}  // namespace orbel::system::globalization
