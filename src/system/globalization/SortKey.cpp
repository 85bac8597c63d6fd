#include "orbel/system/globalization/SortKey.h"

#include "internals/locale/LocaleData.h"

namespace orbel::system::globalization {

SortKey::SortKey(Ref<internals::locale::LocaleData> locale, String source, CompareOptions options)
    : locale_(std::move(locale)), source_(std::move(source)), options_(options) {}

std::size_t SortKey::toHash() const {
  return String::GetStringHash(source_) | static_cast<uint32_t>(options_);
}

std::vector<uint8_t> SortKey::KeyData() const {
  if (keyState_.load(std::memory_order_acquire) == kReady) return keyData_;
  // Threads that race here compute equal keys; the first to claim the slot keeps its.
  std::vector<uint8_t> key = locale_->GetSortKey(source_.View(), options_);
  int expected = kEmpty;
  if (keyState_.compare_exchange_strong(expected, kFilling, std::memory_order_acquire)) {
    keyData_ = key;
    keyState_.store(kReady, std::memory_order_release);
  }
  return key;
}

}  // namespace orbel::system::globalization
