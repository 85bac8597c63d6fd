// The calling thread's cultures, and reference-free access to a culture's comparer and
// casing for the string and character operations, which run on every comparison.
#pragma once

#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "internals/locale/PerThread.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/TextInfo.h"

namespace orbel::system::globalization {

// Each thread's cultures. Deleted when the thread ends.
class CultureThreadState {
 public:
  Ref<CultureInfo> invariant;
  // Cultures by lower-cased name, as GetCultureInfo stores them.
  std::unordered_map<String, Ref<CultureInfo>> byName;

  const Ref<CultureInfo>& Current() const { return current_; }
  // Replaces the current culture (null: none yet) and returns the one it replaced.
  Ref<CultureInfo> ExchangeCurrent(Ref<CultureInfo> culture);
  // The current culture's locale data when the culture is of class CultureInfo
  // itself, whose comparer and casing are then those of this record; else null.
  const internals::locale::LocaleData* CurrentPlainLocale() const { return currentPlainLocale_; }

 private:
  Ref<CultureInfo> current_;
  const internals::locale::LocaleData* currentPlainLocale_ = nullptr;
};

inline CultureThreadState& ThreadCultures() {
  return internals::locale::PerThread<CultureThreadState>::Get();
}

// What the string operations need of a culture, reached without copying references
// (each copy is an atomic count change). A culture of a derived class that may
// override its accessors is asked through them.
struct CultureInfoAccess {
  // The calling thread's current (invariant) culture; the reference holds while the
  // thread does not replace it.
  static const CultureInfo& Current() {
    CultureThreadState& state = ThreadCultures();
    if (state.Current() == nullptr) CultureInfo::CurrentCulture();
    return *state.Current();
  }
  static const CultureInfo& Invariant() {
    CultureThreadState& state = ThreadCultures();
    if (state.invariant == nullptr) CultureInfo::InvariantCulture();
    return *state.invariant;
  }

  // f(culture's CompareInfo, exact): exact when the comparer is of class CompareInfo
  // itself, as CultureInfo makes it (its virtual operations are then its own).
  template <class F>
  static auto WithCompareInfo(const CultureInfo& culture, F&& f) {
    if (IsExactlyCultureInfo(culture)) {
      if (culture.compareInfo_ == nullptr) culture.CompareInfo();
      return f(std::as_const(*culture.compareInfo_), true);
    }
    const Ref<CompareInfo> compare = culture.CompareInfo();
    return f(std::as_const(*compare), false);
  }

  // f(culture's TextInfo).
  template <class F>
  static auto WithTextInfo(const CultureInfo& culture, F&& f) {
    if (IsExactlyCultureInfo(culture)) {
      if (culture.textInfo_ == nullptr) culture.TextInfo();
      return f(std::as_const(*culture.textInfo_));
    }
    const Ref<TextInfo> text = culture.TextInfo();
    return f(std::as_const(*text));
  }

  // The culture's NumberFormatInfo (created on first use) when the culture is of class
  // CultureInfo itself; null for a derived class, whose accessor must be asked. The
  // pointer holds while the culture lives and its cached data is not cleared.
  static const NumberFormatInfo* ExactNumberFormat(const CultureInfo& culture) {
    if (!IsExactlyCultureInfo(culture)) return nullptr;
    if (culture.numberFormat_ == nullptr) culture.NumberFormat();
    return culture.numberFormat_.get();
  }

  // The current culture's NumberFormatInfo when the thread has a current culture of
  // class CultureInfo itself that has already made it; else null. Creates nothing,
  // throws nothing: the number entry points try it before anything that may allocate.
  static const NumberFormatInfo* MadeCurrentNumberFormat() noexcept {
    const CultureThreadState* state = internals::locale::PerThread<CultureThreadState>::Peek();
    if (state == nullptr || state->CurrentPlainLocale() == nullptr) return nullptr;
    return state->Current()->numberFormat_.get();
  }

  // Asked once per object: the dynamic class does not change.
  static bool IsExactlyCultureInfo(const CultureInfo& culture) {
    int8_t exact = culture.exactClass_.load(std::memory_order_relaxed);
    if (exact < 0) {
      exact = typeid(culture) == typeid(CultureInfo) ? 1 : 0;
      culture.exactClass_.store(exact, std::memory_order_relaxed);
    }
    return exact == 1;
  }
};

}  // namespace orbel::system::globalization
