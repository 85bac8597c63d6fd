#include "orbel/system/globalization/SortKey.h"

#include "internals/locale/LocaleData.h"

namespace orbel::system::globalization {

SortKey::SortKey(Ref<internals::locale::LocaleData> locale, String source, CompareOptions options)
    : locale_(std::move(locale)), source_(std::move(source)), options_(options) {}

std::size_t SortKey::toHash() const {
  return String::GetStringHash(source_) | static_cast<uint32_t>(options_);
}

std::vector<uint8_t> SortKey::KeyData() const {
  return keyData_.GetOr([this] { return locale_->GetSortKey(source_.View(), options_); });
}

}  // namespace orbel::system::globalization
