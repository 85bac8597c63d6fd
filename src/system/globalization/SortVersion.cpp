/*
 * Hashes sort versions by sort id and full version, and compares them so that null or an object of
 * another class is unequal.
 */
#include "orbel/system/globalization/SortVersion.h"

namespace orbel::system::globalization {

std::size_t SortVersion::toHash() const {
  return static_cast<uint32_t>(sortId_.GetHashCode()) | fullVersion_;
}

bool SortVersion::opEquals(const Ref<Object>& other) const {
  return Equals(std::dynamic_pointer_cast<SortVersion>(other));
}

bool SortVersion::Equals(const Ref<SortVersion>& other) const {
  return other != nullptr && *this == *other;
}

}  // namespace orbel::system::globalization
