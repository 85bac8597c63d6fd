// Identifies an encoding by its code page.
#pragma once

#include <cstdint>

#include "orbel/Export.h"
#include "orbel/system/Object.h"
#include "orbel/system/String.h"

namespace orbel::system::text {

// Equality and hash go by the code page alone; the names are descriptive only.
// MemberwiseClone copies all three fields.
class ORBEL_API EncodingInfo : public OrbelObject {
  ORBEL_MEMBERWISE_CLONEABLE(EncodingInfo)

 public:
  explicit EncodingInfo(int32_t codePage, String name = String(u""), String displayName = String(u""))
      : codePage_(codePage), name_(std::move(name)), displayName_(std::move(displayName)) {}

  int32_t CodePage() const noexcept { return codePage_; }
  const String& Name() const noexcept { return name_; }
  const String& DisplayName() const noexcept { return displayName_; }

  // The code page.
  std::size_t toHash() const override { return static_cast<std::size_t>(static_cast<uint32_t>(codePage_)); }
  // True for an EncodingInfo with the same code page.
  bool opEquals(const Ref<Object>& other) const override {
    const auto* info = dynamic_cast<const EncodingInfo*>(other.get());
    return info != nullptr && info->codePage_ == codePage_;
  }

 private:
  int32_t codePage_;
  String name_;
  String displayName_;
};

}  // namespace orbel::system::text
