// The calling thread's cultures, and reference-free access to a culture's comparer and
// casing for the string and character operations, which run on every comparison.
#pragma once

#include <unordered_map>

#include "internals/locale/PerThread.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/CompareInfo.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/TextInfo.h"

namespace orbel::system::globalization {

// Each thread's cultures. Deleted when the thread ends.
struct CultureThreadState {
  Ref<CultureInfo> invariant;
  Ref<CultureInfo> current;
  // Cultures by lower-cased name, as GetCultureInfo stores them.
  std::unordered_map<String, Ref<CultureInfo>> byName;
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
    if (state.current == nullptr) CultureInfo::CurrentCulture();
    return *state.current;
  }
  static const CultureInfo& Invariant() {
    CultureThreadState& state = ThreadCultures();
    if (state.invariant == nullptr) CultureInfo::InvariantCulture();
    return *state.invariant;
  }

  // f(culture's CompareInfo).
  template <class F>
  static auto WithCompareInfo(const CultureInfo& culture, F&& f) {
    if (typeid(culture) == typeid(CultureInfo)) {
      if (culture.compareInfo_ == nullptr) culture.CompareInfo();
      return f(static_cast<const globalization::CompareInfo&>(*culture.compareInfo_));
    }
    const Ref<globalization::CompareInfo> compare = culture.CompareInfo();
    return f(static_cast<const globalization::CompareInfo&>(*compare));
  }

  // f(culture's TextInfo).
  template <class F>
  static auto WithTextInfo(const CultureInfo& culture, F&& f) {
    if (typeid(culture) == typeid(CultureInfo)) {
      if (culture.textInfo_ == nullptr) culture.TextInfo();
      return f(static_cast<const globalization::TextInfo&>(*culture.textInfo_));
    }
    const Ref<globalization::TextInfo> text = culture.TextInfo();
    return f(static_cast<const globalization::TextInfo&>(*text));
  }
};

}  // namespace orbel::system::globalization
