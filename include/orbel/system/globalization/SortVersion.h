// The version of the sort data behind a culture's comparisons and sort keys.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Guid.h"
#include "orbel/system/IEquatable.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"

namespace orbel::system::globalization {

// Immutable. Two versions are equal when their FullVersion and all sixteen bytes of
// their SortId are: sort keys made under equal versions compare alike.
class ORBEL_API SortVersion : public Object, public IEquatable<Ref<SortVersion>> {
 public:
  SortVersion(uint32_t fullVersion, const Guid& sortId)
      : fullVersion_(fullVersion), sortId_(sortId) {}

  // The Guid hash of SortId bitwise OR FullVersion.
  std::size_t toHash() const override;
  // Equals(other) for a SortVersion; false for any other class.
  bool opEquals(const Ref<Object>& other) const override;
  // False for an absent version.
  bool Equals(const Ref<SortVersion>& other) const override;

  // The platform's version of the sort data.
  uint32_t FullVersion() const { return fullVersion_; }
  // The custom sort version, or when there is none a Guid whose last four bytes hold
  // the effective LCID of the sort data, high byte first.
  const Guid& SortId() const { return sortId_; }

  friend bool operator==(const SortVersion& a, const SortVersion& b) {
    return a.fullVersion_ == b.fullVersion_ && a.sortId_ == b.sortId_;
  }

 private:
  uint32_t fullVersion_;
  Guid sortId_;
};

}  // namespace orbel::system::globalization
