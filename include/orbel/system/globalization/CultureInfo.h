// Cultures: the public face of a locale, with its casing (TextInfo), its string
// comparison (CompareInfo) and its format settings, each created on first use. Every
// thread has its own invariant culture, its own current culture (the user's locale
// unless set) and its own cache of cultures looked up by name.
//
//   #include <orbel/system/globalization/CultureInfo.h>
//   #include <orbel/system/globalization/CompareInfo.h>
//   #include <orbel/system/globalization/TextInfo.h>
//
//   using namespace orbel::system;
//   using namespace orbel::system::globalization;
//
//   Ref<CultureInfo> german = CultureInfo::GetCultureInfo(u"de-DE");
//   String upper = german->TextInfo()->ToUpper(u"stra\u00DFe");          // "STRAßE"
//   int order = german->CompareInfo()->Compare(u"\u00E4", u"b");         // -1
//   {
//     ScopedCurrentCulture scope(CultureInfo::GetCultureInfo(u"tr-TR"));
//     String dotted = CultureInfo::CurrentCulture()->TextInfo()->ToUpper(u"i");  // "İ"
//   }  // the thread's previous current culture is back
//
//   String english = german->EnglishName();               // "German (Germany)"
//   String native = german->NativeName();                 // "Deutsch (Deutschland)"
//   Ref<CultureInfo> language = german->Parent();         // "de", neutral
//   for (const Ref<CultureInfo>& culture : CultureInfo::GetCultures(CultureTypes::NeutralCultures)) {
//     std::cout << culture->Name() << " " << culture->EnglishName() << "\n";  // "de German"
//   }
//
// Lookups of unknown names throw CultureNotFoundException.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "orbel/Export.h"
#include "orbel/system/ICloneable.h"
#include "orbel/system/IFormatProvider.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CultureTypes.h"

namespace orbel::internals::locale {
class LocaleData;
}  // namespace orbel::internals::locale

namespace orbel::system::globalization {

class Calendar;
class CompareInfo;
class DateTimeFormatInfo;
class NumberFormatInfo;
class TextInfo;

// A culture: one locale's data and the objects made from it.
//
// The per-thread invariant and current cultures are read-only; cultures built by name
// and clones are writable. A read-only culture hands out read-only format objects.
// A culture may be shared between threads: its lazily created members are each
// created once, even when several threads ask for them first at the same time.
// ClearCachedData running while other threads use the same culture is the caller's
// to prevent.
class ORBEL_API CultureInfo : public Object, public ICloneable, public IFormatProvider {
  ORBEL_MEMBERWISE_CLONEABLE(CultureInfo)

 public:
  // A writable culture of the locale `name` ("en-US", "sr-Latn-RS", "de-DE_phoneb";
  // absent or "" for the invariant locale). With useUserOverride false the culture
  // ignores the user's own settings. Throws CultureNotFoundException ("cultureName",
  // the name as InvalidCultureName) when the system knows no such locale.
  explicit CultureInfo(const String& name, bool useUserOverride = true);

  // ----- Per-thread cultures -----

  // The calling thread's invariant culture: the same read-only object on every call in
  // the thread.
  static Ref<CultureInfo> InvariantCulture();
  // The calling thread's current culture: on first use a read-only culture of the
  // user's default locale, or what CurrentCulture(culture) set. Throws what building
  // the user's locale throws.
  static Ref<CultureInfo> CurrentCulture();
  // Makes `culture` the calling thread's current culture. Throws ArgumentNullException
  // ("value") for null. ScopedCurrentCulture does this for a scope.
  static void CurrentCulture(Ref<CultureInfo> culture);

  // The culture of `name` from the thread's cache of cultures by name (case does not
  // matter), or a new writable culture that ignores user overrides, which the cache
  // then keeps under its own name. Throws CultureNotFoundException ("cultureName").
  static Ref<CultureInfo> GetCultureInfo(const String& name);
  // GetCultureInfo(name), or when that throws CultureNotFoundException,
  // GetCultureInfo(altName) (whose failure propagates).
  static Ref<CultureInfo> GetCultureInfo(const String& name, const String& altName);

