// A string with its comparison options and the sort key bytes made from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "orbel/Export.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/detail/WriteOnce.h"
#include "orbel/system/globalization/CompareOptions.h"

namespace orbel::internals::locale {
class LocaleData;
}  // namespace orbel::internals::locale

namespace orbel::system::globalization {

// Made by CompareInfo::GetSortKey. Comparing the KeyData of two keys byte by byte, as
// unsigned bytes with the shorter key first when one is a prefix of the other, orders
// their strings as CompareInfo::Compare does under the same options.
class ORBEL_API SortKey : public OrbelObject {
 public:
  SortKey(Ref<internals::locale::LocaleData> locale, String source, CompareOptions options);

  // The library's string hash of SourceString() bitwise OR the options.
  std::size_t toHash() const override;

  virtual String SourceString() const { return source_; }
  // A new copy of the key bytes, which are computed on the first call; empty when the
  // system cannot map the source (and for an empty source).
  virtual std::vector<uint8_t> KeyData() const;

  CompareOptions Options() const { return options_; }

 private:
  // Keys of words and titles fit in the object itself.
  static constexpr std::size_t kInlineKeyBytes = 64;

  std::vector<uint8_t> StoredKey() const;

  Ref<internals::locale::LocaleData> locale_;
  String source_;
  CompareOptions options_;
  // The key bytes, made on first use: in keyInline_ when there are at most
  // kInlineKeyBytes of them, else in keyHeap_.
  mutable uint32_t keySize_ = 0;
  mutable uint8_t keyInline_[kInlineKeyBytes];
  mutable std::vector<uint8_t> keyHeap_;
  detail::WriteOnce keyDataOnce_;
};

}  // namespace orbel::system::globalization
