/*
 * Keeps each thread's invariant, current and by-name cultures, and makes the objects that a
 * culture hands out. The thread's state comes from ThreadCultures(), and the current culture is
 * changed through ExchangeCurrent, which also updates the plain locale kept beside it. A culture
 * rests on one LocaleData; its text, compare and other format objects are made by Lazy on first
 * request. GetFormat finds its accessor in a list that static initialisers have filled beforehand.
 */
#include "orbel/system/globalization/CultureInfo.h"

#include <memory>
#include <mutex>
#include <ostream>
#include <utility>
#include <vector>

#include "internals/checked/Checked.h"
#include "internals/locale/LocaleData.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureNotFoundException.h"
#include "orbel/system/globalization/TextInfo.h"
#include "system/globalization/CultureFormats.h"
#include "system/globalization/ThreadCultures.h"

namespace orbel::system::globalization {
namespace {

using internals::locale::LocaleData;

// Folds by the invariant culture's rules, so the cache keys of GetCultureInfo stay the same
// whatever culture the thread currently has.
String LowerInvariant(const String& name) {
  return CultureInfo::InvariantCulture()->TextInfo()->ToLower(name);
}

struct FormatEntry {
  const std::type_info* type;
  detail::FormatAccessor accessor;
};

// The list is a function-local static because registrations run from static initialisers in
// several source files, whose relative order the language leaves open. The first caller constructs
// it.
std::vector<FormatEntry>& FormatAccessors() {
  static std::vector<FormatEntry> accessors;
  return accessors;
}

}  // namespace

namespace detail {

CultureFormatRegistration::CultureFormatRegistration(const std::type_info& type,
                                                     FormatAccessor accessor) {
  // Keeping the address is enough, as a type_info object lives until the program ends.
  FormatAccessors().push_back({&type, accessor});
}

FormatAccessor CultureFormatAccessor(const std::type_info& type) {
  // Matches the exact class: asking for a base or derived class of a registered one finds nothing.
  // The type_info objects are compared by value, since one type may have several at different
  // addresses.
  for (const FormatEntry& entry : FormatAccessors()) {
    if (*entry.type == type) return entry.accessor;
  }
  return nullptr;
}

}  // namespace detail

CultureInfo::CultureInfo(const String& name, bool useUserOverride)
    : isReadOnly_(false),
      locale_(std::make_shared<LocaleData>(name.IsNull() ? String(u"") : name, useUserOverride)) {}

// Cultures made from ready locale data start out read-only, whereas those made by name start out
// writable. GetCultures clears the flag again on its own objects.
CultureInfo::CultureInfo(Ref<LocaleData> locale) : isReadOnly_(true), locale_(std::move(locale)) {}

// A copy is of the class of its source, whose answer it keeps.
CultureInfo::CultureInfo(const CultureInfo& other)
    : Object(other),
      ICloneable(other),
      IFormatProvider(other),
      isReadOnly_(other.isReadOnly_),
      locale_(other.locale_),
      exactClass_(other.exactClass_.load(std::memory_order_relaxed)) {
  // ClearCachedData resets these objects under the same mutex, so the copy can't catch the source
  // half cleared.
  const std::lock_guard<std::mutex> lock(other.mutex_);
  numberFormat_.CopyFrom(other.numberFormat_);
  dateTimeFormat_.CopyFrom(other.dateTimeFormat_);
  textInfo_.CopyFrom(other.textInfo_);
  compareInfo_.CopyFrom(other.compareInfo_);
  calendar_.CopyFrom(other.calendar_);
}

// ----- Per-thread cultures -----

Ref<CultureInfo> CultureInfo::InvariantCulture() {
  CultureThreadState& state = ThreadCultures();
  if (state.invariant == nullptr) {
    state.invariant = Ref<CultureInfo>(new CultureInfo(LocaleData::Invariant()));
  }
  return state.invariant;
}

Ref<CultureInfo> CultureInfo::CurrentCulture() {
  CultureThreadState& state = ThreadCultures();
  // No current culture means that it was not asked for yet, or was dropped by ClearCachedData; the
  // user's default is then loaded afresh.
  if (state.Current() == nullptr) {
    state.ExchangeCurrent(Ref<CultureInfo>(new CultureInfo(LocaleData::UserDefault())));
  }
  return state.Current();
}

void CultureInfo::CurrentCulture(Ref<CultureInfo> culture) {
  // Null is reserved for "load the user's default on next use", so callers may not set it.
  internals::checked::CheckNotNull(culture);
  ThreadCultures().ExchangeCurrent(std::move(culture));
}

Ref<CultureInfo> CultureInfo::GetCultureInfo(const String& name) {
  auto& byName = ThreadCultures().byName;
  const auto cached = byName.find(LowerInvariant(name));
  if (cached != byName.end()) return cached->second;
  auto culture = std::make_shared<CultureInfo>(name, false);
  // The key is the name that the culture itself reports, which need not be spelled as the
  // caller's. When the constructor throws, this line is not reached and the cache stays as it was.
  byName.insert_or_assign(LowerInvariant(culture->Name()), culture);
  return culture;
}

// A failure of altName reaches the caller, as do errors other than CultureNotFoundException from
// the first name.
Ref<CultureInfo> CultureInfo::GetCultureInfo(const String& name, const String& altName) {
  Ref<CultureInfo> culture;
  try {
    culture = GetCultureInfo(name);
  } catch (const CultureNotFoundException&) {
    return GetCultureInfo(altName);
  }
  return culture;
}

// ----- Instance operations -----

Ref<Object> CultureInfo::Clone() const {
  auto copy = std::static_pointer_cast<CultureInfo>(CloneMembers());
  // The copy is writable even when its source is read-only, such as a clone of the invariant
  // culture.
  copy->isReadOnly_ = false;
  return copy;
}

Ref<Object> CultureInfo::GetFormat(const std::type_info& formatType) const {
  const detail::FormatAccessor accessor = detail::CultureFormatAccessor(formatType);
  return accessor != nullptr ? accessor(*this) : nullptr;
}

// Affects the calling thread and this object; the thread's invariant and by-name cultures stay.
// Objects already handed out live on through their Refs.
void CultureInfo::ClearCachedData() {
  if (auto* state = internals::locale::PerThread<CultureThreadState>::Find()) {
    state->ExchangeCurrent(nullptr);
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  numberFormat_.Reset();
  dateTimeFormat_.Reset();
  textInfo_.Reset();
  compareInfo_.Reset();
}

Ref<globalization::TextInfo> CultureInfo::TextInfo() const {
  // The read-only state is passed on as it stands when the object is first made.
  return Lazy(textInfo_, [this] { return std::make_shared<globalization::TextInfo>(locale_, isReadOnly_); });
}

Ref<globalization::CompareInfo> CultureInfo::CompareInfo() const {
  return Lazy(compareInfo_, [this] { return std::make_shared<globalization::CompareInfo>(locale_); });
}

String CultureInfo::Name() const { return locale_->Name(); }

int32_t CultureInfo::LCID() const { return locale_->LCID(); }

// ----- Scoped current culture -----

ScopedCurrentCulture::ScopedCurrentCulture(Ref<CultureInfo> culture) {
  // Checked before the exchange, so a null culture throws while the thread's culture is still
  // untouched.
  internals::checked::CheckNotNull(culture);
  // previous_ is null if the thread had no current culture yet. Restoring that null makes the next
  // CurrentCulture() load the user's default.
  previous_ = ThreadCultures().ExchangeCurrent(std::move(culture));
}

// Restores into the state of the thread that runs the destructor, so a scope must end on the
// thread that began it. Nested scopes must end in reverse order: with A current and scopes for B
// then C, ending C restores B, and ending B restores A.
ScopedCurrentCulture::~ScopedCurrentCulture() {
  ThreadCultures().ExchangeCurrent(std::move(previous_));
}

// ----- Thread state -----

Ref<CultureInfo> CultureThreadState::ExchangeCurrent(Ref<CultureInfo> culture) {
  // Must be worked out before culture is moved from below. The raw pointer relies on current_
  // holding the culture, which in turn holds its locale. For a derived class it is null.
  currentPlainLocale_ = culture != nullptr && CultureInfoAccess::IsExactlyCultureInfo(*culture)
                            ? culture->Locale().get()
                            : nullptr;
  return std::exchange(current_, std::move(culture));
}

std::ostream& operator<<(std::ostream& out, const CultureInfo& culture) {
  return out << culture.Name();
}

}  // namespace orbel::system::globalization
