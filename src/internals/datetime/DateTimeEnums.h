// The members of the date and time enumerations, for traits::CheckEnum.
#pragma once

#include "internals/traits/EnumTraits.h"
#include "orbel/system/DateTimeKind.h"
#include "orbel/system/DayOfWeek.h"

namespace orbel::internals::traits {

template <>
struct EnumMembers<system::DateTimeKind> {
  // The bounds name members rather than numbers, so they follow a renumbering, but a new member
  // beyond Local needs kMax changed.
  static constexpr bool kFlags = false;
  static constexpr auto kMin = system::DateTimeKind::Unspecified;
  static constexpr auto kMax = system::DateTimeKind::Local;
};

template <>
struct EnumMembers<system::DayOfWeek> {
  static constexpr bool kFlags = false;
  // Relies on Sunday having the lowest value and Saturday the highest.
  static constexpr auto kMin = system::DayOfWeek::Sunday;
  static constexpr auto kMax = system::DayOfWeek::Saturday;
};

}  // namespace orbel::internals::traits
