// A culture's writing system: culture-sensitive casing of strings and characters, its
// code pages, its reading direction and its list separator.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/ICloneable.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/detail/WriteOnce.h"

namespace orbel::internals::locale {
class LocaleData;
}  // namespace orbel::internals::locale

namespace orbel::system::globalization {

// Made by CultureInfo::TextInfo(). Casing goes to the system's linguistic casing of
// the culture's locale (so tr-TR maps 'i' to U+0130); title casing below platform
// version 6.1 uses the library's own word rules. Values read from the system are
// cached on first read, safely even when threads race on it. Platform failures throw
// the exception of the system's error code.
class ORBEL_API TextInfo : public OrbelObject, public ICloneable {
  ORBEL_MEMBERWISE_CLONEABLE(TextInfo)

 public:
  TextInfo(Ref<internals::locale::LocaleData> locale, bool readOnly);

  // The library's string hash of CultureName().
  std::size_t toHash() const override;
  // True for a TextInfo whose CultureName() has the same code units.
  bool opEquals(const Ref<Object>& other) const override;
  // "TextInfo - " followed by CultureName().
  String ToString() const override;
  // A writable copy with the same cached values.
  Ref<Object> Clone() const override;

  // The culture's lower (upper) case of s, unit for unit; absent gives absent and
  // empty gives empty.
  virtual String ToLower(const String& s) const;
  virtual String ToUpper(const String& s) const;
  // Each word's first letter in title case and the rest of a word in lower case when
  // it holds a lower-case letter (so "NASA" stays); absent gives absent. Below
  // platform version 6.1 throws ArgumentOutOfRangeException ("s") for an unpaired
  // surrogate where a word starts.
  virtual String ToTitleCase(const String& s) const;
  // The string mapping applied to one character; a mapping that comes back empty
  // leaves the character unchanged. Overriding the string forms changes these too.
  virtual char16_t ToLower(char16_t c) const;
  virtual char16_t ToUpper(char16_t c) const;

  virtual int32_t ANSICodePage() const;
  virtual int32_t OEMCodePage() const;
  virtual int32_t EBCDICCodePage() const;
  virtual int32_t MacCodePage() const;
  // True when the culture is written right to left (false for the vertical layouts).
  virtual bool IsRightToLeft() const;
  virtual String ListSeparator() const;
  // Sets the list separator. Throws ArgumentNullException ("value") for an absent
  // value, then InvalidOperationException ("Instance is read-only.") when the object
  // is read-only. Returns the new value. Setting it while other threads read it is a
  // data race.
  virtual String ListSeparator(const String& value);

  // The culture's name, read when the object was made.
  const String& CultureName() const { return cultureName_; }
  bool IsReadOnly() const { return isReadOnly_; }

 protected:
  TextInfo(const TextInfo& other);

 private:
  // A cached number: -1 until fetched (a negative value is fetched again).
  using CachedNumber = std::atomic<int32_t>;
  int32_t Cached(CachedNumber& slot, int32_t (internals::locale::LocaleData::*fetch)() const) const;
  String TitleCaseWords(const String& s) const;

  bool isReadOnly_;
  Ref<internals::locale::LocaleData> locale_;
  mutable CachedNumber ansiCodePage_{-1};
  mutable CachedNumber ebcdicCodePage_{-1};
  mutable CachedNumber macCodePage_{-1};
  mutable CachedNumber oemCodePage_{-1};
  String cultureName_;
  mutable CachedNumber readingLayout_{-1};
  // The list separator the setter stored (absent until then), else the one fetched.
  String listSeparator_;
  mutable String fetchedListSeparator_;
  detail::WriteOnce fetchedListSeparatorOnce_;
};

}  // namespace orbel::system::globalization
