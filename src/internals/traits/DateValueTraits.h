// The box rules (see ValueTraits.h) of the date and time values: TimeSpan,
// DateTime, TimeZoneInfo::TransitionTime, and Nullable of TimeSpan and of
// TransitionTime. Each value's own Equals, CompareTo and GetHashCode; the text is
// the type's name, not the value. TransitionTime values have no order.
#pragma once

#include <cstdint>

#include "internals/traits/ValueTraits.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Nullable.h"
#include "orbel/system/String.h"
#include "orbel/system/TimeSpan.h"
#include "orbel/system/TimeZoneInfo.h"

namespace orbel::internals::traits {

// T with Equals, GetHashCode and (when ordered) CompareTo members, and its name.
template <class T, bool Ordered>
struct MemberValueTraits {
  static constexpr bool kOrdered = Ordered;
  static bool Equals(const T& a, const T& b) { return a.Equals(b); }
  static int32_t Compare(const T& a, const T& b) {
    if constexpr (Ordered) {
      return a.CompareTo(b);
    } else {
      return 0;  // never called: kOrdered is false
    }
  }
  static int32_t Hash(const T& value) { return value.GetHashCode(); }
};

template <>
struct ValueTraits<system::TimeSpan> : MemberValueTraits<system::TimeSpan, true> {
  static String Text(const system::TimeSpan&) { return String(u"TimeSpan"); }
};

template <>
struct ValueTraits<system::DateTime> : MemberValueTraits<system::DateTime, true> {
  static String Text(const system::DateTime&) { return String(u"DateTime"); }
};

template <>
struct ValueTraits<system::TimeZoneInfo::TransitionTime>
    : MemberValueTraits<system::TimeZoneInfo::TransitionTime, false> {
  static String Text(const system::TimeZoneInfo::TransitionTime&) {
    return String(u"TransitionTime");
  }
};

// Nullable values follow Nullable's rules; the text is the value's, or empty.
template <>
struct ValueTraits<system::Nullable<system::TimeSpan>>
    : MemberValueTraits<system::Nullable<system::TimeSpan>, true> {
  static String Text(const system::Nullable<system::TimeSpan>& value) { return value.ToString(); }
};

template <>
struct ValueTraits<system::Nullable<system::TimeZoneInfo::TransitionTime>>
    : MemberValueTraits<system::Nullable<system::TimeZoneInfo::TransitionTime>, false> {
  static String Text(const system::Nullable<system::TimeZoneInfo::TransitionTime>& value) {
    return value.ToString();
  }
};

}  // namespace orbel::internals::traits
