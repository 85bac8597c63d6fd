#include "orbel/system/globalization/SortKey.h"

#include "internals/locale/LocaleData.h"

namespace orbel::system::globalization {

SortKey::SortKey(Ref<internals::locale::LocaleData> locale, String source, CompareOptions options)
    : locale_(std::move(locale)), source_(std::move(source)), options_(options) {}

std::size_t SortKey::toHash() const {
  return String::GetStringHash(source_) | static_cast<uint32_t>(options_);
}

std::vector<uint8_t> SortKey::KeyData() const {
  if (keyDataOnce_.IsFilled()) return keyData_;
  // Threads that race here compute equal keys; the first to claim the member keeps its.
  std::vector<uint8_t> key = locale_->GetSortKey(source_.View(), options_);
  if (keyDataOnce_.Claim()) {
    keyData_ = std::move(key);  // cannot throw between the claim and Filled()
    keyDataOnce_.Filled();
    return keyData_;
  }
  return key;
}

}  // namespace orbel::system::globalization
