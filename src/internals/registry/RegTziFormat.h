// The 44-byte time-zone record of the registry ("TZI" values and the per-year values
// of "Dynamic DST"): the offsets and the two transition dates of a
// TIME_ZONE_INFORMATION without its names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "orbel/system/TimeZoneInformation.h"

namespace orbel::internals::registry {

using system::SYSTEMTIME;

struct REG_TZI_FORMAT {
  int32_t Bias = 0;
  int32_t StandardBias = 0;
  int32_t DaylightBias = 0;
  SYSTEMTIME StandardDate;
  SYSTEMTIME DaylightDate;

  static constexpr std::size_t kSize = 44;

  // The little-endian layout of the registry value.
  static REG_TZI_FORMAT FromBytes(const std::array<uint8_t, kSize>& bytes) noexcept;
  // The offsets and dates of a TIME_ZONE_INFORMATION.
  static REG_TZI_FORMAT FromTimeZoneInformation(const system::TIME_ZONE_INFORMATION& zone) noexcept {
    return {zone.Bias, zone.StandardBias, zone.DaylightBias, zone.StandardDate, zone.DaylightDate};
  }

  friend constexpr bool operator==(const REG_TZI_FORMAT&, const REG_TZI_FORMAT&) noexcept = default;
};

}  // namespace orbel::internals::registry
