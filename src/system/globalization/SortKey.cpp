#include "orbel/system/globalization/SortKey.h"

#include <cstring>

#include "internals/locale/LocaleData.h"

namespace orbel::system::globalization {

SortKey::SortKey(Ref<internals::locale::LocaleData> locale, String source, CompareOptions options)
    : locale_(std::move(locale)), source_(std::move(source)), options_(options) {}

std::size_t SortKey::toHash() const {
  return String::GetStringHash(source_) | static_cast<uint32_t>(options_);
}

std::vector<uint8_t> SortKey::StoredKey() const {
  const uint8_t* bytes = keySize_ <= kInlineKeyBytes ? keyInline_ : keyHeap_.data();
  return std::vector<uint8_t>(bytes, bytes + keySize_);
}

std::vector<uint8_t> SortKey::KeyData() const {
  if (keyDataOnce_.IsFilled()) return StoredKey();
  // Threads that race here compute equal keys; the first to claim the member keeps its.
  constexpr int32_t kLocalBytes = 256;
  alignas(char16_t) uint8_t local[kLocalBytes];
  const int32_t made = locale_->GetSortKey(source_.View(), options_, local, kLocalBytes);
  // A key too long for the object goes to the heap, before the claim: nothing may
  // throw between the claim and Filled().
  const uint8_t* bytes = local;
  std::size_t size = static_cast<std::size_t>(made);
  std::vector<uint8_t> heap;
  if (made >= kLocalBytes) {
    heap = locale_->GetSortKey(source_.View(), options_);
    bytes = heap.data();
    size = heap.size();
  } else if (size > kInlineKeyBytes) {
    heap.assign(local, local + size);
  }
  if (keyDataOnce_.Claim()) {
    if (size > kInlineKeyBytes) {
      keyHeap_ = std::move(heap);
    } else if (size > 0) {
      std::memcpy(keyInline_, bytes, size);
    }
    keySize_ = static_cast<uint32_t>(size);
    keyDataOnce_.Filled();
    return StoredKey();
  }
  return std::vector<uint8_t>(bytes, bytes + size);
}

}  // namespace orbel::system::globalization