  // ----- Instance operations -----

  // A writable shallow copy: it shares the locale data and every member this culture
  // has already created.
  Ref<Object> Clone() const override;
  // The culture's format object of class formatType (NumberFormatInfo,
  // DateTimeFormatInfo), or null for any other class. Never throws.
  Ref<Object> GetFormat(const std::type_info& formatType) const override;
  // Forgets the calling thread's current culture (the next CurrentCulture() builds a
  // new one over the same user-default locale data) and this culture's created
  // members, which are built again on their next use.
  virtual void ClearCachedData();

  // NumberFormat(), DateTimeFormat(), Calendar() and OptionalCalendars() are
  // declared here by the files that define them with their classes; each format
  // accessor also registers its GetFormat answer (see CultureFormats.h).

  // The culture's number settings, created on first use with the culture's read-only
  // flag as it is then (src/system/globalization/CultureInfoNumberFormat.cpp).
  virtual Ref<NumberFormatInfo> NumberFormat() const;

  // ----- Dates (CultureInfoCalendar.cpp) -----

  // The culture's date and time patterns and names, created on first use over its
  // calendar with the culture's read-only flag as it is then.
  virtual Ref<DateTimeFormatInfo> DateTimeFormat() const;
  // The calendar of the locale's default calendar type (LOCALE_ICALENDARTYPE): the
  // Gregorian variants, Japanese, Taiwan, Korean or Thai Buddhist calendar. A locale
  // whose default is a calendar the library does not build (Hijri, Um al-Qura,
  // Hebrew, Persian) gets the localized Gregorian calendar. Created on first use,
  // read-only when the culture is.
  Ref<globalization::Calendar> Calendar() const;
  // A new object of each calendar the locale offers and the library builds, the
  // default first.
  std::vector<Ref<globalization::Calendar>> OptionalCalendars() const;

  // The culture's casing and writing-system properties, created on first use with the
  // culture's read-only flag as it is then.
  virtual Ref<globalization::TextInfo> TextInfo() const;
  // The culture's string comparer, created on first use.
  virtual Ref<globalization::CompareInfo> CompareInfo() const;
  // The locale's name as the system gives it ("" for the invariant culture), asked
  // anew on every call.
  virtual String Name() const;
  // The locale identifier (0x7F for the invariant culture).
  virtual int32_t LCID() const;

  // ----- Names, kind and the list of cultures (CultureInfoNames.cpp) -----
  // The names are asked of the system anew on every call; each throws what the
  // system's failure maps to, as Name() does.

  // The culture one level up: GetCultureInfo of the locale's parent name ("en" for
  // en-US, "zh-Hans" for zh-CN, "sr" for sr-Latn), or the thread's InvariantCulture()
  // for a neutral culture, for the invariant culture (which is so its own parent) and
  // when the system does not know the parent. Following Parent() from any culture
  // ends at the invariant culture.
  virtual Ref<CultureInfo> Parent() const;
  // The name in the language of the system's user interface ("German (Germany)" on an
  // English system).
  virtual String DisplayName() const;
  // "German (Germany)", "Chinese (Simplified, China)"; "German" for the neutral
  // culture; "Invariant Language (Invariant Country)".
  virtual String EnglishName() const;
  // The name in the culture's own language: "Deutsch (Deutschland)".
  virtual String NativeName() const;
  // ISO 639-1 ("de"; "iv" for the invariant culture) and ISO 639-2 ("deu"; "ivl") codes
  // of the language. The three-letter code is absent on systems older than version
  // 6.0, which lack it.
  virtual String TwoLetterISOLanguageName() const;
  virtual String ThreeLetterISOLanguageName() const;
  // Whether the culture is a language without a country ("de", "zh-Hant"). The
  // invariant culture is not neutral.
  virtual bool IsNeutralCulture() const;

  // A new writable culture (with user overrides) of each locale the system lists of
  // the given kinds, in the system's order; alternative sorts are not listed. Systems
  // older than version 6.0 list specific cultures only. Throws
  // ArgumentOutOfRangeException ("types") for a value outside NeutralCultures to
  // AllCultures.
  static std::vector<Ref<CultureInfo>> GetCultures(CultureTypes types);

  // True for the per-thread invariant and current cultures; false for cultures built
  // by name or by GetCultureInfo and for clones.
  bool IsReadOnly() const { return isReadOnly_; }

  // The culture's locale data, for the library's format classes.
  const Ref<internals::locale::LocaleData>& Locale() const { return locale_; }

 protected:
  CultureInfo(const CultureInfo& other);

 private:
  // A read-only culture over locale, as the per-thread cultures are.
  explicit CultureInfo(Ref<internals::locale::LocaleData> locale);

  // A member created on first use: `value` is valid once `ready` is set. The flag is
  // read with acquire ordering and set with release ordering under the culture's
  // mutex, so that a filled member is read without a lock. `== nullptr` is true
  // while the member is not made yet. (The operations are function templates so that
  // the shared library, which hides inline functions, needs no exports for them.)
  template <class T>
  struct LazyMember {
    Ref<T> value;
    std::atomic<bool> ready{false};
    template <class Null = std::nullptr_t>
    bool operator==(Null) const {
      return !ready.load(std::memory_order_acquire);
    }
    template <class U = T>
    U& operator*() const {
      return *value;
    }
    // The member, or null while it is not made yet.
    template <class U = T>
    U* get() const noexcept {
      return ready.load(std::memory_order_acquire) ? value.get() : nullptr;
    }
    // Only while the source's mutex is held.
    template <class U = T>
    void CopyFrom(const LazyMember<U>& other) {
      if (!other.ready.load(std::memory_order_relaxed)) return;
      value = other.value;
      ready.store(true, std::memory_order_relaxed);
    }
    template <class U = T>
    void Reset() {
      ready.store(false, std::memory_order_relaxed);
      value.reset();
    }
  };
  // The member, made by make() on its first use. Threads that ask first at the same
  // time may each make one (outside the lock, so that make may use other members);
  // the first stored is kept and handed to all.
  template <class T, class Make>
  const Ref<T>& Lazy(LazyMember<T>& member, Make make) const {
    if (member.ready.load(std::memory_order_acquire)) return member.value;
    Ref<T> made = make();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!member.ready.load(std::memory_order_relaxed)) {
      member.value = std::move(made);
      member.ready.store(true, std::memory_order_release);
    }
    return member.value;
  }

  bool isReadOnly_;
  Ref<internals::locale::LocaleData> locale_;
  // Guards the creation of the members below.
  mutable std::mutex mutex_;
  // Created on first use, dropped by ClearCachedData.
  mutable LazyMember<NumberFormatInfo> numberFormat_;
  mutable LazyMember<DateTimeFormatInfo> dateTimeFormat_;
  mutable LazyMember<globalization::TextInfo> textInfo_;
  mutable LazyMember<globalization::CompareInfo> compareInfo_;
  // Handed to the DateTimeFormatInfo it creates.
  mutable LazyMember<globalization::Calendar> calendar_;

  // Whether this object is of class CultureInfo itself (not of a class that may
  // override the accessors): -1 until first asked.
  mutable std::atomic<int8_t> exactClass_{-1};

  // The string operations reach the members without copying references.
  friend struct CultureInfoAccess;
};

// Sets the calling thread's current culture for the scope's lifetime and then
// restores the one it replaced (or, if the thread had none yet, lets the next
// CurrentCulture() build it anew). Throws ArgumentNullException ("value") for null.
class ORBEL_API ScopedCurrentCulture {
 public:
  explicit ScopedCurrentCulture(Ref<CultureInfo> culture);
  ~ScopedCurrentCulture();
  ScopedCurrentCulture(const ScopedCurrentCulture&) = delete;
  ScopedCurrentCulture& operator=(const ScopedCurrentCulture&) = delete;

 private:
  Ref<CultureInfo> previous_;
};

// Writes the culture's name as UTF-8 (nothing for the invariant culture).
ORBEL_API std::ostream& operator<<(std::ostream& out, const CultureInfo& culture);

}  // namespace orbel::system::globalization
